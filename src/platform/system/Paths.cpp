/*
 * The POSIX forms, where '/' is the only separator: "a/b/c.txt" splits into "a/b/" and "c.txt",
 * and a path with no '/' is all name with folder "".
 */
#include "platform/system/Paths.h"

namespace platform::system {

std::string ExtractFileName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsInSeparator(const std::string& path) { return path.ends_with('/'); }

std::string ExtractFilePath(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform::system
