#include "AppFixture.h"
#include "view/PlotState.h"

using platform::forms::TImage;
using platform::forms::VK_ADD;
using platform::forms::VK_END;
using platform::forms::VK_HOME;
using platform::forms::VK_OEM_PLUS;
using platform::forms::VK_SUBTRACT;
using platform::forms::ssCtrl;
using enum platform::forms::TCursor;
using platform::graphics::TBitmap;
using platform::graphics::clAqua;

namespace {

class PlotTest : public AppTest {
protected:
  // Loads a file of the given segment count, after widening the plot with a first file when
  // plotWidth asks for 800 (256 segments).
  void Load(int segments, bool widePlot = false) {
    Start();
    if (widePlot) Open(Write("wide.dgr", Diagram(256)));
    Open(Write("f.dgr", Diagram(segments)));
  }
  static void ChooseZoom(int item) { MForm->cbZoom->UserSelect(item); }
  static int Left() { return MForm->imCode->Left(); }
  static void ExpectLayersAt(int left) {
    for (TImage* layer : {MForm->imGrid, MForm->imCode, MForm->imAir, MForm->imFuel})
      EXPECT_EQ(layer->Left(), left) << layer->Name();
    EXPECT_EQ(MForm->imBlank->Left(), 2);
  }
};

struct ScrollCase {
  const char* name;
  int segments;
  bool widePlot;
  int zoomItem;
  int layerWidth;
  std::vector<std::pair<int, int>> positionLefts;
};

class ScrollTest : public PlotTest, public ::testing::WithParamInterface<ScrollCase> {};

// The scroll bar shows exactly when the layers are wider than the visible plot, at any zoom. Its
// positions are the layers' offset from home, up to the far end where their last column shows
// at the plot's last; its thumb is the visible plot.
TEST_P(ScrollTest, PositionsAreOffsetsFromHome) {
  const ScrollCase& c = GetParam();
  Load(c.segments, c.widePlot);
  ChooseZoom(c.zoomItem);
  const int visible = MForm->imBlank->Width();
  EXPECT_EQ(MForm->imGrid->Width(), c.layerWidth);
  EXPECT_EQ(MForm->pShift->Visible(), c.layerWidth > visible);
  if (c.layerWidth <= visible) {
    ExpectLayersAt(2);
    return;
  }
  EXPECT_EQ(MForm->sbShift->Min(), 0);
  EXPECT_EQ(MForm->sbShift->Max(), c.layerWidth - visible);
  EXPECT_EQ(MForm->sbShift->PageSize(), visible);
  EXPECT_EQ(MForm->sbShift->Position(), 2 - Left());
  for (const auto& [position, left] : c.positionLefts) {
    MForm->sbShift->UserSetPosition(position);
    SCOPED_TRACE(position);
    ExpectLayersAt(left);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ScrollTest,
    ::testing::Values(ScrollCase{"Narrow512Zoom2", 512, false, 1, 1056, {{0, 2}, {100, -98}, {359, -357}, {400, -357}}},
                      ScrollCase{"Narrow512Zoom4", 512, false, 2, 2080, {{1383, -1381}, {0, 2}}},
                      ScrollCase{"Wide256Zoom1Fits", 256, true, 0, 800, {}},
                      ScrollCase{"Wide256Zoom2", 256, true, 1, 1568, {{768, -766}, {1, 1}}},
                      ScrollCase{"Wide256Zoom4", 256, true, 2, 3104, {{2304, -2302}}},
                      ScrollCase{"Many1000Zoom1", 1000, false, 0, 1032, {{335, -333}, {0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// 512 segments in the 697-pixel plot: the middle column 348 shows segment 256 at zoom 1, and
// each zoom change keeps the plot point under it.
TEST_F(PlotTest, ZoomKeepsThePlotMiddleInPlace) {
  Load(512);
  ChooseZoom(1);
  ExpectLayersAt(-178);
  EXPECT_EQ(MForm->sbShift->Position(), 180);
  ChooseZoom(2);
  ExpectLayersAt(-690);
  EXPECT_EQ(MForm->sbShift->Position(), 692);
  ChooseZoom(0);
  ExpectLayersAt(2);
  EXPECT_FALSE(MForm->pShift->Visible());
  EXPECT_EQ(MForm->imGrid->Width(), 697);
}

TEST_F(PlotTest, ChoosingTheZoomInForceRedrawsNothing) {
  Load(512);
  ChooseZoom(1);
  TBitmap marker(5, 5);
  MForm->imCode->SetPicture(marker);
  ChooseZoom(1);
  EXPECT_EQ(MForm->imCode->Picture().Width(), 5);
}

TEST_F(PlotTest, DraggedOffsetMovesTheScrollBarAndLeadsTheNextZoom) {
  Load(512);
  ChooseZoom(1);
  MForm->imBlank->MouseDown(400, 100);
  MForm->imBlank->MouseMove(300, 100);
  MForm->imBlank->MouseUp(300, 100);
  ExpectLayersAt(-278);
  EXPECT_EQ(MForm->sbShift->Position(), 280);
  // Column 348 shows plot pixel 612 at zoom 2, 1224 at zoom 4.
  ChooseZoom(2);
  ExpectLayersAt(-890);
  EXPECT_EQ(MForm->imGrid->Width(), 2080);
}

TEST_F(PlotTest, DragClampsBothEndsAndReportsEachStep) {
  Load(512);
  ChooseZoom(1);
  MForm->sbShift->UserSetPosition(350);
  ASSERT_EQ(Left(), -348);
  MForm->imBlank->MouseDown(302, 50);
  EXPECT_EQ(MForm->imBlank->Cursor(), crSizeWE);
  MForm->imBlank->MouseMove(300, 50);  // to -350
  MForm->imBlank->MouseMove(290, 50);  // -360 is held at -357
  ExpectLayersAt(-357);
  EXPECT_EQ(MForm->stLX->Caption(), "-350 : -357 : 290");
  EXPECT_EQ(MForm->sbShift->Position(), 359);
  MForm->imBlank->MouseMove(700, 50);  // far right: held at home
  ExpectLayersAt(2);
  EXPECT_EQ(MForm->sbShift->Position(), 0);
  MForm->imBlank->MouseUp(700, 50);
  EXPECT_EQ(MForm->imBlank->Cursor(), crCross);
  EXPECT_FALSE(MForm->Dragging());
}

TEST_F(PlotTest, PressWhileTheLayersFitStartsNoDrag) {
  Load(512);
  MForm->imBlank->MouseDown(300, 50);
  EXPECT_FALSE(MForm->Dragging());
  EXPECT_EQ(MForm->imBlank->Cursor(), crCross);
  MForm->imBlank->MouseMove(100, 50);
  ExpectLayersAt(2);
  EXPECT_EQ(MForm->stLX->Caption(), "");
}

TEST_F(PlotTest, VisibilityButtonsHideAndShowTheirLayerThroughLoadsAndZooms) {
  Load(100);
  MForm->SpeedButton2->UserClick();
  EXPECT_FALSE(MForm->imCode->Visible());
  EXPECT_TRUE(MForm->imAir->Visible());
  EXPECT_TRUE(MForm->imFuel->Visible());
  MForm->SpeedButton4->UserClick();
  EXPECT_FALSE(MForm->imFuel->Visible());
  ChooseZoom(2);
  Open(Write("g.dgr", Diagram(120)));
  EXPECT_FALSE(MForm->imCode->Visible());
  EXPECT_FALSE(MForm->imFuel->Visible());
  MForm->SpeedButton2->UserClick();
  EXPECT_TRUE(MForm->imCode->Visible());
  EXPECT_TRUE(MForm->imGrid->Visible());
}

TEST_F(PlotTest, ZoomBeforeAnyFileDrawsEmptyLayers) {
  Start();
  ChooseZoom(1);
  EXPECT_EQ(MForm->Zoom(), 2);
  EXPECT_FALSE(MForm->pShift->Visible());
  EXPECT_EQ(MForm->imGrid->Width(), 32);
  EXPECT_EQ(MForm->imCode->Picture().Pixel(0, 0), clAqua);
}

struct CursorCase {
  int x;
  int segment;  // shown segment number; 0 when the read-out stays as it was
};

class CursorTest : public PlotTest {
protected:
  // 256 segments with known codes: code = index, fuel 255 on segment 2, air 255 on segment 3,
  // fuel 0 on segment 4.
  void LoadKnown(bool zoom4) {
    DiagramFile diagram = Diagram(256);
    for (int i = 0; i < 256; ++i) {
      diagram.CodeData[std::size_t(i)] = std::uint8_t(i);
      diagram.FuelData[std::size_t(i)] = std::uint8_t(i % 100 + 1);
      diagram.AirData[std::size_t(i)] = std::uint8_t(i % 50 + 1);
    }
    diagram.FuelData[1] = 255;
    diagram.AirData[1] = 40;
    diagram.FuelData[2] = 12;
    diagram.AirData[2] = 255;
    diagram.FuelData[3] = 0;
    Start();
    Open(Write("w.dgr", diagram));
    if (zoom4) ChooseZoom(2);
  }
  static void Move(int x) { MForm->imBlank->MouseMove(x, 100); }
  static void Check(const std::vector<CursorCase>& cases) {
    for (const CursorCase& c : cases) {
      MForm->stSeg->SetCaption("-");
      Move(c.x);
      EXPECT_EQ(MForm->stSeg->Caption(), c.segment ? std::to_string(c.segment) : "-") << "x " << c.x;
    }
  }
};

TEST_F(CursorTest, LayersAsWideAsThePlotUseTheGeometryOnly) {
  LoadKnown(false);
  ASSERT_EQ(MForm->Geometry().LeftMargin, 16);
  Check({{15, 0}, {16, 1}, {17, 1}, {18, 1}, {19, 2}, {783, 256}, {784, 0}});
}

// At zoom 4 a segment is 12 pixels wide (Stretch 3).
TEST_F(CursorTest, WiderLayersCountTheirOffsetAndTheBlankLayersPlace) {
  LoadKnown(true);
  MForm->sbShift->UserSetPosition(0);
  ASSERT_EQ(Left(), 2);
  Check({{14, 0}, {15, 0}, {16, 1}, {27, 1}, {28, 2}});
  MForm->sbShift->UserSetPosition(600);
  ASSERT_EQ(Left(), -598);
  Check({{0, 49}, {3, 49}, {4, 50}});
  MForm->sbShift->UserSetPosition(2304);
  Check({{783, 256}, {784, 0}});
}

// A pan under a resting pointer reads out the segment now under it; a pointer that has left the
// plot reads out nothing.
TEST_F(CursorTest, PanningUnderARestingPointerReadsTheNewSegment) {
  LoadKnown(true);
  MForm->sbShift->UserSetPosition(0);
  Move(100);  // column 84: segment 8
  ASSERT_EQ(MForm->stSeg->Caption(), "8");
  MForm->UserMouseWheel(-1, 100, 100);  // 100 pixels on: column 184
  EXPECT_EQ(MForm->stSeg->Caption(), "16");
  EXPECT_EQ(MForm->stSVal->Caption(), "15");
  EXPECT_EQ(MForm->pMark->Left(), MForm->HomeLeft() + 100);
  ChooseZoom(1);  // zoom 2: six pixels a segment under the same pointer
  EXPECT_EQ(MForm->stSeg->Caption(), std::to_string((100 + 2 - Left() - 16) / 6 + 1));
  MForm->UserMouseLeave();
  MForm->stSeg->SetCaption("-");
  MForm->sbShift->UserSetPosition(0);
  EXPECT_EQ(MForm->stSeg->Caption(), "-");
}

TEST_F(CursorTest, MarkFollowsThePointerOverSegmentsOnlyAndRedrawsNoLayer) {
  LoadKnown(false);
  std::vector<const platform::graphics::TColor*> pictures;
  for (TImage* layer : {MForm->imGrid, MForm->imCode, MForm->imAir, MForm->imFuel})
    pictures.push_back(layer->Picture().Row(0));
  EXPECT_FALSE(MForm->pMark->Visible());
  struct MarkCase {
    int x;
    bool shown;
  };
  for (const MarkCase& c : std::vector<MarkCase>{{16, true}, {100, true}, {15, false}, {783, true}, {784, false}}) {
    Move(c.x);
    EXPECT_EQ(MForm->pMark->Visible(), c.shown) << "x " << c.x;
    if (c.shown) {
      EXPECT_EQ(MForm->pMark->Left(), MForm->HomeLeft() + c.x) << "x " << c.x;
    }
  }
  Move(100);
  EXPECT_EQ(MForm->pMark->Width(), 1);
  EXPECT_EQ(MForm->pMark->Height(), MForm->imCode->Height());
  // Above the curves, below the layer that takes the mouse.
  const auto at = [](const platform::forms::TControl* c) {
    for (int i = 0; i < MForm->pGraf->ControlCount(); ++i)
      if (MForm->pGraf->Controls(i) == c) return i;
    return -1;
  };
  EXPECT_GT(at(MForm->pMark), at(MForm->imFuel));
  EXPECT_LT(at(MForm->pMark), at(MForm->imBlank));
  // Leaving the plot for another control hides it.
  MForm->pDat->MouseMove(5, 5);
  EXPECT_FALSE(MForm->pMark->Visible());
  Move(100);
  MForm->UserMouseLeave();
  EXPECT_FALSE(MForm->pMark->Visible());
  std::size_t i = 0;
  for (TImage* layer : {MForm->imGrid, MForm->imCode, MForm->imAir, MForm->imFuel})
    EXPECT_EQ(layer->Picture().Row(0), pictures[i++]) << layer->Name();
}

TEST_F(CursorTest, FuelAndAirBlankOnlyAt255AndTextsStayWhenLeaving) {
  LoadKnown(false);
  Move(19);  // segment 2: fuel 255, air 40
  EXPECT_EQ(MForm->stSVal->Caption(), "1");
  EXPECT_EQ(MForm->stFVal->Caption(), "");
  EXPECT_EQ(MForm->stAVal->Caption(), "40");
  Move(22);  // segment 3: fuel 12, air 255
  EXPECT_EQ(MForm->stFVal->Caption(), "12");
  EXPECT_EQ(MForm->stAVal->Caption(), "");
  Move(25);  // segment 4: fuel 0 is shown
  EXPECT_EQ(MForm->stFVal->Caption(), "0");
  Move(19);
  Move(5);  // the margin changes nothing
  EXPECT_EQ(MForm->stSeg->Caption(), "2");
  EXPECT_EQ(MForm->stFVal->Caption(), "");
  // Hidden layers still read out; a new file takes the read-out of the old one away, and the
  // pointer resting on the margin reads nothing of the new one.
  MForm->SpeedButton4->UserClick();
  Move(19);
  EXPECT_EQ(MForm->stFVal->Caption(), "");
  EXPECT_EQ(MForm->stAVal->Caption(), "40");
  Move(5);
  Open(Write("other.dgr", Diagram(256)));
  EXPECT_EQ(MForm->stSeg->Caption(), "");
  EXPECT_EQ(MForm->stSVal->Caption(), "");
}

TEST_F(CursorTest, MovesBeforeAnyFileAndOverAnEmptyFileChangeNothing) {
  Start();
  Move(100);
  EXPECT_EQ(MForm->stSeg->Caption(), "");
  Open(Write("a.dgr", Diagram(256)));
  Open(Write("empty.dgr", Diagram(0)));
  Move(100);
  EXPECT_EQ(MForm->stSeg->Caption(), "");
}

// "всё" squeezes 16384 segments into the 697-pixel plot: no scroll bar, and the read-out names
// the first segment of the column under the pointer. The keys reach it below "х1".
TEST_F(PlotTest, TheOverviewShowsTheWholeFile) {
  Load(16384);
  EXPECT_EQ(MForm->cbZoom->Items().back(), "всё");
  EXPECT_TRUE(MForm->pShift->Visible());
  MForm->UserKeyDown(VK_SUBTRACT);
  EXPECT_EQ(MForm->cbZoom->ItemIndex(), 3);
  EXPECT_EQ(MForm->Zoom(), dgr::OverviewZoom);
  EXPECT_EQ(MForm->imGrid->Width(), 697);
  EXPECT_FALSE(MForm->pShift->Visible());
  ExpectLayersAt(2);
  MForm->imBlank->MouseMove(17, 100);  // column 17: 665 columns for 16384 segments
  EXPECT_EQ(MForm->stSeg->Caption(), "25");
  MForm->imBlank->MouseMove(680, 100);
  EXPECT_EQ(MForm->stSeg->Caption(), "16360");
  // Back to "х1" at the same place: the middle of the plot stays.
  MForm->UserKeyDown(VK_ADD);
  EXPECT_EQ(MForm->Zoom(), 1);
  EXPECT_EQ(MForm->imGrid->Width(), 16416);
  EXPECT_EQ(Left(), -7845);
}

// The largest count a file may hold: the far end of the scroll bar at zoom 4 shows the last
// segment, and the read-out names it.
TEST_F(PlotTest, TheLargestCountPansToItsLastSegment) {
  Load(dgr::MaxSegments);
  ChooseZoom(2);
  EXPECT_EQ(MForm->imGrid->Width(), 4 * dgr::MaxSegments + 32);
  EXPECT_TRUE(MForm->pShift->Visible());
  MForm->sbShift->UserSetPosition(MForm->sbShift->Max());
  EXPECT_EQ(Left(), 2 - (4 * dgr::MaxSegments + 32 - 697));
  MForm->imBlank->MouseMove(679, 100);
  EXPECT_EQ(MForm->stSeg->Caption(), std::to_string(dgr::MaxSegments));
  EXPECT_EQ(MForm->stSVal->Caption(), std::to_string(MForm->Arrays().CodeData.back()));
  MForm->imBlank->MouseMove(681, 100);
  EXPECT_FALSE(MForm->pMark->Visible());
}

// Ctrl with the wheel zooms at the pointer: the plot point under it stays; Home and End pan to
// the ends.
TEST_F(PlotTest, CtrlWheelZoomsAtThePointerAndHomeEndPanToTheEnds) {
  Load(512);
  // Form x 506 is column 500 of the plot: plot pixel 408 at zoom 1, 816 at zoom 2.
  MForm->UserMouseWheel(1, 506, 100, ssCtrl);
  EXPECT_EQ(MForm->Zoom(), 2);
  ExpectLayersAt(2 + 500 - (16 + 816));
  int key = VK_END;
  MForm->UserKeyDown(key);
  ExpectLayersAt(-357);
  key = VK_HOME;
  MForm->UserKeyDown(key);
  ExpectLayersAt(2);
  MForm->UserMouseWheel(-1, 506, 100, ssCtrl);
  EXPECT_EQ(MForm->Zoom(), 1);
  MForm->UserMouseWheel(-1, 506, 100, ssCtrl);
  EXPECT_EQ(MForm->Zoom(), dgr::OverviewZoom);
  MForm->UserMouseWheel(-1, 506, 100, ssCtrl);
  EXPECT_EQ(MForm->cbZoom->ItemIndex(), 3);
  // Outside the plot the wheel does nothing, with Ctrl or without.
  MForm->UserMouseWheel(1, 506, 450, ssCtrl);
  EXPECT_EQ(MForm->cbZoom->ItemIndex(), 3);
}

TEST_F(PlotTest, KeysAndWheelActThroughTheControls) {
  Load(512);
  int key = VK_ADD;
  EXPECT_TRUE(MForm->UserKeyDown(key));
  EXPECT_EQ(MForm->Zoom(), 2);
  MForm->UserKeyDown(VK_OEM_PLUS);
  MForm->UserKeyDown(VK_OEM_PLUS);
  EXPECT_EQ(MForm->Zoom(), 4);
  // The wheel over the plot pans by an eighth of the plot through the scroll bar; elsewhere it
  // does nothing.
  const int position = MForm->sbShift->Position();
  MForm->UserMouseWheel(-1, 100, 100);
  EXPECT_EQ(MForm->sbShift->Position(), position + 87);
  EXPECT_EQ(Left(), 2 - (position + 87));
  MForm->UserMouseWheel(1, 100, 100);
  EXPECT_EQ(MForm->sbShift->Position(), position);
  MForm->UserMouseWheel(-1, 100, 450);
  EXPECT_EQ(MForm->sbShift->Position(), position);
  MForm->UserKeyDown(VK_SUBTRACT);
  EXPECT_EQ(MForm->Zoom(), 2);
  EXPECT_FALSE(MForm->UserKeyDown('O'));
  Headless().CancelNextDialog();
  EXPECT_TRUE(MForm->UserKeyDown('O', ssCtrl));
  EXPECT_EQ(Headless().DialogRuns().size(), 2u);
  EXPECT_FALSE(MForm->UserKeyDown('Q'));
}

}  // namespace
