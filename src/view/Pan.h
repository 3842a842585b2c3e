#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "view/SegmentScale.h"

namespace dgr {

// The zoom list: "х1", "х2", "х4" and the overview "всё", which shows the whole file. The zoom
// of an item: 1, 2 or 4 for items 0, 1 and 2, OverviewZoom for item 3. An index outside the
// list (none selected) counts as the nearest item.
inline constexpr int OverviewItem = 3;
int ZoomFactor(int itemIndex);

// The item step keys move to: from the overview up through "х1", "х2" and "х4", one step
// towards more (step > 0) or less (step < 0) magnification, held at the ends.
int ZoomItemAfter(int itemIndex, int step);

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

// The Left after a zoom change from the scale before, with the layers at leftBefore, to the
// scale after, that keeps the plot point shown at column x of the visible plot there, within the
// new range.
int ZoomedLeft(const SegmentScale& before, int leftBefore, const SegmentScale& after, const PanRange& range, int x);

}  // namespace dgr
