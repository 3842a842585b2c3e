/*
 * Checks what loading a diagram file does to the main window: the site mode and group size, taken
 * from the file's stated type or its segment count; the readouts and caption; the widths that
 * follow the segment count; and the grid and curve layers. Each test writes its files through the
 * fixture, starts the app and opens them in order. Whatever one load leaves behind, such as a
 * chosen mode or a window position, is what the next load meets. CountCommentLoads counts how
 * often a load sets the comment editor's text.
 */
#include "AppFixture.h"

using platform::forms::TImage;
using platform::forms::TNotifyEvent;
using platform::forms::TObject;
using platform::graphics::clAqua;
using platform::graphics::clBlue;
using platform::graphics::clMedGray;

namespace {

// Counts the loads of files with a comment: each sets the editor's text once.
int CountCommentLoads(const std::function<void()>& action) {
  // Wraps the editor's change handler so every change still reaches the original handler, then
  // puts the original back once the action returns.
  int loads = 0;
  TNotifyEvent original = CForm->mCmt->OnChange;
  CForm->mCmt->OnChange = [&](TObject* sender) {
    ++loads;
    original(sender);
  };
  action();
  CForm->mCmt->OnChange = original;
  return loads;
}

// One file in a sequence: its segment count and stated site type, then the mode, group size and
// radio-button state expected after it loads.
struct SiteModeStep {
  int segments;
  std::uint8_t siteType;
  bool depot;
  int groupSize;
  bool buttonsEnabled;
};

struct SiteModeCase {
  const char* name;
  std::vector<SiteModeStep> steps;
};

class SiteModeTest : public AppTest, public ::testing::WithParamInterface<SiteModeCase> {};

TEST_P(SiteModeTest, EachLoadLeavesTheModeOfTheTableWithOneLoadPerFile) {
  Start();
  int n = 0;
  for (const SiteModeStep& step : GetParam().steps) {
    SCOPED_TRACE(n);
    // Each step writes its own file, f0.dgr, f1.dgr and so on, so every Open loads a new file; the
    // trace shows the step index.
    const std::string path = Write("f" + std::to_string(n++) + ".dgr", Diagram(step.segments, step.siteType, "x"));
    EXPECT_EQ(CountCommentLoads([&] { Open(path); }), 1);
    EXPECT_EQ(MForm->DepotMode(), step.depot);
    EXPECT_EQ(MForm->GroupSize(), step.groupSize);
    EXPECT_EQ(MForm->rbNB->Checked(), step.depot);
    EXPECT_EQ(MForm->rbAZS->Checked(), !step.depot);
    EXPECT_EQ(MForm->rbNB->Enabled(), step.buttonsEnabled);
    EXPECT_EQ(MForm->rbAZS->Enabled(), step.buttonsEnabled);
  }
}

// Traced from the cases: type 32 gives station mode, group 32 and locked buttons; type 16 gives
// depot mode, group 16 and locked buttons; type 0 leaves the choice to the count, where 257 or
// more sets depot and exactly 256 keeps the mode already in force.
INSTANTIATE_TEST_SUITE_P(
    Loads, SiteModeTest,
    ::testing::Values(
        SiteModeCase{"StationThenDepot", {{100, 32, false, 32, false}, {100, 16, true, 16, false}}},
        SiteModeCase{"CountAbove256SetsDepot", {{257, 0, true, 16, true}}},
        SiteModeCase{"Count256KeepsTheModeInForce", {{256, 0, false, 32, true}, {300, 0, true, 16, true}, {256, 0, true, 16, true}}},
        SiteModeCase{"StatedTypeOverridesCount", {{300, 32, false, 32, false}}},
        SiteModeCase{"UnstatedAfterLockedEnablesAgain", {{100, 16, true, 16, false}, {100, 0, true, 16, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// 300 unstated segments load in depot mode; checking station afterwards changes the button but not
// the depot mode or its group of 16.
TEST_F(AppTest, ChoosingStationForA300SegmentFileRedrawsInDepotModeWithStationChecked) {
  const std::string path = Write("a.dgr", Diagram(300));
  Start();
  Open(path);
  ASSERT_TRUE(MForm->rbNB->Checked());
  MForm->rbAZS->UserClick();
  EXPECT_TRUE(MForm->rbAZS->Checked());
  EXPECT_TRUE(MForm->DepotMode());
  EXPECT_EQ(MForm->GroupSize(), 16);
}

TEST_F(AppTest, ChosenModeRedrawsASmallFileAndStaysForTheNext) {
  const std::string a = Write("a.dgr", Diagram(100));
  const std::string b = Write("b.dgr", Diagram(100));
  Start();
  Open(a);
  ASSERT_FALSE(MForm->DepotMode());
  MForm->rbNB->UserClick();
  EXPECT_TRUE(MForm->DepotMode());
  EXPECT_EQ(MForm->GroupSize(), 16);
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : a.dgr");
  Open(b);
  EXPECT_TRUE(MForm->DepotMode());
  EXPECT_TRUE(MForm->rbNB->Checked());
}

// Traced: whole 1234 with tenths 5 reads 1234.5 and tag 10 reads as hex 0A; correction -15 reads
// -1.5, and 1234.5 + 1.5 gives 1236.0; fuel segment 100 of 256 leaves 156; sensor address 0 reads
// as number 1.
TEST_F(AppTest, LoadFillsEveryReadoutAndTheCaption) {
  DiagramFile diagram = Diagram(256, 32);
  diagram.FuelLevelWhole = 1234;
  diagram.FuelLevelTenths = 5;
  diagram.FuelLevelTag = 10;
  diagram.LevelCorrection = -15;
  diagram.FuelSegment = 100;
  diagram.SensorAddress = 0;
  diagram.RecordTime = 1.5;
  diagram.Comment.clear();
  const std::string path = Write("tank.dgr", diagram);
  Start();
  Open(path);
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : tank.dgr");
  EXPECT_EQ(MForm->stFLvl->Caption(), "1234.5 (0A)");
  EXPECT_TRUE(MForm->stRFLvl->Visible());
  EXPECT_EQ(MForm->stRFLvl->Caption(), "1236.0");
  EXPECT_EQ(MForm->stFnd->Caption(), "-1.5");
  EXPECT_EQ(MForm->stCFsn->Caption(), "100 / 156");
  EXPECT_EQ(MForm->stRng->Caption(), "12.50");
  EXPECT_EQ(MForm->stSAdr->Caption(), "Датчик № 1");
  EXPECT_EQ(MForm->stDTime->Caption(), "31.12.99  12:00:00");
  EXPECT_EQ(MForm->stSegNum->Caption(), "Сегментов : 256");
  EXPECT_EQ(MForm->stVer->Caption(), "");
  EXPECT_FALSE(CForm->Visible());
}

// The short header still gives the segment count, but the correction, sensor and time readouts
// stay empty and the corrected level is hidden.
TEST_F(AppTest, ShortHeaderLeavesOptionalReadoutsEmpty) {
  DiagramFile diagram = Diagram(100, 0, "", 52);
  const std::string path = Write("short.dgr", diagram);
  Start();
  Open(path);
  EXPECT_EQ(MForm->stSegNum->Caption(), "Сегментов : 100");
  EXPECT_EQ(MForm->stFnd->Caption(), "");
  EXPECT_EQ(MForm->stSAdr->Caption(), "");
  EXPECT_EQ(MForm->stDTime->Caption(), "");
  EXPECT_FALSE(MForm->stRFLvl->Visible());
}

TEST_F(AppTest, WidthAdaptsToTheSegmentCountAndRedocksTheCommentWindow) {
  const std::string a = Write("a.dgr", Diagram(256));
  const std::string b = Write("b.dgr", Diagram(256));
  const std::string c = Write("c.dgr", Diagram(512));
  Start();
  // Starting at 478, the form's right edge would pass the 1280-wide screen once it widens to 820
  // (478 + 820 = 1298), so it is pulled back to 1280 - 820 = 460.
  MForm->SetLeft(478);
  const int commentTop = CForm->Top();

  Open(a);
  EXPECT_EQ(MForm->PlotWidth(), 800);
  EXPECT_EQ(MForm->pGraf->Width(), 804);
  EXPECT_EQ(MForm->pDat->Width(), 814);
  EXPECT_EQ(MForm->pShift->Width(), 814);
  EXPECT_EQ(MForm->sbShift->Width(), 806);
  EXPECT_EQ(MForm->imBlank->Width(), 800);
  EXPECT_EQ(MForm->Width(), 820);
  EXPECT_EQ(MForm->Left(), 460);
  // No room at the right edge on the 1280-wide screen: docked at the left edge.
  EXPECT_EQ(CForm->Left(), 460 - 367);
  EXPECT_EQ(CForm->Top(), commentTop);
  EXPECT_EQ(MForm->imGrid->Width(), 800);
  // With Stretch 3, 256 segments take 768 pixels: 16 + 768 = 784.
  EXPECT_EQ(MForm->Geometry().Stretch, 3);
  EXPECT_EQ(MForm->Geometry().LeftMargin, 16);
  EXPECT_EQ(MForm->Geometry().PlotRight, 784);
  // The zero line of the grid on row 292.
  EXPECT_EQ(MForm->imGrid->Picture().Pixel(16, 292), clMedGray);

  // At 300 the widened form fits (300 + 820 = 1120), so it stays where it was put.
  MForm->SetLeft(300);
  Open(b);
  EXPECT_EQ(MForm->Left(), 300);
  EXPECT_EQ(MForm->Width(), 820);

  Open(c);
  EXPECT_EQ(MForm->PlotWidth(), 697);
  EXPECT_EQ(MForm->pGraf->Width(), 701);
  EXPECT_EQ(MForm->pDat->Width(), 711);
  EXPECT_EQ(MForm->sbShift->Width(), 703);
  EXPECT_EQ(MForm->Width(), 717);
  // Room on neither side: over the diagram window, whole on the screen.
  EXPECT_EQ(CForm->Left(), 1280 - 367);
  EXPECT_EQ(MForm->Geometry().LeftMargin, 92);
}

// After a file has widened the plot, a file with no segments returns to the design width, and row
// 292 at column 100 stays aqua rather than showing the grey zero line.
TEST_F(AppTest, ZeroSegmentFileAfterOthersFallsBackToTheDesignWidth) {
  const std::string a = Write("a.dgr", Diagram(256));
  const std::string empty = Write("empty.dgr", Diagram(0));
  Start();
  Open(a);
  Open(empty);
  EXPECT_EQ(MForm->SegmentCount(), 0);
  EXPECT_EQ(MForm->PlotWidth(), 697);
  EXPECT_EQ(MForm->imGrid->Width(), 697);
  EXPECT_EQ(MForm->imGrid->Picture().Pixel(100, 292), clAqua);
}

TEST_F(AppTest, CurveLayersFollowTheGridAndLoadingPutsThemHome) {
  const std::string a = Write("a.dgr", Diagram(256));
  Start();
  Open(a);
  for (TImage* layer : {MForm->imCode, MForm->imAir, MForm->imFuel}) {
    EXPECT_EQ(layer->Width(), MForm->imGrid->Width()) << layer->Name();
    EXPECT_EQ(layer->Left(), 2) << layer->Name();
    EXPECT_TRUE(layer->Transparent());
  }
  // The code curve of segment 0 on its value's row.
  const int row = 292 - MForm->Arrays().CodeData[0];
  EXPECT_EQ(MForm->imCode->Picture().Pixel(16, row), clBlue);
}

}  // namespace
