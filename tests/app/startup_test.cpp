/*
 * Tests the viewer's start-up: the designed layout of both windows with nothing open, which
 * command-line argument gets opened and when, where the open dialog starts, and that the menu's
 * Exit and the program entry end the run. Each test starts the application through the AppTest
 * fixture, then drives it by hand: Headless() moves the clock, cancels or answers the next dialog,
 * and records every dialog run and error for the checks that follow.
 */
#include <filesystem>

#include "AppFixture.h"
#include "platform/system/Paths.h"

using dgr::RunDiagramViewer;
using platform::system::ExtractFilePath;
using platform::system::ParamStr;
using platform::forms::TSpeedButton;

namespace {

// Centred, then moved left just enough for the comment window to fit at its right edge.
TEST_F(AppTest, StartsWithTheDesignedStateAndNothingOpen) {
  Start();
  ASSERT_NE(MForm, nullptr);
  ASSERT_NE(CForm, nullptr);
  EXPECT_TRUE(MForm->Visible());
  // The outer width 717 is 6 wider than the client width 711, which is the window frame.
  EXPECT_EQ(MForm->Width(), 717);
  EXPECT_EQ(MForm->ClientWidth(), 711);
  EXPECT_EQ(MForm->ClientHeight(), 498);
  // 1280 - 367 - 717 = 196, so the window ends at 196 + 717 = 913, exactly where the 367-wide
  // comment window begins and reaches the screen's right edge at 1280.
  EXPECT_EQ(MForm->Left(), 1280 - 367 - 717);
  EXPECT_EQ(CForm->Left(), 1280 - 367);
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА");
  EXPECT_TRUE(MForm->rbAZS->Checked());
  EXPECT_FALSE(MForm->rbNB->Checked());
  EXPECT_EQ(MForm->cbZoom->Text(), "х1");
  for (TSpeedButton* button : {MForm->SpeedButton2, MForm->SpeedButton3, MForm->SpeedButton4})
    EXPECT_TRUE(button->Down()) << button->Name();
  EXPECT_FALSE(MForm->sbPrev->Enabled());
  EXPECT_FALSE(MForm->sbNext->Enabled());
  EXPECT_FALSE(MForm->sbComent->Down());
  EXPECT_FALSE(MForm->pShift->Visible());
  EXPECT_FALSE(MForm->stRFLvl->Visible());
  EXPECT_EQ(MForm->CurrentFile(), "");
  EXPECT_FALSE(MForm->Tmr->Enabled());

  // The drawing area is 697 wide, 14 less than the client width of 711.
  EXPECT_EQ(MForm->imBlank->Width(), 697);
  EXPECT_EQ(MForm->HomeLeft(), 2);
  EXPECT_EQ(MForm->Zoom(), 1);
  EXPECT_EQ(MForm->Geometry().Stretch, 1);

  // The comment window stands hidden where it stays whole on the 1280-wide screen: the diagram
  // window's right edge (998) would leave it, its left edge (281) has no room for it.
  EXPECT_FALSE(CForm->Visible());
  EXPECT_EQ(CForm->Left(), 1280 - 367);
  EXPECT_EQ(CForm->Top(), MForm->Top());
  EXPECT_EQ(CForm->Height(), MForm->Height());
  EXPECT_EQ(CForm->Width(), 367);
  EXPECT_EQ(CForm->Caption(), "Коментарии");
  EXPECT_TRUE(CForm->cbSave->Checked());
  EXPECT_EQ(CForm->mCmt->Text(), "");
}

struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;  // "@" stands for the scratch folder
  std::string opened;                  // "" when nothing is opened
};

class CommandLineTest : public AppTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, OpensTheFirstArgumentNamingADiagram200msAfterStart) {
  const std::string base = folder.Path("");
  Write("tank7.Dgr", Diagram(100));
  Write("b.dgr", Diagram(100));
  std::vector<std::string> arguments;
  for (std::string argument : GetParam().arguments) {
    if (argument.starts_with("@")) argument = base + argument.substr(1);
    arguments.push_back(argument);
  }
  Start(arguments);

