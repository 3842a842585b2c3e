#include "view/Cursor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "view/PlotState.h"

using dgr::CursorInput;
using dgr::CursorSegment;
using dgr::PlotGeometry;

namespace {

struct CursorCase {
  const char* name;
  CursorInput input;
  std::optional<int> index;
};

class CursorTest : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorTest, SegmentUnderThePointer) {
  const CursorCase& c = GetParam();
  EXPECT_EQ(CursorSegment(c.input), c.index);
}

// Layers at home: 256 segments, left margin 16, stretch 3, zoom 1; the blank layer at 2.
constexpr PlotGeometry Fitting{20, 3, 1, 16, 784};
CursorInput Fit(int x, int codeLeft = 2) { return {x, 2, codeLeft, Fitting, 1, 256}; }

// Layers wider than the plot: 256 segments at zoom 4, stretch 1, left margin 16.
constexpr PlotGeometry Wide{20, 1, 1, 16, 1040};
CursorInput Panned(int x, int codeLeft) { return {x, 2, codeLeft, Wide, 4, 256}; }

// The largest count at zoom 4 in the 697-pixel plot: layers 4194336 wide, far end at Left
// 2 - (4194336 - 697); the last segment covers plot pixels 4194300 to 4194303.
constexpr int Largest = 1048576;
constexpr PlotGeometry LargestZoom4{20, 1, 1, 16, 16 + 4 * Largest};
CursorInput AtLargest(int x, int codeLeft) { return {x, 2, codeLeft, LargestZoom4, 4, Largest}; }

// The overview of 16384 segments squeezed into the 665 columns of the 697-pixel plot.
constexpr PlotGeometry Overview16384{20, 1, 1, 16, 681, true};

// The overview of 20 segments, which fit the plot at zoom 1: 34 pixels a segment from 8 on.
constexpr PlotGeometry Overview20{20, 34, 1, 8, 688};

INSTANTIATE_TEST_SUITE_P(
    Pointer, CursorTest,
    testing::Values(
        CursorCase{"leftMargin", Fit(15), std::nullopt},
        CursorCase{"firstColumn", Fit(16), 0},
        CursorCase{"firstSegmentEnd", Fit(18), 0},
        CursorCase{"secondSegment", Fit(19), 1},
        CursorCase{"lastColumn", Fit(783), 255},
        CursorCase{"plotRight", Fit(784), std::nullopt},
        // Layers moved by the scroll bar count with their offset.
        CursorCase{"movedLayers", Fit(19, -266), 90},
        // The blank layer sits at 2 in the panel: its X 14 is the layers' column 0.
        CursorCase{"blankOffsetCounts", {14, 2, 0, Fitting, 1, 256}, 0},
        CursorCase{"countBoundsTheIndex", {700, 2, 2, Fitting, 1, 10}, std::nullopt},
        // Columns left of the first segment floor to -1: nothing, not segment 0.
        CursorCase{"justBeforeTheFirst", Panned(14, 2), std::nullopt},
        CursorCase{"floorsBelowZero", Panned(15, 2), std::nullopt},
        CursorCase{"firstSegmentFirst", Panned(16, 2), 0},
        CursorCase{"firstSegmentLast", Panned(19, 2), 0},
        CursorCase{"pannedSecond", Panned(20, 2), 1},
        CursorCase{"pannedFar", Panned(0, -211), 49},
        CursorCase{"lastSegment", Panned(1039, 2), 255},
        CursorCase{"pastTheLast", Panned(1040, 2), std::nullopt},
        CursorCase{"noSegments", {100, 2, 2, Wide, 4, 0}, std::nullopt},
        // The overview of 16384 segments in 665 columns names the first segment of a column.
        CursorCase{"overviewFirst", {16, 2, 2, Overview16384, dgr::OverviewZoom, 16384}, 0},
        CursorCase{"overviewSecondColumn", {17, 2, 2, Overview16384, dgr::OverviewZoom, 16384}, 24},
        CursorCase{"overviewLast", {680, 2, 2, Overview16384, dgr::OverviewZoom, 16384}, 16359},
        CursorCase{"overviewPast", {681, 2, 2, Overview16384, dgr::OverviewZoom, 16384}, std::nullopt},
        CursorCase{"overviewMargin", {15, 2, 2, Overview16384, dgr::OverviewZoom, 16384}, std::nullopt},
        // The overview of a file that fits reads out as zoom 1 does.
        CursorCase{"fittingOverviewMargin", {7, 2, 2, Overview20, dgr::OverviewZoom, 20}, std::nullopt},
        CursorCase{"fittingOverviewFirst", {8, 2, 2, Overview20, dgr::OverviewZoom, 20}, 0},
        CursorCase{"fittingOverviewFirstEnd", {41, 2, 2, Overview20, dgr::OverviewZoom, 20}, 0},
        CursorCase{"fittingOverviewSecond", {42, 2, 2, Overview20, dgr::OverviewZoom, 20}, 1},
        CursorCase{"fittingOverviewLast", {687, 2, 2, Overview20, dgr::OverviewZoom, 20}, 19},
        CursorCase{"fittingOverviewPast", {688, 2, 2, Overview20, dgr::OverviewZoom, 20}, std::nullopt},
        CursorCase{"largestFirst", AtLargest(16, 2), 0},
        CursorCase{"largestLeftMargin", AtLargest(15, 2), std::nullopt},
        CursorCase{"largestLast", AtLargest(679, -4193637), Largest - 1},
        CursorCase{"largestLastColumn", AtLargest(680, -4193637), Largest - 1},
        CursorCase{"largestPastTheLast", AtLargest(681, -4193637), std::nullopt}),
    [](const testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

TEST(ReferenceReadout, GivesTheReferenceAndTheSignedDifference) {
  struct Case {
    std::uint8_t shown, reference;
    const char* text;
  };
  for (const Case c : std::vector<Case>{{123, 120, "120 (+3)"}, {100, 107, "107 (-7)"}, {5, 5, "5 (0)"}, {255, 0, "0 (+255)"}, {0, 255, "255 (-255)"}})
    EXPECT_EQ(dgr::ReferenceReadout(c.shown, c.reference), c.text);
}

}  // namespace
