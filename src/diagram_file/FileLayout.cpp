/*
 * Reads and writes header fields generically from the HeaderFields table. Each field moves through
 * an unsigned integer of its width, byte by byte in the field's byte order, and is bit_cast to or
 * from its type, floats included. DecodeHeader skips fields the header length does not hold.
 * EncodeHeader writes all of them, and HeaderBytes then cuts or pads the image to HeaderLength.
 */
#include "diagram_file/FileLayout.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace dgr {

namespace {

// The unsigned integer as wide as T, through which each field is read and written.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                   std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

template <class T>
T Decode(const HeaderImage& image, std::size_t offset, ByteOrder order) {
  Bits<T> bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    // Little-endian bytes are taken from last to first, so the most significant byte is shifted in
    // first; for example, bytes 34 12 at offset 0 give 0x1234.
    const std::size_t at = order == ByteOrder::Little ? offset + sizeof(T) - 1 - i : offset + i;
    bits = static_cast<Bits<T>>(bits << 8 | image[at]);
  }
  return std::bit_cast<T>(bits);
}

template <class T>
void Encode(T value, HeaderImage& image, std::size_t offset, ByteOrder order) {
  auto bits = std::bit_cast<Bits<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const std::size_t at = order == ByteOrder::Little ? offset + i : offset + sizeof(T) - 1 - i;
    image[at] = static_cast<std::uint8_t>(bits & 0xFF);
    bits = static_cast<Bits<T>>(bits >> 8);
  }
}

template <class T>
void DecodeField(const HeaderImage& image, const HeaderField<T>& field, DiagramFile& file) {
  // HeaderLength heads the table with PresentFrom 0, so it is always decoded, and every later
  // field's test sees the new length.
  if (HeaderHolds(file.HeaderLength, field)) file.*field.Member = Decode<T>(image, field.Offset, field.Order);
}

}  // namespace

bool DecodeHeader(const HeaderImage& image, DiagramFile& file) {
  ForEachHeaderField([&](const auto& field) { DecodeField(image, field, file); });
  file.HasRecordTime = file.HeaderLength >= HeaderWithRecordTime;
  // The fields stay decoded even when the count is out of range, so the caller can still report
  // that count.
  return SegmentCountInRange(file.SegmentCount);
}

void EncodeHeader(const DiagramFile& file, HeaderImage& image) {
  ForEachHeaderField([&](const auto& field) { Encode(file.*field.Member, image, field.Offset, field.Order); });
}

std::vector<std::uint8_t> HeaderBytes(const DiagramFile& record) {
  HeaderImage image{};
  EncodeHeader(record, image);
  std::vector<std::uint8_t> bytes(record.HeaderLength, 0);
  // A HeaderLength below the image size keeps only the image's first bytes; above it, the bytes
  // beyond the image stay zero.
  std::copy_n(image.begin(), std::min<std::size_t>(record.HeaderLength, image.size()), bytes.begin());
  return bytes;
}

}  // namespace dgr
