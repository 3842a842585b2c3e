#include "view/SegmentScale.h"

#include "view/PlotState.h"

namespace dgr {

std::int64_t SegmentScale::SegmentAt(std::int64_t column) const {
  const std::int64_t into = column - LeftMargin;
  const std::int64_t scaled = into * Den;
  // Floor division, so that the columns left of the plot are below 0.
  return scaled >= 0 ? scaled / Num : -((-scaled + Num - 1) / Num);
}

SegmentScale ScaleOf(const PlotGeometry& geometry, int zoom, int segmentCount) {
  const std::int64_t columns = std::int64_t(geometry.PlotRight) - geometry.LeftMargin;
  const std::int64_t stretch = geometry.Stretch > 0 ? geometry.Stretch : 1;
  if (zoom == OverviewZoom && segmentCount > 0 && columns > 0 && columns < segmentCount * stretch) {
    return {geometry.LeftMargin, columns, segmentCount};
  }
  return {geometry.LeftMargin, stretch * (zoom == OverviewZoom ? 1 : zoom), 1};
}

}  // namespace dgr
