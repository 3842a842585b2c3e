/*
 * Computes the pixel geometry of a history picture and maps pixels back to rows and segments.
 * Across the picture come the date axis, a mark strip, the heat-map columns, a gap, the level
 * panel and a second mark strip. Down it come the segment labels, their ticks, the rows and the
 * colour key. Sums that could exceed int are checked and throw instead.
 */
#include "history/HistoryLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "history/HistoryText.h"
#include "platform/graphics/BitmapFont.h"

namespace dgr {

namespace {

using platform::graphics::FontCellHeight;

constexpr int LabelPad = 2;   // between a label and its tick, and before the date labels
constexpr int PanelGap = 8;   // between the heat-map and the level panel
constexpr int KeyGap = 4;     // above the colour key

int Checked(std::int64_t value) {
  // Throwing length_error keeps wrapped values from reaching drawing code as a picture size.
  if (value > std::numeric_limits<int>::max()) throw std::length_error("the history picture is too large");
  return int(value);
}

}  // namespace

HistoryLayout LayOutHistory(std::size_t rows, const CodeHeatMap& codes, const HistorySizes& sizes) {
  HistoryLayout layout;
  layout.Rows = rows;
  // At least 1 pixel, so that RowsMeeting and RowAt never divide by 0.
  layout.RowHeight = std::max(sizes.RowHeight, 1);
  layout.SegmentCount = codes.SegmentCount();
  layout.Columns = codes.Columns();
  layout.ColumnWidth = std::max(sizes.ColumnWidth, 1);
  layout.SegmentsPerColumn = codes.SegmentsPerColumn();

  layout.DateAxisRight = LabelPad + TextWidth(WidestDate) + LabelPad + HistoryTickLength;
  layout.HeatMapLeft = layout.DateAxisRight + HistoryMarkWidth;
  layout.HeatMapRight = Checked(layout.HeatMapLeft + std::int64_t(layout.Columns) * layout.ColumnWidth);
  layout.PanelLeft = Checked(std::int64_t(layout.HeatMapRight) + PanelGap);
  // The panel is kept at least 2 pixels wide.
  layout.PanelRight = Checked(std::int64_t(layout.PanelLeft) + std::max(sizes.LevelPanelWidth, 2));
  layout.RowsTop = FontCellHeight + HistoryTickLength;
  layout.RowsBottom = Checked(layout.RowsTop + std::int64_t(rows) * layout.RowHeight);
  layout.KeyTop = Checked(std::int64_t(layout.RowsBottom) + KeyGap);
  layout.Height = Checked(std::int64_t(layout.KeyTop) + FontCellHeight + LabelPad);
  // The width covers whichever reaches further: the panel with its mark strip, or the key line
  // with its pad.
  layout.Width = Checked(std::max<std::int64_t>(std::int64_t(layout.PanelRight) + HistoryMarkWidth,
                                                std::int64_t(KeyLineFrom(layout.HeatMapLeft).Right) + LabelPad));
  return layout;
}

RowSpan RowSpanOf(const HistoryLayout& layout, std::size_t row) {
  const int top = layout.RowsTop + int(row) * layout.RowHeight;
  return {top, top + layout.RowHeight};
}

RowRange RowsMeeting(const HistoryLayout& layout, int top, int bottom) {
  const int from = std::max(top, layout.RowsTop);
  const int to = std::min(bottom, layout.RowsBottom);
  if (from >= to) return {};
  // Converts the half-open pixel span to a half-open row range. For example, with RowsTop 20 and
  // RowHeight 4, pixels 0 to 30 give rows 0 up to 9/4 + 1 = 3, that is rows 0 to 2.
  return {std::size_t((from - layout.RowsTop) / layout.RowHeight), std::size_t((to - 1 - layout.RowsTop) / layout.RowHeight) + 1};
}

std::optional<std::size_t> RowAt(const HistoryLayout& layout, int y) {
  if (y < layout.RowsTop || y >= layout.RowsBottom) return std::nullopt;
  return std::size_t((y - layout.RowsTop) / layout.RowHeight);
}

std::optional<std::int32_t> SegmentAt(const HistoryLayout& layout, int x) {
  if (x < layout.HeatMapLeft || x >= layout.HeatMapRight) return std::nullopt;
  // Gives the first segment of the column under x. For example, with HeatMapLeft 100, ColumnWidth
  // 2 and 3 segments per column, x = 105 is in column 2, which starts at segment 6.
  return std::int32_t((x - layout.HeatMapLeft) / layout.ColumnWidth) * layout.SegmentsPerColumn;
}

}  // namespace dgr
