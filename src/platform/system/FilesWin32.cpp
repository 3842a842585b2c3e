#include "platform/system/Files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/system/FileFaults.h"
#include "platform/system/SystemError.h"
#include "platform/system/WideText.h"
#include "platform/system/WindowsErrors.h"

// The Windows side of the file routines. A handle holds a C runtime descriptor over the Windows
// file handle, as the POSIX side holds a descriptor, and works on the Windows handle. An open
// file is held without sharing its reading or writing: another open, in this program or
// another, fails with a sharing violation, as the exclusive lock makes it fail on POSIX systems.
// Deleting and renaming are not shared either: a save closes the file it holds just before it
// renames the new one over it.

namespace platform::system {

namespace {

HANDLE WindowsHandle(int descriptor) { return descriptor < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

bool IsHeld(int error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

}  // namespace

bool FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideOfUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

void FileHandle::Close() {
  if (descriptor_ >= 0) ::_close(descriptor_);
  descriptor_ = -1;
}

std::int64_t FileHandle::Seek(std::int64_t offset, int origin) const {
  DWORD method = 0;
  switch (origin) {
    case 0: method = FILE_BEGIN; break;
    case 1: method = FILE_CURRENT; break;
    case 2: method = FILE_END; break;
    default: return -1;
  }
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  if (!::SetFilePointerEx(WindowsHandle(descriptor_), distance, &position, method)) return -1;
  return position.QuadPart;
}

std::int64_t FileHandle::Read(void* buffer, std::size_t count) const {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(WindowsHandle(descriptor_), bytes + done, piece, &got, nullptr)) {
      return done > 0 ? static_cast<std::int64_t>(done) : -1;
    }
    if (got == 0) break;
    done += got;
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t FileHandle::Write(const void* buffer, std::size_t count) const {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD put = 0;
    bool written = false;
    if (int fault = InjectedFileFault(FileStep::Write)) {
      ::SetLastError(static_cast<DWORD>(fault));
    } else {
      written = ::WriteFile(WindowsHandle(descriptor_), bytes + done, piece, &put, nullptr) != 0;
    }
    if (!written) return done > 0 ? static_cast<std::int64_t>(done) : -1;
    if (put == 0) break;
    done += put;
  }
  return static_cast<std::int64_t>(done);
}

bool FileHandle::Truncate() const {
  if (int fault = InjectedFileFault(FileStep::Truncate)) {
    ::SetLastError(static_cast<DWORD>(fault));
    return false;
  }
  return ::SetEndOfFile(WindowsHandle(descriptor_)) != 0;
}

bool FileOpenFailure::FoundHeld() const { return IsHeld(Error); }

namespace {

FileOpenFailure Failed(std::string problem, int error) { return {std::move(problem), error}; }

}  // namespace

FileOpenResult FileOpen(const std::string& path, int mode) {
  DWORD access = 0;
  if (mode == fmOpenRead) {
    access = GENERIC_READ;
  } else if (mode == fmOpenReadWrite) {
    access = GENERIC_READ | GENERIC_WRITE;
  } else {
    return Failed("unknown open mode", ERROR_INVALID_PARAMETER);
  }
  const std::wstring widePath = WideOfUtf8(path);
  // A folder cannot be opened as a file; Windows would only say that access is denied.
  const DWORD attributes = ::GetFileAttributesW(widePath.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Failed("is a folder", static_cast<int>(DirectoryNotSupported));
  // Windows refuses to write a read-only file to anyone; the check is the program's own so that
  // emulators running as an all-powerful user refuse it too.
  if (mode == fmOpenReadWrite && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return Failed(SystemErrorText(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED);
  HANDLE handle = ::CreateFileW(widePath.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const int error = static_cast<int>(::GetLastError());
    if (IsHeld(error)) return Failed("is open in this or another program", error);
    return Failed(SystemErrorText(error), error);
  }
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return Failed("not a regular file", ERROR_BAD_FILE_TYPE);
  }
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), (mode == fmOpenRead ? _O_RDONLY : _O_RDWR) | _O_BINARY);
  if (descriptor < 0) {
    ::CloseHandle(handle);
    return Failed(SystemErrorText(ERROR_TOO_MANY_OPEN_FILES), ERROR_TOO_MANY_OPEN_FILES);
  }
  return FileOpenResult(FileHandle(descriptor));
}

}  // namespace platform::system
