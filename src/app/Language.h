#pragma once

#include <string_view>

namespace dgr {

// Shows the windows' texts in the user's language when the program carries a translation into
// it, else in Russian, the language they were designed in. Called once, before any window or
// dialog is made.
void UseUserLanguage();

// The same for a language code ("en"); "" or a language without a translation gives Russian.
void UseLanguage(std::string_view language);

}  // namespace dgr
