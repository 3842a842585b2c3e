/*
 * Opens a file for reading on Windows, sharing read, write and delete with other programs, and
 * hands it over as a CRT descriptor.
 */
#include "platform/system/SharedFileOpen.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/system/SystemError.h"
#include "platform/system/WideText.h"

namespace platform::system {

SharedFileOpen OpenForSharedReading(const std::string& path) {
  const std::wstring widePath = WideOfUtf8(path);
  const DWORD attributes = ::GetFileAttributesW(widePath.c_str());
  // A folder is refused before CreateFileW, so it is reported as a folder rather than by whatever
  // error that call gives.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {-1, "is a folder"};
  HANDLE handle = ::CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {-1, SystemErrorText(static_cast<int>(::GetLastError()))};
  // Pipes, consoles and other devices are not of the disk type and are refused.
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return {-1, "not a regular file"};
  }
  // On success the descriptor owns the handle; only on failure is it closed here.
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor < 0) {
    ::CloseHandle(handle);
    return {-1, SystemErrorText(ERROR_TOO_MANY_OPEN_FILES)};
  }
  return {descriptor, ""};
}

}  // namespace platform::system
