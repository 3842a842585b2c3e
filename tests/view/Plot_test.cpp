#include "view/Plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "WholeLayer.h"
#include "diagram_file/DiagramFile.h"
#include "view/PlotState.h"
#include "view/Columns.h"

namespace {

using dgr::ColumnRange;
using dgr::Curve;
using dgr::PlotGeometry;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;
using platform::graphics::clBlue;
using platform::graphics::clGreen;
using platform::graphics::clRed;

// A plot with steps and gaps in every curve, the arrays told apart by their values.
dgr::SegmentArrays Arrays(int segments) {
  dgr::SegmentArrays arrays;
  for (int k = 0; k < segments; ++k) {
    arrays.CodeData.push_back(std::uint8_t(150 + k % 40));
    arrays.FuelData.push_back(k % 7 == 0 ? 255 : std::uint8_t(90 + k % 13));
    arrays.AirData.push_back(k % 5 == 0 ? 0 : std::uint8_t(30 + k % 11));
  }
  return arrays;
}

void ExpectCrop(const TBitmap& whole, const TBitmap& part, ColumnRange columns, const std::string& what) {
  ASSERT_EQ(part.Width(), columns.Count) << what;
  ASSERT_EQ(part.Height(), whole.Height()) << what;
  for (int y = 0; y < part.Height(); ++y) {
    if (std::equal(part.Row(y), part.Row(y) + part.Width(), whole.Row(y) + columns.First)) continue;
    for (int x = 0; x < part.Width(); ++x)
      ASSERT_EQ(part.Pixel(x, y), whole.Pixel(columns.First + x, y)) << what << " at " << columns.First + x << "," << y;
  }
}

// The picture over the grid, pixel by pixel: the layer's own colour where it is not the key.
TBitmap ExpectedOver(const TBitmap& grid, const TBitmap& layer, TColor key) {
  TBitmap result = grid;
  for (int y = 0; y < layer.Height(); ++y)
    for (int x = 0; x < layer.Width(); ++x)
      if (layer.Pixel(x, y) != key) result.SetPixel(x, y, layer.Pixel(x, y));
  return result;
}

// Runs that start and end on and beside the segment lines near both ends and the middle, so
// that they cut through labels, dashes and gaps, and random runs.
std::vector<ColumnRange> RangesFor(const dgr::PlotLayers& layers, std::mt19937& random) {
  const int width = layers.Width;
  std::vector<ColumnRange> ranges = {{0, width}, {0, 1}, {width - 1, 1}, {width / 2 - 3, 7}};
  const PlotGeometry& g = layers.Geometry;
  for (const int x : {g.LeftMargin, g.PlotRight, (g.LeftMargin + g.PlotRight) / 2}) {
    for (const int offset : {-13, -7, -2, 0, 1, 3, 9})
      if (x + offset >= 0 && x + offset < width) ranges.push_back({x + offset, std::min(23, width - (x + offset))});
  }
  for (int i = 0; i < 12; ++i) {
    const int first = std::uniform_int_distribution<int>(0, width - 1)(random);
    const int count = std::uniform_int_distribution<int>(1, std::min(700, width - first))(random);
    ranges.push_back({first, count});
  }
  return ranges;
}

// Any run of columns of a layer source renders exactly what the full-width rendering holds
// there: dot and dash phases, label boxes cut at the edges and the order of drawing included.
TEST(ColumnRanges, AreCropsOfTheWholeLayerForManyPlots) {
  std::mt19937 random(7);
  for (const int segments : {0, 1, 2, 7, 12, 20, 33, 100, 256, 333, 512, 700, 1000, 2048, 4099}) {
    for (const int zoom : {1, 2, 4, dgr::OverviewZoom}) {
      for (const bool depot : {false, true}) {
        const dgr::PlotState state{segments, zoom, segments == 256 ? 800 : 697, depot, depot ? 16 : 32, 312};
        const auto arrays = std::make_shared<const dgr::SegmentArrays>(Arrays(segments));
        auto reference = std::make_shared<dgr::SegmentArrays>(Arrays(segments));
        std::rotate(reference->CodeData.begin(), reference->CodeData.begin() + segments / 3, reference->CodeData.end());
        const dgr::PlotLayers layers = dgr::RenderPlot(arrays, state, PlotGeometry{}, reference);
        std::vector<std::pair<std::string, const TPictureSource*>> sources = {{"grid", layers.Grid.get()}};
        for (const dgr::CurveTraits& curve : dgr::Curves)
          sources.emplace_back(curve.Name, layers.Curves[dgr::IndexOf(curve.Id)].get());
        ASSERT_EQ(layers.Reference != nullptr, segments > 0);
        if (layers.Reference) sources.emplace_back("reference", layers.Reference.get());
        const std::vector<ColumnRange> ranges = RangesFor(layers, random);
        const TBitmap wholeGrid = layers.Grid->Columns(0, layers.Width);
        for (const auto& [name, source] : sources) {
          const TBitmap whole = source->Columns(0, layers.Width);
          ASSERT_EQ(whole.Width(), layers.Width);
          const TBitmap wholeOver = ExpectedOver(wholeGrid, whole, source->BottomLeftColor());
          for (const ColumnRange& columns : ranges) {
            const std::string what = name + " of " + std::to_string(segments) + " x" + std::to_string(zoom) +
                                     (depot ? " depot " : " station ") + std::to_string(columns.First) + "+" +
                                     std::to_string(columns.Count);
            ExpectCrop(whole, source->Columns(columns.First, columns.Count), columns, what);
            // Laid over the grid, a layer leaves the grid where it is see-through.
            TBitmap over = layers.Grid->Columns(columns.First, columns.Count);
            source->DrawColumnsOver(over, columns.First);
            ExpectCrop(wholeOver, over, columns, what + " over the grid");
            if (HasFatalFailure()) return;
          }
        }
      }
    }
  }
}

// At the largest count a file may hold, zoomed 4 times, any run near the ends or the middle is
// rendered from its own segments alone and agrees with the runs around it.
TEST(ColumnRanges, AgreeAtTheLargestCount) {
  const int segments = dgr::MaxSegments;
  const auto arrays = std::make_shared<const dgr::SegmentArrays>(Arrays(segments));
  const dgr::PlotLayers layers = dgr::RenderPlot(arrays, {segments, 4, 697, true, 16, 312}, PlotGeometry{});
  ASSERT_EQ(layers.Width, 4 * segments + 32);
  const PlotGeometry& g = layers.Geometry;
  ASSERT_EQ(g.PlotRight, 16 + 4 * segments);
  std::vector<std::pair<std::string, const TPictureSource*>> sources = {{"grid", layers.Grid.get()}};
  for (const dgr::CurveTraits& curve : dgr::Curves)
    sources.emplace_back(curve.Name, layers.Curves[dgr::IndexOf(curve.Id)].get());
  for (const auto& [name, source] : sources) {
    for (const int first : {0, layers.Width / 2 - 150, g.PlotRight - 290, layers.Width - 300}) {
      const TBitmap around = source->Columns(first, 300);
      for (const ColumnRange inside : {ColumnRange{100, 100}, ColumnRange{0, 37}, ColumnRange{263, 37}})
        ExpectCrop(around, source->Columns(first + inside.First, inside.Count), inside, name + " at " + std::to_string(first));
    }
  }
  // The last code stroke ends at the plot's right edge.
  const TBitmap end = layers.Curves[dgr::IndexOf(Curve::Code)]->Columns(g.PlotRight - 4, 4);
  const int row = 312 - g.BottomMargin - arrays->CodeData.back() * g.YScale;
  for (int x = 0; x < 4; ++x) EXPECT_EQ(end.Pixel(x, row), clBlue) << x;
}

// The overview squeezes 1000 segments into the 665 columns between the margins: every column
// spans the values of its segments, joined to the previous column's last, and shows gaps where
// none of its segments is drawn.
TEST(Overview, ColumnsSpanTheirSegmentsValues) {
  dgr::SegmentArrays arrays = Arrays(1000);
  for (int k = 0; k < 1000; ++k) {
    arrays.CodeData[std::size_t(k)] = k % 2 ? 200 : 100;
    arrays.FuelData[std::size_t(k)] = k >= 500 ? 255 : 60;
  }
  const dgr::PlotLayers layers = dgr::RenderPlot(std::make_shared<const dgr::SegmentArrays>(arrays),
                                                 {1000, dgr::OverviewZoom, 697, true, 16, 312}, PlotGeometry{});
  ASSERT_EQ(layers.Width, 697);
  ASSERT_EQ(layers.Geometry, (PlotGeometry{20, 1, 1, 16, 681, true}));
  const TBitmap code = Whole(*layers.Curves[dgr::IndexOf(Curve::Code)]);
  const TBitmap fuel = Whole(*layers.Curves[dgr::IndexOf(Curve::Fuel)]);
  for (int x = 0; x < 697; ++x) {
    const bool plot = x >= 16 && x < 681;
    EXPECT_EQ(code.Pixel(x, 91), platform::graphics::clAqua) << x;
    // The first column holds segment 0 alone (100), with no column before it to join.
    EXPECT_EQ(code.Pixel(x, 92), plot && x > 16 ? clBlue : platform::graphics::clAqua) << x;
    EXPECT_EQ(code.Pixel(x, 192), plot ? clBlue : platform::graphics::clAqua) << x;
    EXPECT_EQ(code.Pixel(x, 193), platform::graphics::clAqua) << x;
    // Segments 0 to 499 lie in columns 16 to 348 (column 348 holds 499 and 500).
    EXPECT_EQ(fuel.Pixel(x, 232), plot && x <= 348 ? clGreen : platform::graphics::clAqua) << x;
  }
}

// The overview of a file that fits the visible plot at zoom 1 is the zoom-1 plot, pixel for
// pixel: every layer and their composite. Only a file wider than the plot at zoom 1 is squeezed.
TEST(Overview, OfAFileThatFitsIsTheZoomOnePlot) {
  struct Case {
    int segments;
    int plotWidth;
    bool squeezed;
  };
  for (const Case c : {Case{12, 697, false}, Case{20, 697, false}, Case{256, 800, false}, Case{512, 697, false},
                       Case{665, 697, false}, Case{666, 697, true}, Case{1000, 697, true}}) {
    SCOPED_TRACE(c.segments);
    const auto arrays = std::make_shared<const dgr::SegmentArrays>(Arrays(c.segments));
    const dgr::PlotState zoomOne{c.segments, 1, c.plotWidth, false, 32, 312};
    dgr::PlotState overview = zoomOne;
    overview.Zoom = dgr::OverviewZoom;
    const dgr::PlotLayers one = dgr::RenderPlot(arrays, zoomOne, PlotGeometry{}, arrays);
    const dgr::PlotLayers all = dgr::RenderPlot(arrays, overview, PlotGeometry{}, arrays);
    EXPECT_EQ(all.Geometry.Squeezed, c.squeezed);
    if (c.squeezed) {
      EXPECT_EQ(all.Width, c.plotWidth);
      EXPECT_GT(one.Width, c.plotWidth);
      continue;
    }
    EXPECT_EQ(all.Geometry, one.Geometry);
    ASSERT_EQ(all.Width, one.Width);
    EXPECT_EQ(all.Width, c.plotWidth);
    const ColumnRange whole{0, one.Width};
    ExpectCrop(Whole(*one.Grid), Whole(*all.Grid), whole, "grid");
    for (const dgr::CurveTraits& curve : dgr::Curves) {
      const std::size_t i = dgr::IndexOf(curve.Id);
      ExpectCrop(Whole(*one.Curves[i]), Whole(*all.Curves[i]), whole, std::string(curve.Name));
    }
    ExpectCrop(Whole(*one.Reference), Whole(*all.Reference), whole, "reference");
    const auto compose = [](const dgr::PlotLayers& layers) {
      return dgr::ComposeLayers(*layers.Grid, {layers.Curves[0].get(), layers.Curves[1].get(), layers.Curves[2].get(),
                                               layers.Reference.get()},
                                {0, layers.Width});
    };
    ExpectCrop(compose(one), compose(all), whole, "composite");
  }
}

// The overview of 20 segments draws steps: each segment's code stroke crosses all its 34
// columns, not one column per segment.
TEST(Overview, OfTwentySegmentsDrawsSteps) {
  const auto arrays = std::make_shared<const dgr::SegmentArrays>(Arrays(20));
  const dgr::PlotLayers layers = dgr::RenderPlot(arrays, {20, dgr::OverviewZoom, 697, false, 32, 312}, PlotGeometry{});
  ASSERT_EQ(layers.Geometry, (PlotGeometry{20, 34, 1, 8, 688}));
  const TBitmap code = Whole(*layers.Curves[dgr::IndexOf(Curve::Code)]);
  for (int k = 0; k < 20; ++k) {
    const int row = 292 - arrays->CodeData[std::size_t(k)];
    for (int x = 8 + 34 * k; x < 8 + 34 * (k + 1); ++x) ASSERT_EQ(code.Pixel(x, row), clBlue) << "segment " << k << " column " << x;
  }
  for (int x = 0; x < 8; ++x) EXPECT_EQ(code.Pixel(x, 292 - arrays->CodeData[0]), platform::graphics::clAqua) << x;
}

// The reference is the other file's sensor code in its own colour, dotted: of a stroke only the
// pixels whose column and row add up to an even number. A reference of another count is none.
TEST(Reference, IsTheOtherCodeDottedInItsColour) {
  const auto arrays = std::make_shared<const dgr::SegmentArrays>(Arrays(256));
  auto reference = std::make_shared<dgr::SegmentArrays>(Arrays(256));
  for (auto& code : reference->CodeData) code = 90;
  const dgr::PlotState state{256, 1, 800, false, 32, 312};
  const dgr::PlotLayers layers = dgr::RenderPlot(arrays, state, PlotGeometry{}, reference);
  ASSERT_TRUE(layers.Reference);
  const TBitmap picture = Whole(*layers.Reference);
  ASSERT_EQ(picture.Width(), layers.Width);
  for (int y = 0; y < 312; ++y)
    for (int x = 0; x < layers.Width; ++x) {
      const bool dot = y == 292 - 90 && x >= 16 && x < 784 && (x + y) % 2 == 0;
      ASSERT_EQ(picture.Pixel(x, y), dot ? dgr::ReferenceCurve.Color : platform::graphics::clAqua) << x << "," << y;
    }
  EXPECT_FALSE(dgr::RenderPlot(arrays, state, PlotGeometry{}, std::make_shared<const dgr::SegmentArrays>(Arrays(255))).Reference);
  EXPECT_FALSE(dgr::RenderPlot(arrays, state, PlotGeometry{}).Reference);
}

// Runs reaching past either end are clipped to the layer; runs outside it are empty.
TEST(ColumnRanges, ClipToTheLayer) {
  const dgr::PlotLayers layers =
      dgr::RenderPlot(std::make_shared<const dgr::SegmentArrays>(Arrays(256)), {256, 1, 800, false, 32, 312}, PlotGeometry{});
  EXPECT_EQ(layers.Grid->Columns(-10, 30).Width(), 20);
  EXPECT_EQ(layers.Grid->Columns(790, 30).Width(), 10);
  EXPECT_EQ(layers.Grid->Columns(800, 5).Width(), 0);
  EXPECT_EQ(layers.Grid->Columns(-9, 5).Width(), 0);
  EXPECT_EQ(layers.Grid->Columns(5, 0).Width(), 0);
  EXPECT_EQ(layers.Grid->BottomLeftColor(), platform::graphics::clAqua);
}

// Each curve layer shows its own array in its own colour: the first segment's value row.
TEST(RenderPlot, EachCurveDrawsItsArrayInItsColour) {
  const auto arrays = std::make_shared<const dgr::SegmentArrays>(
      dgr::SegmentArrays{{200, 200}, {100, 100}, {50, 50}});
  const dgr::PlotLayers layers = dgr::RenderPlot(arrays, {2, 1, 697, false, 32, 312}, PlotGeometry{});
  const int x = layers.Geometry.LeftMargin;
  const int zeroY = 312 - layers.Geometry.BottomMargin;
  struct Expected {
    Curve curve;
    int value;
    TColor color;
  };
  for (const Expected& e : {Expected{Curve::Code, 200, clBlue}, Expected{Curve::Air, 50, clRed}, Expected{Curve::Fuel, 100, clGreen}}) {
    const TBitmap layer = Whole(*layers.Curves[dgr::IndexOf(e.curve)]);
    EXPECT_EQ(layer.Pixel(x, zeroY - e.value), e.color) << dgr::TraitsOf(e.curve).Name;
    EXPECT_EQ(layer.Width(), layers.Width);
  }
}

}  // namespace
