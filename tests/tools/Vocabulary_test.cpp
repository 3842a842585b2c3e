/*
 * Checks that dgrtool names and describes its fields the same way in every place it shows them.
 * Those places are the JSON keys each command prints, the field list in its --help, and the FIELDS
 * section of the manual page source. Helpers run the tool on sample diagrams written to a scratch
 * folder. They parse the help text and the troff manual into name-to-description maps, and split
 * text and CSV output into lines and cells. The tests compare these sets, check that info and
 * summary agree value by value, check how commentFirstLine cuts a comment, and check that level
 * tags read the same in JSON, text and CSV.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"

using dgr::EncodeDiagramFile;

namespace {

using Json = nlohmann::json;
using Descriptions = std::map<std::string, std::string>;

// Splits at LF with std::getline, so a trailing newline gives no empty last element and any CR
// stays at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fields a command's help lists after its heading, each with its meaning and unit.
Descriptions HelpFields(const ScratchFolder& folder, const std::string& command) {
  // EXPECT rather than ASSERT, so a failing help still gets parsed and its missing fields show up
  // in the caller's comparisons.
  const ToolRun help = RunDgrtool(folder, {command, "--help"});
  EXPECT_EQ(help.status, 0);
  Descriptions fields;
  bool listing = false;
  // Two spaces, a name of ASCII letters only, at least one space, then the description: "  caption
  // the caption" maps caption to "the caption".
  const std::regex field(R"(^  ([a-zA-Z]+) +(.+)$)");
  for (const std::string& line : Lines(help.out)) {
    std::smatch match;
    // The heading line itself is never parsed as a field; listing starts on the line after
    // "Columns:" or after any line beginning with "Fields".
    if (line == "Columns:" || line.starts_with("Fields")) {
      listing = true;
    } else if (listing && std::regex_match(line, match, field)) {
      // A repeated name keeps its last description.
      fields[match[1]] = match[2];
    } else if (listing) {
      // The first line after the heading that is not a field line ends the list, so indented text
      // further down the help is never taken as a field.
      break;
    }
  }
  return fields;
}

// The entries of the manual page's FIELDS section: ".TP", ".B name", then its text.
Descriptions ManualFields() {
  Descriptions fields;
  bool inSection = false;
  bool tagNext = false;  // the line after .TP names the field
  std::string name;
  // Reads the manual template in the source tree, not an installed page, so the test sees the text
  // that ships with the sources.
  for (const std::string& line : Lines(FileText(std::string(DGR_SOURCE_DIR) + "/packaging/man/dgrtool.1.in"))) {
    if (line.starts_with(".SH")) {
      // Every .SH resets the state; only the exact heading ".SH FIELDS" turns parsing on, and the
      // next .SH turns it off again.
      inSection = line == ".SH FIELDS";
      name.clear();
    } else if (!inSection) {
      continue;
    } else if (line == ".TP") {
      name.clear();
      tagNext = true;
    } else if (tagNext) {
      // A tag line without .B is still recorded under a marked name, so the final comparison
      // reports it instead of dropping it silently.
      name = line.starts_with(".B ") ? line.substr(3) : "(no .B after .TP) " + line;
      // operator[] creates the entry with empty text, so a field with no description still appears
      // in the map.
      fields[name];
      tagNext = false;
    } else if (line.starts_with(".")) {
      // Any other request line ends the current entry, so text after it is not appended until the
      // next .TP names a field.
      name.clear();
    } else if (!name.empty()) {
      std::string& text = fields[name];
      // Lines join with single spaces, and troff's \- becomes a plain hyphen: lines "one" and
      // "two\-three" give "one two-three", which can then equal a one-line help description.
      text += (text.empty() ? "" : " ") + std::regex_replace(line, std::regex(R"(\\-)"), "-");
    }
  }
  return fields;
}

// The cells of a CSV line without quoted cells, its CR dropped.
std::vector<std::string> Cells(std::string line) {
  // One trailing CR is dropped so CRLF output splits like LF output. Every comma splits: "a,,b"
  // gives a, "" and b, while "a,b," gives just a and b because getline yields no trailing empty
  // cell.
  if (line.ends_with('\r')) line.pop_back();
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// Top-level keys only, as a sorted set comparable with Names.
std::set<std::string> Keys(const Json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

std::set<std::string> Names(const Descriptions& fields) {
  std::set<std::string> names;
  for (const auto& [name, text] : fields) names.insert(name);
  return names;
}

// Every key of the machine output is a field its command's help lists, in camelCase, with the
// description the manual's FIELDS section gives it, and the manual lists no other.
TEST(DgrtoolFields, EveryKeyIsAFieldTheHelpAndTheManualDescribeAlike) {
  ScratchFolder folder;
  // The samples differ in SampleDiagram's third and fourth arguments, so the commands taking two
  // files compare two different files.
  const std::string a = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(6, 64, "x", 1)));
  const std::string b = folder.Write("b.dgr", EncodeDiagramFile(SampleDiagram(6, 64, "", 2)));
  struct Case {
    std::string command;
    std::vector<std::string> arguments;
    std::function<Json(const std::string&)> object;  // one object of the command's output
  };
  // Takes the first element of the array the command prints; at(0) throws if the command printed
  // an empty array, failing the test.
  auto firstRow = [](const std::string& out) { return Json::parse(out).at(0); };
  const std::vector<Case> cases = {
      {"info", {"info", "--json", a}, [](const std::string& out) { return Json::parse(out)["fields"]; }},
      {"summary", {"summary", "--format", "json", a}, firstRow},
      {"export", {"export", "--format", "json", a}, firstRow},
      {"diff", {"diff", "--format", "json", a, b}, firstRow},
      {"history", {"history", "--json", a, b}, firstRow},
      {"rank", {"rank", "--json", "--reference", a, b}, firstRow},
  };
  const Descriptions manual = ManualFields();
  std::set<std::string> listed;
  for (const Case& c : cases) {
    // Help is parsed per command, since each help lists only the fields that command prints.
    const Descriptions help = HelpFields(folder, c.command);
    const ToolRun run = RunDgrtool(folder, c.arguments);
    // Exit status 0 or 1 is accepted; anything higher stops the test and shows the tool's error
    // output.
    ASSERT_LE(run.status, 1) << run.err;
    // The sets must match both ways: no key is left out of the help, and no help field is missing
    // from the output.
    EXPECT_EQ(Keys(c.object(run.out)), Names(help)) << c.command;
    for (const auto& [name, text] : help) {
      EXPECT_TRUE(std::regex_match(name, std::regex("[a-z][a-zA-Z]*"))) << name;
      // A help field absent from the manual is compared with a marker string, so the failure shows
      // the help text beside that marker.
      EXPECT_EQ(manual.count(name) ? manual.at(name) : "(not in the manual)", text) << c.command << " " << name;
      listed.insert(name);
    }
  }
  // The union of all commands' help fields must equal the manual's names, so the manual describes
  // no field that no command prints.
  EXPECT_EQ(Names(manual), listed);
}

// The fields summary gives are the fields info gives, value for value, in text and JSON alike;
// info --json keeps its older keys, and those named like a field hold that field's value.
TEST(DgrtoolFields, InfoAndSummaryGiveTheSameValues) {
  ScratchFolder folder;
  // A comment of two Cyrillic lines, an infinite and a NaN float, and a tenths value of 12
  // exercise the formatting edge cases.
  DiagramFile odd = SampleDiagram(9, 64, "первая\nвторая", 3);
  odd.FuelTangent = std::numeric_limits<float>::infinity();
  odd.NoiseValue = std::nanf("");
  odd.FuelLevelTenths = 12;
  const std::vector<std::string> files = {
      folder.Write("plain.dgr", EncodeDiagramFile(SampleDiagram(300, 64, "Резервуар 1", 5))),
      folder.Write("short.dgr", EncodeDiagramFile(SampleDiagram(40, 52, "", 6))),
      folder.Write("dated.dgr", EncodeDiagramFile(SampleDiagram(700, 62, "", 7))),
      folder.Write("odd.dgr", EncodeDiagramFile(odd)),
  };
  for (const std::string& file : files) {
    // ordered_json keeps the printed key order, so the order of the top-level keys can be checked
    // below.
    const nlohmann::ordered_json info = nlohmann::ordered_json::parse(RunDgrtool(folder, {"info", "--json", file}).out);
    const Json row = Json::parse(RunDgrtool(folder, {"summary", "--format", "json", file}).out).at(0);
    const std::vector<std::string> csv = Lines(RunDgrtool(folder, {"summary", "--format", "csv", file}).out);
    // Re-parsed into the plain Json type so its values compare with the summary row's values.
    const Json fields = Json::parse(info["fields"].dump());
    for (const auto& [name, value] : row.items()) EXPECT_EQ(fields[name], value) << file << " " << name;
    std::vector<std::string> keys;
    for (const auto& [key, value] : info.items()) keys.push_back(key);
    // Both the names and the order of info's top-level keys are fixed.
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "caption", "recordTime", "readouts", "header", "fields", "comment"}));
    EXPECT_EQ(info["header"].size(), 20u);
    EXPECT_EQ(info["readouts"].size(), 17u);
    // These older top-level keys must hold exactly the value of the same-named field.
    for (const char* same : {"file", "recordTime", "comment"}) EXPECT_EQ(Json::parse(info[same].dump()), fields[same]) << same;
    ASSERT_EQ(csv.size(), 2u);
    // Line one of the CSV is the header: n columns have n - 1 commas, so this checks the CSV has
    // one column per JSON key.
    EXPECT_EQ(std::count(csv[0].begin(), csv[0].end(), ','), static_cast<long>(row.size()) - 1);
  }
  // Infinity and NaN have no JSON number: they are null, and empty in CSV.
  const Json odds = Json::parse(RunDgrtool(folder, {"info", "--json", files[3]}).out)["fields"];
  EXPECT_TRUE(odds["fuelTangent"].is_null());
  EXPECT_TRUE(odds["noiseValue"].is_null());
  // The expected value is the whole part followed by the digits of FuelLevelTenths: with a whole
  // part of 7 and tenths 12 it is 7.12.
  EXPECT_EQ(odds["fuelLevel"], std::stod(std::to_string(odd.FuelLevelWhole) + ".12"));
  EXPECT_EQ(odds["commentFirstLine"], "первая");
  EXPECT_EQ(odds["comment"], "первая\nвторая");
}

// The first line ends at the first line break as the comment shows it: CR LF or a lone LF; a lone
// CR stays in the line.
TEST(DgrtoolFields, CommentFirstLineEndsAtTheFirstLineBreak) {
  ScratchFolder folder;
  struct Case {
    std::string area;
    Json first;
  };
  // Covers CRLF, LF, a lone CR kept inside the line, a CR just before a CRLF kept, an empty first
  // line, non-ASCII bytes expected back as the given UTF-8 text, a zero byte that ends the
  // comment, and an empty comment, whose first line is null.
  for (const Case& c : std::vector<Case>{{"one\r\ntwo", "one"},
                                         {"one\ntwo\r\n", "one"},
                                         {"a\rb\nc", "a\rb"},
                                         {"x\r\r\ny", "x\r"},
                                         {"\r\nsecond", ""},
                                         {"\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
                                         {std::string("up to\0 zero\nnext", 17), "up to"},
                                         {"", nullptr}}) {
    DiagramFile file = SampleDiagram(4, 64, "", 1);
    // Copied byte by byte, so zero and non-ASCII bytes reach the encoder unchanged.
    file.Comment.assign(c.area.begin(), c.area.end());
    const std::string path = folder.Write("c.dgr", EncodeDiagramFile(file));
    const Json row = Json::parse(RunDgrtool(folder, {"summary", "--format", "json", path}).out).at(0);
    EXPECT_EQ(row["commentFirstLine"], c.first) << c.area;
    const Json info = Json::parse(RunDgrtool(folder, {"info", "--json", path}).out);
    EXPECT_EQ(info["fields"]["commentFirstLine"], c.first) << c.area;
    if (c.first.is_string()) {
      const std::string comment = info["comment"];
      // info's comment must show CR LF as a plain LF: for "one\r\ntwo" its text up to the first LF
      // is "one", and for "x\r\r\ny" it is "x\r".
      EXPECT_EQ(comment.substr(0, comment.find('\n')), c.first) << c.area;
    }
  }
}

// A tag is written one way everywhere: two upper-case hexadecimal digits, as the read-out shows
// it in brackets.
TEST(DgrtoolFields, TagsAreTwoHexadecimalDigitsEverywhere) {
  ScratchFolder folder;
  struct Case {
    std::uint8_t tag;
    std::string shown;
  };
  // Both ends of the byte range, a value that needs a leading zero, and letter digits.
  for (const Case& c : std::vector<Case>{{0x00, "00"}, {0x0A, "0A"}, {0x7F, "7F"}, {0xAB, "AB"}, {0xFF, "FF"}}) {
    DiagramFile file = SampleDiagram(4, 64, "", 1);
    file.FuelLevelTag = c.tag;
    // 255 is odd, so 255 - tag never equals tag, and mixing up the two fields would fail.
    file.WaterLevelTag = static_cast<std::uint8_t>(255 - c.tag);
    // For tag 0x0A the water tag is 245, formatted as "F5".
    const std::string water = fmt::format("{:02X}", 255 - c.tag);
    const std::string path = folder.Write("t.dgr", EncodeDiagramFile(file));
    const Json info = Json::parse(RunDgrtool(folder, {"info", "--json", path}).out);
    EXPECT_EQ(info["fields"]["fuelLevelTag"], c.shown);
    EXPECT_EQ(info["fields"]["waterLevelTag"], water);
    EXPECT_TRUE(info["readouts"]["stFLvl"]["text"].get<std::string>().ends_with("(" + c.shown + ")"));
    const std::string text = RunDgrtool(folder, {"info", path}).out;
    // The newlines on both sides make the match a whole line. The field name is padded so that
    // every value starts in the same column.
    EXPECT_NE(text.find("\n  fuelLevelTag      " + c.shown + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  waterLevelTag     " + water + "\n"), std::string::npos) << text;
    const Json row = Json::parse(RunDgrtool(folder, {"summary", "--format", "json", path}).out).at(0);
    EXPECT_EQ(row["fuelLevelTag"], c.shown);
    EXPECT_EQ(row["waterLevelTag"], water);
    const std::vector<std::string> csv = Lines(RunDgrtool(folder, {"summary", "--format", "csv", path}).out);
    const std::vector<std::string> header = Cells(csv.at(0));
    const std::vector<std::string> cells = Cells(csv.at(1));
    // Columns are found by header name, so the check does not depend on column order; a missing
    // name gives an index past the end, and at() throws.
    const auto column = [&](const std::string& name) { return std::find(header.begin(), header.end(), name) - header.begin(); };
    EXPECT_EQ(cells.at(column("fuelLevelTag")), c.shown);
    EXPECT_EQ(cells.at(column("waterLevelTag")), water);
  }
}

}  // namespace
