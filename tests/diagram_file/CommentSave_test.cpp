#include "diagram_file/CommentSave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <optional>

#include "diagram_file/ByteEdits.h"
#include "platform/system/FaultInjection.h"
#include "platform/system/Files.h"
#include "platform/system/ScratchFolder.h"

namespace {

using dgr::CommentSaveStatus;
using dgr::CommentWriteStatus;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::fmOpenRead;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The answer to the changed-file question when a case must never be asked it.
dgr::ChangedFileChoice NotAsked() {
  ADD_FAILURE() << "asked about a change nobody made";
  return dgr::ChangedFileChoice::KeepTheirs;
}

// A 10-segment file with a 64-byte header: its comment area starts at 94.
class CommentSaveTest : public testing::Test {
protected:
  std::string File(const std::string& comment) {
    return folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(10, 64, comment, 5)));
  }
  std::vector<std::uint8_t> Area(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return {bytes.begin() + 94, bytes.end()};
  }
  ScratchFolder folder;
};

TEST_F(CommentSaveTest, SavesTheTrimmedCrLfText) {
  const std::string path = File("old");
  const dgr::CommentSaveResult result = dgr::SaveComment({path}, "  new\nline \n", NotAsked);
  EXPECT_TRUE(result.Saved());
  EXPECT_EQ(dgr::CommentSaveReason(result), "written");
  EXPECT_EQ(Area(path), Bytes("new\r\nline"));
}

TEST_F(CommentSaveTest, FailuresSayWhyAndWriteNothing) {
  const std::string path = File("old");
  const std::vector<std::uint8_t> before = ReadAllBytes(path);
  std::filesystem::create_directory(folder.Path("dir.dgr"));
  struct Case {
    const char* what;
    std::string path;
    std::string text;
    CommentSaveStatus status;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"unencodable", path, "ok \xE4\xB8\xAD", CommentSaveStatus::Unencodable,
       "the text holds U+4E2D, which Windows-1251 cannot hold; nothing written"},
      {"folder", folder.Path("dir.dgr"), "t", CommentSaveStatus::Folder, "is a folder"},
      {"missing", folder.Path("none.dgr"), "t", CommentSaveStatus::NotWritten,
       "cannot be opened for writing: No such file or directory"},
  };
  for (const Case& c : cases) {
    const dgr::CommentSaveResult result = dgr::SaveComment({c.path}, c.text, NotAsked);
    EXPECT_EQ(result.Status, c.status) << c.what;
    EXPECT_FALSE(result.Saved()) << c.what;
    EXPECT_EQ(dgr::CommentSaveReason(result), c.reason) << c.what;
  }
  EXPECT_EQ(ReadAllBytes(path), before);

  // A file held open elsewhere refuses the rewrite, and the result names the write's reason.
  FileHandle handle = FileOpen(path, fmOpenRead).TakeHandle();
  ASSERT_TRUE(handle.IsOpen());
  const dgr::CommentSaveResult held = dgr::SaveComment({path}, "t", NotAsked);
  handle.Close();
  EXPECT_EQ(held.Status, CommentSaveStatus::NotWritten);
  EXPECT_EQ(held.Write, CommentWriteStatus::CannotOpen);
  EXPECT_EQ(held.Error, HeldError);
  EXPECT_EQ(dgr::CommentSaveReason(held), "cannot be opened for writing: is open in this or another program");
  EXPECT_EQ(ReadAllBytes(path), before);
}

// The pending-comment step: when it asks, and whether it saves, by the window's state.
TEST_F(CommentSaveTest, PendingStepAsksOnlyWhenItMustAndSavesUnlessTheAnswerIsNo) {
  struct Case {
    const char* what;
    bool modified;
    bool alwaysSave;
    bool fileExists;
    bool answer;
    int questions;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"unmodified", false, true, true, true, 0, false},
      {"unmodified, asking", false, false, true, true, 0, false},
      {"always save", true, true, true, false, 0, true},
      {"asked, yes", true, false, true, true, 1, true},
      {"asked, no", true, false, true, false, 1, false},
      {"file gone: asked, yes tried and failed", true, false, false, true, 1, false},
      {"file gone: asked, no", true, false, false, false, 1, false},
      {"file gone, always save: tried and failed", true, true, false, true, 0, false},
  };
  for (const Case& c : cases) {
    const std::string path = c.fileExists ? File("old") : folder.Path("gone.dgr");
    int questions = 0;
    const std::optional<dgr::CommentSaveResult> result = dgr::SavePendingComment(
        {.Modified = c.modified, .AlwaysSave = c.alwaysSave, .Text = "typed"}, {path}, [&] {
          ++questions;
          return c.answer;
        },
        NotAsked);
    EXPECT_EQ(questions, c.questions) << c.what;
    EXPECT_EQ(result && result->Saved(), c.saved) << c.what;
    if (c.fileExists) {
      EXPECT_EQ(Area(path), c.saved ? Bytes("typed") : Bytes("old")) << c.what;
    }
  }
}

