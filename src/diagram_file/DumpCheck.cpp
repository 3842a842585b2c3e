/*
 * Tells a readable file from a real dump with two checks in order: a header long enough for the
 * parameter block, then segment arrays that end within fileSize.
 */
#include "diagram_file/DumpCheck.h"

#include <fmt/format.h>

#include "diagram_file/FileLayout.h"

namespace dgr {

std::optional<std::string> WhyNoDump(const DiagramFile& file, std::int64_t fileSize) {
  if (file.HeaderLength < MinHeaderLength)
    return fmt::format("not a dump: its header of {} bytes is shorter than the {} the parameters need", file.HeaderLength,
                       MinHeaderLength);
  // For example, HeaderLength 64 with 100 segments gives 64 + 3 × 100 = 364 bytes needed.
  const std::int64_t arraysEnd = CommentStart(file.HeaderLength, file.SegmentCount);
  if (arraysEnd > fileSize)
    return fmt::format("not a dump: its header and {} segments need {} bytes, the file holds {}", file.SegmentCount,
                       arraysEnd, fileSize);
  return std::nullopt;
}

}  // namespace dgr
