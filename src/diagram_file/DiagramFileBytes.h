#pragma once

#include <cstdint>
#include <span>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// Parses the bytes of a whole diagram file held in memory, field for field as DiagramFileReader
// reads a file of these bytes: bytes beyond their end read as 0, the comment is cut at its first
// zero byte and at MaxCommentBytes. Gives Ok, or SegmentCountOutOfRange with only the header
// decoded.
ReadStatus DecodeDiagramFile(std::span<const std::uint8_t> bytes, DiagramFile& file);

}  // namespace dgr
