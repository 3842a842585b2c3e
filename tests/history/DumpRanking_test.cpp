#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "AllocationCounter.h"
#include "HistoryFixtures.h"
#include "history/DumpRanking.h"

using dgr::DumpRanking;
using dgr::RankDumps;

namespace {

// The figures computed here, segment by segment, to check the ranking's.
struct Expected {
  std::string name;
  std::int32_t differing = 0;
  std::int64_t sum = 0;
  int largest = 0;
};

Expected Compare(const std::string& name, const std::vector<std::uint8_t>& codes, const std::vector<std::uint8_t>& reference) {
  Expected e{name};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int d = std::abs(codes[i] - reference[i]);
    if (d > 0) ++e.differing;
    e.sum += d;
    e.largest = std::max(e.largest, d);
  }
  return e;
}

// Most different first by the sum of the absolute code differences; equal sums by record time,
// dumps without one last, then by name in the folder order. Files of another segment count and
// files that are no dumps are left out, named in the order found.
TEST(RankDumps, OrdersByDifferenceThenTimeThenName) {
  ScratchFolder folder;
  DiagramFile reference = Dump(1, May1st, 6, 1);
  reference.CodeData = {100, 100, 100, 100, 100, 100};
  const std::string referencePath = WriteDump(folder, "ref.dgr", reference);
  struct Made {
    std::string name;
    int sensor;
    double days;
    std::vector<std::uint8_t> codes;
  };
  const std::vector<Made> made = {
      {"d/e.dgr", 1, May1st + 3, {100, 100, 100, 100, 100, 100}},  // the same codes
      {"d/b.dgr", 1, May1st + 2, {90, 110, 100, 100, 100, 100}},   // sum 20
      {"d/A.dgr", 1, May1st + 1, {100, 100, 100, 100, 100, 120}},  // sum 20, earlier
      {"d/c.dgr", 1, May1st + 1, {80, 100, 100, 100, 100, 100}},   // sum 20, as early, after A
      {"d/f.dgr", 0, 0, {100, 100, 100, 100, 100, 80}},            // sum 20, no record time
      {"d/g.dgr", 2, May1st, {0, 255, 100, 100, 100, 101}},        // sum 256, another sensor
  };
  std::filesystem::create_directories(folder.Path("d"));
  std::vector<Expected> expected;
  for (const Made& m : made) {
    DiagramFile file = Dump(m.sensor, m.days, 6, 7);
    file.CodeData = m.codes;
    WriteDump(folder, m.name, file);
    expected.push_back(Compare(m.name, m.codes, reference.CodeData));
  }
  WriteDump(folder, "d/longer.dgr", Dump(1, May1st, 7, 2));
  folder.Write("d/text.dgr", {'x'});

  const DumpRanking ranking = RankDumps(referencePath, {folder.Path("d")}, false);
  ASSERT_FALSE(ranking.ReferenceProblem);
  const std::vector<std::string> order = {"d/g.dgr", "d/A.dgr", "d/c.dgr", "d/b.dgr", "d/f.dgr", "d/e.dgr"};
  ASSERT_EQ(ranking.Dumps.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const dgr::RankedDump& dump = ranking.Dumps[i];
    EXPECT_EQ(dump.Path, folder.Path(order[i])) << i;
    const Expected& e = *std::find_if(expected.begin(), expected.end(), [&](const Expected& x) { return x.name == order[i]; });
    EXPECT_EQ(dump.Codes.DifferingSegments, e.differing) << e.name;
    EXPECT_EQ(dump.Codes.Sum, e.sum) << e.name;
    EXPECT_EQ(dump.Codes.Largest, e.largest) << e.name;
  }
  ASSERT_EQ(ranking.LeftOut.size(), 2u);
  EXPECT_EQ(ranking.LeftOut[0].Path, folder.Path("d/longer.dgr"));
  EXPECT_EQ(ranking.LeftOut[0].Text, "7 segments, not the reference's 6");
  EXPECT_EQ(ranking.LeftOut[0].Reason, dgr::LeftOutReason::OtherSegmentCount);
  EXPECT_EQ(ranking.LeftOut[1].Reason, dgr::LeftOutReason::NoDump);
  EXPECT_EQ(ranking.FilesFound, 8u);
}