  const std::string expected = GetParam().opened.empty() ? "" : base + GetParam().opened;
  // The current file is already set when Start returns, before the timer opens it; only the
  // caption and segment count wait for the timer.
  EXPECT_EQ(MForm->CurrentFile(), expected);
  // Advancing 199 then 1 pins the open to exactly 200 ms: the caption is still plain at 199.
  Headless().Advance(199);
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА");
  Headless().Advance(1);
  if (expected.empty()) {
    EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА");
    EXPECT_FALSE(MForm->sbNext->Enabled());
  } else {
    EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : " + GetParam().opened);
    EXPECT_EQ(MForm->SegmentCount(), 100);
    EXPECT_TRUE(MForm->sbNext->Enabled());
    // Both files in the scratch folder count, so a name ending in the upper-case ".Dgr" is listed
    // like "b.dgr".
    EXPECT_EQ(MForm->FileList().size(), 2u);
  }
  // The timer is expected to be disabled after firing, and also in the case where nothing was
  // opened.
  EXPECT_FALSE(MForm->Tmr->Enabled());
  // A further second opens nothing more: the segment count stays 100, or 0 when no argument named
  // a diagram.
  Headless().Advance(1000);
  EXPECT_EQ(MForm->SegmentCount(), expected.empty() ? 0 : 100);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(CommandLineCase{"None", {}, ""},
                      CommandLineCase{"TextThenDiagram", {"a.txt", "@tank7.Dgr"}, "tank7.Dgr"},
                      CommandLineCase{"TwoDiagrams", {"@b.dgr", "@tank7.Dgr"}, "b.dgr"},
                      // The program's own path contains ".dgr" (a folder dgrview.dgr) but is not
                      // a diagram: it is never taken.
                      CommandLineCase{"OnlyNonDiagrams", {"notes.txt"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// "notes.dgr.bak" is taken although its extension is ".bak". Because the file does not exist, the
// caption stays plain and only the notice names it, with no error raised.
TEST_F(AppTest, ArgumentContainingDgrAnywhereIsTakenAndAMissingFileShowsOnlyItsNotice) {
  Write("a.dgr", Diagram(100));
  Start({folder.Path("notes.dgr.bak")});
  EXPECT_EQ(MForm->CurrentFile(), folder.Path("notes.dgr.bak"));
  Headless().Advance(200);
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА");
  EXPECT_EQ(MForm->SegmentCount(), 0);
  EXPECT_EQ(MForm->stNotice->Caption(), "Файл не показан: такого файла нет.\nnotes.dgr.bak");
  // Its folder holds a diagram file, so stepping is possible all the same.
  EXPECT_TRUE(MForm->sbNext->Enabled());
  EXPECT_TRUE(Headless().Errors().empty());
}

TEST_F(AppTest, OpenDialogCancelledKeepsTheShownFileAndStepping) {
  const std::string path = Write("a.dgr", Diagram(100));
  Start();
  Open(path);
  ASSERT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : a.dgr");
  ASSERT_TRUE(MForm->sbNext->Enabled());

  Headless().CancelNextDialog();
  MForm->sbFOpen->UserClick();
  EXPECT_EQ(MForm->Caption(), "ДИАГРАММА ДАТЧИКА : a.dgr");
  EXPECT_EQ(MForm->CurrentFile(), path);
  EXPECT_TRUE(MForm->sbPrev->Enabled());
  EXPECT_TRUE(MForm->sbNext->Enabled());
  // Two runs: the one made by the Open helper and the cancelled one; the filter is read from the
  // first.
  ASSERT_EQ(Headless().DialogRuns().size(), 2u);
  EXPECT_EQ(Headless().DialogRuns()[0].Filter, "Diagr.Files(*.dgr)|*.dgr");
}

// The open dialog starts in the program's folder until a file is chosen, then in the folder of
// the file chosen last, however it was chosen and whether or not it could be shown.
TEST_F(AppTest, OpenDialogStartsInTheFolderOfTheFileChosenLast) {
  std::filesystem::create_directory(folder.Path("one"));
  std::filesystem::create_directory(folder.Path("two"));
  const std::string a = Write("one/a.dgr", Diagram(100));
  const std::string b = Write("two/b.dgr", Diagram(100));
  // The expected folders are the normalised scratch path plus a folder name and a trailing
  // separator, which is the form the dialog is given.
  const std::string base = std::filesystem::path(folder.Path("")).lexically_normal().string();
  Start();
  Headless().CancelNextDialog();
  MForm->sbFOpen->UserClick();
  Open(a);
  Headless().CancelNextDialog();
  MForm->sbFOpen->UserClick();
  MForm->sbNext->UserClick();
  Open(folder.Path("two/missing.dgr"));
  Open(b);
  const std::string program = ExtractFilePath(ParamStr(0));
  const std::string separator(1, char(std::filesystem::path::preferred_separator));
  // Runs in order: cancelled before any choice, and Open(a) with a not yet chosen, both start in
  // the program's folder; the cancel after a and Open(missing) after stepping start in "one";
  // Open(b), made after "two/missing.dgr" was chosen, starts in "two".
  const std::vector<std::string> expected{program, program, base + "one" + separator, base + "one" + separator,
                                          base + "two" + separator};
  ASSERT_EQ(Headless().DialogRuns().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Headless().DialogRuns()[i].InitialDir, expected[i]) << i;
}

TEST_F(AppTest, OpenDialogStartsInTheFolderOfTheFileOnTheCommandLine) {
  std::filesystem::create_directory(folder.Path("one"));
  const std::string a = Write("one/a.dgr", Diagram(100));
  Start({a});
  // Advance(200) lets the timed open of the argument run before the dialog is opened.
  Headless().Advance(200);
  Headless().CancelNextDialog();
  MForm->sbFOpen->UserClick();
  ASSERT_EQ(Headless().DialogRuns().size(), 1u);
  EXPECT_EQ(Headless().DialogRuns()[0].InitialDir,
            std::filesystem::path(folder.Path("one/")).lexically_normal().string());
}

TEST_F(AppTest, ExitMenuItemClosesThroughTheSamePathAsTheCloseButton) {
  const std::string path = Write("a.dgr", Diagram(100, 0, "abc"));
  Start();
  Open(path);
  Type("d");
  MForm->miExit->UserClick();
  EXPECT_TRUE(Application->Terminated());
  // The close query ran the pending-comment step.
  EXPECT_EQ(CommentArea(path, 64, 100), Bytes("abcd"));
}

TEST_F(AppTest, ProgramEntryRunsUntilTheDiagramWindowCloses) {
  // The close is queued for when the run loop is going; without it RunDiagramViewer would not
  // return.
  Headless().WhileRunning([] { MForm->UserClose(); });
  std::vector<const char*> argv{"/opt/dgrview"};
  SetCommandLine(1, argv.data());
  EXPECT_EQ(RunDiagramViewer(), 0);
  // After the run returns, both form pointers are expected to be null again.
  EXPECT_EQ(MForm, nullptr);
  EXPECT_EQ(CForm, nullptr);
}

}  // namespace
