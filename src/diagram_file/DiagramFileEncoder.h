#pragma once

#include <cstdint>
#include <vector>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// Largest HeaderLength the encoder writes out; files with larger values are made by patching
// HeaderLength in an encoded file.
constexpr std::uint32_t MaxEncodedHeaderLength = 65536;

// The bytes of a .dgr file holding record, laid out as FileLayout.h describes: the header
// fields where the table places them, of which only the first HeaderLength bytes are written (so
// a header shorter than 52 bytes loses the end of its parameter block, and fields that need a
// longer header are not written), zeros up to HeaderLength beyond the fields, then the segment
// arrays and the Comment bytes, each written as held. The arrays are not checked against
// SegmentCount, so a record whose arrays disagree with its count gives a file that announces
// one thing and holds another. Throws std::invalid_argument when HeaderLength exceeds
// MaxEncodedHeaderLength.
std::vector<std::uint8_t> EncodeDiagramFile(const DiagramFile& record);

}  // namespace dgr
