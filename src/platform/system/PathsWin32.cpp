#include "platform/system/Paths.h"

// On Windows a backslash separates folders as a slash does, and a drive letter's colon ends the
// folder part of a path relative to that drive's current folder ("C:a.dgr").

namespace platform::system {

namespace {

std::size_t LastSeparator(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos && path.size() >= 2 && path[1] == ':') return 1;
  return separator;
}

}  // namespace

std::string ExtractFileName(const std::string& path) {
  const std::size_t separator = LastSeparator(path);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool EndsInSeparator(const std::string& path) {
  return !path.empty() && LastSeparator(path) == path.size() - 1;
}

std::string ExtractFilePath(const std::string& path) {
  const std::size_t separator = LastSeparator(path);
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace platform::system
