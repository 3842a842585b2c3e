/*
 * Runs the built tool against scratch files to check conventions shared across commands. It checks
 * that usage errors exit with status 2 and one stderr line, and that help names the program
 * dgrtool. It checks the header lengths gen accepts and what info reads at each one. It checks
 * that standard input reads like a file up to a size limit, and that render and gen write the same
 * bytes to standard output as to a file. Sample files come from SampleDiagram encoded with
 * EncodeDiagramFile, and each test works in its own ScratchFolder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CommandList.h"
#include "RunTool.h"
#include "diagram_file/ByteEdits.h"

using dgr::EncodeDiagramFile;

namespace {

using Json = nlohmann::json;

// Every command line the tool cannot act on gives exit status 2 and one line on stderr naming
// what is wrong, and nothing on stdout.
TEST(DgrtoolUsage, ErrorsExitWithTwoAndOneLine) {
  ScratchFolder folder;
  const std::string file = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(16, 64, "", 1)));
  std::string commands;
  // Joins the command names with ", " as the messages list them, so names a and b give "a, b".
  for (const std::string& name : ToolCommandNames(folder)) commands += (commands.empty() ? "" : ", ") + name;
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // the whole line, or its start when it ends with "..."
  };
  for (const Case& c : std::vector<Case>{
           {{}, "dgrtool: no command given; the commands are " + commands + " (dgrtool --help tells more)"},
           {{"xyz", file}, "dgrtool: unknown command 'xyz'; the commands are " + commands},
           {{"--bogus"}, "dgrtool: unknown option '--bogus'"},
           {{"info"}, "dgrtool: info: files is required"},
           {{"info", "--bogus", file}, "dgrtool: info: ..."},
           {{"info", "-", "-"}, "dgrtool: info: standard input (-) can be read once only"},
           {{"comment", "-", "--set", "x"}, "dgrtool: comment: --set needs a file to save to, not standard input (-)"},
           {{"render", file}, "dgrtool: render: --output is required"},
           {{"render", file, "-o", "x.png", "--zoom", "3"}, "dgrtool: render: --zoom: ..."},
           {{"render", file, "-o", "x.png", "--left", "3"}, "dgrtool: render: --left requires --view"},
           {{"render", "-", "-o", "x.png", "--reference", "-"}, "dgrtool: render: standard input (-) can be read once only"},
           {{"export", file, "--format", "text"}, "dgrtool: export: --format: text not in {csv,json}"},
           {{"summary", file, "--format", "xml"}, "dgrtool: summary: --format: ..."},
           {{"diff", file}, "dgrtool: diff: b is required"},
           {{"diff", file, file, "--threshold", "256"}, "dgrtool: diff: --threshold: ..."},
           {{"diff", file, file, "--threshold", "x"}, "dgrtool: diff: --threshold: ..."},
           {{"diff", "-", "-"}, "dgrtool: diff: standard input (-) can be read once only"},
           {{"gen", "-o", "x.dgr", "--segments", "1048577"}, "dgrtool: gen: --segments: ..."},
           {{"gen", "-o", "x.dgr", "--header-length", "62", "--comment", "日本"}, "dgrtool: gen: the comment holds U+65E5..."},
       }) {
    const ToolRun run = RunDgrtool(folder, c.arguments);
    const std::string what = c.arguments.empty() ? "(nothing)" : c.arguments[0];
    EXPECT_EQ(run.status, 2) << what << ": " << run.err;
    EXPECT_EQ(run.out, "") << what;
    ASSERT_FALSE(run.err.empty()) << what;
    // Exactly one newline means a single line. The last character is then cut off before
    // comparing.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    const std::string line = run.err.substr(0, run.err.size() - 1);
    if (c.message.ends_with("...")) {
      // rfind starting at 0 can only match at position 0, so this checks a prefix: for "dgrtool:
      // info: ..." any line beginning "dgrtool: info: " passes.
      EXPECT_EQ(line.rfind(c.message.substr(0, c.message.size() - 3), 0), 0u) << line;
    } else {
      EXPECT_EQ(line, c.message);
    }
  }
  // The gen cases fail on their arguments, so neither of them may have written x.dgr.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("x.dgr")));
}

TEST(DgrtoolUsage, HelpNamesTheProgramDgrtool) {
  ScratchFolder folder;
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{{"--help"}, {"export", "--help"}}) {
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 0);
    // The top-level help and a command's help each name the program dgrtool in the usage line.
    // Neither may contain the built program's full path.
    const std::string usage = arguments.size() == 1 ? "Usage: dgrtool [OPTIONS] SUBCOMMAND" : "Usage: dgrtool export [OPTIONS] file";
    EXPECT_NE(run.out.find(usage), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(DGRTOOL_PATH), std::string::npos);
  }
}

// The header lengths gen takes are those that hold the whole parameter block, up to the longest
// header it writes; from 62 the record time is read, from 64 the level correction.
TEST(DgrtoolGen, HeaderLengthsFrom52To65536) {
  ScratchFolder folder;
  struct Case {
    std::string length;
    int status;
    bool recordTime;
    bool correction;
  };
  // 51 and 65537 are refused with status 2. Lengths 52 to 61 read neither extra field, 62 and 63
  // read the record time, and 64 and up also read the level correction.
  for (const Case& c : std::vector<Case>{{"51", 2, false, false},
                                         {"52", 0, false, false},
                                         {"61", 0, false, false},
                                         {"62", 0, true, false},
                                         {"63", 0, true, false},
                                         {"64", 0, true, true},
                                         {"65536", 0, true, true},
                                         {"65537", 2, false, false}}) {
    const std::string path = folder.Path("h" + c.length + ".dgr");
    const ToolRun gen = RunDgrtool(folder, {"gen", "-o", path, "--header-length", c.length, "--segments", "20"});
    EXPECT_EQ(gen.status, c.status) << c.length << ": " << gen.err;
    // A refused length must leave no output file behind.
    if (c.status != 0) {
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    const ToolRun info = RunDgrtool(folder, {"info", "--json", path});
    ASSERT_EQ(info.status, 0) << info.err;
    const Json shown = Json::parse(info.out);
    EXPECT_EQ(shown["header"]["HeaderLength"], std::stoi(c.length));
    // info shows recordTime as null when the header is too short for it, and an empty stFnd text
    // without the level correction.
    EXPECT_EQ(!shown["recordTime"].is_null(), c.recordTime) << c.length;
    EXPECT_EQ(shown["readouts"]["stFnd"]["text"] != "", c.correction) << c.length;
  }
}

// A file read from standard input shows what the same bytes show read from a file, odd files
// included.
TEST(DgrtoolStandardInput, ReadsAsTheFileWouldBeRead) {
  ScratchFolder folder;
  std::vector<std::uint8_t> beyondEnd = EncodeDiagramFile(SampleDiagram(30, 64, "", 5));
  // Writes 80 as a little-endian 32-bit value over byte 0 of a 64-byte-header encoding. This
  // builds the "arrays beyond the end" case.
  PutLittle32(beyondEnd, 0, 80);
  std::vector<std::uint8_t> zeroInComment = EncodeDiagramFile(SampleDiagram(30, 62, "до", 6));
  const char tail[] = "\0после";  // a zero byte, then text the comment must not show
  // sizeof tail counts the string's terminating zero too. Subtracting one appends the leading zero
  // byte and the text, but not the terminator.
  zeroInComment.insert(zeroInComment.end(), tail, tail + sizeof tail - 1);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c : std::vector<Case>{{"plain", EncodeDiagramFile(SampleDiagram(300, 64, "текст\nвторой", 7))},
                                         {"empty", {}},
                                         {"short", {52, 0, 0, 0, 3, 0, 0, 0, 1, 2}},
                                         {"arrays beyond the end", beyondEnd},
                                         {"zero in the comment", zeroInComment}}) {
    const std::string path = folder.Write("in.dgr", c.bytes);
    for (const std::string command : {"info", "comment", "export"}) {
      std::vector<std::string> fromFile = {command, path};
      std::vector<std::string> fromStdin = {command, "-"};
      // Only info is given --json, so its output can be compared as parsed fields rather than as
      // text.
      if (command == "info") {
        fromFile.insert(fromFile.begin() + 1, "--json");
        fromStdin.insert(fromStdin.begin() + 1, "--json");
      }
      const ToolRun file = RunDgrtool(folder, fromFile);
      const ToolRun piped = RunDgrtoolReading(folder, path, fromStdin);
      ASSERT_EQ(file.status, 0) << c.name << ": " << file.err;
      ASSERT_EQ(piped.status, 0) << c.name << ": " << piped.err;
      if (command != "info") {
        EXPECT_EQ(piped.out, file.out) << c.name << ", " << command;
        continue;
      }
      Json fileJson = Json::parse(file.out);
      Json stdinJson = Json::parse(piped.out);
      EXPECT_EQ(stdinJson["file"], "-");
      EXPECT_EQ(stdinJson["fields"]["file"], "-");
      // file, caption and fields.file name the source, "-" for standard input as checked above.
      // They are dropped so that the rest, which comes from the bytes, must match exactly.
      for (Json* shown : {&fileJson, &stdinJson}) {
        shown->erase("file");
        shown->erase("caption");
        (*shown)["fields"].erase("file");
      }
      EXPECT_EQ(stdinJson, fileJson) << c.name;
    }
  }
}

// Standard input is read up to the largest file the tool reads from it, a header of 65536 bytes,
// 1048576 segments and a 16 MiB comment area, and refused beyond that.
TEST(DgrtoolStandardInput, IsReadUpToTheLargestFile) {
  ScratchFolder folder;
  // 65536 + 3 * 1048576 + 16777216 = 19988480, the count the refusal message below names, with
  // three bytes for each of the 1048576 segments.
  constexpr std::size_t Most = 65536 + 3 * 1048576 + (16 << 20);
  std::vector<std::uint8_t> bytes = EncodeDiagramFile(SampleDiagram(1048576, 65536, "", 8));
  // Padding with 'x' up to exactly Most bytes fills the comment area, so comment must print 16 MiB
  // of 'x' followed by a newline.
  bytes.resize(Most, 'x');
  const std::string largest = folder.Write("largest.dgr", bytes);
  const ToolRun read = RunDgrtoolReading(folder, largest, {"comment", "-"});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, std::string(16 << 20, 'x') + "\n");

  // One byte past Most must be refused with status 1, unlike the usage errors' 2, and with nothing
  // on stdout.
  bytes.push_back('x');
  const std::string longer = folder.Write("longer.dgr", bytes);
  const ToolRun refused = RunDgrtoolReading(folder, longer, {"info", "-"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "dgrtool: -: standard input holds more than 19988480 bytes, the most a diagram file read from it may have\n");
}

TEST(DgrtoolStandardOutput, RenderAndGenWriteTheirFileBytes) {
  ScratchFolder folder;
  const std::string input = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(100, 64, "", 9)));
  const std::string png = folder.Path("a.png");
  // The PNG written to a.png is the reference. Writing to "-" must put the same bytes on stdout,
  // both from the file and from standard input.
  ASSERT_EQ(RunDgrtool(folder, {"render", input, "-o", png, "--zoom", "2"}).status, 0);
  const ToolRun render = RunDgrtool(folder, {"render", input, "-o", "-", "--zoom", "2"});
  EXPECT_EQ(render.status, 0) << render.err;
  EXPECT_EQ(render.out, FileText(png));
  const ToolRun renderStdin = RunDgrtoolReading(folder, input, {"render", "-", "-o", "-", "--zoom", "2"});
  EXPECT_EQ(renderStdin.out, FileText(png));

  // Both gen runs use the same --seed and --segments, and the bytes written to stdout must equal
  // the file written by the second run.
  const ToolRun gen = RunDgrtool(folder, {"gen", "-o", "-", "--segments", "100", "--seed", "3"});
  EXPECT_EQ(gen.status, 0) << gen.err;
  ASSERT_EQ(RunDgrtool(folder, {"gen", "-o", folder.Path("g.dgr"), "--segments", "100", "--seed", "3"}).status, 0);
  EXPECT_EQ(gen.out, FileText(folder.Path("g.dgr")));
}

}  // namespace
