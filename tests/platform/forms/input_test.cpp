/*
 * Exercises the headless forms layer's input handling: mouse capture on a transparent image laid
 * over a picture, which image pixels show, timers on a fake clock, scripted open and save dialogs,
 * queued message box answers and dropped files. PlotForm builds the shared layout and turns each
 * mouse event into a string, so a test can compare what the mouse layer received against a list.
 * Scripted outcomes are queued on Headless() before the call that uses them, and the recorded runs
 * and questions are checked afterwards.
 */
#include "FormsFixture.h"

using platform::forms::Exception;
using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::forms::MB_ICONQUESTION;
using platform::forms::MB_OK;
using platform::forms::MB_YESNO;
using platform::forms::MessageBoxA;
using platform::forms::TForm;
using platform::forms::TImage;
using platform::forms::TMouseButton;
using platform::forms::TObject;
using platform::forms::TOpenDialog;
using platform::forms::TPanel;
using platform::forms::TSaveDialog;
using platform::forms::TShiftState;
using platform::forms::TTimer;
using platform::forms::ofEnableSizing;
using platform::forms::ofFileMustExist;
using platform::forms::ofHideReadOnly;
using platform::forms::ofReadOnly;
using platform::forms::ssLeft;
using enum platform::forms::TAlign;
using enum platform::forms::TBevelCut;
using enum platform::forms::TMouseButton;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::clAqua;
using platform::graphics::clBlue;
using platform::graphics::clRed;

namespace {

class InputTest : public FormsTest {};

// A form with a bordered panel holding a picture layer and a mouse layer on top of it.
struct PlotForm {
  TForm form;
  TPanel* panel;
  TImage* picture;
  TImage* blank;
  // Each entry reads "what detail x,y", with x and y in the mouse layer's own coordinates.
  std::vector<std::string> events;

  PlotForm() {
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBevelOuter(bvLowered);
    panel->SetBorderWidth(1);
    // The panel's corner is at (4,34); with the lowered bevel and 1-pixel border, its client area
    // starts two pixels in, at (6,36), where the tests expect the mouse layer's origin.
    panel->SetBounds(4, 34, 204, 104);
    picture = new TImage(&form);
    picture->SetParent(panel);
    // Fills the panel's 204x104 client area less the 2-pixel edge on each side.
    picture->SetBounds(2, 2, 200, 100);
    // Created after picture, so it lies on top and hit-testing finds it first; once it is deleted,
    // the form finds picture instead.
    blank = new TImage(&form);
    blank->SetParent(panel);
    blank->SetAlign(alClient);
    // Lets the picture show through, yet the layer still receives the mouse events.
    blank->SetTransparent(true);
    blank->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
      // Any button other than mbLeft is logged as "right".
      Log("down", button == mbLeft ? "left" : "right", x, y);
    };
    blank->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      Log("move", (shift & ssLeft) != 0 ? "left held" : "free", x, y);
    };
    // The detail is empty, so the logged string has two spaces, as in "up  294,164".
    blank->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) { Log("up", "", x, y); };
  }
  // For example, Log("move", "free", 10, 10) gives "move free 10,10".
  void Log(const std::string& what, const std::string& detail, int x, int y) {
    events.push_back(what + " " + detail + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

// Layer coordinates are form coordinates minus (6,36): (300,46) gives 294,10 and (0,0) gives
// -6,-36. Without a button held, a move outside the layer reaches nothing; after a press inside,
// moves and the release outside still reach it, even at negative coordinates.
TEST_F(InputTest, ImageGetsMovesAndReleaseOutsideItWhileAButtonIsHeld) {
  PlotForm plot;
  struct MouseCase {
    const char* name;
    std::function<void()> action;
    std::vector<std::string> events;
  };
  // The mouse layer's origin lies at (6, 36) in the form's client area.
  const std::vector<MouseCase> cases = {
      {"free move inside", [&] { plot.form.UserMouseMove(16, 46); }, {"move free 10,10"}},
      {"free move outside", [&] { plot.form.UserMouseMove(300, 46); }, {}},
      {"press inside", [&] { plot.form.UserMouseDown(16, 46); }, {"down left 10,10"}},
      {"held move outside right", [&] { plot.form.UserMouseMove(300, 46); }, {"move left held 294,10"}},
      {"held move outside left", [&] { plot.form.UserMouseMove(0, 0); }, {"move left held -6,-36"}},
      {"release outside", [&] { plot.form.UserMouseUp(300, 200); }, {"up  294,164"}},
      {"after release outside", [&] { plot.form.UserMouseMove(300, 46); }, {}},
      {"right press", [&] { plot.form.UserMouseDown(7, 37, mbRight); }, {"down right 1,1"}},
      {"right release", [&] { plot.form.UserMouseUp(7, 37, mbRight); }, {"up  1,1"}},
  };
  // The cases share one form and run in order; the press in the third is what makes the later
  // outside moves arrive, so reordering changes the expected events.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing means each case is compared only with the events that its own action produced.
    plot.events.clear();
    c.action();
    EXPECT_EQ(plot.events, c.events);
  }
  // After the right button is released, no capture remains.
  EXPECT_EQ(Application->MouseCapture(), nullptr);
}

TEST_F(InputTest, DestroyingTheCapturingControlReleasesTheCapture) {
  PlotForm plot;
  // A press on the layer gives it the mouse capture.
  plot.blank->MouseDown(1, 1);
  EXPECT_EQ(Application->MouseCapture(), plot.blank);
  delete plot.blank;
  EXPECT_EQ(Application->MouseCapture(), nullptr);
  EXPECT_EQ(plot.form.ControlAtPos(16, 46), plot.picture);
}

// Only (1,1) differs from the aqua that fills the rest of the bitmap, including the bottom-left
// pixel (0,2).
TEST_F(InputTest, TransparentImageShowsAllButItsBottomLeftColour) {
  PlotForm plot;
  TBitmap bitmap(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      bitmap.SetPixel(x, y, clAqua);
    }
  }
  bitmap.SetPixel(1, 1, clBlue);
  plot.picture->SetPicture(bitmap);
  // This edit comes after SetPicture and does not reach the image, because the image holds its own
  // copy of the pixels.
  bitmap.SetPixel(2, 2, clRed);
  EXPECT_EQ(plot.picture->Picture().Pixel(2, 2), clAqua);

  struct PixelCase {
    bool transparent;
    int x, y;
    std::optional<TColor> shown;
  };
  // With transparency on, aqua at (0,0) matches the bottom-left pixel and shows nothing, while
  // blue still shows; points outside the picture show nothing in either mode.
  const std::vector<PixelCase> cases = {
      {false, 0, 0, clAqua}, {false, 1, 1, clBlue}, {true, 0, 0, std::nullopt}, {true, 1, 1, clBlue},
      {true, 4, 0, std::nullopt}, {false, -1, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.transparent ? " transparent" : ""));
    plot.picture->SetTransparent(c.transparent);
    EXPECT_EQ(plot.picture->PixelShown(c.x, c.y), c.shown);
  }
  // With the control one pixel wide, (1,1) lies outside it and shows nothing.
  plot.picture->SetWidth(1);
  EXPECT_EQ(plot.picture->PixelShown(1, 1), std::nullopt);
}

