#include "view/Grid.h"

#include <climits>
#include <string>

namespace dgr {

using platform::graphics::TSize;
using enum platform::graphics::TPenStyle;

namespace {

constexpr int GridBottomMargin = 20;
constexpr int LineTop = 8;       // vertical lines end just below row 8
constexpr int LabelDrop = 6;     // vertical lines start this far below the zero line
constexpr int LevelStep = 20;    // code units between level lines
constexpr int LabelGap = 4;      // least space between two labels on a row, so numbers stay apart

void DrawLines(ColumnCanvas& canvas, const PlotState& input, const PlotGeometry& g) {
  const int n = input.SegmentCount;
  const int zoom = input.Zoom;
  const int zeroY = input.LayerHeight - g.BottomMargin;
  const int labelY = zeroY + LabelDrop;
  canvas.Pen().Color = GridLineColor;

  canvas.Pen().Style = psSolid;
  canvas.MoveTo(g.LeftMargin, zeroY);
  canvas.LineTo(g.PlotRight, zeroY);

  // Segment lines every 8 segments from the right end, with the segment number below (every
  // second line and the leftmost) and the scale above on two alternating rows. A label that
  // would overlap the one drawn before it on its row, or come closer than LabelGap, is left out.
  canvas.Pen().Style = psDot;
  const int step = g.Stretch * 8 * zoom;
  const int topStep = input.DepotMode ? 250 : 125;
  int bottomRowLeft = INT_MAX;
  int topRowLeft[2] = {INT_MAX, INT_MAX};
  const auto label = [&canvas](int x, int y, const std::string& text, int& rowLeft) {
    const TSize extent = canvas.TextExtent(text);
    const int left = x - extent.cx / 2;
    if (left + extent.cx + LabelGap > rowLeft) return;
    canvas.TextOut(left, y, text);
    rowLeft = left;
  };
  int segment = n;
  for (int x = g.PlotRight, k = 0; x >= g.LeftMargin; x -= step, segment -= 8, ++k) {
    canvas.MoveTo(x, labelY);
    canvas.LineTo(x, LineTop);
    if (k % 2 == 0 || x - step < g.LeftMargin) label(x, labelY, std::to_string(segment), bottomRowLeft);
    const std::string top = std::to_string(topStep * k);
    label(x, k % 2 == 0 ? 0 : canvas.TextExtent(top).cy - 2, top, topRowLeft[k % 2]);
  }

  // Group lines and the left border run through the labels. Zoom is no factor of their step.
  canvas.Pen().Style = psDash;
  const int groupStep = g.Stretch * input.GroupSize;
  if (groupStep > 0) {
    for (int x = g.PlotRight; x > g.LeftMargin; x -= groupStep) {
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
