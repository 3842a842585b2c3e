#include "view/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "view/Plot.h"
#include "view/SegmentScale.h"
#include "WholeLayer.h"

using dgr::GridGeometry;
using dgr::LayerWidth;
using dgr::PlotGeometry;
using platform::graphics::TBitmap;
using platform::graphics::TCanvas;
using platform::graphics::TColor;
using platform::graphics::clAqua;
using platform::graphics::clMedGray;

namespace {

constexpr int Height = 312;
constexpr int ZeroY = 292;
constexpr int LabelY = 298;  // vertical lines run from here up to row 9

struct GridCase {
  const char* name;
  int segments;
  int zoom;
  int plotWidth;
  bool depot;
  int layerWidth;
  PlotGeometry geometry;
};

dgr::PlotState InputOf(const GridCase& c) {
  return {c.segments, c.zoom, c.plotWidth, c.depot, c.depot ? 16 : 32, Height};
}

// The geometry left by an earlier draw; a draw with segments replaces all of it.
constexpr PlotGeometry Earlier{20, 7, 1, 5, 9};

// The grid layer the plot pipeline renders after the earlier draw.
dgr::PlotLayers Plot(const dgr::PlotState& state) { return dgr::RenderPlot({}, state, Earlier); }

// How many times its zoom-1 width a segment is: the overview of a file that fits is zoom 1.
int Factor(int zoom) { return zoom == dgr::OverviewZoom ? 1 : zoom; }

// A segment is Stretch x zoom pixels wide, Stretch shared out at zoom 1. At zoom 1 the layers
// are the visible plot, or the segments at a pixel each with 16 pixels each side where that is
// wider; zoomed, the zoomed plot with 16 pixels each side, at least the visible plot. The
// overview of a file that fits at zoom 1 is zoom 1. These cases draw whole columns per segment.
const std::vector<GridCase> Cases = {
    {"count256", 256, 1, 800, false, 800, {20, 3, 1, 16, 784}},
    {"count256Depot", 256, 1, 800, true, 800, {20, 3, 1, 16, 784}},
    {"count256Zoom2", 256, 2, 800, false, 1568, {20, 3, 1, 16, 1552}},
    {"count256Zoom4", 256, 4, 800, false, 3104, {20, 3, 1, 16, 3088}},
    {"count256Overview", 256, dgr::OverviewZoom, 800, false, 800, {20, 3, 1, 16, 784}},
    {"count512", 512, 1, 697, false, 697, {20, 1, 1, 92, 604}},
    {"count512Zoom2", 512, 2, 697, false, 1056, {20, 1, 1, 16, 1040}},
    {"count512Zoom4", 512, 4, 697, true, 2080, {20, 1, 1, 16, 2064}},
    {"count512Overview", 512, dgr::OverviewZoom, 697, true, 697, {20, 1, 1, 92, 604}},
    {"count128", 128, 1, 697, false, 697, {20, 5, 1, 28, 668}},
    {"count400", 400, 1, 832, false, 832, {20, 2, 1, 16, 816}},
    {"count256NarrowScreen", 256, 1, 697, false, 697, {20, 2, 1, 92, 604}},
    {"count20", 20, 1, 697, false, 697, {20, 34, 1, 8, 688}},
    {"count20Zoom2", 20, 2, 697, false, 1392, {20, 34, 1, 16, 1376}},
    {"count20Zoom4", 20, 4, 697, true, 2752, {20, 34, 1, 16, 2736}},
    {"count20Overview", 20, dgr::OverviewZoom, 697, false, 697, {20, 34, 1, 8, 688}},
    {"count12", 12, 1, 697, false, 697, {20, 58, 1, 0, 696}},
    {"count12Zoom2", 12, 2, 697, false, 1424, {20, 58, 1, 16, 1408}},
    {"count12Zoom4", 12, 4, 697, false, 2816, {20, 58, 1, 16, 2800}},
    {"count12Overview", 12, dgr::OverviewZoom, 697, true, 697, {20, 58, 1, 0, 696}},
    // The most segments that fit at zoom 1: 665 + 32 = 697.
    {"count665", 665, 1, 697, false, 697, {20, 1, 1, 16, 681}},
    {"count665Overview", 665, dgr::OverviewZoom, 697, false, 697, {20, 1, 1, 16, 681}},
    {"count666", 666, 1, 697, false, 698, {20, 1, 1, 16, 682}},
    {"count1000", 1000, 1, 697, false, 1032, {20, 1, 1, 16, 1016}},
    {"count1000Zoom2", 1000, 2, 697, false, 2032, {20, 1, 1, 16, 2016}},
    {"count1000Zoom4", 1000, 4, 697, false, 4032, {20, 1, 1, 16, 4016}},
    // No segments: a plain layer, the earlier geometry stays.
    {"count0", 0, 1, 697, false, 697, {20, 7, 1, 5, 9}},
    {"count0Zoom4", 0, 4, 800, false, 800, {20, 7, 1, 5, 9}},
    {"count0Overview", 0, dgr::OverviewZoom, 697, false, 697, {20, 7, 1, 5, 9}},
    {"count0BeforeAnyFile", 0, 1, 0, false, 32, {20, 7, 1, 5, 9}},
};

// Files wider than the visible plot at zoom 1: their overview squeezes the whole file into the
// visible plot less 16 pixels each side.
const std::vector<GridCase> SqueezedCases = {
    {"count666Overview", 666, dgr::OverviewZoom, 697, false, 697, {20, 1, 1, 16, 681, true}},
    {"count1000Overview", 1000, dgr::OverviewZoom, 697, false, 697, {20, 1, 1, 16, 681, true}},
    {"count16384Overview", 16384, dgr::OverviewZoom, 697, true, 697, {20, 1, 1, 16, 681, true}},
    {"count1000OverviewWide", 1000, dgr::OverviewZoom, 832, false, 832, {20, 1, 1, 16, 816, true}},
};

const GridCase& Named(const std::string& name) {
  return *std::find_if(Cases.begin(), Cases.end(), [&](const GridCase& c) { return c.name == name; });
}

void ExpectGeometry(const GridCase& c) {
  EXPECT_EQ(GridGeometry(InputOf(c), Earlier), c.geometry);
  EXPECT_EQ(LayerWidth(c.segments, c.zoom, c.plotWidth), c.layerWidth);
  EXPECT_EQ(dgr::Squeezed(c.segments, c.zoom, c.plotWidth), c.geometry.Squeezed);
  const dgr::PlotLayers layer = Plot(InputOf(c));
  EXPECT_EQ(layer.Geometry, c.geometry);
  EXPECT_EQ(layer.Width, c.layerWidth);
  EXPECT_EQ(layer.Grid->Width(), c.layerWidth);
  EXPECT_EQ(layer.Grid->Height(), Height);
}

class GridTest : public testing::TestWithParam<GridCase> {};
class SqueezedGridTest : public testing::TestWithParam<GridCase> {};

TEST_P(GridTest, GeometryAndLayerWidth) { ExpectGeometry(GetParam()); }
TEST_P(SqueezedGridTest, GeometryAndLayerWidth) { ExpectGeometry(GetParam()); }

// The scale the curves and the cursor take from the geometry: whole columns per segment unless
// the geometry is squeezed, then the plot's columns shared among the segments.
TEST_P(GridTest, ScaleOfTheGeometry) {
  const GridCase& c = GetParam();
  if (c.segments == 0) return;
  const dgr::SegmentScale scale = dgr::ScaleOf(c.geometry, c.zoom, c.segments);
  EXPECT_FALSE(scale.Squeezed());
  EXPECT_EQ(scale.Num, c.geometry.Stretch * Factor(c.zoom));
  EXPECT_EQ(scale.ColumnOf(c.segments), c.geometry.PlotRight);
}
TEST_P(SqueezedGridTest, ScaleOfTheGeometry) {
  const GridCase& c = GetParam();
  const dgr::SegmentScale scale = dgr::ScaleOf(c.geometry, c.zoom, c.segments);
  EXPECT_TRUE(scale.Squeezed());
  EXPECT_EQ(scale.ColumnOf(0), c.geometry.LeftMargin);
  EXPECT_EQ(scale.ColumnOf(c.segments), c.geometry.PlotRight);
  EXPECT_EQ(scale.SegmentAt(c.geometry.PlotRight), c.segments);
  // Every column holds a segment or more.
  EXPECT_GE(scale.ColumnsFor(c.segments), c.geometry.PlotRight - c.geometry.LeftMargin);
  EXPECT_LT(scale.ColumnsFor(1), 1);
}

// What the picture must show, worked out from the geometry: where the lines stand and which
// labels they carry.
struct SegmentLine {
  int x;
  int k;
  int segment;
  bool bottomLabel;
};

std::vector<SegmentLine> SegmentLines(const GridCase& c) {
  std::vector<SegmentLine> lines;
  const PlotGeometry& g = c.geometry;
  const int step = g.Stretch * 8 * Factor(c.zoom);
  for (int x = g.PlotRight, k = 0, n = c.segments; x >= g.LeftMargin; x -= step, ++k, n -= 8) {
    lines.push_back({x, k, n, k % 2 == 0 || x - step < g.LeftMargin});
  }
  return lines;
}

std::set<int> DashedColumns(const GridCase& c) {
  std::set<int> columns{c.geometry.LeftMargin};
  for (int x = c.geometry.PlotRight; x > c.geometry.LeftMargin; x -= c.geometry.Stretch * (c.depot ? 16 : 32)) {
    columns.insert(x);
  }
  return columns;
}

std::set<int> LevelRows() {
  std::set<int> rows;
  for (int y = ZeroY - 20; y > 28; y -= 20) rows.insert(y);
  return rows;
}

bool Dotted(int i) { return i % 6 < 3; }
bool Dashed(int i) { return i % 24 < 18; }
TColor ColorOf(bool ink) { return ink ? clMedGray : clAqua; }

enum class Column { Plain, Dotted, Dashed, Other };

// Classifies a column by its rows between the top labels and the zero line, away from the level
// lines: the pattern of a vertical line that starts at row 298, or plain fill.
Column ClassifyColumn(const TBitmap& bitmap, int x) {
  const std::set<int> levels = LevelRows();
  bool plain = true, dotted = true, dashed = true;
  for (int y = 24; y < LabelY; ++y) {
    if (levels.count(y) || y == ZeroY) continue;
    const TColor pixel = bitmap.Pixel(x, y);
    plain &= pixel == clAqua;
    dotted &= pixel == ColorOf(Dotted(LabelY - y));
    dashed &= pixel == ColorOf(Dashed(LabelY - y));
  }
  return plain ? Column::Plain : dotted ? Column::Dotted : dashed ? Column::Dashed : Column::Other;
}

// A rectangle of the picture that one drawing step paints, with its place in the drawing order.
struct Area {
  int left, top, right, bottom;  // half-open
  int order;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct Label {
  std::string text;
  int x, y;
  bool present;
  Area box;
};

// The vertical lines and label boxes in the order the grid draws them: for each segment line
// from the right, the line, its bottom label, its top label. Where labels would come within 4
// pixels of each other on a row, only every stride-th one on the row stands, from the right end:
// the least stride at which the row's widest possible label (all digits as wide as the widest
// digit) keeps 4 pixels clear. The leftmost line's number stands when it keeps clear of the
// nearest number to its right.
void LabelsAndLines(const GridCase& c, const TCanvas& canvas, std::vector<Label>& labels, std::vector<Area>& areas) {
  const int topStep = c.depot ? 250 : 125;
  const std::vector<SegmentLine> lines = SegmentLines(c);
  const int step = c.geometry.Stretch * 8 * Factor(c.zoom);
  int digit = 0;
  for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) digit = std::max(digit, canvas.TextExtent(d).cx);
  const auto stride = [&](long long largest) {
    const int widest = int(std::to_string(largest).size()) * digit;
    int s = 1;
    while (s * 2 * step < widest + 4) ++s;
    return s;
  };
  const int topStride = stride(1LL * topStep * int(lines.size() - 1));
  const int bottomStride = stride(c.segments);
  const auto boxOf = [&](const std::string& text, int x, int y, int order) {
    const int width = canvas.TextExtent(text).cx;
    const int left = std::clamp(x - width / 2, 0, c.layerWidth - width);
    return Area{left, y, left + width, y + 13, order};
  };
  int order = 0;
  int lastBottomLeft = 1 << 30;
  for (const SegmentLine& line : lines) {
    areas.push_back({line.x, 9, line.x + 1, LabelY + 1, order++});
    const std::string bottom = std::to_string(line.segment);
    const Area bottomBox = boxOf(bottom, line.x, LabelY, order++);
    const bool leftmost = &line == &lines.back();
    bool bottomShown = line.k % 2 == 0 && (line.k / 2) % bottomStride == 0;
    if (!bottomShown && leftmost) bottomShown = bottomBox.right + 4 <= lastBottomLeft;
    labels.push_back({bottom, line.x, LabelY, bottomShown, bottomBox});
    if (bottomShown) {
      areas.push_back(bottomBox);
      lastBottomLeft = bottomBox.left;
    }
    const std::string top = std::to_string(topStep * line.k);
    const int topY = line.k % 2 == 0 ? 0 : 11;
    const Area topBox = boxOf(top, line.x, topY, order++);
    const bool topShown = (line.k / 2) % topStride == 0;
    labels.push_back({top, line.x, topY, topShown, topBox});
    if (topShown) areas.push_back(topBox);
  }
}

// Compares each label with the same text drawn alone (or with plain fill where a label is
// absent), over the pixels of its box that nothing drawn later paints: a later line or label,
// a dashed line, a level line.
void ExpectLabels(const GridCase& c, const TBitmap& grid, const std::set<int>& dashed) {
  TBitmap alone(grid.Width(), grid.Height());
  TCanvas& canvas = alone.Canvas();
  canvas.Brush.Color = clAqua;
  std::vector<Label> labels;
  std::vector<Area> areas;
  LabelsAndLines(c, canvas, labels, areas);
  const std::set<int> levels = LevelRows();
  for (const Label& label : labels) {
    canvas.FillRect(0, 0, alone.Width(), alone.Height());
    if (label.present) canvas.TextOut(label.box.left, label.y, label.text);
    int compared = 0;
    for (int row = label.box.top; row < label.box.bottom; ++row) {
      for (int column = std::max(label.box.left, 0); column < std::min(label.box.right, grid.Width()); ++column) {
        if (dashed.count(column) && row >= 9 && row <= LabelY) continue;
        if (levels.count(row)) continue;
        bool hidden = false;
        for (const Area& area : areas) {
          const bool later = label.present ? area.order > label.box.order : area.order != label.box.order;
          hidden |= later && area.Contains(column, row);
        }
        if (hidden) continue;
        ++compared;
        ASSERT_EQ(grid.Pixel(column, row), alone.Pixel(column, row))
            << "label " << label.text << (label.present ? "" : " (absent)") << " at " << column << "," << row;
      }
    }
    if (label.present) {
      EXPECT_GT(compared, 0) << "label " << label.text << " is hidden entirely";
    }
  }
}

TEST_P(GridTest, Picture) {
  const GridCase& c = GetParam();
  const TBitmap grid = Whole(*Plot(InputOf(c)).Grid);
  if (c.segments == 0) {
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < grid.Width(); ++x) ASSERT_EQ(grid.Pixel(x, y), clAqua) << x << "," << y;
    return;
  }
  const PlotGeometry& g = c.geometry;
  const std::vector<SegmentLine> lines = SegmentLines(c);
  const std::set<int> dashed = DashedColumns(c);

