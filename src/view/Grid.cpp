// The grid layer, drawn for any run of its columns exactly as the whole layer holds them there.
//
//   Spacing       label widths and strides, segments between segment lines
//   Layout        where the lines and labels of the rendered columns fall
//   Middle rows   the label-free rows between the line ends: one period painted, then repeated
//   Ends, labels  the line ends under the labels, the dashed lines through them
//   Level lines   across everything, last
//   Geometry      stretch, squeeze, layer width and margins; DrawGrid

#include "view/Grid.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/SegmentScale.h"

namespace dgr {

using platform::graphics::TBitmap;
using platform::graphics::TSize;
using enum platform::graphics::TPenStyle;

namespace {

constexpr int GridBottomMargin = 20;
constexpr int LineTop = 8;       // vertical lines end just below row 8
constexpr int LabelDrop = 6;     // vertical lines start this far below the zero line
constexpr int LevelStep = 20;    // code units between level lines
constexpr int LabelGap = 4;      // least space between two labels on a row, so numbers stay apart
constexpr int PatternRows = 24;  // the dash period, a multiple of the dot period

// --- Spacing ---------------------------------------------------------------------------------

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

// --- Layout: where the lines and labels of the rendered columns fall -------------------------

// A label's text and the top-left corner of its cell.
struct Label {
  std::string Text;
  int Left = 0;
  int Top = 0;
};

// A segment line within reach of the rendered columns, with the labels it carries.
struct SegmentLine {
  int X = 0;
  bool UnderDashes = false;  // a dashed line drawn later covers it whole, so it is left out
  std::optional<Label> Bottom;
  std::optional<Label> Top;
};

struct GridLayout {
  int LayerHeight = 0;
  int ZeroY = 0;
  int LabelY = 0;     // segment lines start here, and the bottom labels stand here
  int MiddleTop = 0;  // rows from here to LabelY - 1 hold no labels
  int PlotLeft = 0;
  int PlotRight = 0;
  int LevelStep = 0;  // rows between level lines
  // An overview's labels span several lines, so all line ends come before any label; otherwise
  // each line comes with its labels.
  bool EndsBeforeLabels = false;
  std::vector<SegmentLine> Lines;  // from the right end, in drawing order
  std::vector<int> DottedColumns;  // the lines not under dashes
  std::vector<int> DashedColumns;  // group lines and the left border
};

// Dashed group lines and the left border, in the rendered columns. Zoom is no factor of their
// step; an overview draws them at their groups while they stay 4 pixels apart.
std::vector<int> DashedColumns(const SegmentScale& scale, const PlotState& input, const PlotGeometry& g,
                               bool groupsDrawn, ColumnRange range) {
  std::vector<int> columns;
  if (scale.Squeezed()) {
    if (groupsDrawn) {
      for (std::int64_t segment = input.SegmentCount; scale.ColumnOf(segment) > g.LeftMargin;
           segment -= input.GroupSize) {
        const std::int64_t x = scale.ColumnOf(segment);
        if (x < range.First) break;
        if (x < std::int64_t(range.First) + range.Count) columns.push_back(int(x));
      }
    }
  } else if (const int groupStep = g.Stretch * input.GroupSize; groupStep > 0) {
    const int firstGroup = std::max(0, (g.PlotRight - (range.First + range.Count)) / groupStep);
    for (int x = g.PlotRight - firstGroup * groupStep; x > g.LeftMargin && x >= range.First; x -= groupStep)
      columns.push_back(x);
  }
  columns.push_back(g.LeftMargin);
  return columns;
}

// Segment lines from the right end, line k at segment n - k * lineSegments, with the segment
// number below (every second line and the leftmost) and the scale above on two alternating
// rows, each centred on its line but kept whole within the layer. Only the lines whose line or
// labels reach the rendered columns are given.
std::vector<SegmentLine> SegmentLines(const ColumnCanvas& canvas, const SegmentScale& scale, const PlotState& input,
                                      const PlotGeometry& g, bool groupsDrawn, int labelY) {
  const int n = input.SegmentCount;
  const ColumnRange range = canvas.Columns();
  const std::int64_t lineSegments = LineSegments(scale, n);
  const int step = int(scale.ColumnsFor(lineSegments));  // the least distance between two lines
  const std::int64_t topPerLine = (input.DepotMode ? 250 : 125) * lineSegments / 8;
  const int lastLine = int(n / lineSegments);
  const int widestTop = WidestNumber(canvas, topPerLine * lastLine);
  const int widestBottom = WidestNumber(canvas, n);
  const int topStride = LabelStride(step, widestTop);
  const int bottomStride = LabelStride(step, widestBottom);
  const int reach = std::max(widestTop, widestBottom) / 2 + 1;
  const int layerWidth = LayerWidth(n, input.Zoom, input.PlotWidth);
  const auto segmentOf = [&](int k) { return n - k * lineSegments; };
  const auto lineX = [&](int k) { return int(scale.ColumnOf(segmentOf(k))); };
  const auto labelOn = [&](int k, std::string text, int top) {
    const int width = canvas.TextExtent(text).cx;
    const int left = std::clamp(lineX(k) - width / 2, 0, std::max(layerWidth - width, 0));
    return Label{std::move(text), left, top};
  };
  const auto bottomLabel = [&](int k) { return labelOn(k, std::to_string(segmentOf(k)), labelY); };
  // The leftmost line's number stands unless it would crowd the nearest number to its right.
  const auto bottomLabelled = [&](int k) {
    if (k % 2 == 0 && (k / 2) % bottomStride == 0) return true;
    if (k != lastLine) return false;
    const Label own = bottomLabel(k);
    const Label right = bottomLabel((k - 1) / 2 / bottomStride * bottomStride * 2);
    return own.Left + canvas.TextExtent(own.Text).cx + LabelGap <= right.Left;
  };
  const auto underDashes = [&](int x, int k) {
    if (x == g.LeftMargin) return true;
    if (!groupsDrawn) return false;
    if (scale.Squeezed()) return (std::int64_t(k) * lineSegments) % input.GroupSize == 0;
    return (g.PlotRight - x) % (g.Stretch * input.GroupSize) == 0;
  };
  const std::int64_t lowSegment = scale.SegmentAt(range.First - reach);
  const std::int64_t highSegment = scale.SegmentAt(std::int64_t(range.First) + range.Count + reach) + 1;
  const int firstLine = int(std::clamp<std::int64_t>((n - highSegment) / lineSegments, 0, lastLine + 1));
  const int endLine = int(std::clamp<std::int64_t>((n - lowSegment) / lineSegments + 1, -1, lastLine));
  std::vector<SegmentLine> lines;
  for (int k = firstLine; k <= endLine; ++k) {
    SegmentLine& line = lines.emplace_back();
    line.X = lineX(k);
    line.UnderDashes = underDashes(line.X, k);
    if (bottomLabelled(k)) line.Bottom = bottomLabel(k);
    if ((k / 2) % topStride == 0) {
      std::string text = std::to_string(topPerLine * k);
      const int top = k % 2 == 0 ? 0 : canvas.TextExtent(text).cy - 2;
      line.Top = labelOn(k, std::move(text), top);
    }
  }
  return lines;
}

GridLayout LayOutGrid(const ColumnCanvas& canvas, const PlotState& input, const PlotGeometry& g) {
  GridLayout layout;
  layout.LayerHeight = input.LayerHeight;
  layout.ZeroY = input.LayerHeight - g.BottomMargin;
  layout.LabelY = layout.ZeroY + LabelDrop;
  layout.MiddleTop = 2 * canvas.TextExtent("0").cy - 2;
  layout.PlotLeft = g.LeftMargin;
  layout.PlotRight = g.PlotRight;
  layout.LevelStep = LevelStep * g.YScale;
  const SegmentScale scale = ScaleOf(g, input.Zoom, input.SegmentCount);
  layout.EndsBeforeLabels = scale.Squeezed();
  const bool groupsDrawn =
      scale.Squeezed() ? scale.ColumnsFor(input.GroupSize) >= 4 : g.Stretch * input.GroupSize > 0;
  layout.Lines = SegmentLines(canvas, scale, input, g, groupsDrawn, layout.LabelY);
  for (const SegmentLine& line : layout.Lines)
    if (!line.UnderDashes) layout.DottedColumns.push_back(line.X);
  layout.DashedColumns = DashedColumns(scale, input, g, groupsDrawn, canvas.Columns());
  return layout;
}

// --- Middle rows: the label-free rows between the line ends ----------------------------------

void DrawZeroLine(ColumnCanvas& canvas, const GridLayout& layout) {
  canvas.Pen().Style = psSolid;
  canvas.MoveTo(layout.PlotLeft, layout.ZeroY);
  canvas.LineTo(layout.PlotRight, layout.ZeroY);
}

// Rows top to bottom of the dotted segment lines and the dashed lines, all started at LabelY.
void DrawLineRows(ColumnCanvas& canvas, const GridLayout& layout, int top, int bottom) {
  canvas.Pen().Style = psDot;
  canvas.UpwardLineRows(layout.DottedColumns, top, bottom, layout.LabelY);
  canvas.Pen().Style = psDash;
  canvas.UpwardLineRows(layout.DashedColumns, top, bottom, layout.LabelY);
}

// A segment line runs from LabelY up to row LineTop + 1. Only its ends share rows with labels:
// row LabelY and the two rows of top labels. In the rows between, nothing but the segment and
// group lines and the zero line is drawn, and the dots and dashes of lines that all start at
// LabelY repeat every PatternRows rows. So one period of those rows is painted, row by row, and
// repeated down; the zero line's row is then drawn as the drawing order makes it: the zero line
// under the lines. A zero line above the middle rows shares no row with them.
void DrawMiddleRows(ColumnCanvas& canvas, const GridLayout& layout) {
  // The layer starts as fill, but for the rows the repeat writes whole.
  canvas.FillRows(0, layout.MiddleTop + PatternRows);
  canvas.FillRows(layout.LabelY, layout.LayerHeight);
  DrawLineRows(canvas, layout, layout.MiddleTop, std::min(layout.MiddleTop + PatternRows, layout.LabelY) - 1);
  canvas.RepeatRows(layout.MiddleTop, PatternRows, layout.LabelY);
  DrawZeroLine(canvas, layout);
  if (layout.MiddleTop <= layout.ZeroY) DrawLineRows(canvas, layout, layout.ZeroY, layout.ZeroY);
}

// --- Ends and labels: the rows the labels share with the lines -------------------------------

void DrawLineEnds(ColumnCanvas& canvas, const GridLayout& layout, const SegmentLine& line) {
  if (line.UnderDashes) return;
  canvas.UpwardLine(line.X, layout.LabelY, layout.LabelY, layout.LabelY);
  canvas.UpwardLine(line.X, LineTop + 1, layout.MiddleTop - 1, layout.LabelY);
}

void DrawLabels(ColumnCanvas& canvas, const SegmentLine& line) {
  if (line.Bottom) canvas.TextOut(line.Bottom->Left, line.Bottom->Top, line.Bottom->Text);
  if (line.Top) canvas.TextOut(line.Top->Left, line.Top->Top, line.Top->Text);
}

// The labels' boxes hide the dotted line ends drawn before them; the dashed ends then run
// through the labels.
void DrawEndsAndLabels(ColumnCanvas& canvas, const GridLayout& layout) {
  canvas.Pen().Style = psDot;
  if (layout.EndsBeforeLabels) {
    for (const SegmentLine& line : layout.Lines) DrawLineEnds(canvas, layout, line);
    for (const SegmentLine& line : layout.Lines) DrawLabels(canvas, line);
  } else {
    for (const SegmentLine& line : layout.Lines) {
      DrawLineEnds(canvas, layout, line);
      DrawLabels(canvas, line);
    }
  }
  canvas.Pen().Style = psDash;
  canvas.UpwardLineRows(layout.DashedColumns, LineTop + 1, layout.MiddleTop - 1, layout.LabelY);
  canvas.UpwardLineRows(layout.DashedColumns, layout.LabelY, layout.LabelY, layout.LabelY);
}

// --- Level lines, across everything drawn before ---------------------------------------------

void DrawLevelLines(ColumnCanvas& canvas, const GridLayout& layout) {
  canvas.Pen().Style = psDot;
  if (layout.LevelStep <= 0) return;
  for (int y = layout.ZeroY - layout.LevelStep; layout.LevelStep + LineTop < y; y -= layout.LevelStep) {
    canvas.MoveTo(layout.PlotLeft, y);
    canvas.LineTo(layout.PlotRight, y);
  }
}

void DrawLines(ColumnCanvas& canvas, const PlotState& input, const PlotGeometry& g) {
  const GridLayout layout = LayOutGrid(canvas, input, g);
  canvas.Pen().Color = GridLineColor;
  DrawMiddleRows(canvas, layout);
  DrawEndsAndLabels(canvas, layout);
  DrawLevelLines(canvas, layout);
}

}  // namespace

// --- Geometry --------------------------------------------------------------------------------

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
