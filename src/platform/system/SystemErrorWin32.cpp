#include "platform/system/SystemError.h"

#include <windows.h>

#include <string_view>

#include "platform/system/WideText.h"
#include "platform/system/WindowsErrors.h"

namespace platform::system {

namespace {

// The failures both systems share, in the words the POSIX side uses, so that a reason reads the
// same on both and whatever the language of Windows; the rest come from the system's message
// table in English.
std::string_view SharedErrorText(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return "No such file or directory";
    case ERROR_ACCESS_DENIED: return "Permission denied";
    case ERROR_WRITE_PROTECT: return "Read-only file system";
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return "No space left on device";
    case DiskQuotaExceeded: return "Disk quota exceeded";
    case ERROR_CRC:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return "Input/output error";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return "File exists";
    case DirectoryNotSupported: return "Is a directory";
    case ERROR_DIRECTORY: return "Not a directory";
    case ERROR_DIR_NOT_EMPTY: return "Directory not empty";
    case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
    case ERROR_NOT_SAME_DEVICE: return "Invalid cross-device link";
    case ERROR_TOO_MANY_OPEN_FILES: return "Too many open files";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "Cannot allocate memory";
    case ERROR_INVALID_HANDLE: return "Bad file descriptor";
    case ERROR_INVALID_PARAMETER: return "Invalid argument";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return "Broken pipe";
    default: return {};
  }
}

std::string MessageTableText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return {};
  std::wstring_view text(buffer, length);
  // The table's sentences end in a full stop and a line break; a reason here is a phrase.
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.'))
    text.remove_suffix(1);
  std::string result = Utf8OfWide(text);
  ::LocalFree(buffer);
  return result;
}

}  // namespace

std::string SystemErrorText(int error) {
  const auto code = static_cast<DWORD>(error);
  if (std::string_view shared = SharedErrorText(code); !shared.empty()) return std::string(shared);
  if (std::string text = MessageTableText(code); !text.empty()) return text;
  return "system error " + std::to_string(error);
}

int LastSystemError() { return static_cast<int>(::GetLastError()); }

void ClearLastSystemError() { ::SetLastError(0); }

}  // namespace platform::system