  // Dotted segment lines, dashed group lines and left border, plain fill elsewhere.
  std::set<int> dotted;
  for (const SegmentLine& line : lines) {
    if (!dashed.count(line.x)) dotted.insert(line.x);
  }
  for (int x = 0; x < grid.Width(); ++x) {
    const Column expected = dashed.count(x) ? Column::Dashed : dotted.count(x) ? Column::Dotted : Column::Plain;
    ASSERT_EQ(ClassifyColumn(grid, x), expected) << "column " << x;
  }

  // The solid zero line, from the left margin up to the plot's right edge.
  for (int x = 0; x < grid.Width(); ++x) {
    const bool onLine = x >= g.LeftMargin && x < g.PlotRight;
    if (onLine) {
      ASSERT_EQ(grid.Pixel(x, ZeroY), clMedGray) << x;
    } else if (!dashed.count(x) && !dotted.count(x)) {
      ASSERT_EQ(grid.Pixel(x, ZeroY), clAqua) << x;
    }
  }

  // Dotted level lines on rows 272, 252, ..., 32, crossing every vertical line.
  const std::set<int> levels = LevelRows();
  ASSERT_EQ(levels.size(), 13u);
  for (int y : levels) {
    for (int x = g.LeftMargin; x < g.PlotRight; ++x) {
      ASSERT_EQ(grid.Pixel(x, y), ColorOf(Dotted(x - g.LeftMargin))) << x << "," << y;
    }
  }

