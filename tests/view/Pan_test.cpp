#include "view/Pan.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/PlotState.h"

using dgr::DragStep;
using dgr::DragStepResult;
using dgr::PanRange;
using dgr::SegmentScale;
using dgr::ZoomedLeft;
using dgr::ZoomFactor;
using dgr::ZoomItemAfter;

namespace {

TEST(Zoom, ItemsGiveFactorsOneTwoFourAndTheOverview) {
  EXPECT_EQ(ZoomFactor(0), 1);
  EXPECT_EQ(ZoomFactor(1), 2);
  EXPECT_EQ(ZoomFactor(2), 4);
  EXPECT_EQ(ZoomFactor(3), dgr::OverviewZoom);
  EXPECT_EQ(ZoomFactor(-1), 1);
  EXPECT_EQ(ZoomFactor(4), dgr::OverviewZoom);
}

// Keys step through the magnifications: overview (item 3), x1, x2, x4, held at both ends.
TEST(Zoom, KeysStepByMagnification) {
  struct Case {
    int item, step, after;
  };
  for (const Case c : std::vector<Case>{{0, 1, 1}, {1, 1, 2}, {2, 1, 2}, {0, -1, 3}, {3, -1, 3}, {3, 1, 0}, {2, -1, 1}, {-1, 1, 1}}) {
    EXPECT_EQ(ZoomItemAfter(c.item, c.step), c.after) << c.item << " " << c.step;
  }
}

// Layers 1056 wide (512 segments at zoom 2) behind a 697-pixel plot, home at 2: the far end
// puts the layers' last column at the plot's last, Left 2 - 359.
constexpr PanRange Wide{2, 1056, 697};

TEST(PanRange, OffsetsRunFromHomeToTheFarEnd) {
  struct Case {
    int offset;
    int left;
  };
  EXPECT_TRUE(Wide.Pans());
  EXPECT_EQ(Wide.Extent(), 359);
  for (const Case c : std::vector<Case>{{0, 2}, {1, 1}, {359, -357}, {360, -357}, {-5, 2}}) {
    EXPECT_EQ(Wide.LeftAt(c.offset), c.left) << c.offset;
    EXPECT_EQ(Wide.OffsetOf(c.left), std::clamp(c.offset, 0, 359)) << c.offset;
  }
  // Layers as wide as the plot, or narrower before any file, stay home.
  for (const PanRange fits : {PanRange{2, 697, 697}, PanRange{2, 32, 697}}) {
    EXPECT_FALSE(fits.Pans());
    EXPECT_EQ(fits.Extent(), 0);
    EXPECT_EQ(fits.LeftAt(100), 2);
    EXPECT_EQ(fits.Clamp(-50), 2);
  }
}

struct DragCase {
  const char* name;
  int codeLeft, dragX, x;
  int left;
  const char* text;
};

class DragStepTest : public testing::TestWithParam<DragCase> {};

TEST_P(DragStepTest, ClampsAndReports) {
  const DragCase& c = GetParam();
  const std::optional<DragStepResult> step = DragStep({Wide, c.codeLeft, c.dragX, c.x});
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Left, c.left);
  EXPECT_EQ(step->Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DragStepTest,
    testing::Values(DragCase{"pastTheRightEnd", -350, 300, 290, -357, "-350 : -357 : 290"},
                    DragCase{"within", -350, 300, 310, -340, "-350 : -340 : 310"},
                    DragCase{"exactlyAtTheEnd", -350, 300, 293, -357, "-350 : -357 : 293"},
                    DragCase{"pastHome", -5, 100, 120, 2, "-5 : 2 : 120"},
                    DragCase{"exactlyHome", -5, 100, 107, 2, "-5 : 2 : 107"},
                    DragCase{"noMove", -100, 50, 50, -100, "-100 : -100 : 50"}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST(DragStep, LayersThatFitDoNotPan) { EXPECT_FALSE(DragStep({{2, 800, 800}, 2, 100, 50})); }

// 512 segments in a 697-pixel plot: Stretch 1, left margin 92 at zoom 1 and 16 when wider.
struct ZoomCase {
  const char* name;
  SegmentScale before;
  int leftBefore;
  SegmentScale after;
  PanRange range;
  int x;
  int left;
};

class ZoomedLeftTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomedLeftTest, KeepsThePointUnderXWithinTheRange) {
  const ZoomCase& c = GetParam();
  EXPECT_EQ(ZoomedLeft(c.before, c.leftBefore, c.after, c.range, c.x), c.left);
}

constexpr SegmentScale Zoom1{92, 1, 1};
constexpr SegmentScale Zoom2{16, 2, 1};
constexpr SegmentScale Zoom4{16, 4, 1};
// 16384 segments: the overview squeezes them into the 665 columns between the margins.
constexpr SegmentScale Overview{16, 665, 16384};

INSTANTIATE_TEST_SUITE_P(
    Points, ZoomedLeftTest,
    testing::Values(
        // The middle column 348 shows plot pixel 348 + 2 - 2 - 92 = 256 (segment 256) at zoom 1;
        // at zoom 2 that is layer column 16 + 512, shown at 348 when Left is 2 + 348 - 528.
        ZoomCase{"middleOneToTwo", Zoom1, 2, Zoom2, {2, 1056, 697}, 348, -178},
        // Back from zoom 2 to 1: the layers fit and go home.
        ZoomCase{"twoToOneFits", Zoom2, -178, Zoom1, {2, 697, 697}, 348, 2},
        // At zoom 2 panned to the far end, the middle shows column 348 + 2 + 357 = 707, segment
        // 345.5; at zoom 4 that is column 16 + 1382 = 1398, so Left 2 + 348 - 1398.
        ZoomCase{"farEndTwoToFour", Zoom2, -357, Zoom4, {2, 2080, 697}, 348, -1048},
        // A point near the end would pull the layers past their far end: held there.
        ZoomCase{"heldAtTheFarEnd", Zoom2, -357, Zoom4, {2, 2080, 697}, 690, -1381},
        // From the overview, column 348 is 332 columns into the plot: segment 8179 of 16384,
        // which zoom 1 (one pixel a segment, margin 16) shows there at Left 2 + 348 - 8195.
        ZoomCase{"overviewToOne", Overview, 2, SegmentScale{16, 1, 1}, {2, 16416, 697}, 348, -7845},
        // Into the overview: everything fits, the layers go home.
        ZoomCase{"fourToOverview", Zoom4, -1000, Overview, {2, 697, 697}, 348, 2}),
    [](const testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });

}  // namespace
