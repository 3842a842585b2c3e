/*
 * Runs dgrtool's rank command and checks its order and figures against ones computed here from
 * each dump's code array. A reference dump is compared with a generated tank plus a byte copy of
 * one of its dumps. The expected rows are sorted by difference sum, largest first, then by time. A
 * stable sort keeps name order for full ties, and the rows must match the JSON rows one by one. A
 * second test runs a table of argument sets, checking exit status, the whole or start of stderr,
 * and the number of JSON rows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"

using dgr::ReadDiagramFile;
using dgr::ReadStatus;

namespace {

using Json = nlohmann::json;

// Joins whole and tenths as decimal text, so 7 and 5 give 7.5.
double Level(std::uint16_t whole, std::uint8_t tenths) { return std::stod(fmt::format("{}.{}", whole, tenths)); }

// Figures expected for one file against the reference. fuel and water are level differences, the
// file's minus the reference's.
struct Row {
  std::string path;
  std::string time;
  std::int64_t differing = 0;
  std::int64_t sum = 0;
  std::int64_t largest = 0;
  double fuel = 0;
  double water = 0;
};

// The ranking's order and figures are those computed here from the files' arrays: the sum of
// the absolute code differences, the largest first, equal sums by time and then by name.
TEST(DgrtoolRank, OrdersByDifferenceWithItsFigures) {
  ScratchFolder folder;
  const std::string tank = folder.Path("tank");
  ASSERT_EQ(RunDgrtool(folder, {"gen", "--series", "10", "--segments", "48", "--every", "12h", "--drift", "--seed", "3", "-o", tank}).status, 0);
  std::vector<std::string> paths;
  // Named as dgrtool names the files of a folder, joined by '/' on every system.
  for (const auto& entry : std::filesystem::directory_iterator(platform::system::PathOfUtf8(tank)))
    paths.push_back(tank + "/" + platform::system::Utf8OfPath(entry.path().filename()));
  std::sort(paths.begin(), paths.end());
  // A copy of one dump under a later name: the same sum and time, ordered by name.
  std::filesystem::copy_file(paths[6], tank + "/zz-copy.dgr");
  // Appended last because its name sorts after the generated ones, so paths stays in name order
  // for the stable sort below.
  paths.push_back(tank + "/zz-copy.dgr");
  // The third dump by name is the reference, so it is also one of the ranked files.
  const std::string reference = paths[2];
  DiagramFile ref;
  ASSERT_EQ(ReadDiagramFile(reference, ref), ReadStatus::Ok);

  std::vector<Row> expected;
  for (const std::string& path : paths) {
    DiagramFile file;
    ASSERT_EQ(ReadDiagramFile(path, file), ReadStatus::Ok);
    Row row;
    row.path = path;
    // The record time is taken from dgrtool info, so the time tie-break compares the same text the
    // rank output carries.
    const Json info = Json::parse(RunDgrtool(folder, {"info", "--json", path}).out);
    row.time = info["recordTime"];
    for (std::size_t i = 0; i < file.CodeData.size(); ++i) {
      // For example, codes 120 and 117 add 3 to sum, count one differing segment and raise largest
      // to at least 3.
      const int d = std::abs(file.CodeData[i] - ref.CodeData[i]);
      row.differing += d != 0;
      row.sum += d;
      row.largest = std::max<std::int64_t>(row.largest, d);
    }
    row.fuel = Level(file.FuelLevelWhole, file.FuelLevelTenths) - Level(ref.FuelLevelWhole, ref.FuelLevelTenths);
    row.water = Level(file.WaterLevelWhole, file.WaterLevelTenths) - Level(ref.WaterLevelWhole, ref.WaterLevelTenths);
    expected.push_back(row);
  }
  // stable_sort keeps name order among rows with equal sum and time, such as paths[6] and its
  // copy.
  std::stable_sort(expected.begin(), expected.end(), [](const Row& a, const Row& b) {
    return a.sum != b.sum ? a.sum > b.sum : a.time < b.time;  // the paths are already in name order
  });
  // The reference compared with itself sums to 0, the least possible value, so the last row must
  // have a zero sum.
  ASSERT_EQ(expected.back().sum, 0);

  const ToolRun run = RunDgrtool(folder, {"rank", "--reference", reference, tank, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Json rows = Json::parse(run.out);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& e = expected[i];
    EXPECT_EQ(rows[i]["file"], e.path) << i;
    EXPECT_EQ(rows[i]["recordTime"], e.time);
    EXPECT_EQ(rows[i]["differingSegments"], e.differing) << e.path;
    EXPECT_EQ(rows[i]["codeDifferenceSum"], e.sum) << e.path;
    EXPECT_EQ(rows[i]["largestCodeDifference"], e.largest) << e.path;
    EXPECT_NEAR(rows[i]["fuelLevelDifference"].get<double>(), e.fuel, 1e-9) << e.path;
    EXPECT_NEAR(rows[i]["waterLevelDifference"].get<double>(), e.water, 1e-9) << e.path;
  }
  // The copy has the same sum and time as paths[6], so it must come directly after it, by name.
  const auto copy = std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r["file"] == tank + "/zz-copy.dgr"; });
  ASSERT_NE(copy, rows.begin());
  EXPECT_EQ((*(copy - 1))["file"], paths[6]);

  // The text table has the same rows under aligned headings.
  const ToolRun text = RunDgrtool(folder, {"rank", "--reference", reference, tank});
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')).rfind("file", 0), 0u);
  EXPECT_NE(text.out.find("codeDifferenceSum"), std::string::npos);
  // One heading line plus one line per ranked file.
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), long(rows.size()) + 1);
}

TEST(DgrtoolRank, ExitStatusesAndMessages) {
  ScratchFolder folder;
  const std::string a = folder.Write("a.dgr", dgr::EncodeDiagramFile(SampleDiagram(8, 64, "", 1)));
  const std::string b = folder.Write("b.dgr", dgr::EncodeDiagramFile(SampleDiagram(8, 64, "", 2)));
  const std::string longer = folder.Write("c.dgr", dgr::EncodeDiagramFile(SampleDiagram(9, 64, "", 3)));
  // A one-byte file that cannot hold a dump.
  const std::string text = folder.Write("d.dgr", {'x'});
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // the whole of it, or its start where it ends with "..."
    std::size_t rows;
  };
  // Ranking the whole folder offers a, b, c.dgr and d.dgr. c.dgr's 9 segments differ from the
  // reference's 8 and d.dgr is no dump, so 2 of 4 are left out and a itself is one of the 2 rows.
  // A missing or unreadable reference gives status 1 and no output.
  for (const Case& c : std::vector<Case>{
           {{"--reference", a, a, b}, 0, "", 2},
           {{"--reference", a, folder.Path("")}, 1,
            "dgrtool: " + longer + ": 9 segments, not the reference's 8\ndgrtool: " + text +
                ": not a dump: its header and 0 segments need 120 bytes, the file holds 1\ndgrtool: rank: 2 of 4 files are left out\n",
            2},
           {{"--reference", folder.Path("none.dgr"), a}, 1, "dgrtool: " + folder.Path("none.dgr") + ": No such file or directory\n", 0},
           {{"--reference", text, a}, 1, "dgrtool: " + text + ": not a dump: ...", 0},
           {{a, b}, 2, "dgrtool: rank: --reference is required\n", 0},
           {{"--reference", a}, 2, "dgrtool: rank: files is required\n", 0},
           {{"--reference", a, b, "--json", "--excel"}, 2, "dgrtool: rank: --excel: writes CSV for a spreadsheet and goes with no --json\n", 0},
       }) {
    // --json is added unless the case already has it, so every run with rows parses as JSON and
    // the --excel case still carries --json only once.
    std::vector<std::string> arguments = {"rank", "--json"};
    if (std::find(c.arguments.begin(), c.arguments.end(), "--json") != c.arguments.end()) arguments.pop_back();
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    // rfind at 0 checks that stderr begins with the part before "...".
    if (c.err.ends_with("...")) {
      EXPECT_EQ(run.err.rfind(c.err.substr(0, c.err.size() - 3), 0), 0u) << run.err;
    } else {
      EXPECT_EQ(run.err, c.err);
    }
    // Cases with no rows must leave stdout entirely empty, not even an empty JSON list.
    if (c.rows > 0) {
      EXPECT_EQ(Json::parse(run.out).size(), c.rows);
    } else {
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
