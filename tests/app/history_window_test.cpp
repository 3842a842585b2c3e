/*
 * Covers the history window, which lists as rows the dumps sharing the shown file's sensor and
 * segment count, in time order. Series writes runs of synthetic dumps a day apart, named so that
 * name order differs from time order. Passing tests therefore show that rows follow the recorded
 * time. Tests open the window with Ctrl+H or its toolbar button and pick rows by mouse or keys.
 * They then check which file the diagram window shows and which row the picture marks. Rows are
 * read from HForm->Scan().Dumps, and row positions come from the picture's layout through
 * RowSpanOf.
 */
#include <algorithm>
#include <filesystem>

#include "AppFixture.h"
#include "app/HistoryForm.h"
#include "diagram_file/SyntheticSeries.h"
#include "platform/system/Utf8Path.h"

using dgr::HForm;
using dgr::RowSpanOf;
using platform::forms::IDNO;
using platform::forms::VK_DOWN;
using platform::forms::VK_END;
using platform::forms::VK_ESCAPE;
using platform::forms::VK_F5;
using platform::forms::VK_HOME;
using platform::forms::VK_RETURN;
using platform::forms::VK_UP;
using platform::forms::ssCtrl;

namespace {

// Paths as the system reads them: the tool's lists join folders and names with '/', which
// Windows takes as its own separator.
std::filesystem::path AsPath(const std::string& path) { return platform::system::PathOfUtf8(path); }


// Used as the gap between dumps and to set start times far apart.
constexpr std::int64_t Day = dgr::SecondsPerDay;

class HistoryWindowTest : public AppTest {
protected:
  // Dumps of one tank a day apart, named so that name order is not time order: day k is
  // "d<count - k>.dgr".
  std::vector<std::string> Series(int count, int segments = 32, int sensor = 1, const std::string& comment = "") {
    // Drift is on and each Next() returns the following day's dump, starting at day 45000.
    dgr::SyntheticSeries series({.Tank = {.SegmentCount = segments, .SensorNumber = sensor, .Comment = comment},
                                 .StartSecond = 45000 * Day,
                                 .EverySeconds = Day,
                                 .Drift = true});
    std::vector<std::string> paths;
    // Day k is named with 100 - k, so later days get smaller numbers and name order differs from
    // time order. Sensor and segment count in the name keep files of different series apart.
    for (int k = 0; k < count; ++k)
      paths.push_back(Write("s" + std::to_string(sensor) + "n" + std::to_string(segments) + "-d" +
                                std::to_string(100 - k) + ".dgr",
                            series.Next()));
    return paths;
  }

