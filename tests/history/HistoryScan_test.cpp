#include <gtest/gtest.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "HistoryFixtures.h"
#include "history/HistoryScan.h"

using dgr::HistoryOptions;
using dgr::HistoryScan;
using dgr::LeftOutReason;
using dgr::ScanHistory;

namespace {

std::vector<std::string> Paths(const HistoryScan& scan, const std::string& prefix) {
  std::vector<std::string> paths;
  for (const dgr::HistoryDump& dump : scan.Dumps) paths.push_back(dump.Path.substr(prefix.size()));
  return paths;
}

// Dumps come in record time order; those of the same second in the viewer's folder order of
// their paths, whichever folder they were found in and whatever order they were named in.
TEST(ScanHistory, OrdersByRecordTimeThenByPath) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("t/b"));
  const double noon = May1st + 0.5;
  WriteDump(folder, "t/late.dgr", Dump(3, May1st + 2, 8, 1));
  WriteDump(folder, "t/b/x.dgr", Dump(3, noon, 8, 2));
  WriteDump(folder, "t/B.dgr", Dump(3, noon, 8, 3));
  WriteDump(folder, "t/a.dgr", Dump(3, noon, 8, 4));
  WriteDump(folder, "t/early.DGR", Dump(3, May1st, 8, 5));
  // Within the same second, the fraction of a second the header may hold does not count.
  WriteDump(folder, "t/c.dgr", Dump(3, noon + 0.4 / 86400, 8, 6));
  const std::string t = folder.Path("t");
  HistoryOptions options;
  options.Recursive = true;
  const HistoryScan scan = ScanHistory({t}, options);
  EXPECT_EQ(Paths(scan, t), (std::vector<std::string>{"/early.DGR", "/a.dgr", "/B.dgr", "/b/x.dgr", "/c.dgr", "/late.dgr"}));
  EXPECT_EQ(scan.Dumps[1].RecordTime, "2024-05-01T12:00:00");
  EXPECT_TRUE(scan.LeftOut.empty());
  EXPECT_EQ(scan.FilesFound, 6u);
  EXPECT_EQ(scan.Codes.Rows(), 6u);

  // Files named one by one are ordered the same way.
  const HistoryScan named = ScanHistory({t + "/late.dgr", t + "/c.dgr", t + "/B.dgr", t + "/a.dgr"}, {});
  EXPECT_EQ(Paths(named, t), (std::vector<std::string>{"/a.dgr", "/B.dgr", "/c.dgr", "/late.dgr"}));
}