TEST_F(CommentSaveTest, PendingStepReportsAFailedSave) {
  const std::optional<dgr::CommentSaveResult> result = dgr::SavePendingComment(
      {.Modified = true, .AlwaysSave = true, .Text = "t"}, {folder.Path("gone.dgr")}, [] { return true; }, NotAsked);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Write, CommentWriteStatus::Missing);
}

// A save checks that the file is still the one that was read; a change by another program is
// overwritten or kept as the question's answer says, and each save leaves the identity that the
// next save checks against.
TEST_F(CommentSaveTest, AChangeByAnotherProgramIsOverwrittenOnlyWhenChosen) {
  using enum dgr::ChangedFileChoice;
  struct Case {
    const char* what;
    bool changedElsewhere;
    dgr::ChangedFileChoice answer;
    int questions;
    CommentSaveStatus status;
    std::string area;
  };
  const std::vector<Case> cases = {
      {"unchanged", false, KeepTheirs, 0, CommentSaveStatus::Saved, "mine"},
      {"changed, overwrite", true, Overwrite, 1, CommentSaveStatus::Saved, "mine"},
      {"changed, keep theirs", true, KeepTheirs, 1, CommentSaveStatus::KeptTheirs, "theirs"},
  };
  for (const Case& c : cases) {
    const std::string path = File("old");
    dgr::DiagramFileReader reader(path);
    ASSERT_TRUE(reader.Ok());
    reader.Close();
    const dgr::SaveTarget target{path, reader.Identity()};
    ASSERT_TRUE(target.Loaded);
    if (c.changedElsewhere) {
      ASSERT_TRUE(dgr::SaveComment({path}, "theirs", NotAsked).Saved());
    }
    int questions = 0;
    const dgr::CommentSaveResult result = dgr::SaveComment(target, "mine", [&] {
      ++questions;
      return c.answer;
    });
    EXPECT_EQ(questions, c.questions) << c.what;
    EXPECT_EQ(result.Status, c.status) << c.what;
    EXPECT_EQ(Area(path), Bytes(c.area)) << c.what;
    if (!result.Saved()) continue;
    // The identity a save gives lets the next save through without a question.
    ASSERT_TRUE(result.Identity) << c.what;
    EXPECT_TRUE(dgr::SaveComment({path, result.Identity}, "again", NotAsked).Saved()) << c.what;
    EXPECT_EQ(Area(path), Bytes("again")) << c.what;
  }
}

// Root opens any file for writing, so the save's own check of the permission bits refuses it;
// anyone else is refused by the system first.
std::string ReadOnlyReason() {
#ifdef _WIN32
  return "cannot be opened for writing: Permission denied";
#else
  return ::geteuid() == 0 ? "is read-only" : "cannot be opened for writing: Permission denied";
#endif
}

// A file no one may write is refused even to root, which could write it; a folder that refuses
// the new file is told apart from the file. Root may add to a read-only folder, so that refusal
// is injected.
TEST_F(CommentSaveTest, AReadOnlyFileAndARefusingFolderAreToldApart) {
  struct Case {
    const char* what;
    mode_t mode;
    bool folderRefuses;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"read-only file", 0444, false, ReadOnlyReason()},
      {"no permission bit at all", 0000, false, ReadOnlyReason()},
      {"folder refuses", 0644, true, "no new file can be created beside it in its folder: Permission denied"},
  };
  for (const Case& c : cases) {
    const std::string path = File("old");
    const std::vector<std::uint8_t> before = ReadAllBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0) << c.what;
    std::optional<FaultInjection> fault;
    if (c.folderRefuses) fault.emplace(platform::system::FileStep::Create, AccessDeniedError);
    const dgr::CommentSaveResult result = dgr::SaveComment({path}, "new", NotAsked);
    fault.reset();
    EXPECT_EQ(result.Status, CommentSaveStatus::NotWritten) << c.what;
    EXPECT_EQ(result.Error, AccessDeniedError) << c.what;
    EXPECT_EQ(result.FolderRefused, c.folderRefuses) << c.what;
    EXPECT_FALSE(result.Replaced) << c.what;
    EXPECT_EQ(dgr::CommentSaveReason(result), c.reason) << c.what;
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(ReadAllBytes(path), before) << c.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), std::filesystem::directory_iterator()), 1)
        << c.what;
  }
}

}  // namespace
