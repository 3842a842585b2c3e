/*
 * Checks dgrtool's export, summary, diff and info commands against files built field by field.
 * Diagram makes a 64-byte header with one segment per code byte and takes the fuel and air bytes
 * as given. WithCodes fills both curves with 255, so only the codes matter. Each test writes its
 * files to a ScratchFolder, runs the tool through RunDgrtool, and compares standard output,
 * standard error and exit status, mostly as exact text. CSV output ends its lines with CR LF.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "platform/system/DisplayText.h"

using dgr::EncodeDiagramFile;

namespace {

using Json = nlohmann::json;

// 2024-05-19 17:04:22 in days from 30.12.1899.
constexpr double May19At170422 = 45431.0 + (17 * 3600 + 4 * 60 + 22) / 86400.0;

// SegmentCount follows the code bytes, so the callers here pass fuel and air of the same length.
DiagramFile Diagram(std::vector<std::uint8_t> code, std::vector<std::uint8_t> fuel, std::vector<std::uint8_t> air) {
  DiagramFile file;
  file.HeaderLength = 64;
  file.SegmentCount = static_cast<std::int32_t>(code.size());
  file.CodeData = std::move(code);
  file.FuelData = std::move(fuel);
  file.AirData = std::move(air);
  return file;
}

DiagramFile WithCodes(std::vector<std::uint8_t> code) {
  const std::size_t count = code.size();
  // 255 is a gap in the fuel and air curves, as the next test shows, so these segments carry codes
  // only.
  return Diagram(std::move(code), std::vector<std::uint8_t>(count, 255), std::vector<std::uint8_t>(count, 255));
}

// Fuel and air values of 0 and 255 are gaps in their curves; every code is drawn.
TEST(DgrtoolExport, GapsOfTheFuelAndAirCurvesAreEmpty) {
  ScratchFolder folder;
  // Each column holds a 0 and a 255. Code prints them as numbers, while fuel and air leave them
  // empty in CSV and null in JSON; 1 and 254 are ordinary values.
  const std::string path = folder.Write("a.dgr", EncodeDiagramFile(Diagram({0, 255, 7, 128}, {0, 255, 1, 254}, {255, 0, 254, 1})));
  const ToolRun csv = RunDgrtool(folder, {"export", path});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, "segment,code,fuel,air\r\n1,0,,\r\n2,255,,\r\n3,7,1,254\r\n4,128,254,1\r\n");

  const ToolRun json = RunDgrtool(folder, {"export", "--format", "json", path});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(Json::parse(json.out), Json::parse(R"([{"segment":1,"code":0,"fuel":null,"air":null},
                                                   {"segment":2,"code":255,"fuel":null,"air":null},
                                                   {"segment":3,"code":7,"fuel":1,"air":254},
                                                   {"segment":4,"code":128,"fuel":254,"air":1}])"));
}

TEST(DgrtoolExport, OutputGoesToAFileOrStandardOutputAndNeverOverTheInput) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(300, 64, "", 4)));
  const std::string csv = folder.Path("a.csv");
  // 300 segments plus the header make 301 lines. This standard output is the reference that the
  // file run and the standard-input run must match.
  const ToolRun toStdout = RunDgrtool(folder, {"export", path, "-o", "-"});
  ASSERT_EQ(toStdout.status, 0) << toStdout.err;
  EXPECT_EQ(std::count(toStdout.out.begin(), toStdout.out.end(), '\n'), 301);
  const ToolRun toFile = RunDgrtool(folder, {"export", path, "-o", csv});
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(FileText(csv), toStdout.out);
  // - as the input makes the tool read the dump from standard input.
  const ToolRun fromStdin = RunDgrtoolReading(folder, path, {"export", "-"});
  EXPECT_EQ(fromStdin.out, toStdout.out);

  const std::vector<std::uint8_t> before = ReadAllBytes(path);
  // ./a.dgr names the input under another spelling. The tool still sees that it is the input,
  // exits 1 and leaves its bytes alone.
  const ToolRun overInput = RunDgrtool(folder, {"export", path, "-o", folder.Path("./a.dgr")});
  EXPECT_EQ(overInput.status, 1);
  EXPECT_EQ(overInput.err, "dgrtool: " + folder.Path("./a.dgr") + ": is the input file; nothing written\n");
  EXPECT_EQ(ReadAllBytes(path), before);

  // A dump of zero segments still gives the CSV header line, and an empty JSON array.
  const std::string empty = folder.Write("empty.dgr", EncodeDiagramFile(SampleDiagram(0, 64, "", 4)));
  EXPECT_EQ(RunDgrtool(folder, {"export", empty}).out, "segment,code,fuel,air\r\n");
  EXPECT_EQ(RunDgrtool(folder, {"export", "--format", "json", empty}).out, "[]\n");
}

TEST(DgrtoolSummary, OneRowPerFileAsAFreshWindowShowsIt) {
  ScratchFolder folder;
  DiagramFile full = WithCodes({1, 2, 3});
  full.RecordTime = May19At170422;
  full.HasRecordTime = true;
  // Stored address 2 shows as sensor 3.
  full.SensorAddress = 2;
  full.SiteType = 16;
  // Whole 123 and tenths 4 make fuelLevel 123.4; the tag shows as two hex digits, 0A.
  full.FuelLevelWhole = 123;
  full.FuelLevelTenths = 4;
  full.FuelLevelTag = 0x0A;
  full.WaterLevelWhole = 5;
  full.WaterLevelTenths = 0;
  full.WaterLevelTag = 0xFF;
  full.FuelSegment = 2;
  full.WaterSegment = 1;
  // -15 shows as levelCorrection -1.5, and uncorrectedFuelLevel is 123.4 - (-1.5) = 124.9.
  full.LevelCorrection = -15;
  // 611 shows as scaleValue 76.375 and air 36 as 4.5, each divided by 8.
  full.ScaleValue = 611;
  full.AirValue = 36;
  // These floats are expected as 0.1, 2.5, -4.272 and 0.001. JSON must give fuelTangent as exactly
  // the double 0.1.
  full.FuelTangent = 0.1f;
  full.NoiseValue = 2.5f;
  full.FuelAddition = -4.272f;
  full.DeltaValue = 1e-3f;
  const std::string first = "Резервуар 3, \"дизель\"";
  // The comment is stored as these bytes, then a CR LF and a second line, with a 0 byte after. The
  // expected row carries only the first line, and the JSON row gives it as the text of first.
  const std::string comment = "\xD0\xE5\xE7\xE5\xF0\xE2\xF3\xE0\xF0 3, \"\xE4\xE8\xE7\xE5\xEB\xFC\"\r\nsecond";
  full.Comment.assign(comment.begin(), comment.end());
  full.Comment.push_back(0);
  // 300 segments and a 52-byte header: the fields that this header cannot hold come out empty in
  // CSV and null in JSON.
  DiagramFile noDate = WithCodes(std::vector<std::uint8_t>(300, 9));
  noDate.HeaderLength = 52;
  DiagramFile station = WithCodes({4});
  // A 62-byte header carries a sensor, but the NaN record time shows empty. Address 255 shows as
  // 256. Site type 32 shows as АЗС, where 16 and noDate's unset value both show as НБ.
  station.HeaderLength = 62;
  station.HasRecordTime = true;
  station.RecordTime = std::nan("");
  station.SiteType = 32;
  station.SensorAddress = 255;
  const std::string fullPath = folder.Write("full.dgr", EncodeDiagramFile(full));
  const std::string noDatePath = folder.Write("nodate.dgr", EncodeDiagramFile(noDate));
  const std::string stationPath = folder.Write("station.dgr", EncodeDiagramFile(station));

  const ToolRun csv = RunDgrtool(folder, {"summary", "--format", "csv", fullPath, noDatePath, stationPath});
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The comment cell is quoted, with its quotes doubled, because it holds a comma and quotes.
  // Empty cells mark what the shorter headers lack.
  EXPECT_EQ(csv.out,
            "file,recordTime,sensor,siteMode,segmentCount,fuelLevel,fuelLevelTag,uncorrectedFuelLevel,levelCorrection,"
            "waterLevel,waterLevelTag,fuelSegment,waterSegment,transition,scaleValue,airValue,fuelTangent,noiseValue,"
            "fuelAddition,deltaValue,commentFirstLine\r\n" +
                fullPath + ",2024-05-19T17:04:22,3,НБ,3,123.4,0A,124.9,-1.5,5.0,FF,2,1,0.25,76.375,4.5,0.1,2.5,-4.272,0.001,"
                           "\"Резервуар 3, \"\"дизель\"\"\"\r\n" +
                noDatePath + ",,,НБ,300,0.0,00,,,0.0,00,0,0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,\r\n" +
                stationPath + ",,256,АЗС,1,0.0,00,,,0.0,00,0,0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,\r\n");

  const ToolRun json = RunDgrtool(folder, {"summary", "--format", "json", fullPath, noDatePath});
  ASSERT_EQ(json.status, 0) << json.err;
  const Json rows = Json::parse(json.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["commentFirstLine"], first);
  EXPECT_EQ(rows[0]["sensor"], 3);
  EXPECT_EQ(rows[0]["levelCorrection"], -1.5);
  EXPECT_EQ(rows[0]["fuelLevel"], 123.4);
  EXPECT_EQ(rows[0]["fuelLevelTag"], "0A");
  EXPECT_EQ(rows[0]["fuelTangent"], 0.1);
  // For the 52-byte header, each of these fields must be null.
  for (const char* absent : {"recordTime", "sensor", "levelCorrection", "uncorrectedFuelLevel", "commentFirstLine"})
    EXPECT_TRUE(rows[1][absent].is_null()) << absent;

  const ToolRun text = RunDgrtool(folder, {"summary", noDatePath});
  ASSERT_EQ(text.status, 0) << text.err;
  // The plain-text format aligns its columns with spaces and prints - for each missing value.
  EXPECT_NE(text.out.find(noDatePath + "  -           -       НБ                 300        0.0  00            -                     -  "
                                          "                     0.0  00"),
            std::string::npos)
      << text.out;
}

// A folder stands for its .dgr files in any letter case, in the order of the viewer's folder
// list: names compared byte by byte after upper-casing ASCII letters.
TEST(DgrtoolSummary, AFolderListsItsDiagramFilesAsTheViewerDoes) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("site"));
  const std::vector<std::uint8_t> good = EncodeDiagramFile(SampleDiagram(8, 64, "", 1));
  std::vector<std::uint8_t> bad = good;
  PutLittle32(bad, 4, 0xFFFFFFFFu);
  // Only names ending in .dgr, in any letter case, count; notes.txt and d.dgr.bak are skipped. The
  // tally is therefore names.size() - 1: on POSIX, 5 of the 7 names plus bad.dgr make 6.
  std::vector<std::string> names = {"site/b.dgr", "site/_x.dgr", "site/A.DGR", "site/c.Dgr", "site/notes.txt", "site/d.dgr.bak"};
  // Windows names are UTF-16 and so never bytes that are not UTF-8.
#ifndef _WIN32
  names.push_back("site/\xC0.dgr");
#endif
  for (const std::string& name : names) folder.Write(name, good);
  folder.Write("site/bad.dgr", bad);

  const ToolRun run = RunDgrtool(folder, {"summary", "--format", "csv", folder.Path("site")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "dgrtool: " + folder.Path("site/bad.dgr") + ": segment count out of range\n" +
                        fmt::format("dgrtool: summary: 1 of {} files is not a dump; it is left out\n", names.size() - 1));
  std::vector<std::string> files;
  std::istringstream lines(run.out);
  // The first field of each line, starting with the header's file.
  for (std::string line; std::getline(lines, line);) files.push_back(line.substr(0, line.find(',')));
  const std::string site = platform::system::EscapedForDisplay(folder.Path("site/"));
  // Upper-casing puts A, B and C (0x41 to 0x43) before _ (0x5F); a plain byte compare would put
  // _x.dgr before b.dgr. Byte 0xC0 is above every ASCII letter, so its file ends the list, and its
  // name is shown escaped.
  std::vector<std::string> expected = {"file", site + "A.DGR", site + "b.dgr", site + "c.Dgr", site + "_x.dgr"};
#ifndef _WIN32
  expected.push_back(site + "\\xC0.dgr");
#endif
  EXPECT_EQ(files, expected);
}

TEST(DgrtoolDiff, ListsTheCodesThatDifferByMoreThanTheThreshold) {
  ScratchFolder folder;
  const std::string a = folder.Write("a.dgr", EncodeDiagramFile(WithCodes({10, 20, 30, 40, 0})));
  const std::string b = folder.Write("b.dgr", EncodeDiagramFile(WithCodes({10, 25, 28, 40, 255})));
  struct Case {
    std::vector<std::string> options;
    std::string out;
    int status;  // 1 when a segment is listed, as diff and cmp give it
  };
  // The difference is b minus a, and a segment is listed only when its absolute difference exceeds
  // the threshold. Without one, any change is listed. A threshold of 2 drops -2 but keeps 5, 5
  // drops 5, and 255 leaves nothing, with exit 0. Codes 0 and 255 compare as plain numbers here,
  // not as gaps.
  for (const Case& c : std::vector<Case>{
           {{"--format", "csv"}, "segment,codeA,codeB,difference\r\n2,20,25,5\r\n3,30,28,-2\r\n5,0,255,255\r\n", 1},
           {{"--format", "csv", "--threshold", "2"}, "segment,codeA,codeB,difference\r\n2,20,25,5\r\n5,0,255,255\r\n", 1},
           {{"--format", "csv", "--threshold", "255"}, "segment,codeA,codeB,difference\r\n", 0},
           {{"--threshold", "4"}, "segment  codeA  codeB  difference\n      2     20     25           5\n      5      0    255         255\n", 1},
           {{"--format", "json", "--threshold", "5"}, "[\n{\"segment\":5,\"codeA\":0,\"codeB\":255,\"difference\":255}\n]\n", 1},
       }) {
    std::vector<std::string> arguments = {"diff", a, b};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out) << c.options.back();
  }
  // Swapping the files swaps the columns and negates every difference.
  EXPECT_EQ(RunDgrtool(folder, {"diff", b, a, "--format", "csv", "--threshold", "4"}).out,
            "segment,codeA,codeB,difference\r\n2,25,20,-5\r\n5,255,0,-255\r\n");
}

TEST(DgrtoolDiff, RefusesFilesOfDifferentSegmentCounts) {
  ScratchFolder folder;
  const std::string a = folder.Write("a.dgr", EncodeDiagramFile(WithCodes({1, 2, 3})));
  const std::string b = folder.Write("b.dgr", EncodeDiagramFile(WithCodes({1, 2})));
  const ToolRun run = RunDgrtool(folder, {"diff", a, b});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The second file is named as the one at fault. The exit is 2, as for any trouble, and nothing
  // goes to standard output.
  EXPECT_EQ(run.err, "dgrtool: " + b + ": has 2 segments where " + a + " has 3; only files of the same segment count are compared\n");
  EXPECT_EQ(RunDgrtool(folder, {"diff", a, folder.Path("missing.dgr")}).status, 2);
}

// As diff and cmp: 0 when the files are the same, 1 when they differ, 2 on trouble, whatever
// the trouble is.
TEST(DgrtoolDiff, ExitStatusTellsSameDifferentOrTrouble) {
  ScratchFolder folder;
  const std::string a = folder.Write("a.dgr", EncodeDiagramFile(WithCodes({10, 20, 30})));
  const std::string same = folder.Write("same.dgr", EncodeDiagramFile(WithCodes({10, 20, 30})));
  const std::string other = folder.Write("other.dgr", EncodeDiagramFile(WithCodes({10, 21, 30})));
  const std::string shorter = folder.Write("shorter.dgr", EncodeDiagramFile(WithCodes({10, 20})));
  std::vector<std::uint8_t> badBytes = EncodeDiagramFile(WithCodes({10, 20, 30}));
  PutLittle32(badBytes, 4, 0xFFFFFFFFu);
  const std::string bad = folder.Write("bad.dgr", badBytes);
  std::filesystem::create_directory(folder.Path("dir"));
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // the start of standard error
  };
  // --threshold 1 hides a difference of exactly 1, so a and other count as the same. Both files
  // from standard input, a missing b, an unknown option and a folder are each trouble, with status
  // 2.
  for (const Case& c : std::vector<Case>{
           {{"diff", a, same}, 0, ""},
           {{"diff", a, a}, 0, ""},
           {{"diff", a, other}, 1, ""},
           {{"diff", a, other, "--threshold", "1"}, 0, ""},
           {{"diff", a, other, "--format", "json"}, 1, ""},
           {{"diff", a, shorter}, 2, "dgrtool: " + shorter + ": has 2 segments"},
           {{"diff", a, folder.Path("missing.dgr")}, 2, "dgrtool: " + folder.Path("missing.dgr") + ": No such file"},
           {{"diff", bad, a}, 2, "dgrtool: " + bad + ": segment count out of range"},
           {{"diff", a, folder.Path("dir")}, 2, "dgrtool: " + folder.Path("dir") + ": is a folder"},
           {{"diff", "-", "-"}, 2, "dgrtool: diff: standard input"},
           {{"diff", a}, 2, "dgrtool: diff: b is required"},
           {{"diff", a, same, "--bogus"}, 2, "dgrtool: diff: "},
       }) {
    const ToolRun run = RunDgrtool(folder, c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.back() << ": " << run.err;
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    }
  }
  // Output that cannot be written is trouble too, also when the files differ. Windows has no
  // device that is always full, nor the POSIX shell that redirects to it.
#ifndef _WIN32
  for (const std::string& b : {same, other}) {
    // /dev/full fails every write, so the runs with the same and with differing files must both
    // exit 2 with this one message.
    const std::string command = ShellQuoted(DGRTOOL_PATH) + " diff " + ShellQuoted(a) + " " + ShellQuoted(b) + " >/dev/full";
    const ToolRun full = RunProgram(folder, "sh", {"-c", command});
    EXPECT_EQ(full.status, 2) << b;
    EXPECT_EQ(full.err, "dgrtool: the output cannot be written: No space left on device\n");
  }
#endif
}

TEST(DgrtoolInfo, JsonGivesTheRecordTimeInIso8601) {
  ScratchFolder folder;
  struct Case {
    std::uint32_t headerLength;
    double recordTime;
    Json expected;
  };
  // Day 2.5 from 30.12.1899 is noon on 1900-01-01. 1e9 days gives null, and a 61-byte header gives
  // null even for a valid time.
  for (const Case& c : std::vector<Case>{{64, May19At170422, "2024-05-19T17:04:22"},
                                         {62, 2.0 + 0.5, "1900-01-01T12:00:00"},
                                         {62, 1e9, nullptr},
                                         {61, May19At170422, nullptr}}) {
    DiagramFile file = WithCodes({1});
    file.HeaderLength = c.headerLength;
    file.RecordTime = c.recordTime;
    const std::string path = folder.Write("a.dgr", EncodeDiagramFile(file));
    const ToolRun run = RunDgrtool(folder, {"info", "--json", path});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json info = Json::parse(run.out);
    EXPECT_EQ(info["recordTime"], c.expected) << c.recordTime;
    EXPECT_EQ(info["header"].size(), 20u) << "the header fields stay as they were";
  }
}

}  // namespace