// The history keeps one sensor and one segment count: by default the first dump's in time, else
// the shown file's or the sensor asked for (with the count of its first dump). Every other file
// is named with its reason, in the order found; dumps outside --since and --until are passed over
// silently.
TEST(ScanHistory, KeepsOneSensorAndSegmentCountAndNamesTheRest) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("s"));
  WriteDump(folder, "s/1.dgr", Dump(2, May1st + 1, 8, 1));
  WriteDump(folder, "s/2.dgr", Dump(3, May1st, 8, 2));       // the first in time
  WriteDump(folder, "s/3.dgr", Dump(3, May1st + 2, 16, 3));  // another count
  WriteDump(folder, "s/4.dgr", Dump(0, 0, 8, 4));            // no record time
  WriteDump(folder, "s/5.dgr", Dump(3, May1st + 3, 8, 5));
  WriteDump(folder, "s/6.dgr", Dump(2, May1st + 4, 16, 6));
  folder.Write("s/7.dgr", {'n', 'o'});
  const std::string s = folder.Path("s");
  const std::string notADump = "not a dump: its header and 0 segments need 28526 bytes, the file holds 2";
  const std::string noTime = "no record time, so no place in a history";
  struct Case {
    std::string name;
    HistoryOptions options;
    int sensor;
    std::int32_t count;
    std::vector<std::string> kept;
    std::vector<std::pair<std::string, std::string>> leftOut;
  };
  HistoryOptions sensor2;
  sensor2.Sensor = 2;
  HistoryOptions shown6;
  shown6.ShownFile = s + "/6.dgr";
  HistoryOptions sensor9;
  sensor9.Sensor = 9;
  HistoryOptions span;
  span.Since = "2024-05-02T00:00:00";
  span.Until = "2024-05-04T00:00:00";
  const std::vector<Case> cases = {
      {"first in time", {}, 3, 8, {"/2.dgr", "/5.dgr"},
       {{"/1.dgr", "sensor 2, not the history's sensor 3"}, {"/3.dgr", "16 segments, not the history's 8"},
        {"/4.dgr", noTime}, {"/6.dgr", "sensor 2, not the history's sensor 3"}, {"/7.dgr", notADump}}},
      {"sensor", sensor2, 2, 8, {"/1.dgr"},
       {{"/2.dgr", "sensor 3, not the history's sensor 2"}, {"/3.dgr", "sensor 3, not the history's sensor 2"},
        {"/4.dgr", noTime}, {"/5.dgr", "sensor 3, not the history's sensor 2"}, {"/6.dgr", "16 segments, not the history's 8"},
        {"/7.dgr", notADump}}},
      {"shown", shown6, 2, 16, {"/6.dgr"},
       {{"/1.dgr", "8 segments, not the history's 16"}, {"/2.dgr", "sensor 3, not the history's sensor 2"},
        {"/3.dgr", "sensor 3, not the history's sensor 2"}, {"/4.dgr", noTime},
        {"/5.dgr", "sensor 3, not the history's sensor 2"}, {"/7.dgr", notADump}}},
      {"no such sensor", sensor9, 9, 0, {},
       {{"/1.dgr", "sensor 2, not the history's sensor 9"}, {"/2.dgr", "sensor 3, not the history's sensor 9"},
        {"/3.dgr", "sensor 3, not the history's sensor 9"}, {"/4.dgr", noTime},
        {"/5.dgr", "sensor 3, not the history's sensor 9"}, {"/6.dgr", "sensor 2, not the history's sensor 9"},
        {"/7.dgr", notADump}}},
      {"span", span, 2, 8, {"/1.dgr"},
       {{"/3.dgr", "sensor 3, not the history's sensor 2"}, {"/4.dgr", noTime},
        {"/5.dgr", "sensor 3, not the history's sensor 2"}, {"/7.dgr", notADump}}},
  };
  for (const Case& c : cases) {
    const HistoryScan scan = ScanHistory({s}, c.options);
    EXPECT_EQ(scan.Sensor, c.sensor) << c.name;
    EXPECT_EQ(scan.SegmentCount, c.count) << c.name;
    EXPECT_EQ(Paths(scan, s), c.kept) << c.name;
    std::vector<std::pair<std::string, std::string>> leftOut;
    for (const dgr::LeftOutFile& file : scan.LeftOut) leftOut.emplace_back(file.Path.substr(s.size()), file.Text);
    EXPECT_EQ(leftOut, c.leftOut) << c.name;
    EXPECT_EQ(scan.FilesFound, 7u);
  }
  const HistoryScan scan = ScanHistory({s}, {});
  std::vector<LeftOutReason> reasons;
  for (const dgr::LeftOutFile& file : scan.LeftOut) reasons.push_back(file.Reason);
  EXPECT_EQ(reasons, (std::vector<LeftOutReason>{LeftOutReason::OtherSensor, LeftOutReason::OtherSegmentCount,
                                                  LeftOutReason::NoRecordTime, LeftOutReason::OtherSensor,
                                                  LeftOutReason::NoDump}));
}