// Level differences are the dump's level less the reference's, both read as their read-outs
// show them (tenths 10 read as 12.10, that is 12.1), to the thousandth.
TEST(RankDumps, LevelDifferences) {
  ScratchFolder folder;
  struct Case {
    std::uint16_t whole;
    std::uint8_t tenths;
    std::uint16_t referenceWhole;
    std::uint8_t referenceTenths;
    double difference;
  };
  for (const Case& c : std::vector<Case>{{998, 12, 1000, 5, -2.38},
                                         {1000, 5, 1000, 5, 0},
                                         {0, 1, 0, 3, -0.2},
                                         {65535, 255, 0, 0, 65535.255},
                                         {12, 9, 12, 10, 0.8}}) {
    DiagramFile reference = Dump(1, May1st, 4, 1);
    reference.FuelLevelWhole = c.referenceWhole;
    reference.FuelLevelTenths = c.referenceTenths;
    reference.WaterLevelWhole = c.whole;
    reference.WaterLevelTenths = c.tenths;
    DiagramFile dump = reference;
    dump.FuelLevelWhole = c.whole;
    dump.FuelLevelTenths = c.tenths;
    dump.WaterLevelWhole = c.referenceWhole;
    dump.WaterLevelTenths = c.referenceTenths;
    const DumpRanking ranking = RankDumps(WriteDump(folder, "r.dgr", reference), {WriteDump(folder, "a.dgr", dump)}, false);
    ASSERT_EQ(ranking.Dumps.size(), 1u);
    EXPECT_EQ(ranking.Dumps[0].FuelLevelDifference, c.difference) << c.whole << "." << int(c.tenths);
    EXPECT_EQ(ranking.Dumps[0].WaterLevelDifference, c.difference == 0 ? 0 : -c.difference);
    EXPECT_FALSE(std::signbit(ranking.Dumps[0].FuelLevelDifference) && c.difference == 0) << "no -0";
  }
}

TEST(RankDumps, AReferenceThatIsNoDumpRanksNothing) {
  ScratchFolder folder;
  const std::string dump = WriteDump(folder, "a.dgr", Dump(1, May1st, 4, 1));
  for (const auto& [reference, problem] : std::vector<std::pair<std::string, std::string>>{
           {folder.Path("none.dgr"), "No such file or directory"},
           {folder.Path(""), "is a folder"},
           {folder.Write("short.dgr", {1, 2, 3}), "not a dump: its header and 0 segments need 197121 bytes, the file holds 3"}}) {
    const DumpRanking ranking = RankDumps(reference, {dump}, false);
    EXPECT_EQ(ranking.ReferenceProblem, problem) << reference;
    EXPECT_TRUE(ranking.Dumps.empty());
  }
}

// A ranking reads the files one at a time: what it holds while it reads is its rows, the
// reference's codes and one dump's, however large the dumps.
TEST(RankDumps, MemoryIsTheRowsAndTwoDumps) {
  ScratchFolder folder;
  constexpr std::int32_t Segments = 65536;
  constexpr std::size_t Files = 30;
  const std::string reference = WriteDump(folder, "ref.dgr", Dump(1, May1st, Segments, 99));
  std::filesystem::create_directories(folder.Path("d"));
  for (std::size_t i = 0; i < Files; ++i) WriteDump(folder, "d/" + std::to_string(i) + ".dgr", Dump(1, May1st + double(i), Segments, i + 1));
  const std::size_t before = LiveAllocation();
  ResetPeakAllocation();
  const DumpRanking ranking = RankDumps(reference, {folder.Path("d")}, false);
  ASSERT_EQ(ranking.Dumps.size(), Files);
  EXPECT_LE(PeakAllocation() - before, 2 * std::size_t(Segments) + Files * 1024 + 256 * 1024);
}

}  // namespace
