/*
 * Checks that ReplaceCommentArea rewrites only the comment area. That area begins after the header
 * and three bytes per segment. The replacement cuts the file to end with the new text, refuses
 * layouts it would damage, and leaves such files byte for byte as they were. It reports a file it
 * cannot find or open by its own status.
 */
#include "diagram_file/DiagramFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "diagram_file/ByteEdits.h"
#include "diagram_file/CommentAreaReplacement.h"
#include "diagram_file/CommentText.h"
#include "platform/system/Files.h"
#include "platform/system/ScratchFolder.h"

using dgr::CommentWriteStatus;
using dgr::EncodeCommentForSave;
using dgr::EncodeDiagramFile;
using dgr::EncodedComment;
using dgr::MaxSegments;
using dgr::ReadDiagramFile;
using dgr::ReadStatus;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::fmOpenRead;

namespace {

// The bytes are copied as they stand, so a NUL inside the text stays in it.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A replacement that checks nothing against an earlier read, as a first save does.
CommentWriteStatus RewriteCommentArea(const std::string& path, std::span<const std::uint8_t> text) {
  return dgr::ReplaceCommentArea(path, text, std::nullopt).Status;
}
// Folds the status into a yes or no for tests that only need to know whether the write happened.
bool WriteCommentArea(const std::string& path, std::span<const std::uint8_t> text) {
  return RewriteCommentArea(path, text) == CommentWriteStatus::Written;
}

TEST(WriteCommentArea, RewritesOnlyTheCommentArea) {
  // The length argument keeps the NUL of "a\0b" in the string, which the plain char-pointer
  // constructor would stop at. The list covers an empty comment, multi-byte UTF-8, a long area and
  // a NUL.
  const std::vector<std::string> comments = {"", "abc", "Уровень в норме\nпроверено", std::string(3000, 'x'), std::string("a\0b", 3)};
  ScratchFolder folder;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const std::string& oldComment = comments[seed % comments.size()];
    const std::string& newComment = comments[(seed * 7 + 3) % comments.size()];
    // Seeds rotate through four header lengths, and seed * 53 % 1100 gives segment counts from 0
    // to 1099.
    std::uint32_t headerLength = std::vector<std::uint32_t>{52, 62, 64, 90}[seed % 4];
    DiagramFile written = SampleDiagram(static_cast<std::int32_t>(seed * 53 % 1100), headerLength, oldComment, seed);
    std::vector<std::uint8_t> before = EncodeDiagramFile(written);
    std::string path = folder.Write("a.dgr", before);
    EncodedComment text = EncodeCommentForSave(newComment);
    ASSERT_TRUE(text.Ok);

    ASSERT_TRUE(WriteCommentArea(path, text.Bytes)) << "seed " << seed;
    std::vector<std::uint8_t> after = ReadAllBytes(path);
    // The area starts at the header length plus 3 bytes per segment. With a 64-byte header and 20
    // segments it starts at 124.
    std::size_t start = headerLength + 3 * static_cast<std::size_t>(written.SegmentCount);
    // The file must end exactly at the new text, so a shorter text truncates what was there.
    ASSERT_EQ(after.size(), start + text.Bytes.size());
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(start), before.begin()));
    EXPECT_TRUE(std::equal(after.begin() + static_cast<std::ptrdiff_t>(start), after.end(), text.Bytes.begin()));
    DiagramFile read;
    ASSERT_EQ(ReadDiagramFile(path, read), ReadStatus::Ok);
    EXPECT_EQ(read.Comment, ReadPartOfCommentArea(text.Bytes));
  }
}

