#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/system/MessageCatalogue.h"

namespace platform::system {

// The windows' texts are written in Russian, the language they were designed in, and are marked
// for xgettext with Tr (or TrMark where a table holds them and Tr is applied at use). Tr gives a
// text in the language the program chose at start, or the text itself when there is no
// catalogue or no translation.
const char* Tr(const char* text);
std::string Tr(const std::string& text);

// Marks a text for xgettext where it is kept in a table; Tr translates it where it is shown.
constexpr const char* TrMark(const char* text) { return text; }

// Formats a translated fmt pattern. A translation whose fields do not match the arguments falls
// back to the Russian pattern, so that a faulty catalogue cannot stop the program.
template <typename... Arguments>
std::string TrFormat(const char* pattern, Arguments&&... arguments) {
  const char* translated = Tr(pattern);
  if (translated != pattern) {
    try {
      return fmt::vformat(translated, fmt::make_format_args(arguments...));
    } catch (const fmt::format_error&) {
    }
  }
  return fmt::vformat(pattern, fmt::make_format_args(arguments...));
}

// Makes the catalogue the one Tr uses; nullptr for the texts as written. The catalogue must
// outlive its use.
void UseCatalogue(const MessageCatalogue* catalogue);

// The language the user asks for, as gettext reads it: the first of LANGUAGE's colon-separated
// entries, else the first set of LC_ALL, LC_MESSAGES and LANG, reduced to its language code
// ("en_GB.UTF-8" gives "en"); "" for none, "C" or "POSIX". `variable` reads the environment and
// gives "" for a variable that is not set.
std::string RequestedLanguage(const std::function<std::string(const char*)>& variable);

// The language asked for in the program's environment; "" for none. On Windows too only the
// environment chooses, so that the designed Russian stays the default on any Windows.
std::string UserLanguage();

}  // namespace platform::system
