#include "view/Curve.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "view/SegmentScale.h"

namespace dgr {

using platform::graphics::TBitmap;
using platform::graphics::TColor;

TBitmap DrawCurve(const CurveTraits& curve, std::span<const std::uint8_t> data, const CurveInput& input,
                  ColumnRange columns) {
  TBitmap bitmap(columns.Count, input.LayerHeight, LayerFillColor);
  DrawCurveOnto(curve, data, input, bitmap, columns.First);
  return bitmap;
}

namespace {

// Paints solid 1-pixel strokes in one colour straight into a bitmap's rows, in layer columns,
// clipped: the pixels the canvas's MoveTo and LineTo would paint for axis-aligned lines, without
// their per-call pattern and clipping work, which dominates strokes a few pixels long.
class StrokePainter {
public:
  StrokePainter(TBitmap& target, int first, TColor color) : target_(target), first_(first), color_(color) {}

  // Columns [x0, x1) of row y.
  void Row(std::int64_t x0, std::int64_t x1, int y) {
    if (y < 0 || y >= target_.Height()) return;
    const std::int64_t from = std::max<std::int64_t>(x0 - first_, 0);
    const std::int64_t to = std::min<std::int64_t>(x1 - first_, target_.Width());
    if (from < to) std::fill(target_.Row(y) + from, target_.Row(y) + to, color_);
  }
  // Rows top to bottom, inclusive, of column x.
  void Column(std::int64_t x, int top, int bottom) {
    const std::int64_t column = x - first_;
    if (column < 0 || column >= target_.Width()) return;
    top = std::max(top, 0);
    bottom = std::min(bottom, target_.Height() - 1);
    for (int y = top; y <= bottom; ++y) target_.Row(y)[column] = color_;
  }

private:
  TBitmap& target_;
  std::int64_t first_;
  TColor color_;
};

}  // namespace

void DrawCurveOnto(const CurveTraits& traits, std::span<const std::uint8_t> data, const CurveInput& input,
                   TBitmap& target, int first) {
  StrokePainter paint(target, first, traits.Color);
  const PlotGeometry& g = input.Geometry;
  const int zeroY = input.LayerHeight - g.BottomMargin;
  const std::int64_t count = static_cast<std::int64_t>(data.size());
  const SegmentScale scale = ScaleOf(g, input.Zoom, int(count));
  if (count == 0 || scale.Num <= 0) return;
  // Whether each value is drawn, and its row.
  std::array<bool, 256> drawnValues;
  drawnValues.fill(true);
  for (const std::uint8_t value : traits.Undrawn) drawnValues[value] = false;
  const auto drawable = [&](std::uint8_t value) { return drawnValues[value]; };
  const auto rowOf = [&](std::uint8_t value) { return zeroY - value * g.YScale; };
  const std::int64_t rangeEnd = std::int64_t(first) + target.Width();
  if (scale.Squeezed()) {
    // Each column shows the span of the drawn values of its segments, joined to the previous
    // column's last value as a step would join them.
    const std::int64_t from = std::max<std::int64_t>(first, g.LeftMargin);
    const std::int64_t to = std::min<std::int64_t>(rangeEnd, g.PlotRight);
    for (std::int64_t column = from; column < to; ++column) {
      const std::int64_t firstSegment = scale.SegmentAt(column);
      const std::int64_t end = std::min(scale.SegmentAt(column + 1), count);
      int low = 256, high = -1;
      for (std::int64_t k = firstSegment; k < end; ++k) {
        const std::uint8_t value = data[std::size_t(k)];
        if (!drawable(value)) continue;
        low = std::min<int>(low, value);
        high = std::max<int>(high, value);
      }
      if (high < 0) continue;
      if (firstSegment > 0 && drawable(data[std::size_t(firstSegment - 1)]) &&
          drawable(data[std::size_t(firstSegment)])) {
        low = std::min<int>(low, data[std::size_t(firstSegment - 1)]);
        high = std::max<int>(high, data[std::size_t(firstSegment - 1)]);
      }
      paint.Column(column, rowOf(std::uint8_t(high)), rowOf(std::uint8_t(low)));
    }
    return;
  }
  // Only the segments whose stroke or step reaches the columns, from the one before them. A
  // segment's stroke crosses its columns on its value's row; the step at its first column runs
  // from the previous stroke's row up to, not including, its own.
  const std::int64_t width = scale.Num;
  const std::int64_t from = std::clamp<std::int64_t>(scale.SegmentAt(first) - 1, 0, count);
  const std::int64_t to = std::clamp<std::int64_t>(scale.SegmentAt(rangeEnd) + 2, from, count);
  bool drawn = from > 0 && drawable(data[std::size_t(from - 1)]);
  int previousY = drawn ? rowOf(data[std::size_t(from - 1)]) : 0;
  std::int64_t x = scale.ColumnOf(from);  // unsqueezed, a segment is width columns
  for (std::int64_t k = from; k < to; ++k, x += width) {
    const std::uint8_t value = data[std::size_t(k)];
    if (!drawable(value)) {
      drawn = false;
      continue;
    }
    const int y = rowOf(value);
    if (drawn && previousY < y) paint.Column(x, previousY, y - 1);
    if (drawn && previousY > y) paint.Column(x, y + 1, previousY);
    paint.Row(x, x + width, y);
    drawn = true;
    previousY = y;
  }
}

}  // namespace dgr
