#include "view/Curve.h"

#include <algorithm>

namespace dgr {

using enum platform::graphics::TPenStyle;

TBitmap DrawCurve(Curve curve, std::span<const std::uint8_t> data, const CurveInput& input,
                  ColumnRange columns) {
  const CurveTraits& traits = TraitsOf(curve);
  ColumnCanvas canvas(columns, input.LayerHeight, LayerFillColor);
  canvas.Pen().Style = psSolid;
  canvas.Pen().Color = traits.Color;

  const PlotGeometry& g = input.Geometry;
  const int zeroY = input.LayerHeight - g.BottomMargin;
  const long long width = 1LL * g.Stretch * input.Zoom;
  const long long count = static_cast<long long>(data.size());
  if (width <= 0 || count == 0) return canvas.Take();
  const auto drawable = [&traits](std::uint8_t value) {
    return std::find(traits.Undrawn.begin(), traits.Undrawn.end(), value) == traits.Undrawn.end();
  };
  const auto rowOf = [&](std::uint8_t value) { return zeroY - value * g.YScale; };
  // Only the segments whose stroke or step reaches the columns, from the one before them.
  const ColumnRange range = canvas.Columns();
  const long long from = std::clamp((range.First - g.LeftMargin) / width - 1, 0LL, count);
  const long long to = std::clamp((1LL * range.First + range.Count - g.LeftMargin) / width + 2, from, count);
  bool drawn = from > 0 && drawable(data[std::size_t(from - 1)]);
  // The pen stands at the end of the previous stroke.
  if (drawn) canvas.MoveTo(int(g.LeftMargin + from * width), rowOf(data[std::size_t(from - 1)]));
  for (long long k = from; k < to; ++k) {
    const std::uint8_t value = data[std::size_t(k)];
    const int x = int(g.LeftMargin + k * width);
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
  return canvas.Take();
}

}  // namespace dgr
