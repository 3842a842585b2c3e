/*
 * Builds a file image by concatenation: the header cut or padded to HeaderLength, the three arrays
 * in FileArrays order, then the comment bytes as held.
 */
#include "diagram_file/DiagramFileEncoder.h"

#include <stdexcept>

#include "diagram_file/FileLayout.h"

namespace dgr {

std::vector<std::uint8_t> EncodeDiagramFile(const DiagramFile& record) {
  if (record.HeaderLength > MaxEncodedHeaderLength) {
    throw std::invalid_argument("EncodeDiagramFile: header length too large to write out");
  }
  std::vector<std::uint8_t> bytes = HeaderBytes(record);
  for (const auto array : FileArrays) bytes.insert(bytes.end(), (record.*array).begin(), (record.*array).end());
  bytes.insert(bytes.end(), record.Comment.begin(), record.Comment.end());
  return bytes;
}

}  // namespace dgr
