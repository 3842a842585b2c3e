/*
 * Renders a history picture one part at a time. Each render call makes a bitmap filled with the
 * background colour for a run of columns or rows, wraps it in a PictureRun, and Draw paints the
 * heat-map, the level panel, the axes and the marks into it in picture coordinates, with the run
 * clipping each to the part. The layout, level traces and axes are worked out once in the
 * constructor from the shared scan and reused by every render. Draw paints the marks last, so they
 * lie over whatever was painted before them.
 */
#include "history/HistoryPicture.h"

#include <algorithm>
#include <stdexcept>

#include "history/HeatMapColour.h"
#include "history/HistoryColours.h"

namespace dgr {

using platform::graphics::TBitmap;

namespace {

constexpr int MarkHalfHeight = 3;  // the triangles are 2 * 3 + 1 pixels high at their base

}  // namespace

// Members are built in their declaration order, so scan_ is set before layout_ reads it, and
// layout_ is set before traces_ and axes_ use it. Reordering the fields would make these reads go
// through a moved-from pointer.
THistoryPicture::THistoryPicture(std::shared_ptr<const HistoryScan> scan, const HistorySizes& sizes,
                                 std::optional<std::size_t> markedRow)
    : scan_(std::move(scan)),
      layout_(LayOutHistory(scan_->Dumps.size(), scan_->Codes, sizes)),
      markedRow_(markedRow),
      traces_(TraceLevels(scan_->Dumps, layout_)),
      axes_(LayOutAxes(scan_->Dumps, layout_)) {
  // Without this check, DrawHeatMap could ask Codes for rows that the dumps imply but the heat-map
  // does not hold.
  if (scan_->Codes.Rows() != scan_->Dumps.size()) throw std::invalid_argument("a heat-map row for each dump");
  if (markedRow_ && *markedRow_ >= scan_->Dumps.size()) throw std::out_of_range("the marked row is no row of the history");
}

platform::graphics::TColor THistoryPicture::BottomLeftColor() const { return BackgroundColour; }

// The run starts at picture row 0 and spans the full height, so every row of the asked columns is
// drawn.
TBitmap THistoryPicture::RenderColumns(int first, int count) const {
  TBitmap bitmap(count, layout_.Height, BackgroundColour);
  PictureRun run(bitmap, first);
  Draw(run);
  return bitmap;
}

TBitmap THistoryPicture::RenderRows(int top, int count) const {
  TBitmap bitmap(layout_.Width, count, BackgroundColour);
  // A run of rows starts at column 0 and is as wide as the picture.
  PictureRun run(bitmap, 0, top);
  Draw(run);
  return bitmap;
}

void THistoryPicture::Draw(PictureRun& run) const {
  DrawHeatMap(run);
  DrawLevelPanel(run, layout_, traces_, markedRow_);
  DrawAxes(run, layout_, axes_);
  DrawMarks(run);
}

void THistoryPicture::DrawHeatMap(PictureRun& run) const {
  const int from = std::max(run.First(), layout_.HeatMapLeft);
  const int to = std::min(run.End(), layout_.HeatMapRight);
  // This is true when the run holds no heat-map column, for example a part lying wholly within the
  // level panel.
  if (from >= to) return;
  const auto& palette = HeatMapPalette();
  TBitmap& bitmap = run.Bitmap();
  // This maps picture row y to the bitmap pixel at column from, shifting by the run's top and
  // first column.
  const auto pixelsAt = [&](int y) { return bitmap.Row(y - run.Top()) + (from - run.First()); };
  const RowRange rows = RowsMeeting(layout_, run.Top(), run.Bottom());
  for (std::size_t row = rows.First; row < rows.End; ++row) {
    const std::span<const std::uint8_t> cells = scan_->Codes.Row(row);
    const RowSpan span = RowSpanOf(layout_, row);
    const int spanTop = std::max(span.Top, run.Top());
    const int spanBottom = std::min(span.Bottom, run.Bottom());
    platform::graphics::TColor* pixels = pixelsAt(spanTop);
    if (layout_.ColumnWidth == 1) {
      const std::uint8_t* cell = cells.data() + (from - layout_.HeatMapLeft);
      // With one pixel per column, heat-map column x - HeatMapLeft is its cell, so both sides are
      // walked with pointers.
      for (int x = from; x < to; ++x) *pixels++ = palette[*cell++];
    } else {
      // For example, with ColumnWidth 3 and HeatMapLeft 50, x = 56 gives (56 - 50) / 3 = cell 2.
      for (int x = from; x < to; ++x) *pixels++ = palette[cells[std::size_t((x - layout_.HeatMapLeft) / layout_.ColumnWidth)]];
    }
    // Only the row's first pixel row inside the run is looked up in the palette; the rest of its
    // span copies it.
    for (int y = spanTop + 1; y < spanBottom; ++y) std::copy_n(pixelsAt(spanTop), to - from, pixelsAt(y));
  }
}

// Triangles in the gutters either side of the marked row, pointing at it: the left one's tip
// next to the heat-map, the right one's next to the level panel.
void THistoryPicture::DrawMarks(PictureRun& run) const {
  if (!markedRow_) return;
  const RowSpan span = RowSpanOf(layout_, *markedRow_);
  // The lower middle pixel row of the span: Top 10 and Bottom 12 give 10, and a RowHeight of 1
  // gives the row itself.
  const int middle = (span.Top + span.Bottom - 1) / 2;
  // Step 0 is the tip, one pixel at HeatMapLeft - 2 and PanelRight + 1. Each later step is one
  // column further out and two rows taller, so step 3 is 7 rows high.
  for (int step = 0; step <= MarkHalfHeight; ++step) {
    const int left = layout_.HeatMapLeft - 2 - step;
    const int right = layout_.PanelRight + 1 + step;
    for (int x : {left, right}) run.Fill(x, middle - step, x + 1, middle + step + 1, MarkColour);
  }
}

}  // namespace dgr
