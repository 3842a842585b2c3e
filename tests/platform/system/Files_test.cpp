/*
 * Tests the plain file routines: FileExists, FileOpen with its two modes, and the lock that makes
 * an open file exclusive within and across processes. It also tests FileHandle's ownership, reads,
 * writes, seeks and truncation. Handles are taken out of FileOpen's result with TakeHandle, and
 * release the file when closed, destroyed or assigned over.
 */
#include "platform/system/Files.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "platform/system/ScratchFolder.h"

using platform::system::FileExists;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::fmOpenRead;
using platform::system::fmOpenReadWrite;

namespace {

TEST(FileExists, TellsFilesFromFoldersAndMissingPaths) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1, 2, 3});
  std::filesystem::create_directory(folder.Path("x.dgr"));
  struct Case {
    std::string path;
    bool exists;
  };
  // Only a regular file counts: a folder, a missing path and the empty path are all false.
  for (const Case& c : std::vector<Case>{{file, true}, {folder.Path("x.dgr"), false}, {folder.Path("none.dgr"), false}, {"", false}}) {
    EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
  }
}

TEST(FileOpen, FailsForFoldersMissingFilesAndUnknownModes) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1});
  std::filesystem::create_directory(folder.Path("x.dgr"));
  struct Case {
    std::string path;
    int mode;
  };
  // The last two cases pass modes FileOpen does not accept, on a file that exists.
  for (const Case& c : std::vector<Case>{{folder.Path("x.dgr"), fmOpenRead},
                                         {folder.Path("x.dgr"), fmOpenReadWrite},
                                         {folder.Path("none.dgr"), fmOpenRead},
                                         {file, 1},
                                         {file, 7}}) {
    EXPECT_FALSE(FileOpen(c.path, c.mode).Ok()) << c.path << " mode " << c.mode;
  }
}

TEST(FileOpen, IsExclusiveWithinTheProcess) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1, 2});
  // All four pairs of modes are tried: even two read-only opens exclude each other, and closing
  // the first lets the second through.
  for (int first : {fmOpenRead, fmOpenReadWrite}) {
    for (int second : {fmOpenRead, fmOpenReadWrite}) {
      FileHandle handle = FileOpen(file, first).TakeHandle();
      ASSERT_TRUE(handle.IsOpen());
      EXPECT_FALSE(FileOpen(file, second).Ok()) << first << " then " << second;
      handle.Close();
      EXPECT_TRUE(FileOpen(file, second).Ok()) << "after close, mode " << second;
    }
  }
}

// The lock goes with the file: a handle that is destroyed, closed or moved over releases it,
// and a moved handle keeps the file open.
TEST(FileHandle, ReleasesTheFileWhenItGoes) {
  ScratchFolder folder;
  const std::string file = folder.Write("a.dgr", {1, 2});
  const std::string other = folder.Write("b.dgr", {3});
  { const FileHandle handle = FileOpen(file, fmOpenRead).TakeHandle(); }
  FileHandle first = FileOpen(file, fmOpenRead).TakeHandle();
  ASSERT_TRUE(first.IsOpen());

  FileHandle moved = std::move(first);
  EXPECT_FALSE(first.IsOpen());
  EXPECT_FALSE(FileOpen(file, fmOpenRead).Ok()) << "the moved handle holds the file";
  std::uint8_t byte = 0;
  EXPECT_EQ(moved.Read(&byte, 1), 1);
  EXPECT_EQ(byte, 1);

  // Assigning closes the file that moved held, then takes over the handle for other.
  moved = FileOpen(other, fmOpenRead).TakeHandle();
  EXPECT_TRUE(FileOpen(file, fmOpenRead).Ok()) << "assigning over a handle closes its file";
  EXPECT_FALSE(FileOpen(other, fmOpenRead).Ok());
  moved.Close();
  EXPECT_FALSE(moved.IsOpen());
  EXPECT_TRUE(FileOpen(other, fmOpenRead).Ok());
  // A closed handle answers -1 to reads and seeks.
  EXPECT_EQ(moved.Read(&byte, 1), -1) << "an empty handle reads nothing";
  EXPECT_EQ(moved.Seek(0, 0), -1);
}

