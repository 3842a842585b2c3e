/*
 * Turns zoom-list items into zoom factors and magnification steps, and works out where the moving
 * layers stand during a drag and after a zoom change; every Left it returns passes through
 * PanRange::Clamp, so it lies between the far end and home.
 */
#include "view/Pan.h"

#include <cstdint>

#include <fmt/format.h>

#include "view/PlotState.h"

namespace dgr {

int ZoomFactor(int itemIndex) {
  const int item = std::clamp(itemIndex, 0, OverviewItem);
  return item == OverviewItem ? OverviewZoom : 1 << item;
}

int ZoomItemAfter(int itemIndex, int step) {
  // Magnification order: the overview, then items 0, 1 and 2.
  const int item = std::clamp(itemIndex, 0, OverviewItem);
  // The overview has rank 0 and item i rank i + 1; e.g. item 3 with step 1 gives rank 1, item 0,
  // while item 2 with step 1 clamps rank 4 to 3 and stays at item 2.
  const int rank = std::clamp((item == OverviewItem ? 0 : item + 1) + step, 0, OverviewItem);
  return rank == 0 ? OverviewItem : rank - 1;
}

std::optional<DragStepResult> DragStep(const DragStepInput& input) {
  if (!input.Range.Pans()) return std::nullopt;
  const int left = input.Range.Clamp(input.CodeLeft + (input.X - input.DragX));
  return DragStepResult{left, fmt::format("{} : {} : {}", input.CodeLeft, left, input.X)};
}

int ZoomedLeft(const SegmentScale& before, int leftBefore, const SegmentScale& after, const PanRange& range, int x) {
  // The layer column under x, as a distance into the plot, carried to the new scale.
  const std::int64_t column = std::int64_t(range.HomeLeft) + x - leftBefore;
  // Rescaled by before.Den/before.Num times after.Num/after.Den in 64 bits; e.g. a distance of 100
  // with before 1/1 and after 2/1 becomes 200.
  const std::int64_t into = (column - before.LeftMargin) * before.Den * after.Num / (before.Num * after.Den);
  const std::int64_t left = std::int64_t(range.HomeLeft) + x - (after.LeftMargin + into);
  return range.Clamp(int(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)));
}

}  // namespace dgr
