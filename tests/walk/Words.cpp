/*
 * Converts between the walk's words and the bytes of a comment area. AreaWords and TextWords both
 * end in Split, so words read from a file and from the editor compare as equal UTF-8 strings.
 * Cp1251Of turns a text into the bytes another program would write.
 */
#include "walk/Words.h"

#include <algorithm>

#include "platform/system/Utf8.h"

namespace walk {

using platform::system::AppendUtf8;
using platform::system::NextCodePoint;

namespace {

constexpr char32_t CyrillicA = 0x410;
constexpr std::uint8_t Cp1251CyrillicA = 0xC0;
constexpr int CyrillicLetters = 64;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    // UTF-8 lead and continuation bytes are all 0x80 or above, so a multibyte character never
    // splits a word; spaces, tabs and line breaks always do.
    if (static_cast<unsigned char>(c) <= 32) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

std::vector<std::string> AreaWords(std::span<const std::uint8_t> area) {
  const auto end = std::find(area.begin(), area.end(), std::uint8_t{0});
  std::string text;
  for (auto it = area.begin(); it != end; ++it) {
    const std::uint8_t byte = *it;
    // Example: 0xC0 becomes U+0410 and 0xFF becomes U+044F (0x410 + 63), while 0x80 to 0xBF become
    // U+FFFD.
    if (byte < 0x80)
      text += char(byte);
    else if (byte >= Cp1251CyrillicA)
      AppendUtf8(text, CyrillicA + (byte - Cp1251CyrillicA));
    else
      AppendUtf8(text, 0xFFFD);
  }
  return Split(text);
}

std::vector<std::string> TextWords(const std::string& text) { return Split(text); }

std::vector<std::uint8_t> Cp1251Of(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  std::size_t index = 0;
  for (char32_t c = 0; index < text.size();) {
    // A sequence NextCodePoint rejects is written as '?', as is any code point outside ASCII and
    // the 64 letters.
    if (!NextCodePoint(text, index, c)) c = U'?';
    const int letter = int(c) - int(CyrillicA);
    if (c < 0x80)
      bytes.push_back(std::uint8_t(c));
    else
      bytes.push_back(letter >= 0 && letter < CyrillicLetters ? std::uint8_t(Cp1251CyrillicA + letter) : std::uint8_t('?'));
  }
  return bytes;
}

}  // namespace walk
