/*
 * Checks the reason FileOpen gives when an open fails: each failed result's Problem text and Error
 * number, and whether it counts as a file held by a program. A file opened for reading at the
 * start stays held while the cases run, so opening it again reports the held case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/system/ErrorNumbers.h"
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
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(folder.Path("f.dgr").c_str(), 0644), 0);
#endif
  // Holding this handle for the whole loop is what makes the last case fail, since FileOpen
  // refuses a second open of a file that is already open.
  const FileHandle holder = FileOpen(held, fmOpenRead).TakeHandle();
  ASSERT_TRUE(holder.IsOpen());
  struct Case {
    std::string path;
    int mode;
    std::string problem;
    int error;
  };
  // On POSIX the fifo and /dev/null exist but are refused as not regular files. A path that runs
  // through a file gives ENOTDIR there, but the path-not-found code on Windows.
  for (const Case& c : std::vector<Case>{{folder.Path("none.dgr"), fmOpenRead, "No such file or directory", NoSuchFileError},
                                         {folder.Path("x.dgr"), fmOpenRead, "is a folder", FolderError},
                                         {folder.Path("x.dgr"), fmOpenReadWrite, "is a folder", FolderError},
#ifdef _WIN32
                                         // Devices are reached by their names; a path through a file is no path.
                                         {"NUL", fmOpenReadWrite, "not a regular file", NotRegularFileError},
                                         {held + "/inner", fmOpenRead, "No such file or directory", NoSuchPathError},
#else
                                         {folder.Path("f.dgr"), fmOpenRead, "not a regular file", NotRegularFileError},
                                         {"/dev/null", fmOpenReadWrite, "not a regular file", NotRegularFileError},
                                         {held + "/inner", fmOpenRead, "Not a directory", ENOTDIR},
#endif
                                         {held, fmOpenReadWrite, "is open in this or another program", HeldError}}) {
    FileOpenResult opened = FileOpen(c.path, c.mode);
    EXPECT_FALSE(opened.Ok()) << c.path;
    EXPECT_EQ(opened.Failure().Problem, c.problem) << c.path;
    EXPECT_EQ(opened.Failure().Error, c.error) << c.path;
    // FoundHeld is expected true for the held file alone, so in these cases it follows the error
    // number.
    EXPECT_EQ(opened.Failure().FoundHeld(), c.error == HeldError) << c.path;
    // A failed result still hands out a handle, but one that is not open.
    EXPECT_FALSE(opened.TakeHandle().IsOpen()) << c.path;
  }
}

// Each open carries its own reason: a later open, failed or not, changes no earlier result.
TEST(FileOpenProblem, StaysWithItsOpen) {
  ScratchFolder folder;
  const std::string file = folder.Write("a.dgr", {1});
  const FileOpenResult missing = FileOpen(folder.Path("none.dgr"), fmOpenRead);
  FileOpenResult opened = FileOpen(file, fmOpenRead);
  // This open fails as held, because opened still has the file.
  const FileOpenResult held = FileOpen(file, fmOpenRead);
  EXPECT_EQ(missing.Failure().Problem, "No such file or directory");
  EXPECT_EQ(held.Failure().Problem, "is open in this or another program");
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(opened.Failure().Problem, "");
  EXPECT_EQ(opened.Failure().Error, 0);
  EXPECT_TRUE(opened.TakeHandle().IsOpen());
  // TakeHandle moves the handle out, so a second call returns a closed one.
  EXPECT_FALSE(opened.TakeHandle().IsOpen()) << "the handle is taken once";
}

}  // namespace
