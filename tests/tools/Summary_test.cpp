/*
 * Runs dgrtool's summary command on scratch folders of generated dumps and checks its rows, its
 * messages on standard error and its exit status. Dump varies only the header length, the sensor
 * and the record time of each file. Names turns the JSON output into folder-relative names, so
 * each case is compared as a plain list. The tests cover reading into sub-folders, files that fail
 * to parse, sort orders, choosing by time span and sensor, and options that are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"

using dgr::EncodeDiagramFile;

namespace {

using Json = nlohmann::json;

// A dump of sensor (0 for a header without record time and sensor) recorded at days from
// 30.12.1899.
std::vector<std::uint8_t> Dump(int sensor, double days) {
  // A sensor of 0 gets a 52-byte header, which has no room for a record time or a sensor; any
  // other sensor gets 64 bytes.
  DiagramFile file = SampleDiagram(8, sensor == 0 ? 52 : 64, "", static_cast<std::uint64_t>(sensor) + 1);
  if (sensor != 0) {
    // The stored address is one below the sensor number the summary shows: Dump(2, …) stores 1 and
    // is listed as sensor 2.
    file.SensorAddress = static_cast<std::uint8_t>(sensor - 1);
    file.RecordTime = days;
  }
  return EncodeDiagramFile(file);
}

constexpr double May1st = 45413;  // 2024-05-01

// The file names of a summary's JSON rows, without the folder.
std::vector<std::string> Names(const ToolRun& run, const std::string& folder) {
  std::vector<std::string> names;
  // substr drops only the folder's own length, so each name keeps its leading slash, as in
  // "/siteA/tank1/a.dgr".
  for (const Json& row : Json::parse(run.out)) names.push_back(row["file"].get<std::string>().substr(folder.size()));
  return names;
}

// summary of a folder holding only sub-folders: without -r it names what it did not read, with
// -r it finds the dumps there.
TEST(DgrtoolSummary, RecursiveReadsSubFoldersAndWithoutItTheyAreNamed) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("tree/siteA/tank1"));
  std::filesystem::create_directories(folder.Path("tree/siteB"));
  folder.Write("tree/siteA/tank1/a.dgr", Dump(1, May1st));
  folder.Write("tree/siteA/tank1/b.dgr", Dump(1, May1st + 1));
  folder.Write("tree/siteB/c.dgr", Dump(2, May1st));
  const std::string tree = folder.Path("tree");

  // tree holds only siteA and siteB, so a run without -r finds no files. It still exits 0 with an
  // empty array and writes one line counting the two folders.
  const ToolRun flat = RunDgrtool(folder, {"summary", "--format", "json", tree});
  EXPECT_EQ(flat.status, 0);
  EXPECT_EQ(flat.out, "[]\n");
  EXPECT_EQ(flat.err, "dgrtool: " + tree + ": 2 sub-folders not read; -r reads sub-folders\n");

  for (const char* option : {"-r", "--recursive"}) {
    const ToolRun deep = RunDgrtool(folder, {"summary", "--format", "json", option, tree});
    EXPECT_EQ(deep.status, 0) << deep.err;
    EXPECT_EQ(deep.err, "");
    EXPECT_EQ(Names(deep, tree), (std::vector<std::string>{"/siteA/tank1/a.dgr", "/siteA/tank1/b.dgr", "/siteB/c.dgr"}));
  }
  // siteA holds one folder, tank1, so the count turns singular. siteB holds only c.dgr, leaves
  // nothing unread and so writes nothing to standard error.
  const ToolRun oneDown = RunDgrtool(folder, {"summary", "--format", "json", folder.Path("tree/siteA")});
  EXPECT_EQ(oneDown.err, "dgrtool: " + folder.Path("tree/siteA") + ": 1 sub-folder not read; -r reads sub-folders\n");
  EXPECT_EQ(RunDgrtool(folder, {"summary", folder.Path("tree/siteB")}).err, "");
}

// Files that are no dumps are named one a line, counted, left out, and make the status 1; the
// dumps are still listed.
TEST(DgrtoolSummary, FilesThatAreNoDumpsAreNamedCountedAndLeftOut) {
  ScratchFolder folder;
  // x.dgr is a folder. With -r it is entered rather than read as a dump, so it is not among the
  // six files counted below.
  std::filesystem::create_directories(folder.Path("site/x.dgr"));
  const std::string good = folder.Write("site/good.dgr", Dump(1, May1st));
  std::vector<std::uint8_t> cut = Dump(1, May1st);
  // Cutting 10 bytes leaves 78, while the 64-byte header and 8 segments need 88, as the expected
  // message states.
  cut.resize(cut.size() - 10);
  std::vector<std::uint8_t> badCount = Dump(1, May1st);
  // 0xFFFFFFFF written at byte 4 is expected to be reported as a segment count out of range.
  PutLittle32(badCount, 4, 0xFFFFFFFFu);
  const std::string truncated = folder.Write("site/truncated.dgr", cut);
  const std::string count = folder.Write("site/count.dgr", badCount);
  const std::string empty = folder.Write("site/empty.dgr", {});
  const std::string text = folder.Write("notes.txt", {'h', 'e', 'l', 'l', 'o', '\n'});
  const std::string missing = folder.Path("missing.dgr");

  const ToolRun run = RunDgrtool(folder, {"summary", "--format", "csv", "-r", folder.Path("site"), text, missing});
  EXPECT_EQ(run.status, 1);
  // The messages for site come in name order (count, empty, truncated; good has none), then the
  // two named files in argument order. The last line counts 5 bad files among the 6 read.
  EXPECT_EQ(run.err, "dgrtool: " + count + ": segment count out of range\n" +
                         "dgrtool: " + empty + ": not a dump: its header of 0 bytes is shorter than the 52 the parameters need\n" +
                         "dgrtool: " + truncated + ": not a dump: its header and 8 segments need 88 bytes, the file holds 78\n" +
                         "dgrtool: " + text + ": not a dump: its header and 2671 segments need 1819051189 bytes, the file holds 6\n" +
                         "dgrtool: " + missing + ": No such file or directory\n" +
                         "dgrtool: summary: 5 of 6 files are not dumps; they are left out\n");
  // One header row and the good dump's row; the second line must start with the good dump's path
  // and a comma.
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
  EXPECT_EQ(run.out.substr(run.out.find('\n') + 1, good.size() + 1), good + ",");

  const ToolRun one = RunDgrtool(folder, {"summary", good, empty});
  EXPECT_EQ(one.status, 1);
  // The leading newline checks that the tally follows the per-file line; with one bad file the
  // sentence turns singular.
  EXPECT_NE(one.err.find("\ndgrtool: summary: 1 of 2 files is not a dump; it is left out\n"), std::string::npos) << one.err;
}

// The default order equals --sort name, which ignores letter case (a, B, c). Time puts e (May 1st)
// before c (+0.5), a (+1) and B (+2). Sensor puts sensor 1 before sensor 2, by time within each.
// d, having neither, ends both lists.
TEST(DgrtoolSummary, SortsByTimeNameOrSensor) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("s"));
  folder.Write("s/c.dgr", Dump(2, May1st + 0.5));
  folder.Write("s/B.dgr", Dump(1, May1st + 2));
  folder.Write("s/a.dgr", Dump(2, May1st + 1));
  folder.Write("s/d.dgr", Dump(0, 0));
  folder.Write("s/e.dgr", Dump(1, May1st));
  const std::string s = folder.Path("s");
  struct Case {
    std::vector<std::string> sort;
    std::vector<std::string> names;
  };
  for (const Case& c : std::vector<Case>{
           {{}, {"/a.dgr", "/B.dgr", "/c.dgr", "/d.dgr", "/e.dgr"}},
           {{"--sort", "name"}, {"/a.dgr", "/B.dgr", "/c.dgr", "/d.dgr", "/e.dgr"}},
           {{"--sort", "time"}, {"/e.dgr", "/c.dgr", "/a.dgr", "/B.dgr", "/d.dgr"}},
           {{"--sort", "sensor"}, {"/e.dgr", "/B.dgr", "/c.dgr", "/a.dgr", "/d.dgr"}},
       }) {
    std::vector<std::string> arguments = {"summary", "--format", "json", s};
    arguments.insert(arguments.end(), c.sort.begin(), c.sort.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Names(run, s), c.names) << (c.sort.empty() ? "as found" : c.sort[1]);
  }
  // Files named one by one keep the order named unless sorted.
  const ToolRun named = RunDgrtool(folder, {"summary", "--format", "json", s + "/e.dgr", s + "/a.dgr"});
  EXPECT_EQ(Names(named, s), (std::vector<std::string>{"/e.dgr", "/a.dgr"}));
  // --sort name reorders the named files all the same.
  const ToolRun sorted = RunDgrtool(folder, {"summary", "--format", "json", "--sort", "name", s + "/e.dgr", s + "/a.dgr"});
  EXPECT_EQ(Names(sorted, s), (std::vector<std::string>{"/a.dgr", "/e.dgr"}));
}

// --since and --until take a date (from its first to its last second) or a date-time, both ends
// included; a file without record time or sensor is left out by the option that needs it.
TEST(DgrtoolSummary, ChoosesDumpsBySpanOfTimeAndSensor) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("s"));
  folder.Write("s/1.dgr", Dump(1, May1st));                    // 2024-05-01T00:00:00
  folder.Write("s/2.dgr", Dump(2, May1st + 0.75));             // 2024-05-01T18:00:00
  // 86399/86400 of a day is 23:59:59, one second before 4.dgr's midnight, so both ends of a date
  // get tested.
  folder.Write("s/3.dgr", Dump(1, May1st + 1 + 86399 / 86400.0));  // 2024-05-02T23:59:59
  folder.Write("s/4.dgr", Dump(3, May1st + 2));                // 2024-05-03T00:00:00
  folder.Write("s/5.dgr", Dump(0, 0));                         // no record time, no sensor
  const std::string s = folder.Path("s");
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> names;
  };
  // As --until, a date reaches 23:59:59 and keeps 3.dgr, while 2024-05-02T23:59 means 23:59:00 and
  // drops it; a space may stand for the T. 5.dgr goes as soon as any of these options is given.
  // --sensor 256 is accepted but matches nothing.
  for (const Case& c : std::vector<Case>{
           {{}, {"/1.dgr", "/2.dgr", "/3.dgr", "/4.dgr", "/5.dgr"}},
           {{"--since", "2024-05-01"}, {"/1.dgr", "/2.dgr", "/3.dgr", "/4.dgr"}},
           {{"--since", "2024-05-01T00:00:01"}, {"/2.dgr", "/3.dgr", "/4.dgr"}},
           {{"--since", "2024-05-02"}, {"/3.dgr", "/4.dgr"}},
           {{"--until", "2024-05-02"}, {"/1.dgr", "/2.dgr", "/3.dgr"}},
           {{"--until", "2024-05-02T23:59"}, {"/1.dgr", "/2.dgr"}},
           {{"--until", "2024-05-01 18:00"}, {"/1.dgr", "/2.dgr"}},
           {{"--since", "2024-05-01T18:00:00", "--until", "2024-05-01T18:00:00"}, {"/2.dgr"}},
           {{"--since", "2024-05-02", "--until", "2024-05-02"}, {"/3.dgr"}},
           {{"--since", "2025-01-01"}, {}},
           {{"--sensor", "1"}, {"/1.dgr", "/3.dgr"}},
           {{"--sensor", "1", "--since", "2024-05-02"}, {"/3.dgr"}},
           {{"--sensor", "256"}, {}},
       }) {
    std::vector<std::string> arguments = {"summary", "--format", "json", s};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Names(run, s), c.names) << (c.options.empty() ? "all" : c.options[1]);
  }
}

// Each refusal exits 2 with empty standard output and exactly one line on standard error, starting
// with the case's message. Month 13 is refused although its form is right; 0 and 257 fall outside
// what --sensor takes, where 256 was accepted above.
TEST(DgrtoolSummary, RefusesOptionsItCannotUse) {
  ScratchFolder folder;
  const std::string file = folder.Write("a.dgr", Dump(1, May1st));
  struct Case {
    std::vector<std::string> options;
    std::string message;  // the start of the line
  };
  // A date given to --since starts at 00:00:00 and one given to --until ends at 23:59:59; the
  // message shows both expanded, and since still falls after until.
  for (const Case& c : std::vector<Case>{
           {{"--sort", "size"}, "dgrtool: summary: --sort: "},
           {{"--since", "2024-13-01"}, "dgrtool: summary: --since: '2024-13-01' is not an ISO 8601 date or date-time"},
           {{"--until", "yesterday"}, "dgrtool: summary: --until: "},
           {{"--sensor", "0"}, "dgrtool: summary: --sensor: "},
           {{"--sensor", "257"}, "dgrtool: summary: --sensor: "},
           {{"--since", "2024-05-02", "--until", "2024-05-01"},
            "dgrtool: summary: --since 2024-05-02T00:00:00 is after --until 2024-05-01T23:59:59"},
       }) {
    std::vector<std::string> arguments = {"summary", file};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 2) << c.options[0];
    EXPECT_EQ(run.out, "") << c.options[0];
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
