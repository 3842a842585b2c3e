/*
 * Checks ReplaceCommentArea, which writes new comment bytes after a diagram file's header and
 * arrays, against injected failures, outside changes and unusual paths. LoadedIdentity reads a
 * file and returns the identity a later replacement compares against, and std::nullopt in its
 * place skips that comparison. The first test records every file step of one good replacement,
 * then fails each step in turn and expects either the old or the new bytes on disk with no
 * leftover file. Other tests expect a changed file to be refused, each save's identity to pass the
 * next save, permission bits to be kept and problem texts to be exact.
 */
#include "diagram_file/CommentAreaReplacement.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "diagram_file/ByteEdits.h"
#include "diagram_file/CommentText.h"
#include "platform/system/FaultInjection.h"
#include "platform/system/Files.h"
#include "platform/system/ScratchFolder.h"

using dgr::CommentWriteStatus;
using dgr::DiagramFile;
using dgr::DiagramFileReader;
using dgr::EncodeCommentForSave;
using dgr::EncodeDiagramFile;
using dgr::ReplaceCommentArea;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::fmOpenRead;

namespace {

using platform::system::FileStep;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A file whose bytes before the comment area take several pieces to copy.
std::vector<std::uint8_t> LargeHeaderFile(const std::string& comment) {
  DiagramFile record = SampleDiagram(500, 64, comment, 4);
  std::vector<std::uint8_t> bytes = EncodeDiagramFile(record);
  // Inserting 200000 filler bytes at offset 64 and setting the length field at offset 0 to 200064
  // moves the 500-segment arrays and the comment without changing them, so the comment area now
  // starts at 200064 + 3 × 500 = 201564.
  const std::size_t extra = 200000;
  bytes.insert(bytes.begin() + 64, extra, 0x5A);
  PutLittle32(bytes, 0, 64 + extra);
  return bytes;
}

// The reader is gone on return, so the file is no longer held when the replacement that follows
// opens it.
std::optional<dgr::FileIdentity> LoadedIdentity(const std::string& path) {
  DiagramFileReader reader(path);
  EXPECT_TRUE(reader.Ok()) << reader.Problem();
  return reader.Identity();
}

TEST(ReplaceCommentArea, AFailureAtAnyStepLeavesExactlyTheOldOrTheNewFile) {
  ScratchFolder folder;
  const std::vector<std::uint8_t> old = LargeHeaderFile("старый комментарий, длиннее нового");
  const std::string path = folder.Write("a.dgr", old);
  const std::vector<std::uint8_t> text = Bytes("new text");
  // The old comment is the file's tail, so the size minus its encoded length is where the comment
  // area starts; next is that prefix followed by the new text.
  const std::size_t start = old.size() - EncodeCommentForSave("старый комментарий, длиннее нового").Bytes.size();
  std::vector<std::uint8_t> next(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(start));
  next.insert(next.end(), text.begin(), text.end());

  std::vector<FileStep> steps;
  {
    // Built without a step, FaultInjection fails nothing and only records the steps taken.
    // LoadedIdentity runs inside this scope just as it does in the loop, so any steps it takes are
    // numbered alike in both runs.
    FaultInjection count;
    ASSERT_EQ(ReplaceCommentArea(path, text, LoadedIdentity(path)).Status, CommentWriteStatus::Written);
    steps = count.Steps();
  }
  ASSERT_EQ(ReadAllBytes(path), next);
  // Four or more writes show that the long header was copied in pieces, so failures between pieces
  // are among the cases tried.
  ASSERT_GE(std::count(steps.begin(), steps.end(), FileStep::Write), 4);

  for (int failAt = 0; failAt < static_cast<int>(steps.size()); ++failAt) {
    SCOPED_TRACE(failAt);
    // Each attempt starts from the old bytes, because a failed folder flush leaves the new ones
    // behind.
    folder.Write("a.dgr", old);
    const bool folderFlush = steps[static_cast<std::size_t>(failAt)] == FileStep::FlushFolder;
    dgr::CommentReplacement result;
    {
      FaultInjection fault(failAt);
      result = ReplaceCommentArea(path, text, LoadedIdentity(path));
    }
    EXPECT_EQ(result.Status, CommentWriteStatus::WriteFailed);
    // A failed write must read as a full disk, and any other failed step as an input/output error.
    EXPECT_NE(result.Problem.find(folderFlush ? "Input/output error" : steps[static_cast<std::size_t>(failAt)] == FileStep::Write
                                                                              ? "No space left on device"
                                                                              : "Input/output error"),
              std::string::npos)
        << result.Problem;
    // Only a failed folder flush counts as replaced, with the new bytes on disk; every other
    // failure must leave the old bytes.
    EXPECT_EQ(result.Replaced, folderFlush);
    EXPECT_EQ(ReadAllBytes(path), folderFlush ? next : old);
  }
  // No failed attempt may leave a second file in the folder.
  const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path("")), std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1);
}

// Sets the modification time of path back to what it was, so that only the bytes tell.
void KeepTime(const std::string& path, std::filesystem::file_time_type before) {
  std::filesystem::last_write_time(platform::system::PathOfUtf8(path), before);
}

std::filesystem::file_time_type ModificationTime(const std::string& path) {
  return std::filesystem::last_write_time(platform::system::PathOfUtf8(path));
}

