#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "history/CodeHeatMap.h"

namespace dgr {

// Ticks of the scales, in pixels.
inline constexpr int HistoryTickLength = 3;
// The gutters beside the rows that hold the shown row's mark.
inline constexpr int HistoryMarkWidth = 6;
// The colour key: a bar of this many pixels from code 0 to 255.
inline constexpr int HistoryKeyWidth = 128;

// The sizes a history picture is drawn at.
struct HistorySizes {
  int RowHeight = 1;         // pixel rows per dump, 1 or more
  int ColumnWidth = 1;       // pixel columns per heat-map column, 1 or more
  int LevelPanelWidth = 160; // of the panel of the fuel and water levels, 2 or more
};

// Where everything stands in a history picture, left to right: the date axis, a gutter for the
// shown row's mark, the heat-map, a gap, the level panel and a gutter for the mark again; top
// to bottom: a band of scale labels, the dumps' rows, and a band with the colour key and the
// legend. Row i spans the pixel rows [RowsTop + i * RowHeight, RowsTop + (i + 1) * RowHeight)
// across the heat-map and the level panel alike.
struct HistoryLayout {
  std::size_t Rows = 0;
  int RowHeight = 1;
  std::int32_t SegmentCount = 0;
  int Columns = 0;  // of the heat-map
  int ColumnWidth = 1;
  int SegmentsPerColumn = 1;

  int DateAxisRight = 0;  // the date labels and their ticks end before this column
  int HeatMapLeft = 0;
  int HeatMapRight = 0;   // one past the heat-map's last column
  int PanelLeft = 0;
  int PanelRight = 0;     // one past the level panel's last column
  int RowsTop = 0;
  int RowsBottom = 0;     // one past the last row's last pixel row
  int KeyTop = 0;         // the text line of the colour key and the legend
  int Width = 0;
  int Height = 0;
};

// The layout of the history of rows dumps whose codes are held as codes holds them. Throws
// std::length_error for a picture whose sides pass the range of int.
HistoryLayout LayOutHistory(std::size_t rows, const CodeHeatMap& codes, const HistorySizes& sizes);

// The pixel rows of a row: [Top, Bottom).
struct RowSpan {
  int Top = 0;
  int Bottom = 0;
};
RowSpan RowSpanOf(const HistoryLayout& layout, std::size_t row);

// The rows [first, end) that meet pixel rows [top, bottom); none when they meet no row.
struct RowRange {
  std::size_t First = 0;
  std::size_t End = 0;
};
RowRange RowsMeeting(const HistoryLayout& layout, int top, int bottom);

// The row at pixel row y, whatever the column; nothing above or below the rows.
std::optional<std::size_t> RowAt(const HistoryLayout& layout, int y);

// The segment (from 0) at pixel column x of the heat-map, the first of its column where a
// column stands for several; nothing outside the heat-map.
std::optional<std::int32_t> SegmentAt(const HistoryLayout& layout, int x);

}  // namespace dgr
