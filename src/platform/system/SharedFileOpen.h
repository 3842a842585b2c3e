#pragma once

#include <string>

namespace platform::system {

// A file opened for reading without any hold on it, for what only gathers data from many files:
// other programs may read, write and replace it meanwhile. On Windows a file that another
// program holds without sharing cannot be opened this way either.
struct SharedFileOpen {
  int Descriptor = -1;  // the open file, which the opener closes; -1 when it could not be opened
  std::string Problem;  // why not: the system's reason, "is a folder" or "not a regular file"
};

SharedFileOpen OpenForSharedReading(const std::string& path);

}  // namespace platform::system
