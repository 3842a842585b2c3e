// The two windows whole and side by side whenever the screen's work area holds them; the comment
// window at the diagram window's right edge, else its left edge, else over it.

#include "AppFixture.h"
#include "app/CommentDock.h"

using dgr::CommentWindowLeft;

namespace {

using dgr::PlaceWindowPair;
using dgr::WindowPair;
using dgr::WorkSpan;

struct DockCase {
  int diagramLeft;
  int diagramWidth;
  int commentWidth;
  WorkSpan area;
  int expected;
};

TEST(CommentWindowLeft, RightEdgeElseLeftEdgeElseWhollyInTheWorkArea) {
  for (const DockCase& c : std::vector<DockCase>{
           {100, 717, 367, {0, 1280}, 817},    // right edge, room to spare
           {196, 717, 367, {0, 1280}, 913},    // right edge, ending exactly at the screen's edge
           {197, 717, 367, {0, 1280}, 913},    // one pixel short on the right; 197 < 367 on the left
           {500, 717, 367, {0, 1280}, 133},    // left edge
           {367, 717, 367, {0, 1280}, 0},      // left edge, starting exactly at the screen's edge
           {281, 717, 367, {0, 1280}, 913},    // fits on neither side: over the diagram window
           {0, 1280, 367, {0, 1280}, 913},     // the diagram window fills the screen
           {0, 1280, 1500, {0, 1280}, 0},      // wider than the screen: its left part stays visible
           {601, 717, 367, {0, 1920}, 1318},
           {417, 717, 367, {50, 1230}, 50},    // a panel on the left: the work area starts at 50
           {197, 717, 367, {0, 1200}, 833}}) { // a panel on the right
    EXPECT_EQ(CommentWindowLeft(c.diagramLeft, c.diagramWidth, c.commentWidth, c.area), c.expected)
        << c.diagramLeft << " " << c.diagramWidth << " " << c.area.Width;
  }
}

struct PairCase {
  int diagramLeft;
  int diagramWidth;
  int commentWidth;
  WorkSpan area;
  WindowPair expected;
};

TEST(PlaceWindowPair, SideBySideWheneverTheAreaHoldsBoth) {
  for (const PairCase& c : std::vector<PairCase>{
           {100, 717, 367, {0, 1280}, {100, 817}},    // fits at the right: stays
           {500, 717, 367, {0, 1280}, {500, 133}},    // fits at the left: stays
           {281, 717, 367, {0, 1280}, {196, 913}},    // neither: moves left just enough
           {284, 711, 359, {0, 1280}, {210, 921}},
           {281, 820, 367, {0, 1280}, {93, 913}},
           {-40, 820, 367, {0, 1280}, {0, 820}},      // partly off the left edge: moves right
           {0, 913, 367, {0, 1280}, {0, 913}},        // exactly the screen's width together
           {0, 914, 367, {0, 1280}, {0, 913}},        // one pixel too wide: overlap, both whole
           {281, 1280, 367, {0, 1280}, {0, 913}},
           {601, 1280, 367, {0, 1920}, {601, 234}},   // left edge on a wide screen
           {300, 717, 367, {100, 1100}, {116, 833}},  // within a work area from 100 to 1200
           {0, 1500, 367, {0, 1280}, {0, 913}}}) {    // wider than the screen: its left part
    const WindowPair pair = PlaceWindowPair(c.diagramLeft, c.diagramWidth, c.commentWidth, c.area);
    EXPECT_EQ(pair.DiagramLeft, c.expected.DiagramLeft) << c.diagramLeft << " " << c.diagramWidth;
    EXPECT_EQ(pair.CommentLeft, c.expected.CommentLeft) << c.diagramLeft << " " << c.diagramWidth;
  }
}

struct ScreenCase {
  int screenWidth;
  int screenHeight;
  int segments;  // 0: no file loaded
};

class CommentDockTest : public AppTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
  static void ExpectOnScreen(const platform::forms::TForm& form, int width, int height) {
    EXPECT_GE(form.Left(), 0) << form.Name();
    EXPECT_GE(form.Top(), 0) << form.Name();
    EXPECT_LE(form.Left() + form.Width(), width) << form.Name();
    EXPECT_LE(form.Top() + form.Height(), height) << form.Name();
  }
  // Side by side when the screen holds both, else the comment window at the screen's right edge.
  static void ExpectBesideWhenTheyFit(int screenWidth) {
    if (MForm->Width() + CForm->Width() <= screenWidth) {
      const bool right = CForm->Left() == MForm->Left() + MForm->Width();
      const bool left = CForm->Left() + CForm->Width() == MForm->Left();
      EXPECT_TRUE(right || left) << MForm->Left() << " " << MForm->Width() << " " << CForm->Left();
    } else {
      EXPECT_EQ(CForm->Left(), screenWidth - CForm->Width());
    }
  }
};

