#include "view/Grid.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/SegmentScale.h"

namespace dgr {

using platform::graphics::TSize;
using enum platform::graphics::TPenStyle;

namespace {

constexpr int GridBottomMargin = 20;
constexpr int LineTop = 8;       // vertical lines end just below row 8
constexpr int LabelDrop = 6;     // vertical lines start this far below the zero line
constexpr int LevelStep = 20;    // code units between level lines
constexpr int LabelGap = 4;      // least space between two labels on a row, so numbers stay apart
constexpr int PatternRows = 24;  // the dash period, a multiple of the dot period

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

// Segments from one segment line to the next: 8, or in an overview the least 8 x 2^j that
// keeps the lines 8 pixels apart.
std::int64_t LineSegments(const SegmentScale& scale, int segmentCount) {
  std::int64_t segments = 8;
  while (scale.Squeezed() && scale.ColumnsFor(segments) < 8 && segments < segmentCount) segments *= 2;
  return segments;
}

void DrawLines(ColumnCanvas& canvas, const PlotState& input, const PlotGeometry& g) {
  const int n = input.SegmentCount;
  const int zeroY = input.LayerHeight - g.BottomMargin;
  const int labelY = zeroY + LabelDrop;
  const ColumnRange range = canvas.Columns();
  const SegmentScale scale = ScaleOf(g, input.Zoom, n);
  canvas.Pen().Color = GridLineColor;
  // Rows from middleTop to labelY - 1 hold no labels; see below.
  const int middleTop = 2 * canvas.TextExtent("0").cy - 2;
  const bool zeroInMiddle = middleTop <= zeroY;
  // The layer starts as fill, but for the rows that repeat the label-free period below: those
  // are written whole when it is repeated.
  canvas.FillRows(0, middleTop + PatternRows);
  canvas.FillRows(labelY, input.LayerHeight);
  const auto zeroLine = [&] {
    canvas.Pen().Style = psSolid;
    canvas.MoveTo(g.LeftMargin, zeroY);
    canvas.LineTo(g.PlotRight, zeroY);
  };
  if (!zeroInMiddle) zeroLine();

  // Segment lines from the right end, line k at segment n - k * lineSegments, with the segment
  // number below (every second line and the leftmost) and the scale above on two alternating
  // rows, each centred on its line but kept whole within the layer. Each line comes with its
  // labels; an overview, whose labels span several lines, draws all lines first. Only the lines
  // whose line or labels reach the columns are drawn, in the same order as for the whole layer.
  const std::int64_t lineSegments = LineSegments(scale, n);
  const int step = int(scale.ColumnsFor(lineSegments));  // the least distance between two lines
  const int topStep = input.DepotMode ? 250 : 125;
  const std::int64_t topPerLine = topStep * lineSegments / 8;
  const int lastLine = int(n / lineSegments);
  const int widestTop = WidestNumber(canvas, topPerLine * lastLine);
  const int widestBottom = WidestNumber(canvas, n);
  const int topStride = LabelStride(step, widestTop);
  const int bottomStride = LabelStride(step, widestBottom);
  const int reach = std::max(widestTop, widestBottom) / 2 + 1;
  const auto segmentOf = [&](int k) { return n - k * lineSegments; };
  const auto lineX = [&](int k) { return int(scale.ColumnOf(segmentOf(k))); };
  const int layerWidth = LayerWidth(n, input.Zoom, input.PlotWidth);
  const auto textLeft = [&](int x, const std::string& text) {
    const int width = canvas.TextExtent(text).cx;
    return std::clamp(x - width / 2, 0, std::max(layerWidth - width, 0));
  };
  // The leftmost line's number stands unless it would crowd the nearest number to its right.
  const auto bottomLabelled = [&](int k) {
    if (k % 2 == 0 && (k / 2) % bottomStride == 0) return true;
    if (k != lastLine) return false;
    const int right = (k - 1) / 2 / bottomStride * bottomStride * 2;
    const std::string text = std::to_string(segmentOf(k));
    const std::string rightText = std::to_string(segmentOf(right));
    return textLeft(lineX(k), text) + canvas.TextExtent(text).cx + LabelGap <= textLeft(lineX(right), rightText);
  };
  const std::int64_t lowSegment = scale.SegmentAt(range.First - reach);
  const std::int64_t highSegment = scale.SegmentAt(std::int64_t(range.First) + range.Count + reach) + 1;
  const int firstLine = int(std::clamp<std::int64_t>((n - highSegment) / lineSegments, 0, lastLine + 1));
  const int endLine = int(std::clamp<std::int64_t>((n - lowSegment) / lineSegments + 1, -1, lastLine));
  // A dashed line drawn later over the same rows covers every pixel of a segment line in its
  // column, so such a segment line is left out: the picture is the same, for less work.
  const bool groupsDrawn = scale.Squeezed() ? scale.ColumnsFor(input.GroupSize) >= 4 : g.Stretch * input.GroupSize > 0;
  const auto underDashes = [&](int k) {
    const int x = lineX(k);
    if (x == g.LeftMargin) return true;
    if (!groupsDrawn) return false;
    if (scale.Squeezed()) return (std::int64_t(k) * lineSegments) % input.GroupSize == 0;
    return (g.PlotRight - x) % (g.Stretch * input.GroupSize) == 0;
  };
  // Dashed group lines and the left border, drawn after the segment lines and their labels,
  // through the labels. Zoom is no factor of their step; an overview draws them at their groups
  // while they stay 4 pixels apart.
  std::vector<int> dashedColumns;
  if (scale.Squeezed()) {
    if (groupsDrawn) {
      for (std::int64_t segment = n; scale.ColumnOf(segment) > g.LeftMargin; segment -= input.GroupSize) {
        const std::int64_t x = scale.ColumnOf(segment);
        if (x < range.First) break;
        if (x < std::int64_t(range.First) + range.Count) dashedColumns.push_back(int(x));
      }
    }
  } else if (const int groupStep = g.Stretch * input.GroupSize; groupStep > 0) {
    const int firstGroup = std::max(0, (g.PlotRight - (range.First + range.Count)) / groupStep);
    for (int x = g.PlotRight - firstGroup * groupStep; x > g.LeftMargin && x >= range.First; x -= groupStep)
      dashedColumns.push_back(x);
  }
  dashedColumns.push_back(g.LeftMargin);

  // A segment line runs from labelY up to row LineTop + 1. Only its ends share rows with labels:
  // row labelY and the two rows of top labels. In the rows between, nothing but the segment and
  // group lines and the zero line is drawn, and the dots and dashes of lines that all start at
  // labelY repeat every 24 rows. So one period of those rows is painted, row by row, and repeated
  // down; the zero line's row is then drawn as the drawing order makes it. The ends keep their
  // place in the drawing order.
  std::vector<int> lineColumns;
  for (int k = firstLine; k <= endLine; ++k)
    if (!underDashes(k)) lineColumns.push_back(lineX(k));
  const auto middleRows = [&](int top, int bottom) {
    canvas.Pen().Style = psDot;
    canvas.UpwardLineRows(lineColumns, top, bottom, labelY);
    canvas.Pen().Style = psDash;
    canvas.UpwardLineRows(dashedColumns, top, bottom, labelY);
  };
  middleRows(middleTop, std::min(middleTop + PatternRows, labelY) - 1);
  canvas.RepeatRows(middleTop, PatternRows, labelY);
  if (zeroInMiddle) {
    zeroLine();
    middleRows(zeroY, zeroY);
  }

  canvas.Pen().Style = psDot;
  const auto lineEnds = [&](int k) {
    if (underDashes(k)) return;
    canvas.UpwardLine(lineX(k), labelY, labelY, labelY);
    canvas.UpwardLine(lineX(k), LineTop + 1, middleTop - 1, labelY);
  };
  if (scale.Squeezed()) {
    for (int k = firstLine; k <= endLine; ++k) lineEnds(k);
  }
  for (int k = firstLine; k <= endLine; ++k) {
    const int x = lineX(k);
    if (!scale.Squeezed()) lineEnds(k);
    if (bottomLabelled(k)) {
      const std::string bottom = std::to_string(segmentOf(k));
      canvas.TextOut(textLeft(x, bottom), labelY, bottom);
    }
    if ((k / 2) % topStride == 0) {
      const std::string top = std::to_string(topPerLine * k);
      canvas.TextOut(textLeft(x, top), k % 2 == 0 ? 0 : canvas.TextExtent(top).cy - 2, top);
    }
  }
  canvas.Pen().Style = psDash;
  canvas.UpwardLineRows(dashedColumns, LineTop + 1, middleTop - 1, labelY);
  canvas.UpwardLineRows(dashedColumns, labelY, labelY, labelY);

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

namespace {

// The zoom-1 layers: the segments share the visible plot, Stretch x N never exceeding it, so the
// layers are wider only for more segments than the visible plot holds at a pixel each with 16
// pixels each side.
int ZoomOneLayerWidth(int segmentCount, int plotWidth) { return std::max(segmentCount + 32, plotWidth); }

}  // namespace

bool Squeezed(int segmentCount, int zoom, int plotWidth) {
  // The squeezed plot keeps 16 pixels each side, so it needs a visible plot wider than 32.
  return zoom == OverviewZoom && plotWidth > 32 && ZoomOneLayerWidth(segmentCount, plotWidth) > plotWidth;
}

int LayerWidth(int segmentCount, int zoom, int plotWidth) {
  if (Squeezed(segmentCount, zoom, plotWidth)) return plotWidth;
  const int factor = SegmentZoom(zoom);
  if (factor == 1) return ZoomOneLayerWidth(segmentCount, plotWidth);
  const long long whole = 1LL * segmentCount * ZoomOneStretch(segmentCount, plotWidth) * factor + 32;
  return whole > plotWidth ? int(whole) : plotWidth;
}

PlotGeometry GridGeometry(const PlotState& input, const PlotGeometry& previous) {
  PlotGeometry g = previous;
  g.BottomMargin = GridBottomMargin;
  const int n = input.SegmentCount;
  if (n <= 0) return g;
  g.Stretch = ZoomOneStretch(n, input.PlotWidth);
  g.YScale = (input.LayerHeight - g.BottomMargin) / 255;
  g.Squeezed = Squeezed(n, input.Zoom, input.PlotWidth);
  const int width = LayerWidth(n, input.Zoom, input.PlotWidth);
  const int plotPixels = g.Squeezed ? width - 32 : g.Stretch * n * SegmentZoom(input.Zoom);
  g.LeftMargin = (width - plotPixels) / 2;
  g.PlotRight = g.LeftMargin + plotPixels;
  return g;
}

TBitmap DrawGrid(const PlotState& state, const PlotGeometry& geometry, ColumnRange columns) {
  if (state.SegmentCount <= 0) return TBitmap(columns.Count, state.LayerHeight, LayerFillColor);
  TBitmap bitmap = TBitmap::Unfilled(columns.Count, state.LayerHeight);
  ColumnCanvas canvas(bitmap, columns.First, LayerFillColor);
  DrawLines(canvas, state, geometry);
  return bitmap;
}

}  // namespace dgr
