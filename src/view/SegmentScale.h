#pragma once

#include <cstdint>

#include "view/PlotGeometry.h"

namespace dgr {

// How the segments lie along a layer's columns: Num / Den columns per segment from LeftMargin
// on. A zoom gives every segment Stretch x Zoom whole columns (Den 1); the overview squeezes all
// segments into the plot's columns, several to a column.
struct SegmentScale {
  int LeftMargin = 0;
  std::int64_t Num = 1;
  std::int64_t Den = 1;

  bool Squeezed() const { return Den > 1; }
  // The first column of a segment (or of the plot's end for the segment count).
  std::int64_t ColumnOf(std::int64_t segment) const { return LeftMargin + segment * Num / Den; }
  // The segment a column belongs to, the first of its segments when squeezed; below 0 left of
  // the plot.
  std::int64_t SegmentAt(std::int64_t column) const;
  // Columns that a run of segments spans at least, wherever it starts.
  std::int64_t ColumnsFor(std::int64_t segments) const { return segments * Num / Den; }
};

// The scale the geometry of a plot of segmentCount segments at the zoom gives: Stretch x zoom
// columns a segment (zoom 1 for an overview that fits), or the plot's columns shared among the
// segments where the geometry is squeezed.
SegmentScale ScaleOf(const PlotGeometry& geometry, int zoom, int segmentCount);

}  // namespace dgr
