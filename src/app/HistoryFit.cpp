/*
 * Turns a history's row and column counts into drawing sizes, and picks a scroll position that
 * brings a span of rows into view.
 */
#include "app/HistoryFit.h"

#include <algorithm>

namespace dgr {

namespace {
constexpr int FilledRows = 480;
constexpr int TallestRow = 16;
constexpr int WidestColumn = 16;
}  // namespace

HistorySizes FitHistory(std::size_t rows, int heatMapColumns) {
  HistorySizes sizes;
  // Rows share 480 pixel rows, held between 1 and 16: 100 dumps give 4 each, 10 give 16, and 1000
  // give 1.
  sizes.RowHeight = int(std::clamp<std::size_t>(FilledRows / std::max<std::size_t>(rows, 1), 1, TallestRow));
  sizes.ColumnWidth = std::clamp(HistoryWindowColumns / std::max(heatMapColumns, 1), 1, WidestColumn);
  return sizes;
}

int ScrollToShow(int first, int viewHeight, int top, int bottom) {
  if (top < first) return top;
  if (bottom > first + viewHeight) return std::min(top, bottom - viewHeight);
  return first;
}

}  // namespace dgr
