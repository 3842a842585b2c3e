#include "diagram_file/SystemReason.h"

#include <windows.h>

#include <fmt/format.h>

#include "platform/system/WindowsErrors.h"

namespace dgr {

// The system's reasons a user can act on, by their GetLastError() codes; the rest are named by
// number.
std::string SystemReason(int error, const char* otherwise) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "нет места на диске";
    case platform::system::DiskQuotaExceeded: return "исчерпана квота на диске";
    case ERROR_ACCESS_DENIED: return "нет прав на запись";
    case ERROR_WRITE_PROTECT: return "диск только для чтения";
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT: return "ошибка ввода-вывода";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "файл открыт другой программой";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "файл не найден";
    case 0: return otherwise;
    default: return fmt::format("{} (код ошибки {})", otherwise, error);
  }
}

}  // namespace dgr
