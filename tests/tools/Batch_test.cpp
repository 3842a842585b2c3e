/*
 * Runs dgrtool's render and export on several inputs or folders at once with --output-dir. Each
 * test makes its files in a ScratchFolder and runs the tool through RunDgrtool. It then checks the
 * exit status, standard error line by line and the names left in the output folder, often
 * comparing an output with what the same command writes for one input alone. The cases cover
 * naming outputs, folders as inputs, outputs that would collide or overwrite an input, arguments
 * refused before starting, failing inputs and a full disk.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/mount.h>
#endif
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "platform/system/SymbolicLink.h"

using dgr::EncodeDiagramFile;

namespace {

namespace fs = std::filesystem;

// The same segments and seed give the same bytes, which later tests use to check that an input was
// left unchanged.
std::vector<std::uint8_t> Dump(int segments, std::uint64_t seed) { return EncodeDiagramFile(SampleDiagram(segments, 64, "", seed)); }

// Bare names directly in folder, not below it; a set, so the order of listing does not matter.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Each line ends with a newline, as the tool's error output does.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// words is taken by value, so the caller's vector is left as it is.
std::vector<std::string> Joined(std::vector<std::string> words, const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// Each output is named after its input, the last extension replaced by the command's, and holds
// exactly what the same command writes for that input alone with -o.
TEST(DgrtoolBatch, NamesEachOutputAfterItsInputAndWritesWhatOneFileGives) {
  ScratchFolder folder;
  fs::create_directory(folder.Path("in"));
  const std::vector<std::string> inputs = {folder.Write("in/tank1.dgr", Dump(40, 1)), folder.Write("in/b.DGR", Dump(300, 2)),
                                           folder.Write("in/c.x.dgr", Dump(0, 3)), folder.Write("in/noext", Dump(12, 4))};
  // Each stem is the input's name less its last extension: c.x.dgr gives c.x, and noext, having
  // none, stays noext.
  const std::vector<std::string> stems = {"tank1", "b", "c.x", "noext"};
  struct Case {
    std::vector<std::string> command;
    std::string extension;
  };
  int made = 0;
  // --excel still writes .csv: the extension follows the format.
  for (const Case& c : std::vector<Case>{{{"render"}, ".png"},
                                         {{"render", "--zoom", "2", "--annotate", "--mode", "nb"}, ".png"},
                                         {{"export"}, ".csv"},
                                         {{"export", "--format", "json"}, ".json"},
                                         {{"export", "--excel"}, ".csv"}}) {
    // Each case writes to a new folder, so names from one command can't be counted for the next.
    const std::string out = folder.Path("out" + std::to_string(++made));
    fs::create_directory(out);
    const ToolRun run = RunDgrtool(folder, Joined(Joined(c.command, inputs), {"--output-dir", out}));
    EXPECT_EQ(run.status, 0) << c.command[0] << ": " << run.err;
    // When every input succeeds, the batch run prints nothing.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    std::set<std::string> expected;
    for (const std::string& stem : stems) expected.insert(stem + c.extension);
    EXPECT_EQ(Names(out), expected) << c.command[0] << " " << c.command.size();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      // One scratch path is reused for each input alone; it is read before the next run writes it
      // again.
      const std::string alone = folder.Path("alone" + c.extension);
      ASSERT_EQ(RunDgrtool(folder, Joined(Joined(c.command, {inputs[i]}), {"-o", alone})).status, 0);
      // Equal byte for byte, so the batch run applies every option just as the single run does.
      EXPECT_EQ(ReadAllBytes(out + "/" + stems[i] + c.extension), ReadAllBytes(alone)) << c.command[0] << " " << stems[i];
    }
  }
}

// A folder stands for its .dgr files in any letter case, and with -r for those of its
// sub-folders too; without -r the sub-folders left unread are told.
TEST(DgrtoolBatch, FoldersStandForTheirDiagramFiles) {
  ScratchFolder folder;
  // site holds one sub-folder, tank2, so without -r the message counts 1.
  fs::create_directories(folder.Path("site/tank2"));
  folder.Write("site/a.dgr", Dump(20, 1));
  // B.DGR counts as a .dgr file, and its output B.csv keeps its case.
  folder.Write("site/B.DGR", Dump(20, 2));
  folder.Write("site/notes.txt", {'x'});
  folder.Write("site/tank2/c.dgr", Dump(20, 3));
  struct Case {
    std::vector<std::string> options;
    std::set<std::string> written;
    std::string err;
  };
  int made = 0;
  // Without -r the sub-folder left out is told in one line on standard error, yet the status stays
  // 0 and the files at the top are written.
  for (const Case& c : std::vector<Case>{
           {{}, {"a.csv", "B.csv"}, "dgrtool: " + folder.Path("site") + ": 1 sub-folder not read; -r reads sub-folders\n"},
           {{"-r"}, {"a.csv", "B.csv", "c.csv"}, ""},
           {{"--recursive"}, {"a.csv", "B.csv", "c.csv"}, ""}}) {
    const std::string out = folder.Path("out" + std::to_string(++made));
    fs::create_directory(out);
    const ToolRun run = RunDgrtool(folder, Joined({"export", folder.Path("site"), "--output-dir", out}, c.options));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Names(out), c.written);
  }
}

// Two inputs that would give outputs of the same name (also where only the letter case differs,
// as a memory stick's file system compares names), or the same file under two names, are both
// refused: neither output is written, so none silently replaces another. The others are written.
// The same input named twice is written once.
TEST(DgrtoolBatch, OutputsThatWouldMeetAreRefused) {
  ScratchFolder folder;
  for (const char* sub : {"x", "y", "z", "link"}) fs::create_directory(folder.Path(sub));
  const std::string x = folder.Write("x/tank1.dgr", Dump(20, 1));
  const std::string y = folder.Write("y/tank1.dgr", Dump(20, 2));
  const std::string z = folder.Write("z/TANK1.dgr", Dump(20, 3));
  const std::string p = folder.Write("p.dgr", Dump(20, 4));
  const std::string q = folder.Write("q.dgr", Dump(20, 5));
  const std::string other = folder.Write("other.dgr", Dump(20, 6));
  // Without symbolic links (see MakeSymbolicLink) the cases that need them are left out.
  const bool linked = MakeSymbolicLink(x, folder.Path("link/tank1.dgr"));
  // x/../x/tank1.dgr is x spelled another way, and x comes again at the end. All these, and the
  // link when made, are one file, so only one tank1.png is written.
  std::vector<std::string> sameInputTwice = {x, folder.Path("x/../x/tank1.dgr"), other, x};
  if (linked) sameInputTwice.insert(sameInputTwice.begin() + 2, folder.Path("link/tank1.dgr"));
  struct Case {
    const char* what;
    std::vector<std::string> inputs;
    bool linkedOutputs;  // out/q.png exists as a link to out/p.png
    std::set<std::string> written;
    std::vector<std::string> err;
  };
  // out(n) is the n-th case's output folder, which the expected messages name before it is made.
  const auto out = [&](int n) { return folder.Path("out" + std::to_string(n)); };
  // Where outputs meet, each input involved gets a line naming the others in the order given, then
  // the failures are counted over all inputs. Each line shows that input's own output name, so z's
  // says TANK1.png and x's tank1.png.
  const std::vector<Case> cases = {
      {"same name",
       {x, y, other},
       false,
       {"other.png"},
       {"dgrtool: " + x + ": its output " + out(1) + "/tank1.png would also be written for " + y + "; nothing written for either",
        "dgrtool: " + y + ": its output " + out(1) + "/tank1.png would also be written for " + x + "; nothing written for either",
        "dgrtool: render: 2 of 3 files failed; their outputs are not written"}},
      {"letter case",
       {z, x},
       false,
       {},
       {"dgrtool: " + z + ": its output " + out(2) + "/TANK1.png would also be written for " + x + "; nothing written for either",
        "dgrtool: " + x + ": its output " + out(2) + "/tank1.png would also be written for " + z + "; nothing written for either",
        "dgrtool: render: 2 of 2 files failed; their outputs are not written"}},
      {"three",
       {x, y, z},
       false,
       {},
       {"dgrtool: " + x + ": its output " + out(3) + "/tank1.png would also be written for " + y + ", " + z + "; nothing written for any of them",
        "dgrtool: " + y + ": its output " + out(3) + "/tank1.png would also be written for " + x + ", " + z + "; nothing written for any of them",
        "dgrtool: " + z + ": its output " + out(3) + "/TANK1.png would also be written for " + x + ", " + y + "; nothing written for any of them",
        "dgrtool: render: 3 of 3 files failed; their outputs are not written"}},
      {"one file under two names", {p, q, other}, true, {"other.png", "p.png", "q.png"},
       {"dgrtool: " + p + ": its output " + out(4) + "/p.png would also be written for " + q + "; nothing written for either",
        "dgrtool: " + q + ": its output " + out(4) + "/q.png would also be written for " + p + "; nothing written for either",
        "dgrtool: render: 2 of 3 files failed; their outputs are not written"}},
      {"the same input twice", sameInputTwice, false, {"other.png", "tank1.png"}, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Folders are numbered from 1 to match out(n) in the expected messages.
    const std::string folderOut = out(int(i) + 1);
    fs::create_directory(folderOut);
    // A q.png that links to p.png makes the two outputs one file; where no link can be made, the
    // case is skipped before the tool runs.
    if (c.linkedOutputs) {
      WriteAllBytes(folderOut + "/p.png", {1, 2, 3});
      if (!MakeSymbolicLink(folderOut + "/p.png", folderOut + "/q.png")) continue;
    }
    const ToolRun run = RunDgrtool(folder, Joined(Joined({"render"}, c.inputs), {"--output-dir", folderOut}));
    // Status 0 when nothing failed, otherwise 1.
    EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(run.err, Lines(c.err)) << c.what;
    EXPECT_EQ(Names(folderOut), c.written) << c.what;
    if (c.linkedOutputs) {
      // Neither the old p.png nor the link q.png is written over.
      EXPECT_EQ(ReadAllBytes(folderOut + "/p.png"), (std::vector<std::uint8_t>{1, 2, 3})) << c.what;
      EXPECT_TRUE(IsSymbolicLink(folderOut + "/q.png")) << c.what;
    }
  }
}

// An output that is an input or the reference under any name (the same path, another spelling
// of it, a symbolic or a hard link) is refused, the input left as it was; the others are written.
TEST(DgrtoolBatch, NeverWritesOverAnInput) {
  ScratchFolder folder;
  // Each case writes into its own folder, where a link or an existing file makes an output name
  // the same file as an input.
  for (const char* sub : {"data", "in", "out1", "out2", "out3"}) fs::create_directory(folder.Path(sub));
  const std::string csvInput = folder.Write("data/a.csv", Dump(20, 1));
  const std::string a = folder.Write("in/a.dgr", Dump(20, 2));
  const std::string b = folder.Write("in/b.dgr", Dump(20, 3));
  const std::string c = folder.Write("in/c.dgr", Dump(20, 4));
  const std::string reference = folder.Write("reference.dgr", Dump(20, 5));
  // Without symbolic links (see MakeSymbolicLink) the cases that need them are left out.
  const bool linked = MakeSymbolicLink(a, folder.Path("out1/a.png")) && MakeSymbolicLink(reference, folder.Path("out3/a.png"));
  // b.png in out2 is a hard link to input c, so b's output would write over c.
  fs::create_hard_link(c, folder.Path("out2/b.png"));
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string err;
    std::set<std::string> written;  // in the output folder, besides the links made above
    std::string outputFolder;
  };
  // The summary line for one failed input uses the singular, its output.
  const std::string failedOne = "dgrtool: export: 1 of 1 files failed; its output is not written\n";
  // The message gives the output as the tool spells it, such as with data/../data, and the input
  // as given.
  std::vector<Case> cases = {
           {"the input itself",
            {"export", csvInput, "--output-dir", folder.Path("data")},
            "dgrtool: " + csvInput + ": its output " + csvInput + " is the input file " + csvInput + "; nothing written\n" + failedOne,
            {"a.csv"},
            folder.Path("data")},
           {"another spelling",
            {"export", csvInput, "--output-dir", folder.Path("data/../data/")},
            "dgrtool: " + csvInput + ": its output " + folder.Path("data/../data/a.csv") + " is the input file " + csvInput +
                "; nothing written\n" + failedOne,
            {"a.csv"},
            folder.Path("data")},
           {"a symbolic link to the input",
            {"render", a, "--output-dir", folder.Path("out1")},
            "dgrtool: " + a + ": its output " + folder.Path("out1/a.png") + " is the input file " + a + "; nothing written\n" +
                "dgrtool: render: 1 of 1 files failed; its output is not written\n",
            {"a.png"},
            folder.Path("out1")},
           {"a hard link to another input",
            {"render", b, c, "--output-dir", folder.Path("out2")},
            "dgrtool: " + b + ": its output " + folder.Path("out2/b.png") + " is the input file " + c + "; nothing written\n" +
                "dgrtool: render: 1 of 2 files failed; its output is not written\n",
            {"b.png", "c.png"},
            folder.Path("out2")},
           {"a symbolic link to the reference",
            {"render", a, "--reference", reference, "--output-dir", folder.Path("out3")},
            "dgrtool: " + a + ": its output " + folder.Path("out3/a.png") + " is the reference file " + reference +
                "; nothing written\n" + "dgrtool: render: 1 of 1 files failed; its output is not written\n",
            {"a.png"},
            folder.Path("out3")}};
  // Cases whose name starts with a symbolic link need the links made above.
  if (!linked) std::erase_if(cases, [](const Case& t) { return std::string_view(t.what).starts_with("a symbolic link"); });
  for (const Case& t : cases) {
    // Every case fails with status 1: a refused output counts as a failed input.
    const ToolRun run = RunDgrtool(folder, t.arguments);
    EXPECT_EQ(run.status, 1) << t.what;
    EXPECT_EQ(run.err, t.err) << t.what;
    EXPECT_EQ(Names(t.outputFolder), t.written) << t.what;
    // After every case, all inputs and the reference still hold their first bytes.
    EXPECT_EQ(ReadAllBytes(csvInput), Dump(20, 1)) << t.what;
    EXPECT_EQ(ReadAllBytes(a), Dump(20, 2)) << t.what;
    EXPECT_EQ(ReadAllBytes(c), Dump(20, 4)) << t.what;
    EXPECT_EQ(ReadAllBytes(reference), Dump(20, 5)) << t.what;
  }
  // The links themselves are left in place, not replaced by files.
  EXPECT_EQ(IsSymbolicLink(folder.Path("out1/a.png")), linked);
  EXPECT_EQ(IsSymbolicLink(folder.Path("out3/a.png")), linked);
}

// What cannot start is refused in one line before anything is written: a missing, wrong or
// read-only output folder, standard input, which has no name, several files with one output.
TEST(DgrtoolBatch, RefusesWhatCannotStart) {
  ScratchFolder folder;
  const std::string a = folder.Write("a.dgr", Dump(20, 1));
  const std::string b = folder.Write("b.dgr", Dump(20, 2));
  const std::string file = folder.Write("file", {'x'});
  fs::create_directory(folder.Path("empty"));
  fs::create_directory(folder.Path("locked"));
#ifndef _WIN32
  // Windows has no permission bits that make a folder read-only.
  ASSERT_EQ(::chmod(folder.Path("locked").c_str(), 0555), 0);
#endif
  fs::create_directory(folder.Path("out"));
  const std::string missing = folder.Path("missing");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // the whole line, or its start when it ends with "..."
  };
  // Status 1 where a folder is at fault, 2 where the arguments can't go together.
  for (const Case& c : std::vector<Case>{
           {{"render", a, b, "--output-dir", missing}, 1, "dgrtool: " + missing + ": the output folder does not exist; nothing written"},
           {{"export", a, "--output-dir", file}, 1, "dgrtool: " + file + ": the output folder is no folder; nothing written"},
#ifndef _WIN32
           {{"render", a, "--output-dir", folder.Path("locked")}, 1,
            "dgrtool: " + folder.Path("locked") + ": the output folder is read-only; nothing written"},
#endif
           {{"render", folder.Path("empty"), "--output-dir", folder.Path("out")}, 1,
            "dgrtool: render: the folders named hold no .dgr files; nothing written"},
           {{"render", a, "-", "--output-dir", folder.Path("out")}, 2,
            "dgrtool: render: standard input (-) has no name to name an output after; give it alone with -o"},
           {{"render", a, b, "-o", folder.Path("out/x.png")}, 2,
            "dgrtool: render: several files need --output-dir, a folder for their outputs"},
           {{"export", a, b}, 2, "dgrtool: export: several files need --output-dir, a folder for their outputs"},
           {{"render", a, "-o", folder.Path("out/x.png"), "--output-dir", folder.Path("out")}, 2, "dgrtool: render: ..."},
           {{"export", a, "-r"}, 2, "dgrtool: export: ..."},
       }) {
    const ToolRun run = RunDgrtool(folder, c.arguments);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.out, "");
    // Exactly one line of error in every case.
    ASSERT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    if (c.err.ends_with("...")) {
      // rfind at 0 is a prefix test: the error must start with the text before the three dots.
      EXPECT_EQ(run.err.rfind(c.err.substr(0, c.err.size() - 3), 0), 0u) << run.err;
    } else {
      EXPECT_EQ(run.err, c.err + "\n");
    }
  }
#ifndef _WIN32
  // The folder is made writable again so that ScratchFolder can remove it.
  ASSERT_EQ(::chmod(folder.Path("locked").c_str(), 0755), 0);
#endif
  // No case wrote anything into either folder.
  EXPECT_TRUE(Names(folder.Path("out")).empty());
  EXPECT_TRUE(Names(folder.Path("locked")).empty());
}

// A failing input does not stop the others: each failure is a line, then their count, and the
// status is 1. A failing input leaves no output, not even part of one.
TEST(DgrtoolBatch, OneFailingInputDoesNotStopTheOthers) {
  ScratchFolder folder;
  const std::string good1 = folder.Write("good1.dgr", Dump(30, 1));
  const std::string missing = folder.Path("missing.dgr");
  std::vector<std::uint8_t> bytes = Dump(30, 2);
  // Writing 0xFFFFFFFF at byte 4 makes the segment count out of range.
  PutLittle32(bytes, 4, 0xFFFFFFFFu);
  const std::string tooMany = folder.Write("toomany.dgr", bytes);
  const std::string good2 = folder.Write("good2.dgr", Dump(30, 3));
  // Each element is a const char* made into a string, so the loop variable is a copy, not a
  // reference.
  for (const std::string command : {"render", "export"}) {
    // The two commands get separate output folders named after them.
    const std::string out = folder.Path("out-" + command);
    fs::create_directory(out);
    const std::string extension = command == "render" ? ".png" : ".csv";
    const ToolRun run = RunDgrtool(folder, {command, good1, missing, tooMany, good2, "--output-dir", out});
    EXPECT_EQ(run.status, 1) << command;
    // The missing file's message ends in the system's text for the error.
    EXPECT_EQ(run.err, Lines({"dgrtool: " + missing + ": No such file or directory", "dgrtool: " + tooMany + ": segment count out of range",
                              "dgrtool: " + command + ": 2 of 4 files failed; their outputs are not written"}));
    // Only the two good inputs leave an output; the missing and damaged ones leave no file at all.
    EXPECT_EQ(Names(out), (std::set<std::string>{"good1" + extension, "good2" + extension})) << command;
  }
}

// On a disk too small for one output, that output is not written, not even in part, an old file
// of its name stays as it was, and the others are written.
TEST(DgrtoolBatch, AnOutputThatDoesNotFitLeavesNothingOfIt) {
#ifdef _WIN32
  GTEST_SKIP() << "a small disk is made by mounting a tmpfs";
#else
  ScratchFolder folder;
  const std::string disk = folder.Path("disk");
  fs::create_directory(disk);
  // Mounting needs privilege; without it the test is skipped.
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no permission to mount a small file system";
  const std::string small = folder.Write("small.dgr", Dump(10, 1));
  // The test holds only while big's CSV cannot fit in 64 KiB and small's can.
  const std::string big = folder.Write("big.dgr", Dump(20000, 2));
  // An old big.csv shows that a failed write leaves the earlier content as it was.
  WriteAllBytes(disk + "/big.csv", {'o', 'l', 'd'});
  // big is given before small, so small must still be written after big fails.
  const ToolRun run = RunDgrtool(folder, {"export", big, small, "--output-dir", disk});
  const std::set<std::string> names = Names(disk);
  const std::vector<std::uint8_t> old = ReadAllBytes(disk + "/big.csv");
  // Everything is read before unmounting, because afterwards the folder shows the empty folder
  // beneath again.
  const std::string smallCsv = FileText(disk + "/small.csv");
  ::umount(disk.c_str());
  EXPECT_EQ(run.status, 1);
  // The failure names the output path and the system's reason; one of two failed.
  EXPECT_EQ(run.err, Lines({"dgrtool: " + disk + "/big.csv: the new content cannot be written: No space left on device",
                            "dgrtool: export: 1 of 2 files failed; its output is not written"}));
  // Nothing else is in the folder, so no partial or temporary file is left.
  EXPECT_EQ(names, (std::set<std::string>{"big.csv", "small.csv"}));
  EXPECT_EQ(old, (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // small.csv matches what export prints to standard output without -o.
  EXPECT_EQ(smallCsv, RunDgrtool(folder, {"export", small}).out);
#endif
}

}  // namespace
