#pragma once

#include <string>

namespace platform::system {

// The system's error numbers are errno values on POSIX systems and GetLastError() codes on
// Windows.

// The system's own words for an error number, in English ("No space left on device"). The
// failures both systems share read the same on Windows; the others in Windows' own words.
std::string SystemErrorText(int error);

// The error number of the system call that failed last in this thread.
int LastSystemError();

// Sets that error number to 0, so that a failure that sets none can be told apart.
void ClearLastSystemError();

}  // namespace platform::system
