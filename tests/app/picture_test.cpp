/*
 * Checks the PNG pictures the diagram window saves. For a range of zooms and pans, the saved
 * picture must match pixel for pixel what the dgrtool render command draws for the same view. The
 * fixture shows a file, queues the file name the next dialog returns, runs a save command and
 * reads the PNG back; Differing compares two bitmaps. Further tests cover the proposed name, a
 * reference overlay, a hidden curve, a refused over-wide picture, a failed write, and saving while
 * no file is shown.
 */
#include <filesystem>

#include "AppFixture.h"
#include "platform/graphics/PngFile.h"
#include "tools/RunTool.h"
#include "view/Curves.h"

using platform::forms::ssCtrl;
using platform::forms::ssShift;
using platform::graphics::ReadPng;
using platform::graphics::TBitmap;

namespace {

class PictureTest : public AppTest {
protected:
  // Writes f.dgr with site type 32, starts the app with the window at left 478 and opens the file,
  // which runs one dialog.
  std::string Shown(int segments) {
    const std::string path = Write("f.dgr", Diagram(segments, 32));
    Start();
    MForm->SetLeft(478);
    Open(path);
    return path;
  }
  // The picture the window saves into name, by the command run.
  TBitmap Saved(const std::string& name, const std::function<void()>& command) {
    // The name is queued before the command runs, so the save dialog the command opens returns it;
    // a file that cannot be read fails the test and yields an empty bitmap.
    Headless().ChooseInNextDialog(folder.Path(name));
    command();
    TBitmap picture;
    EXPECT_TRUE(ReadPng(folder.Path(name), picture)) << name;
    return picture;
  }
  TBitmap Rendered(const std::string& path, const std::vector<std::string>& options) {
    // Runs dgrtool render on the file into tool.png, adding the view options; a nonzero status
    // fails the test and prints the tool's error output.
    std::vector<std::string> arguments{"render", path, "-o", folder.Path("tool.png")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    TBitmap picture;
    EXPECT_TRUE(ReadPng(folder.Path("tool.png"), picture));
    return picture;
  }
  static int Differing(const TBitmap& a, const TBitmap& b) {
    // A size mismatch returns -1, so the callers' checks for 0 fail on it as well as on any
    // differing pixel.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
    return differing;
  }
};

// One view to save: the zoom list item, the pan position asked for, whether the whole picture or
// only the visible part is saved, and whether Ctrl+P or Ctrl+Shift+P is used instead of the button
// or menu item.
struct PictureCase {
  const char* name;
  int zoomItem;
  int position;  // of the pan scroll bar
  bool whole;
  bool byKey;
};

class PictureAgreementTest : public PictureTest, public testing::WithParamInterface<PictureCase> {};

// What the window saves is what dgrtool render draws for the same view.
TEST_P(PictureAgreementTest, SavedPictureEqualsTheToolsRendering) {
  const PictureCase& c = GetParam();
  const std::string path = Shown(256);
  MForm->cbZoom->UserSelect(c.zoomItem);
  MForm->sbShift->UserSetPosition(c.position);
  const TBitmap saved = Saved("saved.png", [&] {
    if (c.byKey)
      MForm->UserKeyDown('P', c.whole ? ssCtrl | ssShift : ssCtrl);
    else if (c.whole)
      MForm->miSaveWholePicture->UserClick();
    else
      MForm->sbSavePicture->UserClick();
  });
  // Items 0, 1 and 2 map to zooms 1 << item, that is 1, 2 and 4; item 3 is the overview, passed as
  // all.
  std::vector<std::string> options{"--zoom", c.zoomItem == 3 ? "all" : std::to_string(1 << c.zoomItem)};
  // The position is read back from the scroll bar rather than taken from the case, because a
  // request such as 100000 is held at the bar's maximum.
  if (!c.whole) options.insert(options.end(), {"--view", "--left", std::to_string(MForm->sbShift->Position())});
  EXPECT_EQ(Differing(saved, Rendered(path, options)), 0);
  EXPECT_EQ(saved.Width(), c.whole ? MForm->imGrid->Width() : MForm->imBlank->Width());
}

INSTANTIATE_TEST_SUITE_P(Views, PictureAgreementTest,
                         testing::Values(PictureCase{"VisibleAtX1", 0, 0, false, false},
                                         PictureCase{"VisiblePannedAtX4", 2, 900, false, false},
                                         PictureCase{"VisibleAtTheEndByKey", 1, 100000, false, true},
                                         PictureCase{"WholeAtX2", 1, 300, true, false},
                                         PictureCase{"WholeAtX4ByKey", 2, 0, true, true},
                                         PictureCase{"VisibleOverview", 3, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, ADialogForSavingProposesThePictureBesideTheFile) {
  const std::string path = Shown(64);
  Headless().CancelNextDialog();
  MForm->sbSavePicture->UserClick();
  // Run 0 is the dialog that opened the file, so run 1 is the save dialog, which proposes f.png
  // beside f.dgr; cancelling it writes nothing.
  ASSERT_EQ(Headless().DialogRuns().size(), 2u);
  EXPECT_TRUE(Headless().DialogRuns()[1].ForSaving);
  EXPECT_EQ(Headless().DialogRuns()[1].FileName, folder.Path("f.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path("f.png")));
  // A name chosen without an extension is saved with .png added.
  Headless().ChooseInNextDialog(folder.Path("named"));
  MForm->sbSavePicture->UserClick();
  TBitmap picture;
  EXPECT_TRUE(ReadPng(folder.Path("named.png"), picture));
}

// A reference shown over the plot is in the picture, as dgrtool render --reference draws it.
TEST_F(PictureTest, TheReferenceIsInThePicture) {
  const std::string path = Shown(256);
  DiagramFile other = Diagram(256, 32);
  for (auto& code : other.CodeData) code = 90;
  const std::string reference = Write("ref.dgr", other);
  Headless().ChooseInNextDialog(reference);
  MForm->sbRef->UserClick();
  ASSERT_TRUE(MForm->HasReference());
  const TBitmap saved = Saved("compared.png", [] { MForm->sbSavePicture->UserClick(); });
  // The same view drawn without the reference must differ, so the match above depends on the
  // reference being drawn.
  EXPECT_EQ(Differing(saved, Rendered(path, {"--view", "--reference", reference})), 0);
  EXPECT_GT(Differing(saved, Rendered(path, {"--view"})), 0);
}

TEST_F(PictureTest, AHiddenCurveIsLeftOut) {
  Shown(256);
  const platform::graphics::TColor air = dgr::TraitsOf(dgr::Curve::Air).Color;
  const auto count = [air](const TBitmap& picture) {
    int found = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) found += picture.Pixel(x, y) == air;
    return found;
  };
  EXPECT_GT(count(Saved("all.png", [] { MForm->sbSavePicture->UserClick(); })), 0);
  // Hides the air curve, so the saved picture holds no pixel of its colour.
  MForm->SpeedButton3->UserClick();
  EXPECT_EQ(count(Saved("no-air.png", [] { MForm->sbSavePicture->UserClick(); })), 0);
}

TEST_F(PictureTest, AWholePictureBeyondTheBoundIsRefusedWithANotice) {
  Shown(20000);
  MForm->cbZoom->UserSelect(2);
  // 20000 segments at zoom 4 make the layers 4 * 20000 + 32 = 80032 pixels wide.
  ASSERT_GT(MForm->imGrid->Width(), 65536);
  MForm->miSaveWholePicture->UserClick();
  // Only the dialog that opened the file has run: the refusal comes before any save dialog.
  EXPECT_EQ(Headless().DialogRuns().size(), 1u);
  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->stNotice->Caption(),
            "Рисунок не сохранён: " + std::to_string(MForm->imGrid->Width()) +
                " точек в ширину, больше 65536.\nСохраните видимую часть или весь файл в масштабе «всё».");
  // The visible part is saved, which takes the notice away.
  Saved("visible.png", [] { MForm->sbSavePicture->UserClick(); });
  EXPECT_FALSE(MForm->stNotice->Visible());
}

TEST_F(PictureTest, AFailedWriteIsToldOverThePlotAndLeavesNoFile) {
  Shown(64);
  Headless().ChooseInNextDialog(folder.Path("missing/plot.png"));
  MForm->sbSavePicture->UserClick();
  EXPECT_TRUE(MForm->stNotice->Visible());
  EXPECT_EQ(MForm->stNotice->Caption(), "Рисунок не сохранён: такой папки нет.\nplot.png");
  // A failed save leaves a notice under a quarter of the plot's height, while a load failure's
  // notice covers more than half; the missing folder is not created.
  EXPECT_LT(MForm->stNotice->Height(), MForm->imBlank->Height() / 4);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("missing")));

  // The notice of a later load failure covers the plot again.
  Open(folder.Path("none.dgr"));
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: такого файла нет.\nnone.dgr");
  EXPECT_GT(MForm->stNotice->Height(), MForm->imBlank->Height() / 2);
}

TEST_F(PictureTest, NothingIsSavedWhileNoFileIsShown) {
  Start();
  MForm->sbSavePicture->UserClick();
  MForm->UserKeyDown('P', ssCtrl | ssShift);
  Open(folder.Path("none.dgr"));
  MForm->sbSavePicture->UserClick();
  // The single dialog run is the one that opened none.dgr: the save commands before any file, and
  // after the failed load, open none.
  EXPECT_EQ(Headless().DialogRuns().size(), 1u);
}

}  // namespace
