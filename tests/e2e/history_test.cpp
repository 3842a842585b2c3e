// The history window of the real viewer under a window manager: Ctrl+H opens it on the shown
// file's folder with the shown dump marked, and a click on another row opens that dump.

#include <gtest/gtest.h>

#include <filesystem>

#include "ViewerProcess.h"
#include "WindowManager.h"
#include "app/HistoryFit.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/SyntheticSeries.h"
#include "history/HistoryColours.h"
#include "history/HistoryPicture.h"
#include "platform/fltk/ScreenCapture.h"
#include "platform/fltk/XvfbDisplay.h"
#include "platform/system/ScratchFolder.h"

namespace {

constexpr const char* MainTitle = "ДИАГРАММА ДАТЧИКА : ";
constexpr int Dumps = 12;

class HistoryWindowE2eTest : public ::testing::Test {
protected:
  // A tank's dumps a day apart, named in time order.
  std::vector<std::string> Series() {
    dgr::SyntheticSeries series({.Tank = {.SegmentCount = 64}, .StartSecond = 45000 * dgr::SecondsPerDay, .Drift = true});
    std::vector<std::string> paths;
    for (int k = 0; k < Dumps; ++k)
      paths.push_back(folder.Write("d" + std::to_string(10 + k) + ".dgr", dgr::EncodeDiagramFile(series.Next())));
    return paths;
  }
  static std::optional<ViewerWindow> Titled(const std::string& prefix) {
    for (const ViewerWindow& window : ViewerWindows(1, std::chrono::seconds(1)))
      if (window.Title.rfind(prefix, 0) == 0) return window;
    return std::nullopt;
  }

  XvfbDisplay display{1366, 768};
  WindowManager manager;
  ScratchFolder folder;
};

TEST_F(HistoryWindowE2eTest, OpensWithTheShownDumpMarkedAndAClickOpensAnother) {
  const std::vector<std::string> days = Series();
  ViewerProcess viewer({days[4]});
  std::optional<ViewerWindow> main;
  ASSERT_TRUE(WaitFor([&] { return (main = Titled(MainTitle + std::string("d14.dgr"))).has_value(); }));
  Click(main->X + 300, main->Y + 150);
  RunTool({"xdotool", "key", "--clearmodifiers", "ctrl+h"});
  std::optional<ViewerWindow> history;
  ASSERT_TRUE(WaitFor([&] { return (history = Titled("История")).has_value(); }));
  EXPECT_EQ(history->Title.rfind("История : датчик № 1", 0), 0u) << history->Title;

  // The window draws the picture the library lays out, below its read-out line.
  const dgr::HistoryScan scan = dgr::ScanHistory({folder.Path("")}, {.ShownFile = days[4],
                                                                     .MaxColumns = dgr::HistoryWindowColumns});
  ASSERT_EQ(scan.Dumps.size(), std::size_t(Dumps));
  const dgr::HistoryLayout layout =
      dgr::LayOutHistory(scan.Dumps.size(), scan.Codes, dgr::FitHistory(scan.Dumps.size(), scan.Codes.Columns()));
  const int pictureTop = history->Y + 24;
  const auto rowMiddle = [&](std::size_t row) {
    const dgr::RowSpan span = dgr::RowSpanOf(layout, row);
    return pictureTop + (span.Top + span.Bottom) / 2;
  };
  // The marked row's band is tinted across the level panel; the others are not.
  const auto tinted = [&](std::size_t row) {
    const platform::graphics::TBitmap shot = CaptureScreen(history->X, history->Y, history->Width, history->Height);
    int count = 0;
    for (int x = layout.PanelLeft; x < layout.PanelRight; ++x)
      count += shot.Pixel(x, rowMiddle(row) - history->Y) == dgr::MarkedBandColour;
    return count > (layout.PanelRight - layout.PanelLeft) / 2;
  };
  EXPECT_TRUE(WaitFor([&] { return tinted(4); }));
  EXPECT_FALSE(tinted(8));

  Click(history->X + layout.HeatMapLeft + 5, rowMiddle(8));
  EXPECT_TRUE(WaitFor([&] { return Titled(MainTitle + std::string("d18.dgr")).has_value(); }));
  EXPECT_TRUE(WaitFor([&] { return tinted(8); }));
  EXPECT_FALSE(tinted(4));
}

}  // namespace
