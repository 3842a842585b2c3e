#include "diagram_file/DiagramFileBytes.h"

#include <algorithm>

#include "diagram_file/FileLayout.h"

namespace dgr {

namespace {

// Copies size bytes from offset into out; what lies beyond the end of bytes stays 0.
void CopyAt(std::span<const std::uint8_t> bytes, std::int64_t offset, std::uint8_t* out, std::size_t size) {
  std::fill(out, out + size, std::uint8_t{0});
  const auto end = static_cast<std::int64_t>(bytes.size());
  if (offset >= end) return;
  const auto available = static_cast<std::size_t>(std::min<std::int64_t>(end - offset, static_cast<std::int64_t>(size)));
  std::copy_n(bytes.begin() + offset, available, out);
}

}  // namespace

ReadStatus DecodeDiagramFile(std::span<const std::uint8_t> bytes, DiagramFile& file) {
  DiagramFile f;
  HeaderImage header;
  CopyAt(bytes, 0, header.data(), header.size());
  DecodeHeader(header, f);
  if (f.SegmentCount < 0 || f.SegmentCount > MaxSegments) return ReadStatus::SegmentCountOutOfRange;

  const auto count = static_cast<std::size_t>(f.SegmentCount);
  std::int64_t position = f.HeaderLength;
  for (const auto array : FileArrays) {
    (f.*array).resize(count);
    CopyAt(bytes, position, (f.*array).data(), count);
    position += f.SegmentCount;
  }
  const std::int64_t areaSize = std::min(static_cast<std::int64_t>(bytes.size()) - position, MaxCommentBytes);
  if (areaSize > 0) {
    const auto area = bytes.subspan(static_cast<std::size_t>(position), static_cast<std::size_t>(areaSize));
    const auto zero = std::find(area.begin(), area.end(), std::uint8_t{0});
    f.Comment.assign(area.begin(), zero == area.end() ? zero : zero + 1);
  }
  file = std::move(f);
  return ReadStatus::Ok;
}

}  // namespace dgr
