/*
 * Runs dgrtool's history command against a scratch site of generated dumps and checks what it
 * writes against the library it is built on. Each test starts from a fresh site made by MakeSite:
 * a 12-dump tank of sensor 2, three dumps of sensor 5 and a three-byte text file. The picture test
 * compares the PNG pixel for pixel with a THistoryPicture built from ScanHistory over the same
 * files. The table test checks each JSON and CSV row against the header read by ReadDiagramFile.
 * The last test runs a table of argument sets and checks the exit status, a stderr line and
 * whether the PNG appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "history/HeatMapColour.h"
#include "history/HistoryPicture.h"
#include "platform/graphics/PngFile.h"

using dgr::ReadDiagramFile;
using dgr::ReadStatus;

namespace {

using Json = nlohmann::json;

std::vector<std::string> SortedDumps(const std::string& folder) {
  std::vector<std::string> paths;
  // Named as dgrtool names the files of a folder, joined by '/' on every system.
  for (const auto& entry : std::filesystem::directory_iterator(platform::system::PathOfUtf8(folder)))
    paths.push_back(folder + "/" + platform::system::Utf8OfPath(entry.path().filename()));
  // directory_iterator yields entries in no set order, so this sort makes the list repeatable and
  // puts index i at the i-th name.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A tank of sensor 2 whose series' names sort by time, beside dumps of sensor 5 and a text file.
struct Site {
  ScratchFolder folder;
  std::vector<std::string> tank;  // in time order
  // The three sensor-5 dumps, which a sensor-2 history must skip with a message each.
  std::vector<std::string> other;
  // Path of a file with a dump's extension whose content is no dump.
  std::string text;
};

// The Site is returned by pointer, so the ScratchFolder that owns the files stays at one place
// while the tests hold references into it. EXPECT is used rather than ASSERT because gtest allows
// ASSERT only in functions returning void.
std::unique_ptr<Site> MakeSite() {
  auto site = std::make_unique<Site>();
  const ScratchFolder& f = site->folder;
  std::filesystem::create_directories(f.Path("site"));
  // Twelve sensor-2 dumps of 64 segments, 8 hours apart from 2024-05-01, written under site/tank2.
  EXPECT_EQ(RunDgrtool(f, {"gen", "--series", "12", "--segments", "64", "--start", "2024-05-01", "--every", "8h", "--drift",
                           "--sensor", "2", "--seed", "5", "-o", f.Path("site/tank2")}).status, 0);
  EXPECT_EQ(RunDgrtool(f, {"gen", "--series", "3", "--segments", "64", "--sensor", "5", "-o", f.Path("site/tank5")}).status, 0);
  site->tank = SortedDumps(f.Path("site/tank2"));
  site->other = SortedDumps(f.Path("site/tank5"));
  // Three bytes, far too few for any dump header.
  site->text = f.Write("site/notes.dgr", {'h', 'i', '\n'});
  return site;
}

// The PNG is the library's history picture of the tank's dumps, pixel for pixel, with the
// row height asked for and the --mark row marked; its heat-map holds the codes of the files.
TEST(DgrtoolHistory, PictureIsTheTanksHistory) {
  const auto site = MakeSite();
  const ScratchFolder& f = site->folder;
  const std::string png = f.Path("tank.png");
  // -r makes the tool read site's sub-folders, so 16 files are offered: 12 of sensor 2, 3 of
  // sensor 5 and notes.dgr.
  const ToolRun run = RunDgrtool(f, {"history", "-r", f.Path("site"), "--sensor", "2", "--row-height", "3", "-o", png});
  EXPECT_EQ(run.status, 1) << "a file that is no dump";
  // The text file's message comes first, as site/notes.dgr sorts before site/tank5/... The 4 left
  // out are the 3 sensor-5 dumps plus notes.dgr, out of 12 + 3 + 1 = 16.
  std::string expectedErr = "dgrtool: " + site->text +
                            ": not a dump: its header and 0 segments need 682344 bytes, the file holds 3\n";
  for (const std::string& path : site->other) expectedErr += "dgrtool: " + path + ": sensor 5, not the history's sensor 2\n";
  expectedErr += "dgrtool: history: 4 of 16 files are left out\n";
  EXPECT_EQ(run.err, expectedErr);
  EXPECT_EQ(run.out, "");

  platform::graphics::TBitmap written;
  ASSERT_TRUE(platform::graphics::ReadPng(png, written));
  dgr::HistoryOptions options;
  options.Sensor = 2;
  // The scan is shared, so both pictures below are built from the same 12 dumps. Sensor 2 selects
  // the tank, as --sensor 2 did.
  auto scan = std::make_shared<const dgr::HistoryScan>(dgr::ScanHistory(site->tank, options));
  ASSERT_EQ(scan->Dumps.size(), 12u);
  // The row height of 3 matches --row-height 3. Columns from 0 to Width() renders the whole
  // picture for comparison.
  const dgr::THistoryPicture picture(scan, dgr::HistorySizes{3, 1, 160});
  const platform::graphics::TBitmap expected = picture.Columns(0, picture.Width());
  ASSERT_EQ(written.Width(), expected.Width());
  ASSERT_EQ(written.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) ASSERT_EQ(written.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;

  // Row 7 holds the eighth dump's codes; the colour of code 0 and of code 255 are the scale's ends.
  DiagramFile eighth;
  ASSERT_EQ(ReadDiagramFile(site->tank[7], eighth), ReadStatus::Ok);
  const dgr::HistoryLayout& layout = picture.Layout();
  // Top + 1 is the middle line of a 3-pixel row, and segments 0, 30 and 63 are the first, a middle
  // and the last of the 64.
  for (int segment : {0, 30, 63})
    EXPECT_EQ(written.Pixel(layout.HeatMapLeft + segment, dgr::RowSpanOf(layout, 7).Top + 1),
              dgr::HeatMapColour(eighth.CodeData[std::size_t(segment)]));

  // --mark marks its row and chooses the tank without --sensor.
  const ToolRun marked = RunDgrtool(f, {"history", f.Path("site/tank2"), "--mark", site->tank[4], "-o", png});
  EXPECT_EQ(marked.status, 0) << marked.err;
  ASSERT_TRUE(platform::graphics::ReadPng(png, written));
  // Default sizes here because no --row-height was passed. 4 is the marked dump's index in time
  // order, as tank[4] was given to --mark.
  const dgr::THistoryPicture markedPicture(scan, dgr::HistorySizes{}, 4);
  const platform::graphics::TBitmap withMark = markedPicture.Columns(0, markedPicture.Width());
  ASSERT_EQ(written.Height(), withMark.Height());
  for (int y = 0; y < withMark.Height(); ++y)
    for (int x = 0; x < withMark.Width(); ++x) ASSERT_EQ(written.Pixel(x, y), withMark.Pixel(x, y)) << x << ", " << y;
  // The mark sits two pixels left of the heat map, on the marked row's top line, drawn in
  // clWindowText.
  EXPECT_EQ(written.Pixel(markedPicture.Layout().HeatMapLeft - 2, dgr::RowSpanOf(markedPicture.Layout(), 4).Top),
            platform::graphics::clWindowText);
}

// --json and --csv give a row per dump in time order with the values of its header.
TEST(DgrtoolHistory, TablesListEachDumpsValuesInTimeOrder) {
  const auto site = MakeSite();
  const ScratchFolder& f = site->folder;
  // The files are passed newest first, so a time-ordered result cannot come from simply keeping
  // the argument order.
  std::vector<std::string> named = site->tank;
  std::reverse(named.begin(), named.end());
  std::vector<std::string> arguments = {"history", "--json"};
  arguments.insert(arguments.end(), named.begin(), named.end());
  const ToolRun json = RunDgrtool(f, arguments);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, "");
  const Json rows = Json::parse(json.out);
  ASSERT_EQ(rows.size(), site->tank.size());
  // Starts empty, so the first row's time passes the strictly-greater check and each later row
  // must exceed the one before.
  std::string lastTime;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Json& row = rows[i];
    DiagramFile file;
    ASSERT_EQ(ReadDiagramFile(site->tank[i], file), ReadStatus::Ok);
    EXPECT_EQ(row["file"], site->tank[i]);
    EXPECT_GT(row["recordTime"].get<std::string>(), lastTime);
    lastTime = row["recordTime"];
    // The tool reports SensorAddress + 1, so an address of 1 shows as sensor 2, the number
    // --sensor takes.
    EXPECT_EQ(row["sensor"], file.SensorAddress + 1);
    EXPECT_EQ(row["segmentCount"], 64);
    // Whole and tenths are joined as text, so 12 and 3 give 12.3.
    EXPECT_EQ(row["fuelLevel"], std::stod(fmt::format("{}.{}", file.FuelLevelWhole, file.FuelLevelTenths)));
    EXPECT_EQ(row["waterLevel"], std::stod(fmt::format("{}.{}", file.WaterLevelWhole, file.WaterLevelTenths)));
    // Two upper-case hex digits, so a tag of 10 is expected as "0A".
    EXPECT_EQ(row["fuelLevelTag"], fmt::format("{:02X}", file.FuelLevelTag));
    // The tool reports FuelSegment in eighths: 20 gives 2.5. airValue is scaled the same way, and
    // levelCorrection is in tenths.
    EXPECT_EQ(row["transition"], file.FuelSegment / 8.0);
    EXPECT_EQ(row["airValue"], file.AirValue / 8.0);
    EXPECT_EQ(row["levelCorrection"], file.LevelCorrection / 10.0);
    // The header value is compared at float precision, so the double read from JSON is narrowed
    // first.
    EXPECT_EQ(static_cast<float>(row["fuelTangent"].get<double>()), file.FuelTangent);
  }
  // The name is in the file's name, so the rows name the files in time order.
  const ToolRun csv = RunDgrtool(f, {"history", "--csv", f.Path("site/tank2")});
  ASSERT_EQ(csv.status, 0);
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  // rfind at position 0 gives 0 only when the line starts with these header columns.
  EXPECT_EQ(line.rfind("file,recordTime,sensor,segmentCount,fuelLevel,", 0), 0u) << line;
  for (const std::string& path : site->tank) {
    std::getline(lines, line);
    // &path - &site->tank[0] is the index of path, because the loop runs over references into
    // tank. Each line must start with the path, that JSON row's time, sensor 2 and 64 segments.
    EXPECT_EQ(line.rfind(path + "," + rows[&path - &site->tank[0]]["recordTime"].get<std::string>() + ",2,64,", 0), 0u) << line;
  }
}

TEST(DgrtoolHistory, ExitStatusesAndMessages) {
  const auto site = MakeSite();
  const ScratchFolder& f = site->folder;
  std::filesystem::create_directories(f.Path("empty"));
  const std::string tank = f.Path("site/tank2");
  const std::string png = f.Path("out.png");
  // pictureWritten says whether the PNG must exist after the run.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // a line of it, or a line's start where it ends with "..."
    bool pictureWritten = false;
  };
  // A sensor-5 dump with --sensor 2 is skipped with a message, yet the run still exits 0. A
  // non-dump beside the tank gives 1 but the picture is still written. The site folder without -r
  // reports its 2 sub-folders (tank2 and tank5). Status 2 covers usage errors: a missing or
  // doubled output, --sensor 0, --row-height 65, --mark with --sensor, and --since after --until.
  // The message shows those dates widened to the start and end of their days.
  for (const Case& c : std::vector<Case>{
           {{tank, "-o", png}, 0, "", true},
           {{site->other[0], tank, "--csv", "--sensor", "2"}, 0, "dgrtool: " + site->other[0] + ": sensor 5, not the history's sensor 2"},
           {{tank, site->text, "-o", png}, 1, "dgrtool: " + site->text + ": not a dump: ...", true},
           {{f.Path("empty"), "-o", png}, 1, "dgrtool: history: no dump to show"},
           {{f.Path("empty"), "--csv"}, 1, "dgrtool: history: no dump to show"},
           {{tank, "--mark", site->other[0], "-o", png}, 1, "dgrtool: " + site->other[0] + ": is no dump of the history..."},
           {{tank, "--mark", f.Path("gone.dgr"), "-o", png}, 1, "dgrtool: " + f.Path("gone.dgr") + ": No such file or directory"},
           {{tank, "--mark", site->tank[2], "--since", "2024-05-02", "-o", png}, 1, "dgrtool: " + site->tank[2] + ": is no dump..."},
           {{tank, "-o", f.Path("no/such/folder.png")}, 1, "dgrtool: " + f.Path("no/such/folder.png") + ": ..."},
           {{f.Path("site"), "-o", png}, 1, "dgrtool: " + f.Path("site") + ": 2 sub-folders not read; -r reads sub-folders"},
           {{tank}, 2, "dgrtool: history: -o PNG, --csv, --json or --excel is needed: the picture or a table"},
           {{tank, "-o", png, "--csv"}, 2, "dgrtool: history: ..."},
           {{tank, "--json", "--excel"}, 2, "dgrtool: history: --excel: writes CSV for a spreadsheet and goes with no --json"},
           {{tank, "--csv", "--json"}, 2, "dgrtool: history: ..."},
           {{tank, "--csv", "--sensor", "0"}, 2, "dgrtool: history: --sensor: ..."},
           {{tank, "--csv", "--sensor", "2", "--mark", site->tank[0]}, 2, "dgrtool: history: ..."},
           {{tank, "--csv", "--row-height", "65"}, 2, "dgrtool: history: --row-height: ..."},
           {{tank, "--csv", "--since", "2024-05-03", "--until", "2024-05-02"}, 2,
            "dgrtool: history: --since 2024-05-03T00:00:00 is after --until 2024-05-02T23:59:59"},
       }) {
    // Removed first, so the exists check below reflects only this run.
    std::filesystem::remove(png);
    std::vector<std::string> arguments = {"history"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolRun run = RunDgrtool(f, arguments);
    const std::string what = c.arguments.back();
    EXPECT_EQ(run.status, c.status) << what << ": " << run.err;
    // One of the lines on stderr says it; "" for none at all.
    std::istringstream lines(run.err);
    // With nothing expected, stderr must be empty. Otherwise one matching line is enough, matched
    // exactly or, where the expectation ends in "...", by its start.
    bool said = c.err.empty() && run.err.empty();
    for (std::string line; std::getline(lines, line);)
      said = said || (c.err.ends_with("...") ? line.starts_with(c.err.substr(0, c.err.size() - 3)) : line == c.err);
    EXPECT_TRUE(said) << what << ": " << run.err;
    EXPECT_EQ(std::filesystem::exists(png), c.pictureWritten) << what;
    if (c.status == 2) {
      // A usage error is reported on exactly one line.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
  // With no dump to show, --csv still writes its header row.
  EXPECT_EQ(RunDgrtool(f, {"history", f.Path("empty"), "--csv"}).out.rfind("file,recordTime,", 0), 0u);
}

}  // namespace
