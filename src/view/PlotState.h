#pragma once

#include "view/DesignSizes.h"

namespace dgr {

// The zoom of the overview, which shows the whole file in the visible plot: as zoom 1 shows it
// when it fits there at zoom 1, squeezed otherwise.
inline constexpr int OverviewZoom = 0;

// How many times its zoom-1 width a segment is at the zoom, unless the overview squeezes it: an
// overview of a file that fits the visible plot is the zoom-1 plot.
constexpr int SegmentZoom(int zoom) { return zoom == OverviewZoom ? 1 : zoom; }

// What the plot is drawn from besides the file's arrays: the view state the diagram window
// keeps.
struct PlotState {
  int SegmentCount = 0;
  int Zoom = 1;            // 1, 2 or 4, or OverviewZoom
  int PlotWidth = 0;       // the visible plot width
  bool DepotMode = false;  // top scale steps of 250 instead of 125
  int GroupSize = 32;      // spacing of the group lines in units of Stretch pixels
  int LayerHeight = DesignLayerHeight;
};

}  // namespace dgr