  static void OpenHistory() { MForm->UserKeyDown('H', ssCtrl); }
  // The number of dumps found by the window's last scan.
  static std::size_t Rows() { return HForm->Scan().Dumps.size(); }
  static std::string PathOfRow(std::size_t row) { return HForm->Scan().Dumps[row].Path; }
  // A user's click in the middle of a row's band, in the picture's own coordinates.
  static void ClickRow(std::size_t row) {
    // Clicks one pixel inside the heat map's left edge, at the vertical middle of the row's band.
    const dgr::RowSpan span = RowSpanOf(Layout(), row);
    HForm->imHistory->MouseDown(Layout().HeatMapLeft + 1, (span.Top + span.Bottom) / 2);
  }
  static const dgr::HistoryLayout& Layout() {
    return static_cast<const dgr::THistoryPicture&>(*HForm->imHistory->Source()).Layout();
  }
};

TEST_F(HistoryWindowTest, ShowsTheShownDumpsSensorInTimeOrderWithTheShownDumpMarked) {
  const std::vector<std::string> days = Series(5);
  Series(2, 32, 4);   // another sensor
  Series(1, 48, 1);   // another segment count
  // An empty file that must not show up as a row.
  Write("broken.dgr", {});
  Start();
  // Day 2 is shown, so the mark and the chosen row both start at row 2.
  Open(days[2]);
  OpenHistory();
  ASSERT_NE(HForm, nullptr);
  EXPECT_TRUE(HForm->Visible());
  ASSERT_EQ(Rows(), 5u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(AsPath(PathOfRow(k)), AsPath(days[k])) << k;
  const auto& picture = static_cast<const dgr::THistoryPicture&>(*HForm->imHistory->Source());
  EXPECT_EQ(picture.MarkedRow(), std::optional<std::size_t>(2));
  EXPECT_EQ(HForm->ChosenRow(), std::optional<std::size_t>(2));
  EXPECT_NE(HForm->Caption().find("датчик № 1"), std::string::npos);
  EXPECT_NE(HForm->pnLeftOut->Caption().find("4"), std::string::npos) << HForm->pnLeftOut->Caption();
}

TEST_F(HistoryWindowTest, TheToolBarButtonOpensItToo) {
  const std::vector<std::string> days = Series(3);
  Start();
  Open(days[0]);
  MForm->sbHistory->UserClick();
  ASSERT_NE(HForm, nullptr);
  EXPECT_TRUE(HForm->Visible());
  EXPECT_EQ(Rows(), 3u);
}

TEST_F(HistoryWindowTest, AClickOnARowOpensThatDumpAndMovesTheMark) {
  const std::vector<std::string> days = Series(6);
  Start();
  // Opened at the last day, row 5.
  Open(days[5]);
  OpenHistory();
  ClickRow(1);
  EXPECT_EQ(AsPath(MForm->CurrentFile()), AsPath(days[1]));
  const auto& picture = static_cast<const dgr::THistoryPicture&>(*HForm->imHistory->Source());
  EXPECT_EQ(picture.MarkedRow(), std::optional<std::size_t>(1));
  // Leafing on in the diagram window moves the mark too.
  MForm->sbNext->UserClick();
  // The expected mark is the index of the newly shown file in days, which is its row, since rows
  // follow time order.
  EXPECT_EQ(static_cast<const dgr::THistoryPicture&>(*HForm->imHistory->Source()).MarkedRow(),
            std::optional<std::size_t>(std::find_if(days.begin(), days.end(), [](const std::string& day) { return AsPath(day) == AsPath(MForm->CurrentFile()); }) - days.begin()));
}

TEST_F(HistoryWindowTest, UpDownHomeEndChooseAndEnterOpens) {
  const std::vector<std::string> days = Series(4);
  Start();
  Open(days[2]);
  OpenHistory();
  struct Step {
    int key;
    std::size_t chosen;
  };
  // Up stops at row 0 and Down at the last row, 3; Home and End jump to the ends. Only Enter opens
  // the chosen dump.
  for (const Step& s : {Step{VK_UP, 1}, Step{VK_UP, 0}, Step{VK_UP, 0}, Step{VK_END, 3}, Step{VK_DOWN, 3},
                        Step{VK_HOME, 0}, Step{VK_DOWN, 1}}) {
    HForm->UserKeyDown(s.key);
    EXPECT_EQ(HForm->ChosenRow(), std::optional<std::size_t>(s.chosen)) << s.key;
    EXPECT_EQ(AsPath(MForm->CurrentFile()), AsPath(days[2])) << "choosing opens nothing";
  }
  HForm->UserKeyDown(VK_RETURN);
  EXPECT_EQ(AsPath(MForm->CurrentFile()), AsPath(days[1]));
}

TEST_F(HistoryWindowTest, AnUnsavedCommentIsAskedAboutBeforeADumpIsOpened) {
  const std::vector<std::string> days = Series(3, 32, 1, "x");
  Start();
  Open(days[0]);
  CForm->cbSave->SetChecked(false);
  Type("y");
  OpenHistory();
  // No drops the edit and goes on, so day 2 opens and day 0 keeps its comment x.
  Headless().AnswerNextQuestion(IDNO);
  ClickRow(2);
  EXPECT_EQ(Headless().Questions().size(), 1u);
  EXPECT_EQ(AsPath(MForm->CurrentFile()), AsPath(days[2]));
  EXPECT_EQ(CommentArea(days[0], 64, 32), Bytes("x"));
}

TEST_F(HistoryWindowTest, HoveringNamesTheDumpItsTimeAndTheSegment) {
  const std::vector<std::string> days = Series(3);
  Start();
  Open(days[0]);
  OpenHistory();
  const dgr::RowSpan span = RowSpanOf(Layout(), 1);
  // The pointer sits at the top edge of row 1, at the heat map's left edge. The caption must name
  // the file, give the dump's time as the diagram read-out shows it, and name segment 0.
  HForm->imHistory->MouseMove(Layout().HeatMapLeft, span.Top);
  const std::string text = HForm->stDump->Caption();
  EXPECT_NE(text.find(std::filesystem::path(days[1]).filename().string()), std::string::npos) << text;
  EXPECT_NE(text.find(dgr::ReadoutText(HForm->Scan().Dumps[1].Header, "stDTime").value()), std::string::npos) << text;
  EXPECT_NE(text.find("СЕГМЕНТ 0"), std::string::npos) << text;
}

TEST_F(HistoryWindowTest, NewDumpsAppearAtTheNextLook) {
  const std::vector<std::string> days = Series(3);
  Start();
  Open(days[0]);
  OpenHistory();
  EXPECT_EQ(Rows(), 3u);
  dgr::SyntheticSeries later({.Tank = {.SegmentCount = 32}, .StartSecond = 46000 * Day});
  Write("later.dgr", later.Next());
  // F5 in this window scans again; the new dump has the series' 32 segments, so it joins the rows.
  HForm->UserKeyDown(VK_F5);
  EXPECT_EQ(Rows(), 4u);
  // After Escape, opening the window again scans anew, so the second later dump appears too.
  HForm->UserKeyDown(VK_ESCAPE);
  Write("later2.dgr", dgr::SyntheticSeries({.Tank = {.SegmentCount = 32}, .StartSecond = 47000 * Day}).Next());
  OpenHistory();
  EXPECT_EQ(Rows(), 5u);
}

TEST_F(HistoryWindowTest, AFileWithoutHistorySaysSo) {
  const std::string old = Write("old.dgr", Diagram(20, 0, "", 52));  // no record time in its header
  Start();
  Open(old);
  OpenHistory();
  EXPECT_EQ(Rows(), 0u);
  // With no rows, the picture is hidden and a message takes its place; Down and Enter then open
  // nothing.
  EXPECT_FALSE(HForm->imHistory->Visible());
  EXPECT_NE(HForm->stDump->Caption().find("Нет истории"), std::string::npos) << HForm->stDump->Caption();
  HForm->UserKeyDown(VK_DOWN);
  HForm->UserKeyDown(VK_RETURN);
  EXPECT_EQ(MForm->CurrentFile(), old);
}

}  // namespace
