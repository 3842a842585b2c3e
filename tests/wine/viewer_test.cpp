#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "WineViewer.h"
#include "e2e/ViewerProcess.h"
#include "e2e/WindowManager.h"
#include "platform/fltk/ScreenCapture.h"
#include "platform/fltk/XvfbDisplay.h"
#include "platform/graphics/PngFile.h"

using platform::graphics::ReadPng;

namespace {

const std::string CaptionPrefix = "ДИАГРАММА ДАТЧИКА : ";
const std::string CommentCaption = "Коментарии";
// The plot layers start at (6, 36) of the diagram window's client area: pGraf at (4, 34), its
// layers at (2, 2).
constexpr int PlotX = 6;
constexpr int PlotY = 36;

const ViewerWindow* Find(const std::vector<ViewerWindow>& windows, const std::string& title) {
  for (const ViewerWindow& window : windows)
    if (window.Title == title) return &window;
  return nullptr;
}

// The number of pixels of the plot area on the screen that differ from expected, naming the
// first of them.
int DifferingPixels(const ViewerWindow& main, const TBitmap& expected, std::string* first) {
  const TBitmap shot = CaptureScreen(main.X + PlotX, main.Y + PlotY, expected.Width(), expected.Height());
  int differing = 0;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (shot.Pixel(x, y) != expected.Pixel(x, y) && differing++ == 0)
        *first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return differing;
}

class WineViewerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(DGRVIEW_EXE_PATH)) << DGRVIEW_EXE_PATH << " is not built";
    // Both layouts, so that xdotool types Cyrillic letters on keys wine knows from its start.
    RunTool({"setxkbmap", "-layout", "us,ru"});
    // The pointer rests off the windows, so no hover line or hint is drawn over the plot.
    RunTool({"xdotool", "mousemove", "0", "0"});
  }

  // Makes a sample with the Linux dgrtool.
  std::string Generate(const std::string& name, const std::vector<std::string>& options) const {
    const std::string path = folder.Path(name);
    std::vector<std::string> command{DGRTOOL_PATH, "gen", "-o", path};
    command.insert(command.end(), options.begin(), options.end());
    RunTool(command);
    return path;
  }

  // Waits for the diagram window captioned with the file's name.
  ViewerWindow MainWindow(const std::string& name) {
    std::vector<ViewerWindow> windows;
    const bool shown = WaitFor([&] {
      windows = ViewerWindows(1, std::chrono::seconds(1));
      return Find(windows, CaptionPrefix + name) != nullptr;
    }, std::chrono::seconds(60));
    if (!shown) {
      std::string titles;
      for (const ViewerWindow& window : windows) titles += " \"" + window.Title + "\"";
      throw std::runtime_error("no window captioned for " + name + "; windows:" + titles);
    }
    return *Find(windows, CaptionPrefix + name);
  }

  XvfbDisplay display{1920, 1080};
  WindowManager windowManager;
  ScratchFolder folder;
};

struct Sample {
  const char* Name;
  std::vector<std::string> Options;
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.Name; }

class WineViewerShowsTest : public WineViewerTest, public ::testing::WithParamInterface<Sample> {};

// The caption names the file, and the plot area shows what the Linux dgrtool renders of the
// same file as the window's view, pixel for pixel.
TEST_P(WineViewerShowsTest, CaptionAndPlotAsOnLinux) {
  const Sample& sample = GetParam();
  const std::string file = Generate(sample.Name, sample.Options);
  const std::string expectedPng = folder.Path("expected.png");
  RunTool({DGRTOOL_PATH, "render", file, "--view", "-o", expectedPng});
  TBitmap expected;
  ASSERT_TRUE(ReadPng(expectedPng, expected));

  WineViewer viewer({file});
  const ViewerWindow main = MainWindow(sample.Name);
  ASSERT_GE(main.Width, PlotX + expected.Width());
  ASSERT_GE(main.Height, PlotY + expected.Height());

  int differing = 0;
  std::string first;
  // The file is read a moment after the window appears; wait for its picture.
  WaitFor([&] { return (differing = DifferingPixels(main, expected, &first)) == 0; }, std::chrono::seconds(20));
  EXPECT_EQ(differing, 0) << "pixels differ from dgrtool render --view, the first at " << first;
  EXPECT_EQ(WindowTitle(main.Id), CaptionPrefix + sample.Name);
  EXPECT_TRUE(viewer.Running());
}

INSTANTIATE_TEST_SUITE_P(Samples, WineViewerShowsTest,
  ::testing::Values(
    Sample{"station.dgr", {"--segments", "256", "--header-length", "64", "--site-type", "32", "--sensor", "3", "--seed", "1"}},
    Sample{"depot.dgr", {"--segments", "512", "--header-length", "64", "--site-type", "16", "--seed", "2"}},
    Sample{"Резервуар 7.dgr", {"--segments", "100", "--header-length", "52", "--seed", "3"}}),
  [](const ::testing::TestParamInfo<Sample>& info) { return "Sample" + std::to_string(info.index); });