// The periodic timer starts enabled at time 0; the one-shot is enabled at 100, so its 200 ms
// interval makes it due at 300, the same time as periodic's second tick.
TEST_F(InputTest, TimersFireOnTheFakeClock) {
  TForm form;
  auto* oneShot = new TTimer(&form);
  oneShot->SetEnabled(false);
  oneShot->SetInterval(200);
  auto* periodic = new TTimer(&form);
  periodic->SetInterval(150);
  std::vector<std::string> ticks;
  oneShot->OnTimer = [&](TObject* sender) {
    // The handler disables its own sender, which is what keeps the timer from repeating.
    static_cast<TTimer*>(sender)->SetEnabled(false);
    ticks.push_back("one-shot at " + std::to_string(Headless().Now()));
  };
  periodic->OnTimer = [&](TObject*) { ticks.push_back("periodic at " + std::to_string(Headless().Now())); };

  Headless().Advance(100);
  oneShot->SetEnabled(true);
  EXPECT_TRUE(Headless().TimerRunning(*oneShot));
  // The clock is now 299, one short of when both timers fall due.
  Headless().Advance(199);
  EXPECT_EQ(ticks, (std::vector<std::string>{"periodic at 150"}));
  Headless().Advance(1);
  Headless().Advance(300);
  // Both fall due at 300: the timer started first ticks first.
  EXPECT_EQ(ticks, (std::vector<std::string>{"periodic at 150", "periodic at 300", "one-shot at 300",
                                             "periodic at 450", "periodic at 600"}));
  EXPECT_FALSE(Headless().TimerRunning(*oneShot));

  ticks.clear();
  // Changing the interval at 600 restarts the count, so nothing fires by 1599 even though the old
  // 150 ms period would have.
  periodic->SetInterval(1000);
  Headless().Advance(999);
  EXPECT_TRUE(ticks.empty());
  periodic->OnTimer = [](TObject*) { throw Exception("tick failed"); };
  // Ticks at 1600 and 2600 throw; Headless() records each message instead of letting the exception
  // propagate.
  Headless().Advance(2000);
  EXPECT_EQ(Headless().Errors(), (std::vector<std::string>{"tick failed", "tick failed"}));
  // Deleting the timer stops it, so no further errors are recorded.
  delete periodic;
  Headless().Advance(5000);
  EXPECT_EQ(Headless().Errors().size(), 2u);
}