#ifndef _WIN32
// Whether a child process can open path with mode while this process does what it does.
bool ChildCanOpen(const std::string& path, int mode) {
  // The child makes its own FileOpen and reports the outcome in its exit status, 0 for success.
  // The parent waits for the child to finish, so each call leaves nothing open behind it.
  pid_t child = ::fork();
  if (child == 0) {
    ::_exit(FileOpen(path, mode).Ok() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that did not exit normally counts as unable to open.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

TEST(FileOpen, IsExclusiveAcrossProcesses) {
#ifdef _WIN32
  GTEST_SKIP() << "no fork on Windows; there the system refuses the second open, whichever process makes it";
#else
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1, 2});
  FileHandle handle = FileOpen(file, fmOpenRead).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  // Both modes are refused to the child while this process holds the file for reading.
  EXPECT_FALSE(ChildCanOpen(file, fmOpenRead));
  EXPECT_FALSE(ChildCanOpen(file, fmOpenReadWrite));
  handle.Close();
  EXPECT_TRUE(ChildCanOpen(file, fmOpenReadWrite));
#endif
}

TEST(FileOpen, HandleIsNotInheritedByPrograms) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1});
  const FileHandle handle = FileOpen(file, fmOpenRead).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
#ifdef _WIN32
  DWORD flags = 0;
  ASSERT_TRUE(::GetHandleInformation(reinterpret_cast<HANDLE>(::_get_osfhandle(handle.Descriptor())), &flags));
  EXPECT_EQ(flags & HANDLE_FLAG_INHERIT, 0u);
#else
  // A set FD_CLOEXEC means the descriptor is closed when the process execs another program.
  EXPECT_NE(::fcntl(handle.Descriptor(), F_GETFD) & FD_CLOEXEC, 0);
#endif
}

TEST(FileRoutines, SeekReadWriteAndTruncate) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {10, 11, 12, 13, 14, 15});
  FileHandle handle = FileOpen(file, fmOpenReadWrite).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  // Origins are 0 for the start, 1 for the current position and 2 for the end. On the 6-byte file
  // Seek(0, 2) is 6, then 2 from the start, 1 further to 3, and -1 from the end is 5.
  EXPECT_EQ(handle.Seek(0, 2), 6);
  EXPECT_EQ(handle.Seek(2, 0), 2);
  EXPECT_EQ(handle.Seek(1, 1), 3);
  EXPECT_EQ(handle.Seek(-1, 2), 5);
  EXPECT_EQ(handle.Seek(-10, 0), -1);
  EXPECT_EQ(handle.Seek(0, 3), -1);

  std::uint8_t buffer[8] = {};
  EXPECT_EQ(handle.Seek(4, 0), 4);
  // From offset 4 only two bytes are left, so 2 are read into the 8-byte buffer; at the end a read
  // gives 0.
  EXPECT_EQ(handle.Read(buffer, sizeof buffer), 2);
  EXPECT_EQ(buffer[0], 14);
  EXPECT_EQ(buffer[1], 15);
  EXPECT_EQ(handle.Read(buffer, sizeof buffer), 0);

  const std::uint8_t text[] = {'a', 'b'};
  EXPECT_EQ(handle.Seek(1, 0), 1);
  EXPECT_EQ(handle.Write(text, sizeof text), 2);
  // Truncate cuts at the current position, 3 after writing two bytes from offset 1, so the last
  // three of the six bytes go.
  EXPECT_TRUE(handle.Truncate());
  handle.Close();
  EXPECT_EQ(ReadAllBytes(file), (std::vector<std::uint8_t>{10, 'a', 'b'}));
}

TEST(FileRoutines, OffsetsBeyondFourGigabytes) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1});
  const FileHandle handle = FileOpen(file, fmOpenReadWrite).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  // 5 << 30 is 5 GiB, more than 32 bits can hold. Seeking that far past the end of the one-byte
  // file succeeds, and a read there gives 0.
  const std::int64_t offset = std::int64_t{5} << 30;
  EXPECT_EQ(handle.Seek(offset, 0), offset);
  EXPECT_EQ(handle.Seek(1, 1), offset + 1);
  std::uint8_t byte = 0;
  EXPECT_EQ(handle.Read(&byte, 1), 0);
}

TEST(FileRoutines, ReadOnlyHandleRefusesWrites) {
  ScratchFolder folder;
  std::string file = folder.Write("a.dgr", {1, 2});
  FileHandle handle = FileOpen(file, fmOpenRead).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  const std::uint8_t byte = 9;
  // A handle opened for reading refuses a write with -1, and the file keeps its two bytes.
  EXPECT_EQ(handle.Write(&byte, 1), -1);
  handle.Close();
  EXPECT_EQ(ReadAllBytes(file), (std::vector<std::uint8_t>{1, 2}));
}

}  // namespace
