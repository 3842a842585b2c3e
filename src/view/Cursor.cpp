/*
 * Turns a pointer position into a segment index through the plot's scale, and formats the
 * reference read-out.
 */
#include "view/Cursor.h"

#include "view/SegmentScale.h"

namespace dgr {

std::optional<int> CursorSegment(const CursorInput& input) {
  if (input.SegmentCount <= 0 || input.Geometry.Stretch <= 0) return std::nullopt;
  const SegmentScale scale = ScaleOf(input.Geometry, input.Zoom, input.SegmentCount);
  // Converts blank-layer x to a moving-layer column in 64 bits: X 50, HomeLeft 10 and CodeLeft 40
  // give 20.
  const std::int64_t column = std::int64_t(input.X) + input.HomeLeft - input.CodeLeft;
  if (column < input.Geometry.LeftMargin) return std::nullopt;
  const std::int64_t index = scale.SegmentAt(column);
  if (index >= input.SegmentCount) return std::nullopt;
  return int(index);
}

std::string ReferenceReadout(std::uint8_t shown, std::uint8_t reference) {
  const int difference = int(shown) - int(reference);
  return std::to_string(reference) + " (" + (difference > 0 ? "+" : "") + std::to_string(difference) + ")";
}

}  // namespace dgr