TEST(ReplaceCommentArea, RefusesAFileChangedSinceItWasLoaded) {
  struct Case {
    const char* what;
    std::function<void(const std::string&, const std::vector<std::uint8_t>&)> change;
  };
  // Each change comes after the identity is loaded. The save with that identity must be refused
  // and must keep the other program's bytes, while the same save with std::nullopt succeeds, so
  // the refusal comes from the identity check alone.
  const std::vector<Case> cases = {
      {"an array byte, same size and time",
       [](const std::string& path, std::vector<std::uint8_t> bytes) {
         // The lambda takes its bytes by value, so flipping one touches only its own copy;
         // restoring the time read first leaves the content as the only difference.
         const auto before = ModificationTime(path);
         // With 40 segments behind a 64-byte header, the arrays fill bytes 64 to 183, so byte 70
         // is in the first array.
         bytes[70] ^= 1;
         WriteAllBytes(path, bytes);
         KeepTime(path, before);
       }},
      {"the last array byte, same size and time",
       [](const std::string& path, std::vector<std::uint8_t> bytes) {
         const auto before = ModificationTime(path);
         const auto field = [&](std::size_t at) {
           return std::size_t(bytes[at]) | std::size_t(bytes[at + 1]) << 8 | std::size_t(bytes[at + 2]) << 16;
         };
         // 64 + 3 × 40 − 1 = 183, the last byte before the comment.
         bytes[field(0) + 3 * field(4) - 1] ^= 1;
         WriteAllBytes(path, bytes);
         KeepTime(path, before);
       }},
      {"a header byte, same size and time",
       [](const std::string& path, std::vector<std::uint8_t> bytes) {
         const auto before = ModificationTime(path);
         bytes[9] ^= 0x80;
         WriteAllBytes(path, bytes);
         KeepTime(path, before);
       }},
      {"the comment, another size",
       [](const std::string& path, std::vector<std::uint8_t> bytes) {
         bytes.push_back('!');
         WriteAllBytes(path, bytes);
       }},
      {"only the modification time",
       [](const std::string& path, const std::vector<std::uint8_t>&) {
         KeepTime(path, ModificationTime(path) - std::chrono::hours(24 * 365));
       }},
      {"replaced by a copy with the same bytes and time",
       [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
         const auto before = ModificationTime(path);
         WriteAllBytes(path + ".copy", bytes);
         KeepTime(path + ".copy", before);
         // The bytes and time stay the same, yet the path now names another file, which must still
         // count as changed.
         std::filesystem::rename(path + ".copy", path);
       }},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = EncodeDiagramFile(SampleDiagram(40, 64, "их комментарий", 6));
    const std::string path = folder.Write("a.dgr", bytes);
    const std::optional<dgr::FileIdentity> loaded = LoadedIdentity(path);
    c.change(path, bytes);
    const std::vector<std::uint8_t> theirs = ReadAllBytes(path);
    const dgr::CommentReplacement refused = ReplaceCommentArea(path, Bytes("mine"), loaded);
    EXPECT_EQ(refused.Status, CommentWriteStatus::Changed);
    EXPECT_EQ(refused.Problem, "was changed by another program since it was read");
    EXPECT_EQ(ReadAllBytes(path), theirs);
    EXPECT_EQ(ReplaceCommentArea(path, Bytes("mine"), std::nullopt).Status, CommentWriteStatus::Written);
  }
}

TEST(ReplaceCommentArea, ASavedFileCanBeSavedAgainWithTheIdentityItGives) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(40, 64, "first", 7)));
#ifndef _WIN32
  // The mode checked after the three saves shows that the saves keep the file's permission bits.
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
#endif
  std::optional<dgr::FileIdentity> identity = LoadedIdentity(path);
  for (const char* text : {"second", "a longer third comment", ""}) {
    const dgr::CommentReplacement saved = ReplaceCommentArea(path, Bytes(text), identity);
    ASSERT_EQ(saved.Status, CommentWriteStatus::Written) << saved.Problem;
    EXPECT_TRUE(saved.Replaced);
    // Each returned identity must equal the one a fresh read gives, and it is handed to the next
    // save, which must accept it.
    EXPECT_EQ(saved.Identity, LoadedIdentity(path));
    identity = saved.Identity;
  }
#ifndef _WIN32
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
#endif
}

TEST(ReplaceCommentArea, ProblemsNameTheReason) {
  ScratchFolder folder;
  const std::string path = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(10, 64, "x", 8)));
  std::filesystem::create_directory(folder.Path("x.dgr"));
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(folder.Path("f.dgr").c_str(), 0644), 0);
#endif
  // A read handle held on the good file makes its write open fail with CannotOpen.
  const FileHandle holder = FileOpen(path, fmOpenRead).TakeHandle();
  struct Case {
    std::string path;
    CommentWriteStatus status;
    std::string problem;
  };
  using enum CommentWriteStatus;
  // A missing path, a folder and a FIFO all give Missing and differ only in the problem text.
  for (const Case& c : std::vector<Case>{{folder.Path("none.dgr"), Missing, "cannot be opened for writing: No such file or directory"},
                                         {folder.Path("x.dgr"), Missing, "cannot be opened for writing: is a folder"},
#ifndef _WIN32
                                         {folder.Path("f.dgr"), Missing, "cannot be opened for writing: not a regular file"},
#endif
                                         {path, CannotOpen, "cannot be opened for writing: is open in this or another program"}}) {
    const dgr::CommentReplacement result = ReplaceCommentArea(c.path, Bytes("t"), std::nullopt);
    EXPECT_EQ(result.Status, c.status) << c.path;
    EXPECT_EQ(result.Problem, c.problem) << c.path;
  }
}

}  // namespace
