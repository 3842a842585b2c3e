#include "diagram_file/SystemReason.h"

#include <cerrno>

#include <fmt/format.h>

namespace dgr {

// The system's reasons a user can act on; the rest are named by number.
std::string SystemReason(int error, const char* otherwise) {
  switch (error) {
    case ENOSPC: return "нет места на диске";
    case EDQUOT: return "исчерпана квота на диске";
    case EACCES:
    case EPERM: return "нет прав на запись";
    case EROFS: return "диск только для чтения";
    case EIO: return "ошибка ввода-вывода";
    case EWOULDBLOCK: return "файл открыт другой программой";
    case ENOENT: return "файл не найден";
    case 0: return otherwise;
    default: return fmt::format("{} (код ошибки {})", otherwise, error);
  }
}

}  // namespace dgr
