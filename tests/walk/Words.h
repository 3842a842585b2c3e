#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace walk {

// The walk's comments are made of words: tokens of Latin letters, digits and the Cyrillic
// letters А to я, which Windows-1251 holds at 0xC0 to 0xFF. Every word the walk types or writes
// is unique, so a word names the file it was meant for.

// The words of a comment area as the program reads it: the Windows-1251 bytes up to the first
// zero byte, split at bytes of 32 or less, in UTF-8. A byte outside the walk's alphabet becomes
// U+FFFD, so that it never matches a word the walk made.
std::vector<std::string> AreaWords(std::span<const std::uint8_t> area);

// The words of the editor's UTF-8 text, split at characters of 32 or less.
std::vector<std::string> TextWords(const std::string& text);

// A text of the walk's alphabet (and line breaks) in Windows-1251.
std::vector<std::uint8_t> Cp1251Of(const std::string& text);

}  // namespace walk
