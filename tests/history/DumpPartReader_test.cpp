#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "HistoryFixtures.h"
#include "diagram_file/DumpCheck.h"
#include "history/DumpPartReader.h"

using dgr::DiagramFileReader;
using dgr::DumpPartReader;

namespace {

// What DiagramFileReader and the dump check make of the file: the reason it is no dump, or nothing.
std::optional<std::string> WholeReadProblem(const std::string& path) {
  DiagramFileReader reader(path);
  if (!reader.Ok()) return reader.Problem();
  return dgr::WhyNoDump(reader.File(), reader.Identity()->Stamp.Size);
}

// The parts read alone are what reading the whole file gives: the header fields, the sensor
// codes, and for files that are no dumps the same reason.
TEST(DumpPartReader, ReadsThePartsAsTheWholeReadHasThem) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("folder.dgr"));
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(folder.Path("fifo.dgr").c_str(), 0600), 0);
#endif
  std::vector<std::uint8_t> cut = dgr::EncodeDiagramFile(Dump(2, May1st, 10, 3));
  cut.resize(cut.size() - 5);
  std::vector<std::uint8_t> badCount = dgr::EncodeDiagramFile(Dump(2, May1st, 10, 3));
  PutLittle32(badCount, 4, 0x7FFFFFFF);
  const std::vector<std::string> paths = {
      WriteDump(folder, "plain.dgr", SampleDiagram(300, 64, "Резервуар 1", 5)),
      WriteDump(folder, "short.dgr", SampleDiagram(40, 52, "", 6)),
      WriteDump(folder, "dated.dgr", SampleDiagram(70, 62, "x", 7)),
      WriteDump(folder, "long.dgr", SampleDiagram(9, 300, "", 8)),
      WriteDump(folder, "empty.dgr", SampleDiagram(0, 64, "", 9)),
      folder.Write("cut.dgr", cut),
      folder.Write("count.dgr", badCount),
      folder.Write("nothing.dgr", {}),
      folder.Path("missing.dgr"),
  };
  for (const std::string& path : paths) {
    // The whole read comes first: on Windows it cannot open a file the part reader has open.
    const std::optional<std::string> wholeProblem = WholeReadProblem(path);
    DiagramFile whole;
    const dgr::ReadStatus wholeStatus = wholeProblem ? dgr::ReadStatus::Ok : dgr::ReadDiagramFile(path, whole);
    const DumpPartReader parts(path);
    EXPECT_EQ(parts.Problem(), wholeProblem) << path;
    std::vector<std::uint8_t> lead(16384);
    EXPECT_EQ(DumpPartReader(path, lead).Problem(), wholeProblem) << path;
    if (parts.Problem()) continue;
    ASSERT_EQ(wholeStatus, dgr::ReadStatus::Ok);
    std::vector<std::uint8_t> codes = {1, 2, 3};
    parts.ReadCodes(codes);
    EXPECT_EQ(codes, whole.CodeData) << path;
    whole.CodeData.clear();
    whole.FuelData.clear();
    whole.AirData.clear();
    whole.Comment.clear();
    EXPECT_EQ(parts.Header(), whole) << path;
    EXPECT_EQ(parts.Stamp().Size, std::int64_t(std::filesystem::file_size(path)));
    // Read with a lead of the file's start, whether it holds no codes, some or all of them.
    for (const std::size_t leadSize : {std::size_t(1), std::size_t(70), std::size_t(16384)}) {
      std::vector<std::uint8_t> start(leadSize);
      const DumpPartReader leading(path, start);
      EXPECT_EQ(leading.Problem(), std::nullopt) << path << " lead " << leadSize;
      EXPECT_EQ(leading.Header(), whole) << path << " lead " << leadSize;
      EXPECT_EQ(leading.Stamp(), parts.Stamp()) << path << " lead " << leadSize;
      std::vector<std::uint8_t> read = {4};
      leading.ReadCodes(read);
      EXPECT_EQ(read, codes) << path << " lead " << leadSize;
      std::vector<std::uint8_t> storage;
      const std::span<const std::uint8_t> seen = leading.Codes(storage);
      EXPECT_EQ(std::vector<std::uint8_t>(seen.begin(), seen.end()), codes) << path << " lead " << leadSize;
    }
  }
  EXPECT_EQ(DumpPartReader(folder.Path("folder.dgr")).Problem(), "is a folder");
#ifndef _WIN32
  EXPECT_EQ(DumpPartReader(folder.Path("fifo.dgr")).Problem(), "not a regular file");
#endif
}

// The first line is read up to and including its line feed or the zero byte that ends the
// comment, however long the comment and wherever the line ends in the reads.
TEST(DumpPartReader, ReadsTheCommentsFirstLine) {
  ScratchFolder folder;
  const std::string longLine(10000, 'a');
  struct Case {
    std::string area;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{{"one\r\ntwo", "one\r\n"},
                                         {"one\ntwo\r\n", "one\n"},
                                         {std::string("up to\0 zero\nnext", 17), std::string("up to\0", 6)},
                                         {"no break", "no break"},
                                         {"", ""},
                                         {longLine + "\nrest", longLine + "\n"},
                                         {std::string(4095, 'b') + "\n", std::string(4095, 'b') + "\n"},
                                         {longLine, longLine}}) {
    DiagramFile file = SampleDiagram(5, 64, "", 1);
    file.Comment.assign(c.area.begin(), c.area.end());
    const DumpPartReader parts(WriteDump(folder, "c.dgr", file));
    const std::vector<std::uint8_t> line = parts.ReadCommentFirstLine();
    EXPECT_EQ(std::string(line.begin(), line.end()), c.line) << c.area.substr(0, 20);
  }
}

}  // namespace
