/*
 * Runs the built dgrtool through RunDgrtool in a scratch folder and checks its info, comment and
 * gen commands against the library. Info output is compared field by field with what
 * ReadDiagramFile, ReadoutText, DiagramCaption and DecodeComment compute from the same file.
 * Comment edits are checked against the exact bytes left on disk. Gen's --set and range checks are
 * checked by reading the written file back, or by making sure no file appears. Exit status 0 means
 * success, 1 a file that could not be read or written, and 2 an option out of range; every error
 * line starts with "dgrtool: ".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cmath>
#include <limits>
#include <sstream>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/Readouts.h"

using dgr::DecodeComment;
using dgr::DiagramCaption;
using dgr::EncodeDiagramFile;
using dgr::ReadDiagramFile;
using dgr::ReadStatus;

namespace {

using Json = nlohmann::json;

// Splits the output at line feeds and parses each line as one JSON value. A line that is not JSON
// makes Json::parse throw, which fails the test. Output with no lines gives an empty vector.
std::vector<Json> JsonLines(const std::string& text) {
  std::vector<Json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

TEST(DgrtoolInfo, JsonMatchesWhatTheLibraryComputes) {
  ScratchFolder folder;
  struct Case {
    std::vector<std::string> genOptions;
  };
  // The cases cover a two-line Cyrillic comment, header lengths 52 and 62 next to the default, a
  // sensor value of 256, and a file of zero segments. Each case has its own seed, so the generated
  // data differs from case to case.
  const std::vector<Case> cases = {{{"--segments", "256", "--site-type", "32", "--comment", "Привет\nмир", "--seed", "11"}},
                                   {{"--segments", "40", "--header-length", "52", "--seed", "12"}},
                                   {{"--segments", "700", "--header-length", "62", "--sensor", "256", "--seed", "13"}},
                                   {{"--segments", "0", "--seed", "14", "--comment", "x"}}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case writes its own file name, so a failing case cannot read a file left by an earlier
    // one.
    std::string path = folder.Path("f" + std::to_string(i) + ".dgr");
    std::vector<std::string> gen = {"gen", "-o", path};
    gen.insert(gen.end(), cases[i].genOptions.begin(), cases[i].genOptions.end());
    // Gen must succeed first, or the info comparison below would be checking a stale or missing
    // file.
    ASSERT_EQ(RunDgrtool(folder, gen).status, 0);

    ToolRun run = RunDgrtool(folder, {"info", "--json", path});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<Json> lines = JsonLines(run.out);
    // Info --json prints exactly one line per readable file.
    ASSERT_EQ(lines.size(), 1u);
    const Json& info = lines[0];

    DiagramFile file;
    ASSERT_EQ(ReadDiagramFile(path, file), ReadStatus::Ok);
    // ReadoutText returns an optional. The readouts dereferenced with * are expected to be present
    // for every case. stRFLvl may be absent, and then JSON shows visible false and an empty text.
    const auto text = [&](std::string_view control) { return dgr::ReadoutText(file, control); };
    EXPECT_EQ(info["file"], path);
    EXPECT_EQ(info["caption"], dgr::DiagramCaption(path));
    EXPECT_EQ(info["readouts"]["stFLvl"]["text"], *text("stFLvl"));
    EXPECT_EQ(info["readouts"]["stDTime"]["text"], *text("stDTime"));
    EXPECT_EQ(info["readouts"]["stSegNum"]["text"], *text("stSegNum"));
    EXPECT_EQ(info["readouts"]["stFtg"]["text"], *text("stFtg"));
    EXPECT_EQ(info["readouts"]["stRFLvl"]["visible"], text("stRFLvl").has_value());
    EXPECT_EQ(info["readouts"]["stRFLvl"]["text"], text("stRFLvl").value_or(""));
    // The JSON carries exactly 17 readouts, so adding or dropping one from info must change this
    // count.
    EXPECT_EQ(info["readouts"].size(), 17u);
    EXPECT_EQ(info["header"]["SegmentCount"], file.SegmentCount);
    EXPECT_EQ(info["header"]["FuelSegment"], file.FuelSegment);
    EXPECT_EQ(info["header"]["SiteType"], file.SiteType);
    EXPECT_EQ(info["header"]["LevelCorrection"], file.LevelCorrection);
    // The JSON number is a double. Casting it back to float must give the stored float exactly, so
    // no precision is lost on the way out.
    EXPECT_EQ(static_cast<float>(info["header"]["FuelTangent"].get<double>()), file.FuelTangent);
    // A header with no record time, such as the 52-byte one, must give null for both RecordTime
    // and SensorAddress.
    if (file.HasRecordTime) {
      EXPECT_EQ(info["header"]["RecordTime"].get<double>(), file.RecordTime);
      EXPECT_EQ(info["header"]["SensorAddress"], file.SensorAddress);
    } else {
      EXPECT_TRUE(info["header"]["RecordTime"].is_null());
      EXPECT_TRUE(info["header"]["SensorAddress"].is_null());
    }
    // An empty comment area is shown as null, not as an empty string.
    if (file.Comment.empty()) {
      EXPECT_TRUE(info["comment"].is_null());
    } else {
      // The JSON holds the comment decoded into UTF-8 text, not the raw stored bytes.
      EXPECT_EQ(info["comment"], DecodeComment(file.Comment));
    }
  }
}

// Unreadable arguments are reported one by one while the readable ones are still shown, in both
// JSON and text output.
TEST(DgrtoolInfo, UnreadableFilesAreReportedAndTheOthersStillShown) {
  ScratchFolder folder;
  std::string good = folder.Write("good.dgr", EncodeDiagramFile(SampleDiagram(20, 64, "", 1)));
  std::vector<std::uint8_t> bad = EncodeDiagramFile(SampleDiagram(20, 64, "", 1));
  // Overwrites the 32-bit word at offset 4 with all ones, which the tool reports as "segment count
  // out of range".
  PutLittle32(bad, 4, 0xFFFFFFFFu);
  std::string badCount = folder.Write("bad.dgr", bad);
  // A folder named like a .dgr file, so it must be reported as a folder rather than read.
  std::filesystem::create_directory(folder.Path("x.dgr"));
  std::string missing = folder.Path("missing.dgr");

  for (bool json : {true, false}) {
    std::vector<std::string> arguments = {"info"};
    if (json) arguments.push_back("--json");
    // The good file comes both after and between failures and is given twice, so this shows the
    // run goes on past each error.
    for (const std::string& path : {missing, good, folder.Path("x.dgr"), badCount, good}) arguments.push_back(path);
    ToolRun run = RunDgrtool(folder, arguments);
    // Exit status is 1 when any argument fails, even though other files were shown.
    EXPECT_EQ(run.status, 1);
    // Errors go to standard error in argument order, one line each; the good files add nothing
    // there.
    EXPECT_EQ(run.err, "dgrtool: " + missing + ": No such file or directory\n" + "dgrtool: " + folder.Path("x.dgr") + ": is a folder\n" +
                           "dgrtool: " + badCount + ": segment count out of range\n");
    if (json) {
      // One JSON line for each of the two good arguments.
      EXPECT_EQ(JsonLines(run.out).size(), 2u);
    } else {
      // In text output a readout line is the control name padded to a column, then the label and
      // the value; 20 is the segment count given to SampleDiagram.
      EXPECT_NE(run.out.find("stSegNum          Сегментов : 20\n"), std::string::npos) << run.out;
    }
  }
}

TEST(DgrtoolComment, SetThenPrintAsTheViewerWould) {
  ScratchFolder folder;
  std::string path = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(30, 64, "старый комментарий", 2)));
  // The header length given to SampleDiagram plus 90 bytes of segment arrays; the comment bytes
  // start here, so the file size must be this plus the stored text.
  const std::size_t arraysEnd = 64 + 90;
  struct Case {
    std::string text;
    std::string stored;
    std::string printed;
  };
  // First case: spaces at the ends of lines and trailing blank lines are trimmed, the stored line
  // break is CR LF, and printing turns it back into LF with a final line feed. Second case: plain
  // ASCII is stored as is and printed with a line feed added. Third case: whitespace only stores
  // no comment and prints nothing.
  for (const Case& c : std::vector<Case>{{"  Новый\nтекст \n\n", "\xCD\xEE\xE2\xFB\xE9\r\n\xF2\xE5\xEA\xF1\xF2", "Новый\nтекст\n"},
                                         {"abc", "abc", "abc\n"},
                                         {" \n ", "", ""}}) {
    ToolRun set = RunDgrtool(folder, {"comment", path, "--set", c.text});
    ASSERT_EQ(set.status, 0) << set.err;
    std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    // The exact size shows the older, longer comment was cut off and not just partly overwritten.
    ASSERT_EQ(bytes.size(), arraysEnd + c.stored.size());
    EXPECT_EQ(std::string(bytes.begin() + arraysEnd, bytes.end()), c.stored);
    // Without --set the command prints the stored comment.
    ToolRun print = RunDgrtool(folder, {"comment", path});
    EXPECT_EQ(print.status, 0);
    EXPECT_EQ(print.out, c.printed);
  }
}

TEST(DgrtoolComment, RefusalsWriteNothing) {
  ScratchFolder folder;
  std::string path = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(30, 64, "keep", 3)));
  // A second copy of the sample whose first two header words are rewritten so that, as the
  // expected message says, the comment area falls inside the header.
  std::vector<std::uint8_t> inside = EncodeDiagramFile(SampleDiagram(30, 64, "keep", 3));
  PutLittle32(inside, 0, 10);
  PutLittle32(inside, 4, 0);
  std::string insideHeader = folder.Write("inside.dgr", inside);
  struct Case {
    std::string path;
    std::string text;
    std::string message;
  };
  // The three refusals are text that Windows-1251 cannot hold, a header that cannot take a
  // comment, and a path that does not exist. Each must give status 1 and leave the file as it was.
  for (const Case& c : std::vector<Case>{{path, "sum ∑", "the text holds U+2211, which Windows-1251 cannot hold; nothing written"},
                                         {insideHeader, "new", "its header puts the comment area inside the header; the file is unchanged"},
                                         {folder.Path("missing.dgr"), "new", "No such file or directory"}}) {
    std::vector<std::uint8_t> before = ReadAllBytes(c.path);
    ToolRun run = RunDgrtool(folder, {"comment", c.path, "--set", c.text});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "dgrtool: " + c.path + ": " + c.message + "\n");
    // Comparing with the bytes read before the run proves nothing was written, not even partly.
    EXPECT_EQ(ReadAllBytes(c.path), before);
  }
}

TEST(DgrtoolGen, SetOverwritesHeaderFieldsWithTheirWholeRange) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.dgr");
  // Each value sits at an end of its field's range: the unsigned maximum, the signed minimum, the
  // lowest float, NaN, minus infinity, and a fractional record time.
  ToolRun run = RunDgrtool(folder, {"gen", "-o", path, "--set", "FuelLevelWhole=65535", "--set", "FuelLevelTag=0xFF",
                                    "--set", "WaterLevelTenths=255", "--set", "FuelSegment=65535", "--set",
                                    "LevelCorrection=-32768", "--set", "SensorAddress=255", "--set", "FuelTangent=-3.4028235e38",
                                    "--set", "NoiseValue=nan", "--set", "DeltaValue=-inf", "--set", "RecordTime=1.5"});
  ASSERT_EQ(run.status, 0) << run.err;
  DiagramFile file;
  ASSERT_EQ(ReadDiagramFile(path, file), ReadStatus::Ok);
  EXPECT_EQ(file.FuelLevelWhole, 65535);
  EXPECT_EQ(file.FuelLevelTag, 0xFF);
  EXPECT_EQ(file.WaterLevelTenths, 255);
  EXPECT_EQ(file.FuelSegment, 65535);
  EXPECT_EQ(file.LevelCorrection, -32768);
  EXPECT_EQ(file.SensorAddress, 255);
  // -3.4028235e38 must parse to exactly the lowest finite float, not round past it to infinity.
  EXPECT_EQ(file.FuelTangent, std::numeric_limits<float>::lowest());
  // NaN never equals itself, so it is checked with isnan.
  EXPECT_TRUE(std::isnan(file.NoiseValue));
  EXPECT_EQ(file.DeltaValue, -std::numeric_limits<float>::infinity());
  EXPECT_EQ(file.RecordTime, 1.5);
  // No --segments was given, and --set does not touch the arrays, so the count is the 256 gen
  // makes by default.
  EXPECT_EQ(file.SegmentCount, 256) << "the arrays stay as generated";
}

TEST(DgrtoolGen, SetRefusesUnknownFieldsAndValuesOutOfTheirType) {
  ScratchFolder folder;
  struct Case {
    const char* assignment;
    const char* reason;
  };
  // Each case breaks one rule: one past either end of a whole-number range, trailing characters,
  // an empty value, a float past the float range (1e39), a word where a number should be, a field
  // --set cannot reach (SegmentCount), and no '='.
  for (const Case& c : std::vector<Case>{{"FuelLevelWhole=65536", "FuelLevelWhole must be a whole number from 0 to 65535"},
                                         {"LevelCorrection=-32769", "LevelCorrection must be a whole number from -32768 to 32767"},
                                         {"FuelLevelTag=-1", "FuelLevelTag must be a whole number from 0 to 255"},
                                         {"FuelSegment=12x", "FuelSegment must be a whole number from 0 to 65535"},
                                         {"FuelSegment=", "FuelSegment must be a whole number from 0 to 65535"},
                                         {"FuelTangent=1e39", "FuelTangent must be a number"},
                                         {"NoiseValue=one", "NoiseValue must be a number"},
                                         {"SegmentCount=5", "no header field named SegmentCount"},
                                         {"FuelTangent", "--set takes NAME=VALUE"}}) {
    ToolRun run = RunDgrtool(folder, {"gen", "-o", folder.Path("a.dgr"), "--set", c.assignment});
    EXPECT_NE(run.status, 0) << c.assignment;
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the command prefix and reason.
    EXPECT_EQ(run.err.rfind(std::string("dgrtool: gen: ") + c.reason, 0), 0u) << run.err;
    // A refused --set must not leave a partial or default file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("a.dgr")));
  }
}

TEST(DgrtoolGen, RefusesOptionsOutOfRange) {
  ScratchFolder folder;
  // Too many segments, a negative count, a header too short, a header too short for that site
  // type, a site type past a byte, sensor 0, and a comment Windows-1251 cannot hold. Each must be
  // refused with status 2 before anything is written.
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{{"--segments", "1048577"},
                                                                                       {"--segments", "-1"},
                                                                                       {"--header-length", "51"},
                                                                                       {"--header-length", "52", "--site-type", "16"},
                                                                                       {"--site-type", "300"},
                                                                                       {"--sensor", "0"},
                                                                                       {"--comment", "日本"}}) {
    std::vector<std::string> arguments = {"gen", "-o", folder.Path("a.dgr")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 2) << options[0];
    EXPECT_EQ(run.err.rfind("dgrtool: gen: ", 0), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("a.dgr")));
  }
}

}  // namespace
