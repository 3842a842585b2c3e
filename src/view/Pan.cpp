#include "view/Pan.h"

#include <cstdint>

#include <fmt/format.h>

namespace dgr {

int ZoomFactor(int itemIndex) { return 1 << std::clamp(itemIndex, 0, 2); }

std::optional<DragStepResult> DragStep(const DragStepInput& input) {
  if (!input.Range.Pans()) return std::nullopt;
  const int left = input.Range.Clamp(input.CodeLeft + (input.X - input.DragX));
  return DragStepResult{left, fmt::format("{} : {} : {}", input.CodeLeft, left, input.X)};
}

int ZoomedLeft(const PanView& before, const PlotGeometry& after, int zoomAfter, const PanRange& range, int x) {
  const std::int64_t widthBefore = std::int64_t(before.Geometry.Stretch) * before.Zoom;
  const std::int64_t widthAfter = std::int64_t(after.Stretch) * zoomAfter;
  if (widthBefore <= 0 || widthAfter <= 0) return range.HomeLeft;
  // The layer column under x, as a distance into the plot, scaled to the new segment width.
  const std::int64_t column = std::int64_t(range.HomeLeft) + x - before.Left;
  const std::int64_t into = (column - before.Geometry.LeftMargin) * widthAfter / widthBefore;
  const std::int64_t left = std::int64_t(range.HomeLeft) + x - (after.LeftMargin + into);
  return range.Clamp(int(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)));
}

}  // namespace dgr
