/*
 * Reads the /proc/self/exe link; readlink truncates silently, so a length that fills the whole
 * 4096-byte buffer counts as unknown.
 */
#include "platform/system/ExecutablePath.h"

#include <unistd.h>

namespace platform::system {

std::string ExecutablePath() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || std::size_t(length) >= path.size()) {
    return {};
  }
  path.resize(std::size_t(length));
  return path;
}

}  // namespace platform::system
