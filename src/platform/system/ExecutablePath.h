#pragma once

#include <string>

namespace platform::system {

// The full path of the program's own executable file; "" when the system does not tell it.
std::string ExecutablePath();

}  // namespace platform::system
