#include "platform/system/DisplayText.h"

#include <fmt/format.h>

#include "platform/system/Utf8.h"

namespace platform::system {

namespace {

// Backslashes separate the folders of a Windows path, which shows them as they are.
#ifdef _WIN32
constexpr bool EveryBackslashEscaped = false;
#else
constexpr bool EveryBackslashEscaped = true;
#endif

bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Whether the code point is shown as an escape.
bool ShownEscaped(bool valid, char32_t c) { return !valid || c < 0x20 || c == 0x7F || c == '\\' || (c >= 0x80 && c < 0xA0); }

// Whether rest, what follows a backslash, would make that backslash read as the start of an
// escape: it starts with what is shown escaped, or with "xHH" or "uHHHH".
bool ReadsAsEscape(std::string_view rest) {
  if (rest.empty()) return false;
  std::size_t index = 0;
  char32_t c = 0;
  const bool valid = NextCodePoint(rest, index, c);
  if (ShownEscaped(valid, c)) return true;
  const std::size_t digits = rest[0] == 'x' ? 2 : rest[0] == 'u' ? 4 : 0;
  if (digits == 0 || rest.size() <= digits) return false;
  for (std::size_t i = 1; i <= digits; ++i)
    if (!IsUpperHexDigit(rest[i])) return false;
  return true;
}

}  // namespace

std::string EscapedForDisplay(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t start = index;
    char32_t c = 0;
    if (!NextCodePoint(text, index, c)) {
      shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[start]));
    } else if (c < 0x20 || c == 0x7F) {
      shown += fmt::format("\\x{:02X}", static_cast<unsigned>(c));
    } else if (c == '\\') {
      shown += EveryBackslashEscaped || ReadsAsEscape(text.substr(index)) ? "\\\\" : "\\";
    } else if (c >= 0x80 && c < 0xA0) {
      shown += fmt::format("\\u{:04X}", static_cast<unsigned>(c));
    } else {
      shown.append(text.substr(start, index - start));
    }
  }
  return shown;
}

}  // namespace platform::system
