// The cursor read-out belongs to the file shown: every load, failed load and close clears it or
// computes it again from the new file, also when a window system sends pointer moves in the
// middle of those steps (as X does when a window hides).

#include <functional>

#include "AppFixture.h"

using platform::forms::TObject;

namespace {

class CursorReadoutTest : public AppTest {
protected:
  // The pointer rests over the plot at column x of the visible plot; every hide of the comment
  // window moves it there again, as the window system does.
  void RestPointerAt(int x) {
    pointerX = x;
    MForm->imBlank->MouseMove(x, 100);
    const auto hidden = CForm->OnHide;
    CForm->OnHide = [this, hidden](TObject* sender) {
      MForm->imBlank->MouseMove(pointerX, 100);
      if (hidden) hidden(sender);
      MForm->imBlank->MouseMove(pointerX, 100);
    };
  }
  // The segment (from 1) under column x of the visible plot, from the geometry of the shown file
  // at zoom 1 with the layers at home, or 0 over a margin.
  static int SegmentUnder(int x) {
    const dgr::PlotGeometry& g = MForm->Geometry();
    if (x < g.LeftMargin || x >= g.PlotRight) return 0;
    return (x - g.LeftMargin) / (g.Stretch * MForm->Zoom()) + 1;
  }
  static std::string Readout() {
    return MForm->stSeg->Caption() + "/" + MForm->stSVal->Caption() + "/" + MForm->stFVal->Caption() + "/" +
           MForm->stAVal->Caption();
  }
  // What the read-out shows for segment (from 1) of a synthetic file of the given count.
  static std::string ExpectedReadout(int segments, int segment) {
    if (segment == 0) return "///";
    const DiagramFile file = Diagram(segments);
    const std::size_t i = std::size_t(segment - 1);
    const auto text = [](std::uint8_t value) { return value == 255 ? std::string() : std::to_string(value); };
    return std::to_string(segment) + "/" + std::to_string(file.CodeData[i]) + "/" + text(file.FuelData[i]) + "/" +
           text(file.AirData[i]);
  }

  int pointerX = 0;
};

struct NextFileCase {
  const char* name;
  int segments;
  const char* comment;
};

class CursorNextFileTest : public CursorReadoutTest, public ::testing::WithParamInterface<NextFileCase> {};

// From a commented 700-segment file under a resting pointer to a file of another count, by >>:
// the read-out is that of the new file under the pointer, or empty over its margin.
TEST_P(CursorNextFileTest, ReadoutFollowsTheNewFile) {
  const NextFileCase& c = GetParam();
  Write("a.dgr", Diagram(700, 0, "comment"));
  Write("b.dgr", Diagram(c.segments, 0, c.comment));
  Start();
  Open(folder.Path("a.dgr"));
  RestPointerAt(600);
  ASSERT_EQ(Readout(), ExpectedReadout(700, SegmentUnder(600)));

  MForm->sbNext->UserClick();
  ASSERT_EQ(MForm->SegmentCount(), c.segments);
  EXPECT_EQ(Readout(), ExpectedReadout(c.segments, c.segments == 0 ? 0 : SegmentUnder(600)));
  EXPECT_EQ(MForm->pMark->Visible(), c.segments != 0 && SegmentUnder(600) != 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CursorNextFileTest,
                         ::testing::Values(NextFileCase{"NoSegments", 0, ""}, NextFileCase{"Fewer", 20, ""},
                                           NextFileCase{"FewerWithComment", 20, "c"},
                                           NextFileCase{"FewerNarrow", 3, ""}, NextFileCase{"More", 900, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CursorReadoutTest, CloseWithThePointerOnThePlot) {
  Write("a.dgr", Diagram(256, 0, "comment"));
  Start();
  Open(folder.Path("a.dgr"));
  RestPointerAt(400);
  MForm->UserClose();
  Application->DestroyForms();
  EXPECT_EQ(MForm, nullptr);
}

// The once-a-second look reads a shorter file by itself; the read-out is the new file's.
TEST_F(CursorReadoutTest, WatchReloadsAShorterFile) {
  const std::string path = Write("a.dgr", Diagram(256, 0, "comment"));
  Start();
  Open(path);
  RestPointerAt(700);
  ASSERT_NE(SegmentUnder(700), 0);
  for (int segments : {10, 0, 256}) {
    WriteAllBytes(path, EncodeDiagramFile(Diagram(segments, 0, segments == 10 ? "" : "x")));
    Headless().Advance(1100);
    ASSERT_EQ(MForm->SegmentCount(), segments);
    EXPECT_EQ(Readout(), ExpectedReadout(segments, segments == 0 ? 0 : SegmentUnder(700))) << segments;
  }
}

// A failed load leaves no read-out of the file that was shown.
TEST_F(CursorReadoutTest, FailedLoadClearsTheReadout) {
  Write("a.dgr", Diagram(256, 0, "comment"));
  Start();
  Open(folder.Path("a.dgr"));
  RestPointerAt(400);
  Open(folder.Path("gone.dgr"));
  EXPECT_EQ(Readout(), "///");
  EXPECT_FALSE(MForm->pMark->Visible());
}

// During a drag the mark and the read-out follow the pointer.
TEST_F(CursorReadoutTest, DragMovesTheMarkWithThePointer) {
  Write("a.dgr", Diagram(256));
  Start();
  Open(folder.Path("a.dgr"));
  MForm->cbZoom->UserSelect(2);
  MForm->imBlank->MouseMove(400, 100);
  const std::string before = Readout();
  MForm->imBlank->MouseDown(400, 100);
  MForm->imBlank->MouseMove(300, 100);
  EXPECT_EQ(MForm->pMark->Left(), MForm->imBlank->Left() + 300);
  // The plot moved with the pointer: the same segment is under it.
  EXPECT_EQ(Readout(), before);
  MForm->imBlank->MouseUp(300, 100);
}

}  // namespace
