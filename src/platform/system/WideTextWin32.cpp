/*
 * Converts between UTF-8 and UTF-16. WideOfUtf8 decodes with NextCodePoint and writes code points
 * above U+FFFF as surrogate pairs; it takes the three-byte UTF-8 form of a lone surrogate as that
 * unit, and turns any other undecodable byte into U+FFFD. Utf8OfWide joins valid pairs and writes
 * a lone surrogate in that same form, so such names survive the round trip.
 */
#include "platform/system/WideText.h"

#include <cstdint>

#include "platform/system/Utf8.h"

namespace platform::system {

namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The three bytes UTF-8 would give a surrogate, which NextCodePoint refuses.
bool NextSurrogate(std::string_view text, std::size_t& index, char32_t& unit) {
  if (text.size() - index < 3) return false;
  const auto b0 = static_cast<unsigned char>(text[index]);
  const auto b1 = static_cast<unsigned char>(text[index + 1]);
  const auto b2 = static_cast<unsigned char>(text[index + 2]);
  if (b0 != 0xED || b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80) return false;
  // ED A0 80 gives 0xD000 | 0x20 << 6 | 0 = 0xD800.
  unit = 0xD000 | char32_t(b1 & 0x3F) << 6 | char32_t(b2 & 0x3F);
  index += 3;
  return true;
}

}  // namespace

std::wstring WideOfUtf8(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t start = index;
    char32_t c = 0;
    if (NextCodePoint(text, index, c)) {
      if (c >= 0x10000) {
        // U+1F600: 0xF600 >> 10 = 0x3D and 0xF600 & 0x3FF = 0x200, giving D83D DE00.
        wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        wide += static_cast<wchar_t>(c);
      }
    } else if (index = start; NextSurrogate(text, index, c)) {
      wide += static_cast<wchar_t>(c);
    } else {
      // Each bad byte on its own becomes one U+FFFD, and decoding resumes at the next byte.
      index = start + 1;
      wide += L'\xFFFD';
    }
  }
  return wide;
}

std::string Utf8OfWide(std::wstring_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto unit = static_cast<char32_t>(static_cast<std::uint16_t>(text[i]));
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(narrow, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00));
      ++i;
    } else if (IsSurrogate(unit)) {
      // DC00 gives ED B0 80; the first byte is always ED, since the top four bits of every
      // surrogate are 1101.
      narrow += static_cast<char>(0xED);
      narrow += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      narrow += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      AppendUtf8(narrow, unit);
    }
  }
  return narrow;
}

}  // namespace platform::system
