#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace platform::system {

// File routines with the old platform's open modes. An open gives a handle that closes its file
// when it goes, or the reason why there is none.

constexpr int fmOpenRead = 0;
constexpr int fmOpenReadWrite = 2;

// True when path names an existing regular file (not a folder).
bool FileExists(const std::string& path);

// An open file, closed when its handle is destroyed; moved, never copied. An empty handle holds
// no file, and its routines fail.
class FileHandle {
public:
  FileHandle() = default;
  // Takes over an open descriptor, which it closes.
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  // Closes the file now; the handle is empty afterwards.
  void Close();
  // The system's descriptor, for system calls these routines lack; -1 when empty.
  int Descriptor() const { return descriptor_; }

  // Moves the position: origin 0 from the start, 1 from the current position, 2 from the end.
  // Gives the new position, or -1 on failure.
  std::int64_t Seek(std::int64_t offset, int origin) const;
  // Reads up to count bytes at the current position and advances it; fewer at the end of the
  // file. Gives the count read, or -1 on failure.
  std::int64_t Read(void* buffer, std::size_t count) const;
  // Writes count bytes at the current position. Gives the count written, or -1 on failure.
  // Writes and cuts pass the test seam of FileFaults.h.
  std::int64_t Write(const void* buffer, std::size_t count) const;
  // Cuts the file at the current position. Gives true on success.
  bool Truncate() const;

private:
  int descriptor_ = -1;
};

// Why an open failed: the system's reason ("No such file or directory", "Permission denied"),
// "not a regular file", "is a folder", or that the file is open in this or another program;
// and the error number behind it: the system's, or EISDIR for a folder, ENODEV for a file that
// is not a regular file, EWOULDBLOCK for a file open in this or another program (on Windows
// ERROR_DIRECTORY_NOT_SUPPORTED, ERROR_BAD_FILE_TYPE and ERROR_SHARING_VIOLATION).
struct FileOpenFailure {
  std::string Problem;
  int Error = 0;

  // Whether the open failed only because the file is open elsewhere, in this or another program.
  bool FoundHeld() const;
};

// What an open gives: the open file, or why it could not be opened.
class FileOpenResult {
public:
  FileOpenResult(FileHandle handle) : result_(std::move(handle)) {}
  FileOpenResult(FileOpenFailure failure) : result_(std::move(failure)) {}

  bool Ok() const { return std::holds_alternative<FileHandle>(result_); }
  // The open file, taken out of the result; an empty handle when the open failed.
  FileHandle TakeHandle();
  // Why the open failed; no problem and error 0 when it did not.
  const FileOpenFailure& Failure() const;

private:
  std::variant<FileHandle, FileOpenFailure> result_;
};

// Opens an existing regular file for reading (fmOpenRead) or reading and writing
// (fmOpenReadWrite) without sharing: while it is open, any further FileOpen of the same file, in
// this process or another, fails. On Windows no other program may read or write it meanwhile
// either; it may be deleted or renamed, so that a save can replace the file it holds.
FileOpenResult FileOpen(const std::string& path, int mode);

}  // namespace platform::system