// Over a thousand files of every kind, more than are read at a time, found in the order opposite
// to their times: whichever thread reads a file and whether its codes lie in the first read
// (a header of 64 bytes) or past it (of 300), the left-out files are named in the order found
// with their reasons, and the dumps come in time order, each row with its own codes.
TEST(ScanHistory, ManyFilesKeepTheirOrderReasonsAndCodes) {
  ScratchFolder folder;
  constexpr int Files = 1100;
  const std::string notADump = "not a dump: its header and 0 segments need 28526 bytes, the file holds 2";
  std::vector<std::pair<std::string, std::string>> leftOut;
  std::vector<std::string> kept;                  // in the order found
  std::vector<std::vector<std::uint8_t>> codes;   // of the kept, in the order found
  for (int i = 0; i < Files; ++i) {
    const std::string number = std::to_string(10000 + i).substr(1);
    const std::string name = "f" + number + ".dgr";
    const std::uint64_t seed = std::uint64_t(i) + 1;
    switch (i % 6) {
      case 0:
      case 1: {
        DiagramFile file = SampleDiagram(8, i % 6 == 0 ? 64 : 300, "", seed);
        file.SensorAddress = 0;
        file.RecordTime = May1st + double(Files - i) / 24;
        WriteDump(folder, name, file);
        kept.push_back(name);
        codes.push_back(file.CodeData);
        break;
      }
      case 2:
        folder.Write(name, {'n', 'o'});
        leftOut.emplace_back(name, notADump);
        break;
      case 3:
        WriteDump(folder, name, Dump(0, 0, 8, seed));
        leftOut.emplace_back(name, "no record time, so no place in a history");
        break;
      case 4:
        WriteDump(folder, name, Dump(2, May1st + Files + i, 8, seed));
        leftOut.emplace_back(name, "sensor 2, not the history's sensor 1");
        break;
      default:
        WriteDump(folder, name, Dump(1, May1st + Files + i, 16, seed));
        leftOut.emplace_back(name, "16 segments, not the history's 8");
        break;
    }
  }
  const std::string prefix = folder.Path("");
  const HistoryScan scan = ScanHistory({prefix}, {});
  EXPECT_EQ(scan.FilesFound, std::size_t(Files));
  std::vector<std::pair<std::string, std::string>> told;
  for (const dgr::LeftOutFile& file : scan.LeftOut) told.emplace_back(std::filesystem::path(file.Path).filename().string(), file.Text);
  EXPECT_EQ(told, leftOut);
  std::vector<std::string> names;
  for (const dgr::HistoryDump& dump : scan.Dumps) names.push_back(std::filesystem::path(dump.Path).filename().string());
  EXPECT_EQ(names, std::vector<std::string>(kept.rbegin(), kept.rend()));
  ASSERT_EQ(scan.Codes.Rows(), kept.size());
  ASSERT_EQ(scan.Codes.Columns(), 8);
  for (std::size_t row = 0; row < kept.size(); ++row) {
    const std::span<const std::uint8_t> cells = scan.Codes.Row(row);
    ASSERT_EQ(std::vector<std::uint8_t>(cells.begin(), cells.end()), codes[kept.size() - 1 - row]) << names[row];
  }
}

// The shown file's row is found by the file, not by its spelling; a shown file that cannot choose
// says why, and the history falls back to the first dump in time.
TEST(ScanHistory, FindsTheShownRow) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("s"));
  WriteDump(folder, "s/a.dgr", Dump(1, May1st + 2, 4, 1));
  WriteDump(folder, "s/b.dgr", Dump(1, May1st, 4, 2));
  WriteDump(folder, "s/c.dgr", Dump(1, May1st + 1, 4, 3));
  WriteDump(folder, "s/old.dgr", Dump(0, 0, 4, 4));
  struct Case {
    std::string shown;
    std::optional<std::size_t> row;
    std::optional<std::string> problem;
  };
  for (const Case& c : std::vector<Case>{{folder.Path("s/c.dgr"), 1, std::nullopt},
                                         {folder.Path("s/../s/./a.dgr"), 2, std::nullopt},
                                         {folder.Path("s/old.dgr"), std::nullopt, "no record time, so no place in a history"},
                                         {folder.Path("s/gone.dgr"), std::nullopt, "No such file or directory"}}) {
    HistoryOptions options;
    options.ShownFile = c.shown;
    const HistoryScan scan = ScanHistory({folder.Path("s")}, options);
    EXPECT_EQ(scan.ShownRow, c.row) << c.shown;
    EXPECT_EQ(scan.ShownProblem, c.problem) << c.shown;
    EXPECT_EQ(scan.Dumps.size(), 3u);
  }
}

