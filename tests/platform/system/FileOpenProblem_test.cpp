#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/system/Files.h"
#include "platform/system/ScratchFolder.h"

using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::FileOpenResult;
using platform::system::fmOpenRead;
using platform::system::fmOpenReadWrite;

namespace {

TEST(FileOpenProblem, NamesWhyAnOpenFailed) {
  ScratchFolder folder;
  const std::string held = folder.Write("held.dgr", {1});
  std::filesystem::create_directory(folder.Path("x.dgr"));
  ASSERT_EQ(::mkfifo(folder.Path("f.dgr").c_str(), 0644), 0);
  const FileHandle holder = FileOpen(held, fmOpenRead).TakeHandle();
  ASSERT_TRUE(holder.IsOpen());
  struct Case {
    std::string path;
    int mode;
    std::string problem;
    int error;
  };
  for (const Case& c : std::vector<Case>{{folder.Path("none.dgr"), fmOpenRead, "No such file or directory", ENOENT},
                                         {folder.Path("x.dgr"), fmOpenRead, "is a folder", EISDIR},
                                         {folder.Path("x.dgr"), fmOpenReadWrite, "is a folder", EISDIR},
                                         {folder.Path("f.dgr"), fmOpenRead, "not a regular file", ENODEV},
                                         {"/dev/null", fmOpenReadWrite, "not a regular file", ENODEV},
                                         {held, fmOpenReadWrite, "is open in this or another program", EWOULDBLOCK},
                                         {held + "/inner", fmOpenRead, "Not a directory", ENOTDIR}}) {
    FileOpenResult opened = FileOpen(c.path, c.mode);
    EXPECT_FALSE(opened.Ok()) << c.path;
    EXPECT_EQ(opened.Failure().Problem, c.problem) << c.path;
    EXPECT_EQ(opened.Failure().Error, c.error) << c.path;
    EXPECT_EQ(opened.Failure().FoundHeld(), c.error == EWOULDBLOCK) << c.path;
    EXPECT_FALSE(opened.TakeHandle().IsOpen()) << c.path;
  }
}

// Each open carries its own reason: a later open, failed or not, changes no earlier result.
TEST(FileOpenProblem, StaysWithItsOpen) {
  ScratchFolder folder;
  const std::string file = folder.Write("a.dgr", {1});
  const FileOpenResult missing = FileOpen(folder.Path("none.dgr"), fmOpenRead);
  FileOpenResult opened = FileOpen(file, fmOpenRead);
  const FileOpenResult held = FileOpen(file, fmOpenRead);
  EXPECT_EQ(missing.Failure().Problem, "No such file or directory");
  EXPECT_EQ(held.Failure().Problem, "is open in this or another program");
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(opened.Failure().Problem, "");
  EXPECT_EQ(opened.Failure().Error, 0);
  EXPECT_TRUE(opened.TakeHandle().IsOpen());
  EXPECT_FALSE(opened.TakeHandle().IsOpen()) << "the handle is taken once";
}

}  // namespace
