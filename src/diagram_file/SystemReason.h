#pragma once

#include <string>

namespace dgr {

// The system's error number as the reason a write failed, in Russian words for the windows;
// otherwise where the number is 0 (no system error) or, with the number, where no words are
// known for it.
std::string SystemReason(int error, const char* otherwise);

}  // namespace dgr
