#include "view/SegmentScale.h"

#include <algorithm>

#include "view/PlotState.h"

namespace dgr {

std::int64_t SegmentScale::SegmentAt(std::int64_t column) const {
  const std::int64_t into = column - LeftMargin;
  const std::int64_t scaled = into * Den;
  // Floor division, so that the columns left of the plot are below 0.
  return scaled >= 0 ? scaled / Num : -((-scaled + Num - 1) / Num);
}

SegmentScale ScaleOf(const PlotGeometry& geometry, int zoom, int segmentCount) {
  if (geometry.Squeezed && segmentCount > 0) {
    return {geometry.LeftMargin, std::int64_t(geometry.PlotRight) - geometry.LeftMargin, segmentCount};
  }
  return {geometry.LeftMargin, std::int64_t(std::max(geometry.Stretch, 1)) * SegmentZoom(zoom), 1};
}

}  // namespace dgr
