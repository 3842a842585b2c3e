#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "platform/system/DisplayText.h"
#include "platform/system/SymbolicLink.h"

namespace {

using Json = nlohmann::json;

std::vector<std::uint8_t> Sample(const std::string& comment = "комментарий") {
  return EncodeDiagramFile(SampleDiagram(40, 64, comment, 12));
}

TEST(DgrtoolNames, NamesThatAreNotUtf8OrHoldControlCharactersAreEscaped) {
#ifdef _WIN32
  GTEST_SKIP() << "file names on Windows are UTF-16 and hold no control characters";
#else
  ScratchFolder folder;
  const std::string cp1251 = folder.Write("\xC0\xE1\xE2.dgr", Sample());  // "Абв" in Windows-1251
  const std::string escape = folder.Write("a\x1B[31m\x7F.dgr", Sample());
  const std::string good = folder.Write("good.dgr", Sample());
  const std::string missing = folder.Path("\x07\xFF.dgr");
  const std::string shownFolder = platform::system::EscapedForDisplay(folder.Path(""));

  const ToolRun json = RunDgrtool(folder, {"info", "--json", cp1251, missing, escape, good});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.err, "dgrtool: " + shownFolder + "\\x07\\xFF.dgr: No such file or directory\n");
  std::vector<Json> lines;
  std::istringstream in(json.out);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["file"], shownFolder + "\\xC0\\xE1\\xE2.dgr");
  EXPECT_EQ(lines[0]["caption"], "ДИАГРАММА ДАТЧИКА : \\xC0\\xE1\\xE2.dgr");
  EXPECT_EQ(lines[1]["file"], shownFolder + "a\\x1B[31m\\x7F.dgr");
  EXPECT_EQ(lines[2]["file"], good);

  const ToolRun text = RunDgrtool(folder, {"info", cp1251, escape});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.find('\x1B'), std::string::npos);
  EXPECT_NE(text.out.find(shownFolder + "\\xC0\\xE1\\xE2.dgr\n"), std::string::npos);
  EXPECT_NE(text.out.find("caption           ДИАГРАММА ДАТЧИКА : a\\x1B[31m\\x7F.dgr\n"), std::string::npos);
#endif
}

// A name holding a backslash followed by "x0A" and one holding a line feed print differently,
// in text, in JSON and in error messages.
TEST(DgrtoolNames, ABackslashIsEscapedSoNamesNeverReadAlike) {
#ifdef _WIN32
  GTEST_SKIP() << "a backslash separates folders and a line feed is no name character on Windows";
#else
  ScratchFolder folder;
  const std::string literal = folder.Write("a\\x0A.dgr", Sample());
  const std::string lineFeed = folder.Write("a\n.dgr", Sample());
  const std::string shownFolder = platform::system::EscapedForDisplay(folder.Path(""));

  const ToolRun text = RunDgrtool(folder, {"info", literal, lineFeed});
  EXPECT_EQ(text.status, 0) << text.err;
  std::vector<std::string> lines;
  std::istringstream in(text.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), shownFolder + "a\\\\x0A.dgr"), 1) << text.out;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), shownFolder + "a\\x0A.dgr"), 1) << text.out;

  const ToolRun json = RunDgrtool(folder, {"summary", "--format", "json", literal, lineFeed});
  EXPECT_EQ(json.status, 0) << json.err;
  const Json rows = Json::parse(json.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["file"], shownFolder + "a\\\\x0A.dgr");
  EXPECT_EQ(rows[1]["file"], shownFolder + "a\\x0A.dgr");

  const ToolRun missing = RunDgrtool(folder, {"info", folder.Path("b\\x0A.dgr")});
  EXPECT_EQ(missing.err, "dgrtool: " + shownFolder + "b\\\\x0A.dgr: No such file or directory\n");
#endif
}

