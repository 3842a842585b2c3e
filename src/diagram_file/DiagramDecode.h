#pragma once

#include <cstddef>
#include <cstdint>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// The bytes a diagram file is decoded from: an open file or bytes in memory.
class DiagramByteSource {
public:
  virtual ~DiagramByteSource() = default;
  virtual std::int64_t Size() const = 0;
  // Reads size bytes at offset into out; what lies beyond the end reads as 0. Gives how many
  // bytes came from the source.
  virtual std::int64_t ReadAt(std::int64_t offset, std::uint8_t* out, std::size_t size) = 0;
};

// Decodes a diagram file: the header, the three arrays after HeaderLength (bytes beyond the end
// read as 0), and the comment area up to its first zero byte and at most MaxCommentBytes, read
// in pieces so that the bytes held never exceed much what is kept. Gives Ok, or
// SegmentCountOutOfRange with only the header decoded into file, so that the count can be told.
ReadStatus DecodeDiagramFile(DiagramByteSource& source, DiagramFile& file);

}  // namespace dgr
