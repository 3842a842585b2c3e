/*
 * Lets bytes held in memory be decoded exactly like an open file, by wrapping a span in a
 * DiagramByteSource and reusing the same decoder.
 */
#include "diagram_file/DiagramFileBytes.h"

#include <algorithm>

#include "diagram_file/DiagramDecode.h"

namespace dgr {

namespace {

class ByteSpanSource final : public DiagramByteSource {
public:
  explicit ByteSpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t ReadAt(std::int64_t offset, std::uint8_t* out, std::size_t size) override {
    // Zero-fills the whole request first, so bytes past the end, and any request at a negative
    // offset, read as 0, while the returned count tells how many bytes were real.
    std::fill(out, out + size, std::uint8_t{0});
    if (offset < 0 || offset >= Size()) return 0;
    const auto available = static_cast<std::size_t>(std::min<std::int64_t>(Size() - offset, static_cast<std::int64_t>(size)));
    std::copy_n(bytes_.begin() + offset, available, out);
    return static_cast<std::int64_t>(available);
  }

private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace

ReadStatus DecodeDiagramFile(std::span<const std::uint8_t> bytes, DiagramFile& file) {
  ByteSpanSource source(bytes);
  return DecodeDiagramFile(source, file);
}

}  // namespace dgr
