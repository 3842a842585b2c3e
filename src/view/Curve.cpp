#include "view/Curve.h"

#include <algorithm>
#include <cstdint>

#include "view/SegmentScale.h"

namespace dgr {

using enum platform::graphics::TPenStyle;

TBitmap DrawCurve(const CurveTraits& curve, std::span<const std::uint8_t> data, const CurveInput& input,
                  ColumnRange columns) {
  TBitmap bitmap(columns.Count, input.LayerHeight, LayerFillColor);
  DrawCurveOnto(curve, data, input, bitmap, columns.First);
  return bitmap;
}

void DrawCurveOnto(const CurveTraits& traits, std::span<const std::uint8_t> data, const CurveInput& input,
                   TBitmap& target, int first) {
  ColumnCanvas canvas(target, first, LayerFillColor);
  canvas.Pen().Style = psSolid;
  canvas.Pen().Color = traits.Color;

  const PlotGeometry& g = input.Geometry;
  const int zeroY = input.LayerHeight - g.BottomMargin;
  const std::int64_t count = static_cast<std::int64_t>(data.size());
  const SegmentScale scale = ScaleOf(g, input.Zoom, int(count));
  if (count == 0 || scale.Num <= 0) return;
  const auto drawable = [&traits](std::uint8_t value) {
    return std::find(traits.Undrawn.begin(), traits.Undrawn.end(), value) == traits.Undrawn.end();
  };
  const auto rowOf = [&](std::uint8_t value) { return zeroY - value * g.YScale; };
  const ColumnRange range = canvas.Columns();
  if (scale.Squeezed()) {
    // Each column shows the span of the drawn values of its segments, joined to the previous
    // column's last value as a step would join them.
    const std::int64_t from = std::max<std::int64_t>(range.First, g.LeftMargin);
    const std::int64_t to = std::min<std::int64_t>(std::int64_t(range.First) + range.Count, g.PlotRight);
    for (std::int64_t column = from; column < to; ++column) {
      const std::int64_t first = scale.SegmentAt(column);
      const std::int64_t end = std::min(scale.SegmentAt(column + 1), count);
      int low = 256, high = -1;
      for (std::int64_t k = first; k < end; ++k) {
        const std::uint8_t value = data[std::size_t(k)];
        if (!drawable(value)) continue;
        low = std::min<int>(low, value);
        high = std::max<int>(high, value);
      }
      if (high < 0) continue;
      if (first > 0 && drawable(data[std::size_t(first - 1)]) && drawable(data[std::size_t(first)])) {
        low = std::min<int>(low, data[std::size_t(first - 1)]);
        high = std::max<int>(high, data[std::size_t(first - 1)]);
      }
      canvas.MoveTo(int(column), rowOf(std::uint8_t(high)));
      canvas.LineTo(int(column), rowOf(std::uint8_t(low)) + 1);
    }
    return;
  }
  // Only the segments whose stroke or step reaches the columns, from the one before them.
  const std::int64_t width = scale.Num;
  const std::int64_t from = std::clamp<std::int64_t>(scale.SegmentAt(range.First) - 1, 0, count);
  const std::int64_t to = std::clamp<std::int64_t>(scale.SegmentAt(std::int64_t(range.First) + range.Count) + 2, from, count);
  bool drawn = from > 0 && drawable(data[std::size_t(from - 1)]);
  // The pen stands at the end of the previous stroke.
  if (drawn) canvas.MoveTo(int(scale.ColumnOf(from)), rowOf(data[std::size_t(from - 1)]));
  for (std::int64_t k = from; k < to; ++k) {
    const std::uint8_t value = data[std::size_t(k)];
    const int x = int(scale.ColumnOf(k));
    if (drawable(value)) {
      const int y = rowOf(value);
      // The step between the previous stroke and this one.
      if (drawn) canvas.LineTo(x, y);
      canvas.MoveTo(x, y);
      canvas.LineTo(int(x + width), y);
      drawn = true;
    } else {
      drawn = false;
    }
  }
}

}  // namespace dgr
