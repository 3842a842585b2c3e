#pragma once

#include <cstddef>
#include <cstdint>

#include "history/HistoryLayout.h"

namespace dgr {

// Heat-map columns the history window keeps at most: wider files share a column among
// neighbouring segments.
inline constexpr int HistoryWindowColumns = 512;

// The sizes the history window draws a history at: the heat-map about HistoryWindowColumns
// pixels wide whatever the segment count, and rows as tall as lets a short history fill about
// 480 pixel rows, one pixel row per dump at least.
HistorySizes FitHistory(std::size_t rows, int heatMapColumns);

// The first pixel row to show so that rows [top, bottom) are in a view of viewHeight rows that
// now starts at first, moving the view as little as possible; first again when they are in it.
int ScrollToShow(int first, int viewHeight, int top, int bottom);

}  // namespace dgr
