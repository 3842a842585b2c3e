#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "view/PlotGeometry.h"

namespace dgr {

// The zoom factor of an item of the zoom list: 1, 2 or 4 for items 0, 1 and 2. An index outside
// the list (none selected) counts as the nearest item.
int ZoomFactor(int itemIndex);

// Where the moving layers may stand. Their Left runs from home, where the layers' first column
// shows at the visible plot's first, to the far end, where their last column shows at its last.
// The pan scroll bar's position is the offset from home in pixels.
struct PanRange {
  int HomeLeft = 0;
  int LayerWidth = 0;
  int VisibleWidth = 0;

  // Whether the layers are wider than the visible plot, so that they can pan.
  bool Pans() const { return LayerWidth > VisibleWidth; }
  // The largest offset from home: the scroll bar's Max.
  int Extent() const { return std::max(LayerWidth - VisibleWidth, 0); }
  int Clamp(int left) const { return std::clamp(left, HomeLeft - Extent(), HomeLeft); }
  int OffsetOf(int left) const { return HomeLeft - Clamp(left); }
  int LeftAt(int offset) const { return Clamp(HomeLeft - offset); }
  // How far one step of the mouse wheel pans.
  int WheelStep() const { return std::max(VisibleWidth / 8, 1); }
};

struct DragStepInput {
  PanRange Range;
  int CodeLeft = 0;
  int DragX = 0;
  int X = 0;
};

struct DragStepResult {
  int Left = 0;      // for all four moving layers; DragX becomes X
  std::string Text;  // for the drag read-out: old Left, new Left and X
};

// One mouse move of a drag: the layers follow the pointer within their range. Nothing when the
// layers fit.
std::optional<DragStepResult> DragStep(const DragStepInput& input);

// One zoom state of the plot: its geometry, zoom and the layers' Left.
struct PanView {
  PlotGeometry Geometry;
  int Zoom = 1;
  int Left = 0;
};

// The Left after a zoom change that keeps the plot point shown at column x of the visible plot
// there, within the new range. Before any segments are drawn the layers go home.
int ZoomedLeft(const PanView& before, const PlotGeometry& after, int zoomAfter, const PanRange& range, int x);

}  // namespace dgr
