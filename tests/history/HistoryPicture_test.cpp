#include <gtest/gtest.h>

#include <cmath>

#include "HistoryFixtures.h"
#include "diagram_file/SyntheticSeries.h"
#include "history/HeatMapColour.h"
#include "history/HistoryPicture.h"
#include "platform/graphics/Color.h"

using dgr::HistoryLayout;
using dgr::HistoryScan;
using dgr::HistorySizes;
using dgr::RowSpanOf;
using dgr::THistoryPicture;
using platform::graphics::RGBColor;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

namespace {

// The colour scale as documented: navy, blue, green, yellow and red at codes 0, 64, 128, 192
// and 255, blended linearly, each channel rounded to the nearest.
TColor DocumentedColour(int code) {
  struct Stop {
    int code;
    double r, g, b;
  };
  const Stop stops[] = {{0, 0, 0, 96}, {64, 0, 96, 255}, {128, 0, 176, 64}, {192, 255, 224, 0}, {255, 208, 0, 0}};
  int i = 0;
  while (code > stops[i + 1].code) ++i;
  const double t = double(code - stops[i].code) / (stops[i + 1].code - stops[i].code);
  const auto blend = [&](double a, double b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
  return RGBColor(blend(stops[i].r, stops[i + 1].r), blend(stops[i].g, stops[i + 1].g), blend(stops[i].b, stops[i + 1].b));
}

// Six dumps of one drifting tank, written under names that sort against their time order.
struct Tank {
  ScratchFolder folder;
  std::vector<DiagramFile> dumps;  // in time order
};

std::unique_ptr<Tank> DriftingTank(std::int32_t segments) {
  auto tank = std::make_unique<Tank>();
  dgr::SyntheticSeriesOptions options;
  options.Tank.SegmentCount = segments;
  options.Tank.SensorNumber = 4;
  options.Tank.Seed = 7;
  options.EverySeconds = 6 * 3600;
  options.Drift = true;
  dgr::SyntheticSeries series(options);
  for (int i = 0; i < 6; ++i) {
    tank->dumps.push_back(series.Next());
    WriteDump(tank->folder, "z" + std::to_string(9 - i) + ".dgr", tank->dumps.back());
  }
  return tank;
}

std::shared_ptr<const HistoryScan> Scan(const Tank& tank) {
  return std::make_shared<const HistoryScan>(dgr::ScanHistory({tank.folder.Path("")}, {}));
}

TEST(HistoryPicture, HeatMapCellsAreTheCodesInTheColourScale) {
  const auto tank = DriftingTank(40);
  const auto scan = Scan(*tank);
  ASSERT_EQ(scan->Dumps.size(), 6u);
  const THistoryPicture picture(scan, HistorySizes{3, 2, 100});
  const HistoryLayout& layout = picture.Layout();
  EXPECT_EQ(layout.HeatMapRight - layout.HeatMapLeft, 80);
  const TBitmap whole = picture.Columns(0, picture.Width());
  for (std::size_t row : {0u, 2u, 5u}) {
    for (int segment : {0, 1, 17, 39}) {
      const TColor expected = DocumentedColour(tank->dumps[row].CodeData[std::size_t(segment)]);
      for (int dx : {0, 1})
        for (int dy : {0, 1, 2})
          EXPECT_EQ(whole.Pixel(layout.HeatMapLeft + 2 * segment + dx, RowSpanOf(layout, row).Top + dy), expected)
              << "row " << row << " segment " << segment;
    }
  }
  // Every code has its colour, the stops exactly.
  for (int code = 0; code < 256; ++code) EXPECT_EQ(dgr::HeatMapColour(std::uint8_t(code)), DocumentedColour(code)) << code;
}

// Any run of columns holds exactly what the whole picture holds there.
TEST(HistoryPicture, RunsRenderAsTheWhole) {
  const auto tank = DriftingTank(300);
  const THistoryPicture picture(Scan(*tank), HistorySizes{4, 1, 120}, 3);
  const TBitmap whole = picture.Columns(0, picture.Width());
  for (int first : {0, 1, 7, 60, 61, 250, 370}) {
    for (int count : {1, 13, 200}) {
      const TBitmap run = picture.Columns(first, count);
      ASSERT_EQ(run.Height(), whole.Height());
      for (int x = 0; x < run.Width(); ++x)
        for (int y = 0; y < run.Height(); ++y)
          ASSERT_EQ(run.Pixel(x, y), whole.Pixel(first + x, y)) << first << "+" << x << ", " << y;
    }
  }
}

// Any band of rows holds exactly what the whole picture holds there: the rows of several pixel
// rows cut anywhere, the labels, the marked row and the colour key.
TEST(HistoryPicture, BandsOfRowsRenderAsTheWhole) {
  const auto tank = DriftingTank(300);
  const auto scan = Scan(*tank);
  struct Case {
    HistorySizes sizes;
    std::optional<std::size_t> marked;
  };
  for (const Case& c : std::vector<Case>{{{4, 1, 120}, 3}, {{3, 2, 100}, std::nullopt}, {{1, 1, 50}, 0}}) {
    const THistoryPicture picture(scan, c.sizes, c.marked);
    const HistoryLayout& layout = picture.Layout();
    const TBitmap whole = picture.Columns(0, picture.Width());
    const int rowsTop = layout.RowsTop;
    for (const auto& [top, count] : std::vector<std::pair<int, int>>{{0, 1},
                                                                     {0, picture.Height()},
                                                                     {2, 5},
                                                                     {rowsTop - 1, 2},
                                                                     {rowsTop + 1, 2},
                                                                     {rowsTop + 5, 7},
                                                                     {layout.RowsBottom - 1, 1},
                                                                     {layout.RowsBottom - 2, picture.Height() - layout.RowsBottom + 2},
                                                                     {layout.KeyTop + 3, 1}}) {
      SCOPED_TRACE(testing::Message() << "row height " << c.sizes.RowHeight << ", rows " << top << "+" << count);
      const TBitmap band = picture.RenderRows(top, count);
      ASSERT_EQ(band.Width(), whole.Width());
      ASSERT_EQ(band.Height(), count);
      for (int y = 0; y < count; ++y)
        for (int x = 0; x < band.Width(); ++x) ASSERT_EQ(band.Pixel(x, y), whole.Pixel(x, top + y)) << x << ", " << top + y;
    }
  }
}

// The marked row has a triangle pointing at it from each gutter and its band across the level
// panel tinted; no other row has.
TEST(HistoryPicture, MarkedRowIsMarked) {
  const auto tank = DriftingTank(24);
  const auto scan = Scan(*tank);
  const HistorySizes sizes{8, 1, 160};
  const TBitmap plain = THistoryPicture(scan, sizes).Columns(0, 10000);
  const TColor black = platform::graphics::clWindowText;
  const TColor tint = RGBColor(255, 236, 170);
  for (std::size_t marked : {0u, 3u, 5u}) {
    const THistoryPicture picture(scan, sizes, marked);
    const HistoryLayout& layout = picture.Layout();
    const TBitmap bitmap = picture.Columns(0, picture.Width());
    for (std::size_t row = 0; row < 6; ++row) {
      const int middle = RowSpanOf(layout, row).Top + 3;
      const bool isMarked = row == marked;
      // The tips next to the heat-map and the panel, and the bases three pixels off the middle.
      for (auto [x, y] : {std::pair{layout.HeatMapLeft - 2, middle}, {layout.HeatMapLeft - 5, middle - 3},
                          {layout.HeatMapLeft - 5, middle + 3}, {layout.PanelRight + 1, middle}, {layout.PanelRight + 4, middle + 3}}) {
        EXPECT_EQ(bitmap.Pixel(x, y) == black, isMarked) << "row " << row << " marked " << marked << " at " << x;
        EXPECT_NE(plain.Pixel(x, y), black);
      }
      // Across the panel, all but the two traces' columns are tinted.
      int tinted = 0;
      for (int x = layout.PanelLeft; x < layout.PanelRight; ++x) {
        tinted += bitmap.Pixel(x, middle) == tint;
        EXPECT_NE(plain.Pixel(x, middle), tint);
      }
      if (isMarked) EXPECT_GE(tinted, layout.PanelRight - layout.PanelLeft - 2) << "row " << row;
      else EXPECT_EQ(tinted, 0) << "row " << row;
    }
  }
  EXPECT_THROW(THistoryPicture(scan, sizes, 6), std::out_of_range);
}

// The level panel's scale runs from 0 to the highest level rounded up to its leading digit; each
// row shows the water level in blue and the fuel level in green, as a step down the row.
TEST(HistoryPicture, LevelTracesStandAtTheLevels) {
  ScratchFolder folder;
  struct Levels {
    std::uint16_t fuel;
    std::uint8_t fuelTenths;
    std::uint16_t water;
  };
  const std::vector<Levels> levels = {{1200, 0, 100}, {2650, 5, 150}, {800, 12, 0}, {2999, 9, 300}};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    DiagramFile file = Dump(1, May1st + double(i), 16, i + 1);
    file.FuelLevelWhole = levels[i].fuel;
    file.FuelLevelTenths = levels[i].fuelTenths;
    file.WaterLevelWhole = levels[i].water;
    file.WaterLevelTenths = 0;
    WriteDump(folder, "l" + std::to_string(i) + ".dgr", file);
  }
  const auto scan = std::make_shared<const HistoryScan>(dgr::ScanHistory({folder.Path("")}, {}));
  const THistoryPicture picture(scan, HistorySizes{6, 1, 301});
  const HistoryLayout& layout = picture.Layout();
  const TBitmap bitmap = picture.Columns(0, picture.Width());
  // 2999.9 rounds up to 3000; 300 columns from 0 to 3000, 10 a column.
  const auto column = [&](double level) { return layout.PanelLeft + int(std::lround(level / 10)); };
  const std::vector<double> fuel = {1200, 2650.5, 800.12, 2999.9};
  for (std::size_t row = 0; row < levels.size(); ++row) {
    const int bottom = RowSpanOf(layout, row).Bottom - 1;
    EXPECT_EQ(bitmap.Pixel(column(fuel[row]), bottom), platform::graphics::clGreen) << row;
    EXPECT_EQ(bitmap.Pixel(column(levels[row].water), bottom), platform::graphics::clBlue) << row;
    EXPECT_EQ(bitmap.Pixel(column(fuel[row]) - 1, bottom), platform::graphics::clWhite) << row;
  }
  // The step from one row's level to the next runs along the next row's top.
  const int top = RowSpanOf(layout, 1).Top;
  for (int x = column(1200); x <= column(2650.5); ++x) EXPECT_EQ(bitmap.Pixel(x, top), platform::graphics::clGreen) << x;
}

// Hit-testing follows the layout: each row's pixel rows give the row, each heat-map column its
// first segment; the bands, the axis and the panel give nothing.
TEST(HistoryLayout, HitTesting) {
  dgr::CodeHeatMap codes(10, 4);  // 4 columns of 3 segments, the last of 1
  const HistoryLayout layout = dgr::LayOutHistory(5, codes, HistorySizes{3, 4, 50});
  EXPECT_EQ(layout.HeatMapRight - layout.HeatMapLeft, 16);
  EXPECT_EQ(layout.RowsBottom - layout.RowsTop, 15);
  struct RowCase {
    int y;
    std::optional<std::size_t> row;
  };
  for (const RowCase& c : std::vector<RowCase>{{layout.RowsTop - 1, std::nullopt},
                                                {layout.RowsTop, 0},
                                                {layout.RowsTop + 2, 0},
                                                {layout.RowsTop + 3, 1},
                                                {layout.RowsTop + 14, 4},
                                                {layout.RowsTop + 15, std::nullopt},
                                                {-1, std::nullopt},
                                                {layout.Height, std::nullopt}})
    EXPECT_EQ(dgr::RowAt(layout, c.y), c.row) << c.y;
  for (std::size_t row = 0; row < 5; ++row) {
    const dgr::RowSpan span = RowSpanOf(layout, row);
    EXPECT_EQ(span.Bottom - span.Top, 3);
    EXPECT_EQ(dgr::RowAt(layout, span.Top), row);
    EXPECT_EQ(dgr::RowAt(layout, span.Bottom - 1), row);
  }
  struct SegmentCase {
    int x;
    std::optional<std::int32_t> segment;
  };
  for (const SegmentCase& c : std::vector<SegmentCase>{{layout.HeatMapLeft - 1, std::nullopt},
                                                        {layout.HeatMapLeft, 0},
                                                        {layout.HeatMapLeft + 3, 0},
                                                        {layout.HeatMapLeft + 4, 3},
                                                        {layout.HeatMapLeft + 11, 6},
                                                        {layout.HeatMapLeft + 12, 9},
                                                        {layout.HeatMapLeft + 15, 9},
                                                        {layout.HeatMapRight, std::nullopt},
                                                        {layout.PanelLeft + 5, std::nullopt}})
    EXPECT_EQ(dgr::SegmentAt(layout, c.x), c.segment) << c.x - layout.HeatMapLeft;
  EXPECT_GT(layout.PanelLeft, layout.HeatMapRight);
  EXPECT_EQ(layout.PanelRight - layout.PanelLeft, 50);
  EXPECT_GE(layout.Width, layout.PanelRight + dgr::HistoryMarkWidth);
  EXPECT_GT(layout.Height, layout.RowsBottom);
}

// A history without dumps, or of dumps without segments, is still a picture: axes and key.
TEST(HistoryPicture, EmptyHistoriesArePictures) {
  ScratchFolder folder;
  WriteDump(folder, "a.dgr", Dump(1, May1st, 0, 1));
  for (const std::string& path : {folder.Path("a.dgr"), folder.Path("none")}) {
    const auto scan = std::make_shared<const HistoryScan>(dgr::ScanHistory({path}, {}));
    const THistoryPicture picture(scan);
    EXPECT_GT(picture.Width(), 0);
    EXPECT_GT(picture.Height(), 0);
    EXPECT_EQ(picture.Columns(0, picture.Width()).Width(), picture.Width());
    EXPECT_EQ(picture.Layout().HeatMapRight, picture.Layout().HeatMapLeft);
  }
}

}  // namespace
