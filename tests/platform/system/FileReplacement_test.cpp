/*
 * Tests replacing a file's content with a new file written beside it in the same folder and then
 * renamed over the old one. This runs both through ReplaceFileContent, which returns an empty
 * string or the problem text, and through FileReplacement, whose Write is followed by Commit and
 * then read through Problem, Error and Replaced. FaultInjection hooks each file step so that any
 * one of them can be made to fail. The tests check kept permissions, followed links, refused
 * paths, and that after a failure the folder holds only the original name.
 */
#include "platform/system/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/system/ErrorNumbers.h"
#include "platform/system/FaultInjection.h"
#include "platform/system/ScratchFolder.h"

namespace {

using platform::system::FileReplacement;
using platform::system::FileStep;
using platform::system::FolderRefusedNewFile;
using platform::system::ReplaceFileContent;

// Sorted so the result can be compared with a fixed list; a leftover new file would show up as a
// second name.
std::vector<std::string> FolderEntries(const ScratchFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path(""))) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each byte is i * 31 + seed cut to a byte, so different seeds give different contents: size 3
// with seed 1 gives 1, 32, 63.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
  return bytes;
}

TEST(FileReplacement, ReplacesTheContentAndKeepsThePermissions) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", Pattern(100, 1));
#ifdef _WIN32
  // Windows' counterpart: the attributes.
  const std::wstring widePath = platform::system::PathOfUtf8(path).wstring();
  ASSERT_TRUE(::SetFileAttributesW(widePath.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
#else
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
#endif
  const std::vector<std::uint8_t> next = Pattern(300000, 2);
  EXPECT_EQ(ReplaceFileContent(path, next), "");
  EXPECT_EQ(ReadAllBytes(path), next);
#ifdef _WIN32
  // The read-only bit is in the mask, so the check also fails if replacing added it.
  EXPECT_EQ(::GetFileAttributesW(widePath.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY),
            DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
#else
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"a.dgr"});
}

TEST(FileReplacement, CreatesAMissingFileWithTheUsualPermissions) {
  ScratchFolder folder;
#ifdef _WIN32
  // A new file takes its folder's access rights there; there is no mask to apply.
  EXPECT_EQ(ReplaceFileContent(folder.Path("new.png"), Pattern(10, 3)), "");
  EXPECT_EQ(ReadAllBytes(folder.Path("new.png")), Pattern(10, 3));
#else
  // A umask of 027 removes group write and every bit for others, and the 0640 checked below shows
  // the mask reached the new file. The old mask is restored right after the call, before any
  // assertion can stop the test.
  const mode_t old = ::umask(027);
  EXPECT_EQ(ReplaceFileContent(folder.Path("new.png"), Pattern(10, 3)), "");
  ::umask(old);
  EXPECT_EQ(ReadAllBytes(folder.Path("new.png")), Pattern(10, 3));
  struct stat info {};
  ASSERT_EQ(::stat(folder.Path("new.png").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
}

TEST(FileReplacement, ReplacesTheTargetOfASymbolicLink) {
#ifdef _WIN32
  GTEST_SKIP() << "a symbolic link needs a right that programs seldom have on Windows";
#endif
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("data"));
  const std::string target = folder.Write("data/a.dgr", Pattern(10, 4));
  std::filesystem::create_symlink(target, folder.Path("link.dgr"));
  EXPECT_EQ(ReplaceFileContent(folder.Path("link.dgr"), Pattern(20, 5)), "");
  // The link itself must still be a link; only its target gets the new content.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.dgr")));
  EXPECT_EQ(ReadAllBytes(target), Pattern(20, 5));
}

// A replaced file is a new file: another hard link keeps the old content.
TEST(FileReplacement, OtherHardLinksKeepTheOldContent) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", Pattern(10, 6));
  std::filesystem::create_hard_link(path, folder.Path("b.dgr"));
  EXPECT_EQ(ReplaceFileContent(path, Pattern(10, 7)), "");
  EXPECT_EQ(ReadAllBytes(path), Pattern(10, 7));
  EXPECT_EQ(ReadAllBytes(folder.Path("b.dgr")), Pattern(10, 6));
}

TEST(FileReplacement, RefusesWhatIsNoRegularFile) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("x.dgr"));
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(folder.Path("f.dgr").c_str(), 0644), 0);
#endif
  struct Case {
    std::string path;
    std::string problem;
  };
  // A path in a missing folder fails before any file is made, and the folder's own open failure is
  // carried into the text.
  for (const Case& c : std::vector<Case>{{folder.Path("x.dgr"), "is a folder"},
#ifndef _WIN32
                                         {folder.Path("f.dgr"), "not a regular file"},
                                         {"/dev/null", "not a regular file"},
#endif
                                         {folder.Path("none/a.dgr"), "its folder cannot be opened: No such file or directory"}}) {
    EXPECT_EQ(ReplaceFileContent(c.path, Pattern(5, 8)), c.problem) << c.path;
  }
#ifndef _WIN32
  // A refused fifo is left in place, not replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(folder.Path("f.dgr")));
#endif
}