TEST(DgrtoolFiles, WhatIsNoRegularFileIsNamedSoAndNothingWaits) {
#ifdef _WIN32
  GTEST_SKIP() << "FIFOs and /dev/zero are POSIX files";
#else
  ScratchFolder folder;
  ASSERT_EQ(::mkfifo(folder.Path("f.dgr").c_str(), 0644), 0);
  std::filesystem::create_directory(folder.Path("d.dgr"));
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string fifo = folder.Path("f.dgr");
  const std::string png = folder.Path("o.png");
  for (const Case& c : std::vector<Case>{{{"info", fifo}, fifo + ": not a regular file"},
                                         {{"comment", fifo}, fifo + ": not a regular file"},
                                         {{"comment", fifo, "--set", "x"}, fifo + ": not a regular file"},
                                         {{"render", fifo, "-o", png}, fifo + ": not a regular file"},
                                         {{"info", "/dev/zero"}, "/dev/zero: not a regular file"},
                                         {{"comment", folder.Path("d.dgr"), "--set", "x"}, folder.Path("d.dgr") + ": is a folder"}}) {
    const ToolRun run = RunDgrtool(folder, c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments[0];
    EXPECT_EQ(run.err, "dgrtool: " + c.message + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(png));
#endif
}

TEST(DgrtoolComment, TextThatIsNotUtf8IsRefused) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", Sample());
#ifdef _WIN32
  // A Windows command line is UTF-16: only an unpaired surrogate is no valid text there.
  for (const std::string& text : {std::string("\xED\xA0\x80")}) {
#else
  for (const std::string& text : {std::string("abc\xFF"), std::string("\xD0"), std::string("\xED\xA0\x80")}) {
#endif
    const ToolRun run = RunDgrtool(folder, {"comment", path, "--set", text});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "dgrtool: " + path + ": the text is not valid UTF-8; nothing written\n");
    EXPECT_EQ(ReadAllBytes(path), Sample());
  }
}

TEST(DgrtoolRender, NeverWritesOverItsInput) {
  ScratchFolder folder;
  const std::string input = folder.Write("a.dgr", Sample());
  std::filesystem::create_hard_link(input, folder.Path("hard.dgr"));
  const bool linked = MakeSymbolicLink(input, folder.Path("soft.png"));
  std::filesystem::create_directory(folder.Path("sub"));
  std::vector<std::string> outputs = {input, folder.Path("hard.dgr"), folder.Path("sub/../a.dgr")};
  if (linked) outputs.push_back(folder.Path("soft.png"));
  for (const std::string& output : outputs) {
    const ToolRun run = RunDgrtool(folder, {"render", input, "-o", output});
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_EQ(run.err, "dgrtool: " + output + ": is the input file; nothing written\n");
    EXPECT_EQ(ReadAllBytes(input), Sample());
  }
  EXPECT_EQ(IsSymbolicLink(folder.Path("soft.png")), linked);
}

// The reference is an input too: an output that names it under any name is refused, and so is
// one naming the input while a reference is given.
TEST(DgrtoolRender, NeverWritesOverItsReference) {
  ScratchFolder folder;
  const std::string input = folder.Write("a.dgr", Sample());
  const std::string reference = folder.Write("b.dgr", Sample("эталон"));
  std::filesystem::create_hard_link(reference, folder.Path("hard.png"));
  const bool linked = MakeSymbolicLink(reference, folder.Path("soft.png"));
  std::filesystem::create_directory(folder.Path("sub"));
  struct Case {
    std::string output;
    std::string role;
  };
  std::vector<Case> cases = {{reference, "reference"}, {folder.Path("hard.png"), "reference"}, {folder.Path("sub/../b.dgr"), "reference"}, {input, "input"}};
  if (linked) cases.push_back({folder.Path("soft.png"), "reference"});
  for (const Case& c : cases) {
    const ToolRun run = RunDgrtool(folder, {"render", input, "--reference", reference, "-o", c.output});
    EXPECT_EQ(run.status, 1) << c.output;
    EXPECT_EQ(run.err, "dgrtool: " + c.output + ": is the " + c.role + " file; nothing written\n");
    EXPECT_EQ(ReadAllBytes(input), Sample());
    EXPECT_EQ(ReadAllBytes(reference), Sample("эталон"));
  }
  EXPECT_EQ(IsSymbolicLink(folder.Path("soft.png")), linked);
}

// A picture wider than a PNG file may be is refused before anything is rendered: the old output
// stays as it was and nothing is left beside it.
TEST(DgrtoolRender, APictureTooWideForPngIsRefused) {
  ScratchFolder folder;
  const std::string input = folder.Write("wide.dgr", EncodeDiagramFile(SampleDiagram(300000, 64, "", 7)));
  const std::string output = folder.Write("old.png", {1, 2, 3});
  const ToolRun run = RunDgrtool(folder, {"render", input, "--zoom", "4", "-o", output});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "dgrtool: " + output +
                         ": the picture is 1200032 pixels wide, wider than the 1000000 a PNG file may be; nothing written "
                         "(--view or a smaller --zoom gives a narrower picture)\n");
  EXPECT_EQ(ReadAllBytes(output), (std::vector<std::uint8_t>{1, 2, 3}));
  const std::size_t entries = static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(folder.Path("")), std::filesystem::directory_iterator()));
  EXPECT_EQ(entries, 4u);  // the two files and the two captured outputs
  // Standard output gets nothing either.
  const ToolRun piped = RunDgrtool(folder, {"render", input, "--zoom", "4", "-o", "-"});
  EXPECT_EQ(piped.status, 1);
  EXPECT_EQ(piped.out, "");
}

