#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "history/HistoryLayout.h"
#include "history/HistoryScan.h"
#include "history/PictureRun.h"

namespace dgr {

// The level panel of a history picture: a scale from 0 on its left edge to ScaleTop on its
// right, and for each row the column of the fuel level and of the water level on it (as the
// read-outs show the levels, LevelValue).
struct LevelTraces {
  double ScaleTop = 1;  // the highest level rounded up to its leading digit: 2650 gives 3000
  std::vector<int> FuelX;
  std::vector<int> WaterX;
};

LevelTraces TraceLevels(const std::vector<HistoryDump>& dumps, const HistoryLayout& layout);

// The column of a level on the panel's scale, held within the panel.
int LevelColumn(double level, double scaleTop, const HistoryLayout& layout);

// Draws the panel into the run: its frame and scale labels, the marked row's band, then the
// water and the fuel level as step traces: on each row's top pixel row across from the level of
// the row before to the row's own, then down the row at its own level.
void DrawLevelPanel(PictureRun& run, const HistoryLayout& layout, const LevelTraces& traces,
                    std::optional<std::size_t> markedRow);

}  // namespace dgr
