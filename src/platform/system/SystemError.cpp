/*
 * On POSIX the error number is errno, worded by std::generic_category.
 */
#include "platform/system/SystemError.h"

#include <cerrno>
#include <system_error>

namespace platform::system {

std::string SystemErrorText(int error) { return std::generic_category().message(error); }

int LastSystemError() { return errno; }

void ClearLastSystemError() { errno = 0; }

}  // namespace platform::system
