#pragma once

#include <string>
#include <vector>

#include "history/HistoryLayout.h"
#include "history/HistoryScan.h"
#include "history/PictureRun.h"

namespace dgr {

// A label of a scale and where its tick stands: a pixel row of the date axis, a pixel column of
// the segment scale.
struct AxisLabel {
  int Left = 0;
  int Top = 0;
  std::string Text;
  int Tick = 0;
};

// The scales around the heat-map. Dates stand on the left, each beside the middle of its row:
// the first row's, then that of each row whose date differs from the last one labelled, where
// its label keeps clear of that one's. Segment numbers stand above, on the boundaries between
// segments every 1, 2 or 5 times a power of ten segments, the least step that keeps them apart,
// from 0 on the left; the segment count at the right end when it keeps clear too.
struct HistoryAxes {
  std::vector<AxisLabel> Dates;
  std::vector<AxisLabel> Segments;
};

HistoryAxes LayOutAxes(const std::vector<HistoryDump>& dumps, const HistoryLayout& layout);

// Draws the scales and, below the rows, the colour key and the legend of the level traces.
void DrawAxes(PictureRun& run, const HistoryLayout& layout, const HistoryAxes& axes);

}  // namespace dgr
