/*
 * Maps a Windows error code to the reason a write failed. Codes a user can act on get their own
 * translated words, several codes sharing one text. Code 0 gives the caller's words unchanged, and
 * any other code gives those words with the number attached.
 */
#include "diagram_file/SystemReason.h"

#include <windows.h>

#include "platform/system/Translation.h"
#include "platform/system/WindowsErrors.h"

namespace dgr {

using platform::system::Tr;
using platform::system::TrFormat;

// The system's reasons a user can act on, by their GetLastError() codes; the rest are named by
// number.
std::string SystemReason(int error, const char* otherwise) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Tr("нет места на диске");
    case platform::system::DiskQuotaExceeded: return Tr("исчерпана квота на диске");
    case ERROR_ACCESS_DENIED: return Tr("нет прав на запись");
    case ERROR_WRITE_PROTECT: return Tr("диск только для чтения");
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT: return Tr("ошибка ввода-вывода");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return Tr("файл открыт другой программой");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return Tr("файл не найден");
    // 0 means no system error was recorded, so the caller's words stand alone, with no number.
    case 0: return otherwise;
    // Unknown codes keep the number beside the caller's words, so the exact system error can still
    // be looked up.
    default: return TrFormat("{} (код ошибки {})", otherwise, error);
  }
}

}  // namespace dgr