  // Labels: the segment number below every second line and the leftmost, the scale above every
  // line on alternating rows. Their boxes hide their own line; dashed lines run through them.
  ExpectLabels(c, grid, dashed);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Cases, SqueezedGridTest, testing::ValuesIn(SqueezedCases),
                         [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// The worked figures, spelled out for the 256-segment plot at zoom 1.
TEST(GridFigures, Count256LinesAndLabels) {
  const GridCase& c = Named("count256");
  const std::vector<SegmentLine> lines = SegmentLines(c);
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines.front().x, 784);
  EXPECT_EQ(lines[1].x, 760);
  EXPECT_EQ(lines.back().x, 16);
  EXPECT_EQ(lines[2].x, 736);
  EXPECT_EQ(lines[2].segment, 240);
  EXPECT_EQ(lines[30].x, 64);
  EXPECT_EQ(lines[30].segment, 16);
  EXPECT_EQ(lines.back().segment, 0);
  EXPECT_EQ(DashedColumns(c), (std::set<int>{16, 112, 208, 304, 400, 496, 592, 688, 784}));
  std::set<int> depotGroups = DashedColumns(Named("count256Depot"));
  depotGroups.erase(16);
  EXPECT_EQ(depotGroups.size(), 16u);
  EXPECT_EQ(*depotGroups.begin(), 64);

  // The bottom label "256" is centred on column 784, covering its own line's row 298 but for
  // the dashed group line through it; the line beside it, 760, carries no bottom label.
  const TBitmap grid = Whole(*Plot(InputOf(c)).Grid);
  EXPECT_EQ(grid.Pixel(784, LabelY), clMedGray);
  EXPECT_EQ(grid.Pixel(760, LabelY), clMedGray);
  for (int y = LabelY + 1; y < Height; ++y) EXPECT_EQ(grid.Pixel(760, y), clAqua) << y;
}

// Few segments share the visible plot at zoom 1 with what is left as margins: 20 segments of 34
// pixels from 8 to 688, 12 of 58 from 0 to 696.
TEST(GridFigures, FewSegmentsLabelTheLeftmostLineAlways) {
  const std::vector<SegmentLine> lines20 = SegmentLines(Named("count20"));
  ASSERT_EQ(lines20.size(), 3u);
  EXPECT_EQ(lines20[0].x, 688);
  EXPECT_EQ(lines20[1].x, 416);
  EXPECT_EQ(lines20[2].x, 144);
  EXPECT_FALSE(lines20[1].bottomLabel);
  EXPECT_EQ(lines20[2].segment, 4);
  const std::vector<SegmentLine> lines12 = SegmentLines(Named("count12"));
  ASSERT_EQ(lines12.size(), 2u);
  EXPECT_EQ(lines12[0].x, 696);
  EXPECT_EQ(lines12[1].x, 232);
  EXPECT_TRUE(lines12[1].bottomLabel);
  EXPECT_EQ(lines12[1].segment, 4);
}

// The overview of 16384 segments in the 697-pixel plot: one layer as wide as the plot, segment
// lines every 256 segments (the least 8 x 2^j at least 8 pixels apart: 10 columns), labelled with
// their segment and the scale, and no group lines, which would stand under a pixel apart.
TEST(GridFigures, OverviewSqueezesTheWholeFile) {
  const dgr::PlotState state{16384, dgr::OverviewZoom, 697, true, 16, Height};
  const dgr::PlotLayers layer = Plot(state);
  EXPECT_EQ(layer.Width, 697);
  EXPECT_EQ(layer.Geometry, (PlotGeometry{20, 1, 1, 16, 681, true}));
  const TBitmap grid = Whole(*layer.Grid);
  std::set<int> lines;
  for (int k = 0; k <= 64; ++k) lines.insert(16 + (16384 - 256 * k) * 665 / 16384);
  EXPECT_EQ(*lines.begin(), 16);
  EXPECT_EQ(*lines.rbegin(), 681);
  for (int x = 0; x < 697; ++x) {
    // Row 200 lies on a dot of the segment lines and on no level line.
    EXPECT_EQ(grid.Pixel(x, 200), lines.count(x) ? clMedGray : clAqua) << x;
  }
  TBitmap alone(60, Height);
  alone.Canvas().Brush.Color = clAqua;
  alone.Canvas().FillRect(0, 0, 60, Height);
  const int width = alone.Canvas().TextExtent("16384").cx;
  alone.Canvas().TextOut(30 - width / 2, LabelY, "16384");
  for (int y = LabelY + 1; y < LabelY + 13; ++y)
    for (int x = 681 - width / 2; x < 681 - width / 2 + width; ++x)
      if (x != 681) {
        EXPECT_EQ(grid.Pixel(x, y), alone.Pixel(x - 651, y)) << x << "," << y;
      }
}

// A label that would reach past the layer's edge is moved in to stand whole: "1048576" is
// wider than twice the 16-pixel margin beside its line at 1048592 in the 1048608-pixel layer.
TEST(GridFigures, EdgeLabelsStayWhole) {
  const dgr::PlotLayers layer = Plot({1048576, 1, 697, true, 16, Height});
  ASSERT_EQ(layer.Width, 1048608);
  ASSERT_EQ(layer.Geometry.PlotRight, 1048592);
  const TBitmap end = layer.Grid->Columns(1048608 - 60, 60);
  TBitmap alone(60, Height);
  alone.Canvas().Brush.Color = clAqua;
  alone.Canvas().FillRect(0, 0, 60, Height);
  const int width = alone.Canvas().TextExtent("1048576").cx;
  ASSERT_GT(width / 2, 16);
  alone.Canvas().TextOut(60 - width, LabelY, "1048576");
  for (int y = LabelY + 1; y < LabelY + 13; ++y)
    for (int x = 60 - width; x < 60; ++x)
      if (x != 44) {
        EXPECT_EQ(end.Pixel(x, y), alone.Pixel(x, y)) << x << "," << y;
      }
}

// A layer too low for one code unit per pixel draws no level lines instead of looping forever.
TEST(GridFigures, LowLayerDrawsNoLevelLines) {
  const dgr::PlotLayers layer = Plot({256, 1, 800, false, 32, 200});
  EXPECT_EQ(layer.Geometry.YScale, 0);
  // Between the left border and the next segment line, below the top labels, all is fill.
  const TBitmap grid = Whole(*layer.Grid);
  for (int y = 24; y < 180; ++y)
    for (int x = 17; x < 40; ++x) ASSERT_EQ(grid.Pixel(x, y), clAqua) << x << "," << y;
}

}  // namespace
