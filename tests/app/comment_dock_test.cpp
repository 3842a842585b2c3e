// The comment window beside the diagram window: right edge, else left edge, else on the screen
// over the diagram window; both windows whole on the screen.

#include "AppFixture.h"
#include "app/CommentDock.h"

using dgr::CommentWindowLeft;

namespace {

struct DockCase {
  int diagramLeft;
  int diagramWidth;
  int commentWidth;
  int screenWidth;
  int expected;
};

TEST(CommentWindowLeft, RightEdgeElseLeftEdgeElseWhollyOnTheScreen) {
  for (const DockCase& c : std::vector<DockCase>{
           {100, 717, 367, 1280, 817},    // right edge, room to spare
           {196, 717, 367, 1280, 913},    // right edge, ending exactly at the screen's edge
           {197, 717, 367, 1280, 913},    // one pixel short on the right; 197 < 367 on the left
           {500, 717, 367, 1280, 133},    // left edge
           {367, 717, 367, 1280, 0},      // left edge, starting exactly at the screen's edge
           {281, 717, 367, 1280, 913},    // fits on neither side: over the diagram window
           {0, 1280, 367, 1280, 913},     // the diagram window fills the screen
           {0, 1280, 1500, 1280, 0},      // wider than the screen: its left part stays visible
           {601, 717, 367, 1920, 1318}}) {
    EXPECT_EQ(CommentWindowLeft(c.diagramLeft, c.diagramWidth, c.commentWidth, c.screenWidth), c.expected)
        << c.diagramLeft << " " << c.diagramWidth << " " << c.screenWidth;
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
  // Right of the diagram window when there is room, else left of it when there is room there,
  // else overlapping it.
  static void ExpectDocked(int screenWidth) {
    const int right = MForm->Left() + MForm->Width();
    if (right + CForm->Width() <= screenWidth)
      EXPECT_EQ(CForm->Left(), right);
    else if (MForm->Left() >= CForm->Width())
      EXPECT_EQ(CForm->Left(), MForm->Left() - CForm->Width());
    else
      EXPECT_EQ(CForm->Left(), screenWidth - CForm->Width());
  }
};

TEST_P(CommentDockTest, BothWindowsStayWhollyOnTheScreen) {
  const ScreenCase& c = GetParam();
  Headless().SetScreenSize(c.screenWidth, c.screenHeight);
  const std::string path = Write("a.dgr", Diagram(c.segments, 0, "comment"));
  Start();
  ExpectOnScreen(*MForm, c.screenWidth, c.screenHeight);
  ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
  ExpectDocked(c.screenWidth);
  if (c.segments == 0) return;

  Open(path);
  ASSERT_EQ(MForm->SegmentCount(), c.segments);
  ASSERT_TRUE(CForm->Visible());
  ExpectOnScreen(*MForm, c.screenWidth, c.screenHeight);
  ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
  ExpectDocked(c.screenWidth);

  // Every width adaptation docks again, wherever the diagram window stands.
  const std::string other = Write("b.dgr", Diagram(c.segments == 256 ? 100 : 256, 0, "other"));
  for (int left : {0, 200, c.screenWidth - MForm->Width()}) {
    MForm->SetLeft(left);
    const int width = MForm->Width();
    Open(MForm->CurrentFile() == path ? other : path);
    ASSERT_NE(MForm->Width(), width);
    ExpectOnScreen(*MForm, c.screenWidth, c.screenHeight);
    ExpectOnScreen(*CForm, c.screenWidth, c.screenHeight);
    ExpectDocked(c.screenWidth);
  }
}

std::vector<ScreenCase> ScreenCases() {
  std::vector<ScreenCase> cases;
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 1024}, {1920, 1080}})
    for (int segments : {0, 100, 256, 512, 700, 1228, 16384}) cases.push_back({width, height, segments});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, CommentDockTest, ::testing::ValuesIn(ScreenCases()), [](const auto& info) {
  return std::to_string(info.param.screenWidth) + "Wide" + std::to_string(info.param.segments) + "Segments";
});

// The figures of the two screens the windows are tried on.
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
                         ::testing::Values(PlaceCase{1280, 256, 281, 820, 913},    // overlapping at the right
                                           PlaceCase{1280, 700, 281, 752, 913},
                                           PlaceCase{1280, 1228, 0, 1280, 913},
                                           PlaceCase{1280, 16384, 281, 717, 913},
                                           PlaceCase{1920, 256, 601, 820, 1421},   // right edge
                                           PlaceCase{1920, 1228, 601, 1280, 234},  // left edge
                                           PlaceCase{1920, 16384, 601, 717, 1318}),
                         [](const auto& info) {
                           return std::to_string(info.param.screenWidth) + "Wide" +
                                  std::to_string(info.param.segments) + "Segments";
                         });

}  // namespace
