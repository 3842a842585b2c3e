/*
 * Decodes a diagram file from any DiagramByteSource: the header, then each segment array from
 * HeaderLength on, then the comment area after them, read in pieces. An out-of-range count stops
 * the decode before any array is sized, so no header can force a large allocation.
 */
#include "diagram_file/DiagramDecode.h"

#include <algorithm>
#include <utility>

#include "diagram_file/FileLayout.h"

namespace dgr {

namespace {

void ReadCommentArea(DiagramByteSource& source, std::int64_t offset, std::int64_t size,
                     std::vector<std::uint8_t>& comment) {
  // With 64 KiB pieces, a comment that ends early at a zero byte has at most one piece allocated
  // beyond it.
  constexpr std::int64_t Piece = 1 << 16;
  while (size > 0) {
    const std::size_t held = comment.size();
    comment.resize(held + static_cast<std::size_t>(std::min(size, Piece)));
    const std::int64_t got = source.ReadAt(offset, comment.data() + held, comment.size() - held);
    comment.resize(held + static_cast<std::size_t>(std::max<std::int64_t>(got, 0)));
    if (got <= 0) break;
    const auto zero = std::find(comment.begin() + static_cast<std::ptrdiff_t>(held), comment.end(), std::uint8_t{0});
    if (zero != comment.end()) {
      // Keeps the zero byte itself, as DiagramFile::Comment holds it, and drops what follows.
      comment.erase(zero + 1, comment.end());
      break;
    }
    offset += got;
    size -= got;
  }
  comment.shrink_to_fit();
}

}  // namespace

ReadStatus DecodeDiagramFile(DiagramByteSource& source, DiagramFile& file) {
  DiagramFile f;
  HeaderImage header;
  source.ReadAt(0, header.data(), header.size());
  if (!DecodeHeader(header, f)) {
    file = std::move(f);
    return ReadStatus::SegmentCountOutOfRange;
  }

  const auto count = static_cast<std::size_t>(f.SegmentCount);
  std::int64_t position = f.HeaderLength;
  for (const auto array : FileArrays) {
    (f.*array).resize(count);
    source.ReadAt(position, (f.*array).data(), count);
    position += f.SegmentCount;
  }
  // When the arrays run past the end, the size given is negative, the loop reads nothing and
  // Comment stays empty.
  ReadCommentArea(source, position, std::min(source.Size() - position, MaxCommentBytes), f.Comment);
  file = std::move(f);
  return ReadStatus::Ok;
}

}  // namespace dgr
