#include "view/Grid.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace dgr {

using platform::graphics::TSize;
using enum platform::graphics::TPenStyle;

namespace {

constexpr int GridBottomMargin = 20;
constexpr int LineTop = 8;       // vertical lines end just below row 8
constexpr int LabelDrop = 6;     // vertical lines start this far below the zero line
constexpr int LevelStep = 20;    // code units between level lines
constexpr int LabelGap = 4;      // least space between two labels on a row, so numbers stay apart

// The widest text a number of up to `largest`'s digits can have.
int WidestNumber(const ColumnCanvas& canvas, long long largest) {
  int digitWidth = 0;
  for (char digit = '0'; digit <= '9'; ++digit)
    digitWidth = std::max(digitWidth, canvas.TextExtent(std::string_view(&digit, 1)).cx);
  return int(std::to_string(largest).size()) * digitWidth;
}

// Labels on one row stand on every second segment line. Where they would crowd, only every
// Stride-th of them is drawn, the one at the right end first: the least stride that keeps the
// widest label of the row LabelGap clear of the next.
int LabelStride(int lineStep, int widest) {
  const long long pitch = 2LL * lineStep;
  if (pitch <= 0) return 1;
  return int(std::max<long long>(1, (widest + LabelGap + pitch - 1) / pitch));
}

void DrawLines(ColumnCanvas& canvas, const PlotState& input, const PlotGeometry& g) {
  const int n = input.SegmentCount;
  const int zoom = input.Zoom;
  const int zeroY = input.LayerHeight - g.BottomMargin;
  const int labelY = zeroY + LabelDrop;
  const ColumnRange range = canvas.Columns();
  canvas.Pen().Color = GridLineColor;

  canvas.Pen().Style = psSolid;
  canvas.MoveTo(g.LeftMargin, zeroY);
  canvas.LineTo(g.PlotRight, zeroY);

  // Segment lines every 8 segments from the right end, line k at PlotRight - k * step, with the
  // segment number below (every second line and the leftmost) and the scale above on two
  // alternating rows. Only the lines whose line or labels reach the columns are drawn, in the
  // same order as for the whole layer.
  canvas.Pen().Style = psDot;
  const int step = g.Stretch * 8 * zoom;
  const int topStep = input.DepotMode ? 250 : 125;
  const int lastLine = (g.PlotRight - g.LeftMargin) / step;
  const int widestTop = WidestNumber(canvas, 1LL * topStep * lastLine);
  const int widestBottom = WidestNumber(canvas, n);
  const int topStride = LabelStride(step, widestTop);
  const int bottomStride = LabelStride(step, widestBottom);
  const int reach = std::max(widestTop, widestBottom) / 2 + 1;
  const auto lineX = [&](int k) { return g.PlotRight - k * step; };
  const auto textLeft = [&canvas](int x, const std::string& text) { return x - canvas.TextExtent(text).cx / 2; };
  // The leftmost line's number stands unless it would crowd the nearest number to its right.
  const auto bottomLabelled = [&](int k) {
    if (k % 2 == 0 && (k / 2) % bottomStride == 0) return true;
    if (k != lastLine) return false;
    const int right = (k - 1) / 2 / bottomStride * bottomStride * 2;
    const std::string text = std::to_string(n - 8 * k);
    const std::string rightText = std::to_string(n - 8 * right);
    return textLeft(lineX(k), text) + canvas.TextExtent(text).cx + LabelGap <= textLeft(lineX(right), rightText);
  };
  const int firstLine = std::max(0, (g.PlotRight - (range.First + range.Count) - reach) / step);
  const int endLine = std::min(lastLine, (g.PlotRight - range.First + reach) / step);
  for (int k = firstLine; k <= endLine; ++k) {
    const int x = lineX(k);
    canvas.MoveTo(x, labelY);
    canvas.LineTo(x, LineTop);
    if (bottomLabelled(k)) {
      const std::string bottom = std::to_string(n - 8 * k);
      canvas.TextOut(textLeft(x, bottom), labelY, bottom);
    }
    if ((k / 2) % topStride == 0) {
      const std::string top = std::to_string(topStep * k);
      canvas.TextOut(textLeft(x, top), k % 2 == 0 ? 0 : canvas.TextExtent(top).cy - 2, top);
    }
  }

  // Group lines and the left border run through the labels. Zoom is no factor of their step.
  canvas.Pen().Style = psDash;
  const int groupStep = g.Stretch * input.GroupSize;
  if (groupStep > 0) {
    const int firstGroup = std::max(0, (g.PlotRight - (range.First + range.Count)) / groupStep);
    for (int x = g.PlotRight - firstGroup * groupStep; x > g.LeftMargin && x >= range.First; x -= groupStep) {
      canvas.MoveTo(x, labelY);
      canvas.LineTo(x, LineTop);
    }
  }
  canvas.MoveTo(g.LeftMargin, labelY);
  canvas.LineTo(g.LeftMargin, LineTop);

  // Level lines cross everything drawn before.
  canvas.Pen().Style = psDot;
  const int levelStep = LevelStep * g.YScale;
  if (levelStep > 0) {
    for (int y = zeroY - levelStep; levelStep + LineTop < y; y -= levelStep) {
      canvas.MoveTo(g.LeftMargin, y);
      canvas.LineTo(g.PlotRight, y);
    }
  }
}

}  // namespace

int ZoomOneStretch(int segmentCount, int plotWidth) {
  return segmentCount > 0 && segmentCount < plotWidth ? plotWidth / segmentCount : 1;
}

int LayerWidth(int segmentCount, int zoom, int plotWidth) {
  const long long whole = 1LL * segmentCount * ZoomOneStretch(segmentCount, plotWidth) * zoom + 32;
  return whole > plotWidth ? int(whole) : plotWidth;
}

PlotGeometry GridGeometry(const PlotState& input, const PlotGeometry& previous) {
  PlotGeometry g = previous;
  g.BottomMargin = GridBottomMargin;
  const int n = input.SegmentCount;
  if (n <= 0) return g;
  g.Stretch = ZoomOneStretch(n, input.PlotWidth);
  g.YScale = (input.LayerHeight - g.BottomMargin) / 255;
  const int plotPixels = g.Stretch * n * input.Zoom;
  g.LeftMargin = (LayerWidth(n, input.Zoom, input.PlotWidth) - plotPixels) / 2;
  g.PlotRight = g.LeftMargin + plotPixels;
  return g;
}

TBitmap DrawGrid(const PlotState& state, const PlotGeometry& geometry, ColumnRange columns) {
  ColumnCanvas canvas(columns, state.LayerHeight, LayerFillColor);
  if (state.SegmentCount > 0) DrawLines(canvas, state, geometry);
  return canvas.Take();
}

}  // namespace dgr
