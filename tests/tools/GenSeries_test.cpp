/*
 * Checks gen's --time option and its series mode by running dgrtool and reading the results back
 * through info --json and ReadDiagramFile. Times are compared both as the ISO text info shows and
 * as the day count the header stores. A table of bad times and series options must each give
 * status 2, one error line, and no output. Series runs check the file names, which are the sensor
 * number and the record time so they sort by time, the header fields of each dump, and that the
 * same options with the same seed give the same bytes again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "diagram_file/DiagramFile.h"

using dgr::DiagramFile;
using dgr::ReadDiagramFile;
using dgr::ReadStatus;

namespace {

using Json = nlohmann::json;

// Lists every entry of a folder, not only .dgr files, sorted so the result can be compared with an
// ordered list.
std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// --time takes a date or a date and time, local wall time as the file stores it; the header holds
// it as days from 30.12.1899 with the time of day as the fraction.
TEST(DgrtoolGen, TimeSetsTheRecordTime) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.dgr");
  struct Case {
    std::string time;
    std::string shown;
    double days;
  };
  // 17:04:22 is 61462 seconds, and 08:30 is 30600 seconds, or 0.354166... of a day. 1899-12-30 is
  // day 0, so 1900-01-01 at noon is 2.5. Dates before that day give negative counts, down to year
  // 1.
  for (const Case& c : std::vector<Case>{{"2024-05-19T17:04:22", "2024-05-19T17:04:22", 45431 + 61462 / 86400.0},
                                         {"2024-05-19", "2024-05-19T00:00:00", 45431},
                                         {"2024-05-19 08:30", "2024-05-19T08:30:00", 45431.354166666664},
                                         {"1900-01-01T12:00:00", "1900-01-01T12:00:00", 2.5},
                                         {"1899-12-30", "1899-12-30T00:00:00", 0},
                                         {"2000-02-29T23:59:59", "2000-02-29T23:59:59", 36585 + 86399 / 86400.0},
                                         {"0001-01-01", "0001-01-01T00:00:00", -693593},
                                         {"9999-12-31T23:59:59", "9999-12-31T23:59:59", 2958465 + 86399 / 86400.0}}) {
    const ToolRun gen = RunDgrtool(folder, {"gen", "-o", path, "--time", c.time, "--seed", "3"});
    ASSERT_EQ(gen.status, 0) << c.time << ": " << gen.err;
    const ToolRun info = RunDgrtool(folder, {"info", "--json", path});
    const Json shown = Json::parse(info.out);
    EXPECT_EQ(shown["recordTime"], c.shown) << c.time;
    // Fractions of a day are not exact in binary, so the comparison allows a few units of
    // rounding.
    EXPECT_DOUBLE_EQ(shown["header"]["RecordTime"].get<double>(), c.days) << c.time;
  }
  // Nothing else of the file changes.
  ASSERT_EQ(RunDgrtool(folder, {"gen", "-o", path, "--seed", "3"}).status, 0);
  const Json plain = Json::parse(RunDgrtool(folder, {"info", "--json", path}).out);
  ASSERT_EQ(RunDgrtool(folder, {"gen", "-o", path, "--seed", "3", "--time", "2024-05-19"}).status, 0);
  Json timed = Json::parse(RunDgrtool(folder, {"info", "--json", path}).out);
  EXPECT_EQ(timed["header"]["SegmentCount"], plain["header"]["SegmentCount"]);
  EXPECT_EQ(timed["readouts"]["stFLvl"], plain["readouts"]["stFLvl"]);
  // The stDTime readout shows the record time as day.month.two-digit year, two spaces, then the
  // time of day.
  EXPECT_EQ(timed["readouts"]["stDTime"]["text"], "19.05.24  00:00:00");
}

// What the time and series options refuse: exit status 2, one line naming the option, nothing
// written.
TEST(DgrtoolGen, RefusesTimesAndSeriesItCannotMake) {
  ScratchFolder folder;
  const std::string out = folder.Path("out");
  struct Case {
    std::vector<std::string> options;
    std::string message;  // the start of the line
  };
  // 2023 and 1900 have no 29 February, a time of 24:00 or a second of 60 is refused, and so are an
  // unpadded month, another date order, a zone suffix and year 0. A header shorter than 62 has no
  // room for a time. --start, --every and --drift need --series. The count must lie from 1 to
  // 100000. --every needs a whole number with a unit, of at most 36600 days. A series ending past
  // 9999 is refused.
  for (const Case& c : std::vector<Case>{
           {{"--time", "2023-02-29"}, "dgrtool: gen: --time: '2023-02-29' is not an ISO 8601 date or date-time"},
           {{"--time", "1900-02-29"}, "dgrtool: gen: --time: "},
           {{"--time", "2024-05-19T24:00"}, "dgrtool: gen: --time: "},
           {{"--time", "2024-05-19T17:04:60"}, "dgrtool: gen: --time: "},
           {{"--time", "2024-5-19"}, "dgrtool: gen: --time: "},
           {{"--time", "19.05.2024"}, "dgrtool: gen: --time: "},
           {{"--time", "2024-05-19T17:04:22Z"}, "dgrtool: gen: --time: "},
           {{"--time", "0000-12-31"}, "dgrtool: gen: --time: "},
           {{"--time", "2024-05-19", "--header-length", "61"}, "dgrtool: gen: --time needs a header length of 62 or more"},
           {{"--start", "2024-05-19"}, "dgrtool: gen: --start requires --series"},
           {{"--every", "1d"}, "dgrtool: gen: --every requires --series"},
           {{"--drift"}, "dgrtool: gen: --drift requires --series"},
           {{"--series", "0"}, "dgrtool: gen: --series: "},
           {{"--series", "100001"}, "dgrtool: gen: --series: "},
           {{"--series", "2", "--time", "2024-05-19"}, "dgrtool: gen: --series excludes --time"},
           {{"--series", "2", "--every", "0m"}, "dgrtool: gen: --every: '0m' is no span of time"},
           {{"--series", "2", "--every", "6"}, "dgrtool: gen: --every: "},
           {{"--series", "2", "--every", "1.5h"}, "dgrtool: gen: --every: "},
           {{"--series", "2", "--every", "6x"}, "dgrtool: gen: --every: "},
           {{"--series", "2", "--every", "h"}, "dgrtool: gen: --every: "},
           {{"--series", "2", "--every", "36601d"}, "dgrtool: gen: --every: "},
           {{"--series", "2", "--header-length", "52"}, "dgrtool: gen: a series needs a header length of 62 or more"},
           {{"--series", "2", "--start", "9999-12-31T12:00", "--every", "12h"}, "dgrtool: gen: the series would run beyond the year 9999"},
           {{"--series", "2", "--set", "NoSuchField=1"}, "dgrtool: gen: no header field named NoSuchField"},
       }) {
    std::vector<std::string> arguments = {"gen", "-o", out};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 2) << c.options[0] << ": " << run.err;
    // The message must begin with the expected text; rows ending in ": " only fix the option
    // named.
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    // Exactly one line feed, so each refusal is a single line of error.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Not even the output folder may be made when an option is refused.
    EXPECT_FALSE(std::filesystem::exists(out)) << c.options[0];
  }
  // A series writes several files, so "-o -" is refused before anything is made.
  const ToolRun toStdout = RunDgrtool(folder, {"gen", "-o", "-", "--series", "2"});
  EXPECT_EQ(toStdout.status, 2);
  EXPECT_EQ(toStdout.out, "");
  EXPECT_EQ(toStdout.err, "dgrtool: gen: --series writes its files into the folder -o names, not to standard output\n");
}

// A series is one folder of one sensor's dumps, named so that they sort by time, the record times
// stepping on from --start by --every; the same options give the same bytes.
TEST(DgrtoolGen, SeriesWritesOneSensorsDumpsIntoAFolder) {
  ScratchFolder folder;
  const std::string out = folder.Path("site/tank 3");
  // The output path is nested two levels deep and holds a space, so gen must make the whole path.
  const std::vector<std::string> arguments = {"gen", "--series", "5", "--start", "2024-05-19T22:30", "--every", "1d1h30m", "--drift",
                                              "--sensor", "12", "--seed", "8", "--segments", "64", "--site-type", "16",
                                              "--set", "FuelLevelTag=0x2A", "-o", out};
  const ToolRun run = RunDgrtool(folder, arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> names = FileNames(out);
  // Stepping 1d1h30m from 22:30 on 19 May gives 00:00 on the 21st, then 01:30 on the 22nd, and so
  // on. The names carry --sensor 12 as "012".
  EXPECT_EQ(names, (std::vector<std::string>{"sensor012-20240519T223000.dgr", "sensor012-20240521T000000.dgr",
                                             "sensor012-20240522T013000.dgr", "sensor012-20240523T030000.dgr",
                                             "sensor012-20240524T043000.dgr"}));
  std::vector<std::vector<std::uint8_t>> bytes;
  for (const std::string& name : names) {
    DiagramFile file;
    ASSERT_EQ(ReadDiagramFile(out + "/" + name, file), ReadStatus::Ok);
    EXPECT_EQ(file.SegmentCount, 64);
    // The header stores one less than the --sensor value.
    EXPECT_EQ(file.SensorAddress, 11);
    EXPECT_EQ(file.SiteType, 16);
    EXPECT_EQ(file.FuelLevelTag, 0x2A) << "--set reaches every dump";
    bytes.push_back(ReadAllBytes(out + "/" + name));
  }
  const ToolRun json = RunDgrtool(folder, {"info", "--json", out + "/" + names[1]});
  // The second dump's record time is the start plus one step.
  EXPECT_EQ(Json::parse(json.out)["recordTime"], "2024-05-21T00:00:00");

  // Again into the same folder: the files are replaced by the same bytes; another seed changes them.
  ASSERT_EQ(RunDgrtool(folder, arguments).status, 0);
  ASSERT_EQ(FileNames(out), names);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadAllBytes(out + "/" + names[i]), bytes[i]) << names[i];
  std::vector<std::string> otherSeed = arguments;
  // Replaces the seed value "8" with "9", keeping every other option the same.
  otherSeed[std::find(otherSeed.begin(), otherSeed.end(), "8") - otherSeed.begin()] = "9";
  ASSERT_EQ(RunDgrtool(folder, otherSeed).status, 0);
  // Another seed must change what the dumps hold, even though their names stay the same.
  EXPECT_NE(ReadAllBytes(out + "/" + names[2]), bytes[2]);
}

// Without --start a series starts at the time the seed gives one dump; --every is one day unless
// given, and takes seconds too.
TEST(DgrtoolGen, SeriesStartsAtTheSeedsTimeAndStepsADay) {
  ScratchFolder folder;
  ASSERT_EQ(RunDgrtool(folder, {"gen", "--seed", "4", "--segments", "20", "-o", folder.Path("one.dgr")}).status, 0);
  // With the same seed and segment count, a single dump's record time is where a series without
  // --start begins.
  const std::string start = Json::parse(RunDgrtool(folder, {"info", "--json", folder.Path("one.dgr")}).out)["recordTime"];
  ASSERT_EQ(RunDgrtool(folder, {"gen", "--series", "3", "--seed", "4", "--segments", "20", "-o", folder.Path("day")}).status, 0);
  ASSERT_EQ(RunDgrtool(folder, {"gen", "--series", "2", "--every", "90s", "--start", "2024-05-19", "-o", folder.Path("s")}).status, 0);
  // Turns the ISO form "YYYY-MM-DDTHH:MM:SS" into the "YYYYMMDD" and "HHMMSS" pieces a series file
  // name uses.
  const std::string day = start.substr(0, 4) + start.substr(5, 2) + start.substr(8, 2);
  const std::vector<std::string> names = FileNames(folder.Path("day"));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "sensor001-" + day + "T" + start.substr(11, 2) + start.substr(14, 2) + start.substr(17, 2) + ".dgr");
  // 90s steps the second file by 1 minute 30 seconds; with no --sensor the names use sensor 001.
  EXPECT_EQ(FileNames(folder.Path("s")), (std::vector<std::string>{"sensor001-20240519T000000.dgr", "sensor001-20240519T000130.dgr"}));
}

TEST(DgrtoolGen, ASeriesOutputThatCannotBeAFolderIsReported) {
  ScratchFolder folder;
  const std::string file = folder.Write("taken", {1, 2, 3});
  // The output path is an existing file, so the series folder cannot be made there.
  const ToolRun run = RunDgrtool(folder, {"gen", "--series", "2", "-o", file});
  // This is a file-system failure, not a refused option, so the status is 1 rather than 2.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("dgrtool: " + file + ": no folder can be made here", 0), 0u) << run.err;
  // The file in the way is left as it was.
  EXPECT_EQ(ReadAllBytes(file), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
