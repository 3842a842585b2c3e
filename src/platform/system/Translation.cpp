/*
 * Holds the catalogue Tr looks texts up in, and reads the wanted language from environment
 * variables. UseCatalogue sets the one active catalogue; RequestedLanguage takes values through a
 * callback, which UserLanguage feeds from getenv.
 */
#include "platform/system/Translation.h"

#include <algorithm>
#include <cstdlib>

namespace platform::system {

namespace {

const MessageCatalogue* activeCatalogue = nullptr;

std::string LanguageCode(std::string_view name) {
  // Cuts at the first '_', '.' or '@': "ru_RU.UTF-8" gives "ru".
  name = name.substr(0, name.find_first_of("_.@"));
  return name == "C" || name == "POSIX" ? std::string() : std::string(name);
}

}  // namespace

const char* Tr(const char* text) {
  // An empty text is never looked up, since a catalogue's empty original holds its header.
  if (activeCatalogue == nullptr || *text == '\0') return text;
  // Translations end with the NUL msgfmt writes after each string.
  const std::optional<std::string_view> translated = activeCatalogue->Find(text);
  // An empty translation counts as none.
  return translated && !translated->empty() ? translated->data() : text;
}

std::string Tr(const std::string& text) { return Tr(text.c_str()); }

void UseCatalogue(const MessageCatalogue* catalogue) { activeCatalogue = catalogue; }

std::string RequestedLanguage(const std::function<std::string(const char*)>& variable) {
  const std::string list = variable("LANGUAGE");
  for (std::size_t start = 0; start < list.size();) {
    // find gives npos when no ':' follows, which min turns into the end of the list; an empty
    // entry, as between the two colons of "ru::en", is skipped.
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (std::string language = LanguageCode(std::string_view(list).substr(start, end - start)); !language.empty())
      return language;
    start = end + 1;
  }
  // The first variable set decides even when it reduces to "", so LC_ALL=C hides LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const std::string value = variable(name); !value.empty()) return LanguageCode(value);
  return "";
}

std::string UserLanguage() {
  return RequestedLanguage([](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
}

}  // namespace platform::system
