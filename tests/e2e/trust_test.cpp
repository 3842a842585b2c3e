// The real viewer under a window manager, driven as a user drives it: closing with the pointer on
// the plot, keys after a step onto a commented file, the two windows side by side, and a
// question that holds the program until it is answered.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "ViewerProcess.h"
#include "WindowManager.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/SyntheticDiagram.h"
#include "platform/fltk/XvfbDisplay.h"
#include "platform/system/ScratchFolder.h"

using dgr::EncodeCommentForSave;
using dgr::EncodeDiagramFile;
using dgr::MakeSyntheticDiagram;

namespace {

constexpr const char* MainTitle = "ДИАГРАММА ДАТЧИКА : ";

struct Screen {
  int Width;
  int Height;
};

class TrustTest : public ::testing::TestWithParam<Screen> {
protected:
  std::string Write(const std::string& name, int segments, const std::string& comment) {
    return folder.Write(name, EncodeDiagramFile(MakeSyntheticDiagram({.SegmentCount = segments, .Comment = comment})));
  }
  std::vector<std::uint8_t> CommentArea(const std::string& path, int segments) const {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return {bytes.begin() + 64 + 3 * segments, bytes.end()};
  }
  static std::vector<std::uint8_t> Encoded(const std::string& text) { return EncodeCommentForSave(text).Bytes; }
  static const ViewerWindow* Find(const std::vector<ViewerWindow>& windows, const std::string& title) {
    for (const ViewerWindow& window : windows)
      if (window.Title == title) return &window;
    return nullptr;
  }
  // Waits for the diagram window showing name, and for the comment window when withComment.
  static std::vector<ViewerWindow> WaitForWindows(const std::string& name, bool withComment) {
    std::vector<ViewerWindow> windows;
    EXPECT_TRUE(WaitFor([&] {
      windows = ViewerWindows(withComment ? 2 : 1, std::chrono::seconds(1));
      return Find(windows, MainTitle + name) && (!withComment || Find(windows, "Коментарии"));
    })) << name;
    return windows;
  }
  static void Key(const std::string& key) {
    RunTool({"xdotool", "key", "--clearmodifiers", key});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  // An X window id as xprop prints it.
  static std::string ToHex(const std::string& id) {
    std::ostringstream hex;
    hex << "0x" << std::hex << std::stoul(id);
    return hex.str();
  }
  // Clicks into the comment editor and types text at its end; gives whether the window marks the
  // edit.
  static bool TypeAtTheEnd(const ViewerWindow& comment, const std::string& text) {
    Click(comment.X + 100, comment.Y + 100);
    // Keys sent before the window manager hands the window the focus would go elsewhere.
    if (!WaitFor([&] { return ActiveWindow().find(comment.Id) == 0; })) return false;
    Key("ctrl+End");
    RunTool({"xdotool", "type", "--delay", "20", text});
    return WaitFor([&] { return WindowTitle(comment.Id) == "Коментарии*"; });
  }
  // The number of shown windows titled title.
  static int CountWindows(const std::string& title) {
    std::string ids;
    try {
      ids = RunTool({"xdotool", "search", "--onlyvisible", "--class", "dgrview"});
    } catch (const std::runtime_error&) {
      return 0;  // xdotool fails when it finds none
    }
    int count = 0;
    std::istringstream lines(ids);
    for (std::string id; std::getline(lines, id);) {
      try {
        count += !id.empty() && WindowTitle(id) == title;
      } catch (const std::runtime_error&) {
        // The window went away between the search and the look at it.
      }
    }
    return count;
  }

  XvfbDisplay display{GetParam().Width, GetParam().Height};
  WindowManager manager;
  ScratchFolder folder;
};

TEST_P(TrustTest, CloseWithThePointerOnThePlotExitsAndSaves) {
  const std::string a = Write("a.dgr", 256, "abc");
  ViewerProcess viewer({a});
  const std::vector<ViewerWindow> windows = WaitForWindows("a.dgr", true);
  const ViewerWindow main = *Find(windows, MainTitle + std::string("a.dgr"));
  const ViewerWindow comment = *Find(windows, "Коментарии");
  ASSERT_TRUE(TypeAtTheEnd(comment, "d"));
  // The pointer rests on the plot of the active diagram window.
  Click(main.X + 300, main.Y + 150);
  Key("alt+F4");
  const int status = viewer.WaitForExit();
  ASSERT_NE(status, -1) << "still running";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_EQ(CommentArea(a, 256), Encoded("abcd"));
}

// Another program replaces the shown file by one of no segments, then of fewer, while the
// pointer rests on the plot: the once-a-second look reads each, and the viewer lives on.
TEST_P(TrustTest, ShorterFilesReplacingTheShownOneUnderARestingPointer) {
  const std::string a = Write("a.dgr", 256, "abc");
  ViewerProcess viewer({a});
  const ViewerWindow main = *Find(WaitForWindows("a.dgr", true), MainTitle + std::string("a.dgr"));
  Click(main.X + 600, main.Y + 150);
  for (int segments : {0, 20}) {
    Write("a.dgr", segments, "");
    // The comment window hides with the comment gone: the diagram window stays.
    EXPECT_TRUE(WaitFor([&] { return CountWindows("Коментарии") == 0; })) << segments;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(viewer.Running()) << segments;
    RunTool({"xdotool", "mousemove", std::to_string(main.X + 500), std::to_string(main.Y + 150)});
  }
  EXPECT_TRUE(viewer.Running());
}

// Stepping onto a file with a comment shows the comment window but leaves the keyboard with the
// diagram window: + zooms there and Right steps on; the comment stays as the file has it.
TEST_P(TrustTest, KeysAfterAStepOntoACommentedFileActOnTheDiagram) {
  const std::string a = Write("a.dgr", 256, "");
  const std::string b = Write("b.dgr", 256, "abc");
  ViewerProcess viewer({a});
  const ViewerWindow main = *Find(WaitForWindows("a.dgr", false), MainTitle + std::string("a.dgr"));
  Click(main.X + 300, main.Y + 150);
  Key("Right");
  WaitForWindows("b.dgr", true);
  Key("plus");
  Key("Right");
  EXPECT_TRUE(WaitFor([&] { return WindowTitle(main.Id) == MainTitle + std::string("a.dgr"); }));
  EXPECT_EQ(CommentArea(b, 256), Encoded("abc"));
  EXPECT_TRUE(viewer.Running());
}

// Both windows whole, and side by side where the screen holds them, at start and after a load
// that widens the diagram window; where it does not, the comment window stands above the
// diagram window, so its check box and button stay in sight.
TEST_P(TrustTest, WindowsStandSideBySide) {
  for (const auto& [name, segments] : std::vector<std::pair<std::string, int>>{{"a.dgr", 256}, {"b.dgr", 1000}})
    Write(name, segments, "comment");
  ViewerProcess viewer({folder.Path("a.dgr")});
  for (const std::string name : {"a.dgr", "b.dgr"}) {
    const std::vector<ViewerWindow> windows = WaitForWindows(name, true);
    const ViewerWindow main = *Find(windows, MainTitle + name);
    // The frames the window manager draws: a few pixels a side.
    constexpr int Frames = 4 * 4;
    const bool fit = main.Width + Find(windows, "Коментарии")->Width + Frames <= GetParam().Width;
    // The window manager's placement may lag one move behind the program's.
    ViewerWindow comment;
    EXPECT_TRUE(WaitFor([&] {
      comment = DescribeWindow(Find(ViewerWindows(2), "Коментарии")->Id);
      const bool beside = comment.X >= main.X + main.Width || comment.X + comment.Width <= main.X;
      return beside == fit;
    })) << name << ": diagram " << main.X << "+" << main.Width << ", comment " << comment.X << "+" << comment.Width;
    EXPECT_GE(main.X, 0) << name;
    EXPECT_LE(comment.X + comment.Width, GetParam().Width) << name;
    EXPECT_LE(main.X + main.Width, GetParam().Width) << name;
    // A click on the diagram window leaves the comment window above it.
    Click(main.X + 300, main.Y + 150);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string stacking = RunTool({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
    EXPECT_LT(stacking.find(ToHex(main.Id)), stacking.find(ToHex(comment.Id))) << stacking;
    if (name == "a.dgr") Key("Right");
  }
}

// While the question about another program's change is open, clicks on >> and keys to both
// windows start nothing: one question, the caption unchanged; Enter answers Yes and the step
// goes on.
TEST_P(TrustTest, AQuestionHoldsTheProgram) {
  const std::string a = Write("a.dgr", 256, "abc");
  Write("b.dgr", 100, "");
  ViewerProcess viewer({a});
  const std::vector<ViewerWindow> windows = WaitForWindows("a.dgr", true);
  const ViewerWindow main = *Find(windows, MainTitle + std::string("a.dgr"));
  const ViewerWindow comment = *Find(windows, "Коментарии");
  ASSERT_TRUE(TypeAtTheEnd(comment, "d"));
  // Another program writes the file anew.
  Write("a.dgr", 256, "theirs");

  // ">>" is at (64, 4) of Panel4, which lies at (1, 1) of the tool bar.
  const int nextX = main.X + 1 + 64 + 11;
  const int nextY = main.Y + 1 + 4 + 11;
  Click(nextX, nextY);
  ASSERT_TRUE(WaitFor([&] { return CountWindows("dgrview") == 1; }));
  for (int i = 0; i < 5; ++i) Click(nextX, nextY);
  RunTool({"xdotool", "key", "--window", main.Id, "Right"});
  RunTool({"xdotool", "key", "--window", comment.Id, "x"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(CountWindows("dgrview"), 1);
  EXPECT_EQ(WindowTitle(main.Id), MainTitle + std::string("a.dgr"));
  EXPECT_EQ(WindowTitle(comment.Id), "Коментарии*");

  Key("Return");
  EXPECT_TRUE(WaitFor([&] { return WindowTitle(main.Id) == MainTitle + std::string("b.dgr"); }));
  EXPECT_EQ(CountWindows("dgrview"), 0);
  EXPECT_EQ(CommentArea(a, 256), Encoded("abcd"));
}

// Without the mouse: Ctrl+S saves from the editor; Tab reaches the check box and СОХРАНИТЬ,
// Space presses them; F2 and Escape move the keyboard between the windows.
TEST_P(TrustTest, EveryCommentActionWithoutTheMouse) {
  const std::string a = Write("a.dgr", 256, "abc");
  ViewerProcess viewer({a});
  const std::vector<ViewerWindow> windows = WaitForWindows("a.dgr", true);
  const ViewerWindow main = *Find(windows, MainTitle + std::string("a.dgr"));
  const ViewerWindow comment = *Find(windows, "Коментарии");
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow().find(main.Id) == 0; })) << ActiveWindow();
  Key("F2");
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow().find(comment.Id) == 0; })) << ActiveWindow();
  Key("ctrl+End");
  RunTool({"xdotool", "type", "--delay", "20", "d"});
  Key("ctrl+s");
  EXPECT_TRUE(WaitFor([&] { return CommentArea(a, 256) == Encoded("abcd"); }));

  RunTool({"xdotool", "type", "--delay", "20", "e"});
  Key("Tab");  // the check box
  Key("space");
  Key("Tab");  // СОХРАНИТЬ
  Key("space");
  EXPECT_TRUE(WaitFor([&] { return CommentArea(a, 256) == Encoded("abcde"); }));

  // Unticked: leaving now asks. Escape goes back to the diagram, where Right leaves the file.
  Key("shift+Tab");
  Key("shift+Tab");
  RunTool({"xdotool", "type", "--delay", "20", "f"});
  Key("Escape");
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow().find(main.Id) == 0; })) << ActiveWindow();
  Key("Right");
  EXPECT_TRUE(WaitFor([&] { return CountWindows("dgrview") == 1; }));
  Key("Escape");  // "Нет": the edit is given up
  EXPECT_TRUE(WaitFor([&] { return CountWindows("dgrview") == 0; }));
  EXPECT_EQ(CommentArea(a, 256), Encoded("abcde"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TrustTest,
                         ::testing::Values(Screen{1280, 1024}, Screen{1366, 768}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

}  // namespace