// A file with no write permission bit is refused whoever runs the test, root included; one bit
// for anyone is enough to replace it. On Windows the owner's bit is the read-only attribute.
TEST(FileReplacement, AFileNoOneMayWriteIsRefused) {
  struct Case {
    int mode;
    bool refused;
  };
#ifdef _WIN32
  const std::vector<Case> cases = {{0444, true}, {0400, true}, {0644, false}, {0200, false}};
#else
  const std::vector<Case> cases = {{0444, true}, {0555, true}, {0400, true}, {0000, true},
                                   {0644, false}, {0200, false}, {0464, false}, {0446, false}};
#endif
  // Each mode gets its own folder, so a file left without write bits does not carry into the next
  // case.
  for (const Case c : cases) {
    SCOPED_TRACE(c.mode);
    ScratchFolder folder;
    const std::string path = folder.Write("a.dgr", Pattern(10, 11));
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    FileReplacement attempt(path);
    attempt.Write(Pattern(20, 12));
    EXPECT_EQ(attempt.Commit(), !c.refused);
    EXPECT_EQ(attempt.Problem(), c.refused ? "is read-only" : "");
    EXPECT_EQ(attempt.Error(), c.refused ? AccessDeniedError : 0);
    EXPECT_EQ(ReadAllBytes(path), c.refused ? Pattern(10, 11) : Pattern(20, 12));
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mode is expected unchanged whether the replacement went through or was refused.
    EXPECT_EQ(info.st_mode & 07777, mode_t(c.mode));
#endif
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"a.dgr"});
  }
}

// A folder that refuses the new file is told apart from the file itself. A read-only folder
// does not refuse root, so the refusal is injected.
TEST(FileReplacement, AFolderThatRefusesTheNewFileIsNamed) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", Pattern(10, 13));
  // Only the first Create step fails, with the access-denied number a read-only folder would give.
  FaultInjection fault(FileStep::Create, AccessDeniedError);
  FileReplacement attempt(path);
  attempt.Write(Pattern(20, 14));
  EXPECT_FALSE(attempt.Commit());
  EXPECT_EQ(attempt.Problem(), "no new file can be created beside it in its folder: Permission denied");
  EXPECT_EQ(attempt.Error(), AccessDeniedError);
  // FolderRefusedNewFile works from the problem text alone, and tells this case apart from a
  // refused file.
  EXPECT_TRUE(FolderRefusedNewFile(attempt.Problem()));
  EXPECT_EQ(ReadAllBytes(path), Pattern(10, 13));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"a.dgr"});
}

// Every step that can fail is made to fail in turn. Before the rename the file is exactly the
// old one; from the rename on, exactly the new one; no new file is left behind either way.
TEST(FileReplacement, AFailureAtAnyStepLeavesTheOldOrTheNewFile) {
  ScratchFolder folder;
  const std::vector<std::uint8_t> old = Pattern(1000, 9);
  const std::vector<std::uint8_t> next = Pattern(200000, 10);  // several writes
  const std::string path = folder.Write("a.dgr", old);
  std::vector<FileStep> steps;
  {
    // A run with no failure records the steps a full replacement takes; the loop below then fails
    // each of them by index.
    FaultInjection count;
    ASSERT_EQ(ReplaceFileContent(path, next), "");
    steps = count.Steps();
  }
  // At least three writes for 200000 bytes means a first, a middle and a last write are each made
  // to fail.
  ASSERT_GE(std::count(steps.begin(), steps.end(), FileStep::Write), 3);
#ifdef _WIN32
  // The rename is written through there: no folder is flushed after it.
  const std::vector<FileStep> last = {FileStep::Flush, FileStep::Rename};
#else
  const std::vector<FileStep> last = {FileStep::Flush, FileStep::Rename, FileStep::FlushFolder};
#endif
  // The replacement must end with the new file's flush, the rename and, on POSIX, the folder
  // flush, in that order; the expectations below rely on it.
  ASSERT_TRUE(std::equal(last.begin(), last.end(), steps.end() - std::ptrdiff_t(last.size())));

  struct Expectation {
    FileStep step;
    std::string problem;
  };
  // A Write failure reads as a full disk and every other step as an I/O error, the defaults
  // FaultInjection picks when no error is given.
  const std::vector<Expectation> problems = {
      {FileStep::Create, "no new file can be created beside it in its folder: Input/output error"},
      {FileStep::Write, "the new content cannot be written: No space left on device"},
      {FileStep::Flush, "the new content cannot be flushed to disk: Input/output error"},
      {FileStep::Rename, "the new file cannot be renamed over the old one: Input/output error"},
      {FileStep::FlushFolder, "the new content is in place, but its folder cannot be flushed to disk: Input/output error"}};
  // Worked case: if the steps were Create, Write, Write, Write, Flush, Rename, FlushFolder, then
  // failAt 4 fails the Flush and the file keeps old. failAt 6 fails FlushFolder after the rename,
  // so the file already holds next and Replaced is true.
  for (int failAt = 0; failAt < static_cast<int>(steps.size()); ++failAt) {
    SCOPED_TRACE(failAt);
    // Each round starts again from the old content, since a round that failed at the folder flush
    // left the new one.
    folder.Write("a.dgr", old);
    {
      // Scoped so the hook is removed before the file is read back below.
      FaultInjection fault(failAt);
      FileReplacement attempt(path);
      attempt.Write(next);
      EXPECT_FALSE(attempt.Commit());
      const auto expected = std::find_if(problems.begin(), problems.end(),
                                         [&](const Expectation& e) { return e.step == steps[static_cast<std::size_t>(failAt)]; });
      ASSERT_NE(expected, problems.end());
      EXPECT_EQ(attempt.Problem(), expected->problem);
      // Replaced is true only when the rename was done and the folder flush after it failed.
      EXPECT_EQ(attempt.Replaced(), expected->step == FileStep::FlushFolder);
      EXPECT_EQ(FolderRefusedNewFile(attempt.Problem()), expected->step == FileStep::Create);
    }
    EXPECT_EQ(ReadAllBytes(path), steps[static_cast<std::size_t>(failAt)] == FileStep::FlushFolder ? next : old);
  }
  // The folder holds only a.dgr after every round, whichever step failed.
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"a.dgr"});
}

}  // namespace
