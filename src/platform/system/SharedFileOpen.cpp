#include "platform/system/SharedFileOpen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/SystemError.h"

namespace platform::system {

SharedFileOpen OpenForSharedReading(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting; such files are refused below.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat info {};
  if (descriptor < 0 || ::fstat(descriptor, &info) != 0) {
    const int error = errno;
    if (descriptor >= 0) ::close(descriptor);
    return {-1, SystemErrorText(error)};
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return {-1, S_ISDIR(info.st_mode) ? "is a folder" : "not a regular file"};
  }
  return {descriptor, ""};
}

}  // namespace platform::system