#ifndef _WIN32
// Peak resident memory of one dgrtool run, in KiB.
long PeakKiB(const std::vector<std::string>& arguments) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<std::string> words = {DGRTOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stdout)) ::_exit(127);
    ::execv(DGRTOOL_PATH, argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments[0];
  return usage.ru_maxrss;
}
#endif

// A 16 MiB comment area costs memory in proportion to what is shown of it: all of it for line
// breaks, nothing for zero bytes.
TEST(DgrtoolMemory, FollowsWhatIsShownOfAHugeComment) {
#ifdef _WIN32
  GTEST_SKIP() << "the peak memory of a run is measured with fork and wait4";
#else
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so peak memory says nothing here";
#endif
  ScratchFolder folder;
  const std::vector<std::uint8_t> base = Sample("");
  const std::string small = folder.Write("small.dgr", Sample("short"));
  const long shownKiB = 16 << 10;
  struct Case {
    const char* what;
    std::uint8_t fill;
    long limitKiB;
  };
  for (const Case& c : std::vector<Case>{{"line breaks", '\n', 6 * shownKiB}, {"zero bytes", 0, 2 << 10}}) {
    std::vector<std::uint8_t> bytes = base;
    bytes.resize(base.size() + (std::size_t(16) << 20), c.fill);
    const std::string huge = folder.Write("huge.dgr", bytes);
    const std::string png = folder.Path("o.png");
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"info"}, {"info", "--json"}, {"comment"}, {"render", "-o", png}}) {
      std::vector<std::string> withSmall = command;
      std::vector<std::string> withHuge = command;
      withSmall.insert(withSmall.begin() + 1, small);
      withHuge.insert(withHuge.begin() + 1, huge);
      const long baseline = PeakKiB(withSmall);
      EXPECT_LE(PeakKiB(withHuge) - baseline, c.limitKiB) << c.what << ", " << command[0] << " " << command.size();
    }
  }
#endif
}

// The whole layers are written a block of rows at a time from runs of columns, so a picture of
// 262,176 columns, 327 MB as one bitmap, costs little memory.
TEST(DgrtoolMemory, RenderingAWidePictureHoldsLittleOfIt) {
#ifdef _WIN32
  GTEST_SKIP() << "the peak memory of a run is measured with fork and wait4";
#else
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so peak memory says nothing here";
#endif
  ScratchFolder folder;
  const std::string input = folder.Write("wide.dgr", EncodeDiagramFile(SampleDiagram(65536, 64, "", 8)));
  const std::string output = folder.Path("wide.png");
  EXPECT_LE(PeakKiB({"render", input, "--zoom", "4", "-o", output}), 64 << 10);
  const std::vector<std::uint8_t> png = ReadAllBytes(output);
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], 262176) << "width in the header";
  EXPECT_EQ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23], 312) << "height in the header";
#endif
}

// The title strip above an annotated picture is rendered by runs of columns as the plot is, so
// the picture of 262,176 columns still costs little memory.
TEST(DgrtoolMemory, AnnotatingAWidePictureHoldsLittleOfIt) {
#ifdef _WIN32
  GTEST_SKIP() << "the peak memory of a run is measured with fork and wait4";
#else
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so peak memory says nothing here";
#endif
  ScratchFolder folder;
  const std::string input = folder.Write("wide.dgr", EncodeDiagramFile(SampleDiagram(65536, 64, "", 8)));
  const std::string output = folder.Path("wide.png");
  EXPECT_LE(PeakKiB({"render", input, "--zoom", "4", "--annotate", "-o", output}), 64 << 10);
  const std::vector<std::uint8_t> png = ReadAllBytes(output);
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], 262176) << "width in the header";
  EXPECT_EQ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23], 312 + 20) << "height in the header";
#endif
}

// A full disk, where a small file system can be mounted to have one.
TEST(DgrtoolComment, AFullDiskLeavesTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << "a small disk is made by mounting a tmpfs";
#else
  ScratchFolder folder;
  const std::string disk = folder.Path("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no permission to mount a small file system";
  const std::string path = disk + "/a.dgr";
  WriteAllBytes(path, Sample("старый"));
  WriteAllBytes(disk + "/filler", std::vector<std::uint8_t>(56 << 10, 1));
  const ToolRun run = RunDgrtool(folder, {"comment", path, "--set", std::string(20000, 'y')});
  const std::vector<std::uint8_t> after = ReadAllBytes(path);
  const std::size_t entries = static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(disk), std::filesystem::directory_iterator()));
  ::umount(disk.c_str());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "dgrtool: " + path + ": the new content cannot be written: No space left on device; the file is unchanged\n");
  EXPECT_EQ(after, Sample("старый"));
  EXPECT_EQ(entries, 2u);
#endif
}

}  // namespace