// The heat-map holds each dump's codes in time order, or the rounded mean of the segments that
// share a column.
TEST(ScanHistory, HeatMapRowsHoldTheCodesInTimeOrder) {
  ScratchFolder folder;
  std::vector<DiagramFile> files = {Dump(5, May1st + 1, 10, 1), Dump(5, May1st, 10, 2)};
  files[0].CodeData = {0, 255, 1, 2, 3, 4, 100, 101, 250, 7};
  files[1].CodeData = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  WriteDump(folder, "a.dgr", files[0]);
  WriteDump(folder, "b.dgr", files[1]);
  struct Case {
    int maxColumns;
    int perColumn;
    std::vector<std::vector<std::uint8_t>> rows;  // earliest first
  };
  for (const Case& c : std::vector<Case>{
           {10, 1, {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 255, 1, 2, 3, 4, 100, 101, 250, 7}}},
           {100, 1, {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 255, 1, 2, 3, 4, 100, 101, 250, 7}}},
           // (0 + 255) / 2 = 127.5 rounds up; 1.5 to 2; the last column holds 250 and 7.
           {5, 2, {{9, 7, 5, 3, 1}, {128, 2, 4, 101, 129}}},
           // 3 columns of 4, 4 and 2 segments: (0 + 255 + 1 + 2) / 4 = 64.5.
           {3, 4, {{8, 4, 1}, {65, 52, 129}}},
           {1, 10, {{5}, {72}}},
       }) {
    HistoryOptions options;
    options.MaxColumns = c.maxColumns;
    const HistoryScan scan = ScanHistory({folder.Path("")}, options);
    ASSERT_EQ(scan.Codes.Rows(), 2u);
    EXPECT_EQ(scan.Codes.SegmentsPerColumn(), c.perColumn) << c.maxColumns;
    for (std::size_t row = 0; row < 2; ++row) {
      const std::span<const std::uint8_t> cells = scan.Codes.Row(row);
      EXPECT_EQ(std::vector<std::uint8_t>(cells.begin(), cells.end()), c.rows[row]) << c.maxColumns << " row " << row;
    }
  }
}

// What a scan holds afterwards is the heat-map's cells and a small row per dump, and while it
// reads it holds no more than that and one dump's codes for each of its two threads: neither
// grows with the files' arrays.
TEST(ScanHistory, MemoryIsTheCellsAndOneDump) {
  ScratchFolder folder;
  constexpr std::int32_t Segments = 65536;  // a large dump, so that keeping any shows
  constexpr std::size_t Files = 40;
  for (std::size_t i = 0; i < Files; ++i)
    WriteDump(folder, "d" + std::to_string(100 + i) + ".dgr", Dump(1, May1st + double(i), Segments, i + 1));
  HistoryOptions options;
  options.MaxColumns = 256;
  const std::size_t before = LiveAllocation();
  ResetPeakAllocation();
  std::size_t held = 0;
  {
    const HistoryScan scan = ScanHistory({folder.Path("")}, options);
    ASSERT_EQ(scan.Dumps.size(), Files);
    held = LiveAllocation() - before;
    const std::size_t cells = Files * 256;
    const std::size_t perDump = 1024;  // the path, the time and the header, generously
    EXPECT_LE(held, cells + Files * perDump) << "held after the scan";
    EXPECT_LE(PeakAllocation() - before, held + 2 * Segments + 256 * 1024) << "held while scanning";
  }
  EXPECT_EQ(LiveAllocation(), before);
}

}  // namespace