// The line marking the pointer's column goes when the pointer leaves the window in one jump,
// also after resting on the plot, where the window hears of no move for a while.
TEST_F(WineViewerTest, PointerLineGoesWhenThePointerJumpsOut) {
  const std::string file = Generate("station.dgr", {"--segments", "256", "--header-length", "64", "--site-type", "32", "--seed", "1"});
  const std::string expectedPng = folder.Path("expected.png");
  RunTool({DGRTOOL_PATH, "render", file, "--view", "-o", expectedPng});
  TBitmap expected;
  ASSERT_TRUE(ReadPng(expectedPng, expected));

  WineViewer viewer({file});
  const ViewerWindow main = MainWindow("station.dgr");
  std::string first;
  ASSERT_TRUE(WaitFor([&] { return DifferingPixels(main, expected, &first) == 0; }, std::chrono::seconds(20)));
  const int outsideX = main.X + main.Width + 40;
  const int outsideY = main.Y + main.Height + 40;
  // Each time into another column: the mark, shown under a pointer standing in its column,
  // would take the pointer itself.
  const struct {
    int Column;
    int RestMs;
  } visits[] = {{300, 50}, {420, 1500}};
  for (const auto [column, rest] : visits) {
    RunTool({"xdotool", "mousemove", std::to_string(main.X + PlotX + column), std::to_string(main.Y + PlotY + 150)});
    ASSERT_TRUE(WaitFor([&] { return DifferingPixels(main, expected, &first) > 0; })) << "no line under the pointer";
    std::this_thread::sleep_for(std::chrono::milliseconds(rest));
    RunTool({"xdotool", "mousemove", std::to_string(outsideX), std::to_string(outsideY)});
    EXPECT_TRUE(WaitFor([&] { return DifferingPixels(main, expected, &first) == 0; }))
      << "after resting " << rest << " ms, the plot still differs at " << first;
  }
  EXPECT_TRUE(viewer.Running());
}

// A comment typed in the comment window and saved with Ctrl+S is in the file as the Linux
// dgrtool writes it: Windows-1251 with CR LF line breaks, the rest of the file unchanged.
TEST_F(WineViewerTest, TypedCommentIsSavedAsDgrtoolSavesIt) {
  const std::string comment = "Резервуар 3\nвода в норме";
  const std::string file = Generate("tank.dgr", {"--segments", "256", "--header-length", "64", "--site-type", "32", "--seed", "5", "--comment", comment});
  const std::string expected = folder.Path("expected.dgr");
  std::filesystem::copy_file(file, expected);
  RunTool({DGRTOOL_PATH, "comment", expected, "--set", comment + " ёЁ №5\nПроверка"});

  WineViewer viewer({file});
  MainWindow("tank.dgr");
  std::vector<ViewerWindow> windows;
  ASSERT_TRUE(WaitFor([&] {
    windows = ViewerWindows(2, std::chrono::seconds(1));
    return Find(windows, CommentCaption) != nullptr;
  }, std::chrono::seconds(20)));
  const ViewerWindow commentWindow = *Find(windows, CommentCaption);

  // The first click brings the window to the front, the second puts the caret in the editor.
  Click(commentWindow.X + 100, commentWindow.Y + 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Click(commentWindow.X + 100, commentWindow.Y + 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  RunTool({"xdotool", "key", "--clearmodifiers", "ctrl+End"});
  RunTool({"xdotool", "type", "--delay", "50", " ёЁ №5"});
  RunTool({"xdotool", "key", "Return"});
  RunTool({"xdotool", "type", "--delay", "50", "Проверка"});
  ASSERT_TRUE(WaitFor([&] { return WindowTitle(commentWindow.Id) == CommentCaption + "*"; }));
  RunTool({"xdotool", "key", "--clearmodifiers", "ctrl+s"});
  EXPECT_TRUE(WaitFor([&] { return ReadAllBytes(file) == ReadAllBytes(expected); }))
    << "the file differs from what dgrtool comment --set writes";
  EXPECT_TRUE(WaitFor([&] { return WindowTitle(commentWindow.Id) == CommentCaption; }));
  EXPECT_TRUE(viewer.Running());
}

// >> and << (the tool-bar buttons and the Right and Left keys) step through a folder of
// Cyrillic file names in their order, wrapping around, the caption following.
TEST_F(WineViewerTest, NextAndPreviousStepThroughCyrillicNames) {
  Generate("Альфа.dgr", {"--segments", "128", "--seed", "11"});
  const std::string start = Generate("Бета.dgr", {"--segments", "128", "--seed", "12"});
  Generate("Гамма.dgr", {"--segments", "128", "--seed", "13"});

  WineViewer viewer({start});
  const ViewerWindow main = MainWindow("Бета.dgr");
  // Panel4 lies at (1, 1) of the tool bar; "<<" at (37, 4) and ">>" at (60, 4) of it, 23 x 22.
  const auto prev = [&] { Click(main.X + 1 + 37 + 11, main.Y + 1 + 4 + 11); };
  const auto next = [&] { Click(main.X + 1 + 60 + 11, main.Y + 1 + 4 + 11); };
  const auto key = [](const char* name) { return [name] { RunTool({"xdotool", "key", "--clearmodifiers", name}); }; };
  const struct {
    const char* Step;
    std::function<void()> Act;
    const char* Shown;
  } steps[] = {
    {">>", next, "Гамма.dgr"},
    {">>", next, "Альфа.dgr"},
    {"<<", prev, "Гамма.dgr"},
    {"<<", prev, "Бета.dgr"},
    {"Right", key("Right"), "Гамма.dgr"},
    {"Left", key("Left"), "Бета.dgr"},
    {"Left", key("Left"), "Альфа.dgr"},
  };
  for (const auto& step : steps) {
    step.Act();
    EXPECT_TRUE(WaitFor([&] { return WindowTitle(main.Id) == CaptionPrefix + step.Shown; }))
      << step.Step << " shows \"" << WindowTitle(main.Id) << "\", not " << step.Shown;
  }
  EXPECT_TRUE(viewer.Running());
}

}  // namespace
