#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform::system {

// A compiled gettext catalogue (the .mo file msgfmt writes), read in place: the bytes must
// outlive it. Texts with a context or plural forms are not looked up, since the program has none.
class MessageCatalogue {
public:
  // Nothing when the bytes are no little-endian catalogue or a table points outside them.
  static std::optional<MessageCatalogue> Read(std::span<const std::uint8_t> bytes);

  // The translation of the text, or nothing when the catalogue has none.
  std::optional<std::string_view> Find(std::string_view text) const;

private:
  MessageCatalogue(std::span<const std::uint8_t> bytes, std::uint32_t count, std::uint32_t originals,
                   std::uint32_t translations)
      : bytes_(bytes), count_(count), originals_(originals), translations_(translations) {}

  // The string of entry `index` of the table at `table`, checked once by Read.
  std::string_view Entry(std::uint32_t table, std::uint32_t index) const;

  std::span<const std::uint8_t> bytes_;
  std::uint32_t count_;
  std::uint32_t originals_;
  std::uint32_t translations_;
};

}  // namespace platform::system