TEST(WriteCommentArea, ShorterTextLeavesExactlyItsBytes) {
  ScratchFolder folder;
  DiagramFile written = SampleDiagram(20, 64, "a much longer comment than the new one", 3);
  std::string path = folder.Write("a.dgr", EncodeDiagramFile(written));
  ASSERT_TRUE(WriteCommentArea(path, Bytes("abc")));
  DiagramFile read;
  ASSERT_EQ(ReadDiagramFile(path, read), ReadStatus::Ok);
  EXPECT_EQ(read.Comment, Bytes("abc"));
  ASSERT_TRUE(WriteCommentArea(path, {}));
  ASSERT_EQ(ReadDiagramFile(path, read), ReadStatus::Ok);
  EXPECT_TRUE(read.Comment.empty());
  // 20 segments give 64 + 60 bytes, and the empty comment adds nothing, so the file is cut back to
  // 124 bytes.
  EXPECT_EQ(std::filesystem::file_size(path), 64u + 60u);
}

TEST(WriteCommentArea, RefusesFilesItWouldDamage) {
  DiagramFile base = SampleDiagram(10, 64, "old", 5);
  const std::vector<std::uint8_t> good = EncodeDiagramFile(base);
  // Overwrites the header length at offset 0 and the segment count at offset 4, each a
  // little-endian 32-bit value, leaving the rest of a good file.
  auto withHeader = [&](std::uint32_t headerLength, std::uint32_t count) {
    std::vector<std::uint8_t> bytes = good;
    PutLittle32(bytes, 0, headerLength);
    PutLittle32(bytes, 4, count);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    CommentWriteStatus status;
  };
  using enum CommentWriteStatus;
  // 0xFFFFFFF0 + 16 * 3 wraps to 32 in 32 bits, which would land inside the file, so AreaBeyondEnd
  // shows the sum is not taken in 32 bits. A count of 0xFFFFFFFF is refused as out of range before
  // any area is computed. Fewer than 8 bytes cannot hold both fields.
  const std::vector<Case> cases = {
      {"comment area inside the header", withHeader(20, 10), AreaInsideHeader},
      {"comment area at offset 0", withHeader(0, 0), AreaInsideHeader},
      {"comment area beyond the end", withHeader(64, 100), AreaBeyondEnd},
      {"header length far beyond the end", withHeader(0xFFFFFFFFu, 10), AreaBeyondEnd},
      {"32-bit sum that would wrap", withHeader(0xFFFFFFF0u, 16), AreaBeyondEnd},
      {"negative segment count", withHeader(64, 0xFFFFFFFFu), SegmentCountOutOfRange},
      {"segment count above the limit", withHeader(64, MaxSegments + 1), SegmentCountOutOfRange},
      {"shorter than 8 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 7), TooShort},
      {"empty", {}, TooShort}};
  ScratchFolder folder;
  for (const Case& c : cases) {
    std::string path = folder.Write("a.dgr", c.bytes);
    EXPECT_EQ(RewriteCommentArea(path, Bytes("new text")), c.status) << c.what;
    EXPECT_FALSE(WriteCommentArea(path, Bytes("new text"))) << c.what;
    // A refused write must leave every byte of the file untouched.
    EXPECT_EQ(ReadAllBytes(path), c.bytes) << c.what;
  }
}

TEST(WriteCommentArea, FailsWhenTheFileCannotBeOpened) {
  ScratchFolder folder;
  // A folder with the file's name and a name with no file both give Missing.
  std::filesystem::create_directory(folder.Path("x.dgr"));
  EXPECT_EQ(RewriteCommentArea(folder.Path("x.dgr"), Bytes("t")), CommentWriteStatus::Missing);
  EXPECT_EQ(RewriteCommentArea(folder.Path("missing.dgr"), Bytes("t")), CommentWriteStatus::Missing);

  const std::vector<std::uint8_t> bytes = EncodeDiagramFile(SampleDiagram(10, 64, "old", 5));
  std::string path = folder.Write("a.dgr", bytes);
  // While this read handle is open, the replacement reports CannotOpen and changes nothing. After
  // Close the same call succeeds.
  FileHandle handle = FileOpen(path, fmOpenRead).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  EXPECT_EQ(RewriteCommentArea(path, Bytes("t")), CommentWriteStatus::CannotOpen);
  handle.Close();
  EXPECT_EQ(ReadAllBytes(path), bytes);
  EXPECT_TRUE(WriteCommentArea(path, Bytes("t")));
}

}  // namespace
