/*
 * Reads a compiled gettext catalogue in place and looks texts up in it. Read checks the header and
 * that every entry of both string tables, with its ending NUL, lies within the bytes; only then
 * does it call the private constructor, so Entry and Find read afterwards without checks. Find
 * binary-searches the originals table and gives the translation at the same index.
 */
#include "platform/system/MessageCatalogue.h"

namespace platform::system {

namespace {

constexpr std::uint32_t Magic = 0x950412DE;
constexpr std::uint32_t HeaderSize = 28;
constexpr std::uint32_t EntrySize = 8;  // length, then offset

// Four bytes at `at`, least significant first; the caller keeps at + 3 within the bytes.
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::uint64_t at) {
  return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
         std::uint32_t(bytes[at + 3]) << 24;
}

// Whether every entry of the table lies in the bytes with the NUL that ends its string.
bool TableFits(std::span<const std::uint8_t> bytes, std::uint32_t table, std::uint32_t count) {
  // 64-bit sums keep a large table offset or count from wrapping past this size check.
  if (std::uint64_t(table) + std::uint64_t(count) * EntrySize > bytes.size()) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t length = Word(bytes, table + std::uint64_t(i) * EntrySize);
    const std::uint64_t offset = Word(bytes, table + std::uint64_t(i) * EntrySize + 4);
    // The >= leaves room for the NUL at offset + length, which must itself lie in the bytes and be
    // zero.
    if (offset + length >= bytes.size() || bytes[offset + length] != 0) return false;
  }
  return true;
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(std::span<const std::uint8_t> bytes) {
  // The word at 4 must be 0; the words at 8, 12 and 16 are the entry count and the offsets of the
  // two tables.
  if (bytes.size() < HeaderSize || Word(bytes, 0) != Magic || Word(bytes, 4) != 0) return std::nullopt;
  const std::uint32_t count = Word(bytes, 8);
  const std::uint32_t originals = Word(bytes, 12);
  const std::uint32_t translations = Word(bytes, 16);
  if (!TableFits(bytes, originals, count) || !TableFits(bytes, translations, count)) return std::nullopt;
  return MessageCatalogue(bytes, count, originals, translations);
}

std::string_view MessageCatalogue::Entry(std::uint32_t table, std::uint32_t index) const {
  const std::uint64_t at = table + std::uint64_t(index) * EntrySize;
  return {reinterpret_cast<const char*>(bytes_.data()) + Word(bytes_, at + 4), Word(bytes_, at)};
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view text) const {
  // msgfmt writes the originals sorted by their bytes.
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::string_view original = Entry(originals_, middle);
    if (original == text) return Entry(translations_, middle);
    // string_view compares bytewise, matching that order; with a count of 0 the loop never runs.
    if (original < text) low = middle + 1;
    else high = middle;
  }
  return std::nullopt;
}

}  // namespace platform::system
