#pragma once

#include "platform/graphics/Color.h"

namespace dgr {

// Colours of the plot layers: every layer is filled with the aqua that the curve layers leave
// see-through, and the grid lines are medium grey.
constexpr platform::graphics::TColor LayerFillColor = platform::graphics::clAqua;
constexpr platform::graphics::TColor GridLineColor = platform::graphics::clMedGray;

// Where the plot lies in the layer bitmaps, as the grid drawing leaves it for the curves and the
// cursor read-out. Segment k occupies columns LeftMargin + k * Stretch * Zoom up to the next
// segment's, or in a squeezed overview its share of the columns from LeftMargin to PlotRight;
// code value v lies on row (layer height - BottomMargin) - v * YScale.
struct PlotGeometry {
  int BottomMargin = 0;
  int Stretch = 1;  // pixels per segment at zoom 1
  int YScale = 0;   // pixels per code unit
  int LeftMargin = 0;
  int PlotRight = 0;
  bool Squeezed = false;  // an overview with more segments than plot columns
  friend bool operator==(const PlotGeometry&, const PlotGeometry&) = default;
};

}  // namespace dgr
