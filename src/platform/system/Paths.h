#pragma once

#include <string>

namespace platform::system {

// The file name part of path: everything after its last '/' (on Windows also '\\', or the
// colon of a drive letter).
std::string ExtractFileName(const std::string& path);

// Whether path ends in a separator, so that a name appended to it is a name in that folder:
// '/' (on Windows also '\\', or the colon of a bare drive letter).
bool EndsInSeparator(const std::string& path);

// The folder part of path, up to and including its last '/' (on Windows also '\\', or the colon
// of a drive letter); "" when it has none.
std::string ExtractFilePath(const std::string& path);

}  // namespace platform::system