TEST_P(CommentDockTest, BothWindowsStayWhollyOnTheScreenAndBesideEachOther) {
  const ScreenCase& c = GetParam();
  Headless().SetScreenSize(c.screenWidth, c.screenHeight);
  const std::string path = Write("a.dgr", Diagram(c.segments, 0, "comment"));
  Start();
  ExpectOnScreen(*MForm, c.screenWidth, c.screenHeight);
  ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
  ExpectBesideWhenTheyFit(c.screenWidth);
  if (c.segments == 0) return;

  Open(path);
  ASSERT_EQ(MForm->SegmentCount(), c.segments);
  ASSERT_TRUE(CForm->Visible());
  ExpectOnScreen(*MForm, c.screenWidth, c.screenHeight);
  ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
  ExpectBesideWhenTheyFit(c.screenWidth);

  // Every width adaptation places the pair again, wherever the diagram window stands.
  const std::string other = Write("b.dgr", Diagram(c.segments == 256 ? 100 : 256, 0, "other"));
  for (int left : {0, 200, c.screenWidth - MForm->Width()}) {
    MForm->SetLeft(left);
    const int width = MForm->Width();
    Open(MForm->CurrentFile() == path ? other : path);
    ASSERT_NE(MForm->Width(), width);
    ExpectOnScreen(*MForm, c.screenWidth, c.screenHeight);
    ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
    ExpectBesideWhenTheyFit(c.screenWidth);
  }

  // A move by the user keeps the diagram window where it was put; the comment window follows.
  MForm->UserMoveResize(0, 10, MForm->Width(), MForm->Height());
  EXPECT_EQ(MForm->Left(), 0);
  EXPECT_EQ(CForm->Top(), 10);
  ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
  ExpectBesideWhenTheyFit(c.screenWidth);
}

std::vector<ScreenCase> ScreenCases() {
  std::vector<ScreenCase> cases;
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 1024}, {1366, 768}, {1920, 1080}})
    for (int segments : {0, 100, 256, 512, 700, 1000, 1228, 16384}) cases.push_back({width, height, segments});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, CommentDockTest, ::testing::ValuesIn(ScreenCases()), [](const auto& info) {
  return std::to_string(info.param.screenWidth) + "Wide" + std::to_string(info.param.segments) + "Segments";
});

// The figures of the screens the windows are tried on.
struct PlaceCase {
  int screenWidth;
  int segments;
  int diagramLeft;
  int diagramWidth;
  int commentLeft;
};

class CommentPlaceTest : public AppTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CommentPlaceTest, StandsWhereTheRuleSays) {
  const PlaceCase& c = GetParam();
  Headless().SetScreenSize(c.screenWidth, 1024);
  const std::string path = Write("a.dgr", Diagram(c.segments, 0, "comment"));
  Start();
  Open(path);
  EXPECT_EQ(MForm->Left(), c.diagramLeft);
  EXPECT_EQ(MForm->Width(), c.diagramWidth);
  EXPECT_EQ(CForm->Left(), c.commentLeft);
}

INSTANTIATE_TEST_SUITE_P(Screens, CommentPlaceTest,
                         ::testing::Values(PlaceCase{1280, 256, 93, 820, 913},     // moved left just enough
                                           PlaceCase{1280, 700, 161, 752, 913},
                                           PlaceCase{1280, 1228, 0, 1280, 913},    // too wide: overlapping
                                           PlaceCase{1280, 16384, 196, 717, 913},
                                           PlaceCase{1366, 256, 179, 820, 999},
                                           PlaceCase{1920, 256, 601, 820, 1421},   // right edge
                                           PlaceCase{1920, 1228, 601, 1280, 234},  // left edge
                                           PlaceCase{1920, 16384, 601, 717, 1318}),
                         [](const auto& info) {
                           return std::to_string(info.param.screenWidth) + "Wide" +
                                  std::to_string(info.param.segments) + "Segments";
                         });

}  // namespace