TEST_F(InputTest, OpenDialogReturnsTheScriptedChoice) {
  TForm form;
  auto* dialog = new TOpenDialog(&form);
  dialog->SetFilter("Diagr.Files(*.dgr)|*.dgr");
  dialog->SetOptions(ofReadOnly | ofHideReadOnly | ofFileMustExist | ofEnableSizing);
  // Outcomes are used in queue order: the first Execute chooses the file, the second cancels, and
  // the third has nothing queued and also returns false.
  Headless().ChooseInNextDialog("/data/tank7.Dgr");
  Headless().CancelNextDialog();

  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "/data/tank7.Dgr");
  EXPECT_FALSE(dialog->Execute());
  // A cancelled run keeps the previous FileName.
  EXPECT_EQ(dialog->FileName(), "/data/tank7.Dgr");
  EXPECT_FALSE(dialog->Execute());
  ASSERT_EQ(Headless().DialogRuns().size(), 3u);
  // Each run records the FileName as it was when the run began, so the second run shows the name
  // chosen in the first.
  EXPECT_EQ(Headless().DialogRuns()[0].FileName, "");
  EXPECT_EQ(Headless().DialogRuns()[1].FileName, "/data/tank7.Dgr");
  EXPECT_EQ(Headless().DialogRuns()[2].Filter, "Diagr.Files(*.dgr)|*.dgr");
  EXPECT_TRUE((Headless().DialogRuns()[2].Options & ofFileMustExist) != 0);
}

TEST_F(InputTest, QuestionsGetTheScriptedAnswersAndAreRecorded) {
  // Answers are used in the order queued; once the queue is empty, DefaultAnswer supplies the
  // result.
  Headless().AnswerNextQuestion(IDNO);
  Headless().AnswerNextQuestion(IDYES);
  // Non-ASCII multi-line text must be recorded unchanged.
  const std::string text = "Коментарий изменён\nно не сохранён.\nСохранить?";
  EXPECT_EQ(MessageBoxA(nullptr, text, "", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, text, "", MB_YESNO | MB_ICONQUESTION), IDYES);
  Headless().DefaultAnswer = IDNO;
  EXPECT_EQ(MessageBoxA(nullptr, "again", "title", MB_OK), IDNO);
  ASSERT_EQ(Headless().Questions().size(), 3u);
  EXPECT_EQ(Headless().Questions()[0].Text, text);
  EXPECT_EQ(Headless().Questions()[0].Caption, "");
  // Flags holds the raw bit set that was passed in, here MB_YESNO | MB_ICONQUESTION.
  EXPECT_EQ(Headless().Questions()[0].Flags, 0x24u);
  EXPECT_EQ(Headless().Questions()[2].Caption, "title");
}

}  // namespace

namespace {

TEST_F(InputTest, DroppedFilesReachTheFormWhileItIsEnabled) {
  TForm form;
  std::vector<std::vector<std::string>> drops;
  form.OnDropFiles = [&](TObject*, const std::vector<std::string>& paths) { drops.push_back(paths); };
  form.UserDropFiles({"/data/a.dgr", "/data/b.txt"});
  // An empty drop does not reach the handler, and neither does a drop on a disabled form.
  form.UserDropFiles({});
  form.SetEnabled(false);
  form.UserDropFiles({"/data/c.dgr"});
  EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{"/data/a.dgr", "/data/b.txt"}}));
}

// The default extension is added only to a chosen name that has none.
TEST_F(InputTest, SaveDialogIsRecordedAsSuchAndAddsTheDefaultExtension) {
  TForm form;
  auto* dialog = new TSaveDialog(&form);
  dialog->SetDefaultExt("png");
  // A name without an extension gets ".png"; a name that already has one keeps it, even when its
  // case differs or a directory name contains a dot.
  const std::pair<const char*, const char*> choices[] = {
      {"/out/plot", "/out/plot.png"}, {"/out/plot.PNG", "/out/plot.PNG"}, {"/out/v1.2/plot.bmp", "/out/v1.2/plot.bmp"}};
  for (const auto& [chosen, result] : choices) {
    Headless().ChooseInNextDialog(chosen);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), result);
  }
  ASSERT_EQ(Headless().DialogRuns().size(), 3u);
  EXPECT_TRUE(Headless().DialogRuns()[0].ForSaving);
  // An open dialog reports that it is not for saving.
  EXPECT_FALSE(TOpenDialog(&form).ForSaving());
}

}  // namespace
