#include "diagram_file/SystemReason.h"

#include <cerrno>

#include "platform/system/Translation.h"

namespace dgr {

using platform::system::Tr;
using platform::system::TrFormat;

// The system's reasons a user can act on; the rest are named by number.
std::string SystemReason(int error, const char* otherwise) {
  switch (error) {
    case ENOSPC: return Tr("нет места на диске");
    case EDQUOT: return Tr("исчерпана квота на диске");
    case EACCES:
    case EPERM: return Tr("нет прав на запись");
    case EROFS: return Tr("диск только для чтения");
    case EIO: return Tr("ошибка ввода-вывода");
    case EWOULDBLOCK: return Tr("файл открыт другой программой");
    case ENOENT: return Tr("файл не найден");
    case 0: return otherwise;
    default: return TrFormat("{} (код ошибки {})", otherwise, error);
  }
}

}  // namespace dgr
