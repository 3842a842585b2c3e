#include "platform/system/Translation.h"

namespace platform::system {

// Unix-like systems tell the language only through the environment.
std::string SystemLanguage() { return ""; }

}  // namespace platform::system
