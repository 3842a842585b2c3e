/*
 * Gives "en" or "ru" from the primary language of the user's interface, "" for others.
 */
#include <windows.h>

#include "platform/system/Translation.h"

namespace platform::system {

std::string SystemLanguage() {
  switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
    case LANG_ENGLISH: return "en";
    case LANG_RUSSIAN: return "ru";
    default: return "";
  }
}

}  // namespace platform::system
