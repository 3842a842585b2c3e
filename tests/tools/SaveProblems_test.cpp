#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <optional>

#include "Comment/SaveProblemText.h"
#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "diagram_file/CommentSave.h"
#include "platform/system/FaultInjection.h"

namespace {

using platform::system::FileStep;

// Root opens any file for writing, so the save's own check of the permission bits refuses it;
// anyone else is refused by the system first.
std::string ReadOnlyReason() {
#ifdef _WIN32
  return "cannot be opened for writing: Permission denied";
#else
  return ::geteuid() == 0 ? "is read-only" : "cannot be opened for writing: Permission denied";
#endif
}

// The same failed save in both programs' words: dgrtool's English and the comment window's
// Russian. A folder that refuses the new file is named as the folder, not the file. Root may add
// to a read-only folder, so the folder's refusal is injected.
TEST(SaveProblems, TheFileOrItsFolderIsNamedInBothPrograms) {
  struct Case {
    const char* what;
    mode_t mode;
    int folderError;  // 0: the folder takes the new file
    std::string english;
    std::string russian;
  };
  const std::vector<Case> cases = {
      {"read-only file", 0444, 0, ReadOnlyReason(), "нет прав на запись"},
      {"read-only folder", 0644, AccessDeniedError, "no new file can be created beside it in its folder: Permission denied",
       "в папке нельзя создать файл: нет прав на запись"},
      {"folder on a read-only disk", 0644, ReadOnlyDiskError, "no new file can be created beside it in its folder: Read-only file system",
       "в папке нельзя создать файл: диск только для чтения"},
      {"full disk", 0644, DiskFullError, "no new file can be created beside it in its folder: No space left on device",
       "в папке нельзя создать файл: нет места на диске"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const std::string path = folder.Write("a.dgr", EncodeDiagramFile(SampleDiagram(10, 64, "old", 5)));
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    std::optional<FaultInjection> fault;
    if (c.folderError != 0) fault.emplace(FileStep::Create, c.folderError);
    const dgr::CommentSaveResult result = dgr::SaveComment({path}, "new", [] { return dgr::ChangedFileChoice::KeepTheirs; });
    fault.reset();
    EXPECT_EQ(dgr::CommentSaveReason(result), c.english) << c.what;
    EXPECT_EQ(dgr::SaveProblemText(result), c.russian) << c.what;
  }
}

// dgrtool refuses a read-only file for a comment and for an output alike, leaving it as it was.
TEST(SaveProblems, DgrtoolLeavesAReadOnlyFileAlone) {
  ScratchFolder folder;
  const std::vector<std::uint8_t> diagram = EncodeDiagramFile(SampleDiagram(10, 64, "old", 5));
  const std::string path = folder.Write("a.dgr", diagram);
  const std::string source = folder.Write("b.dgr", diagram);
  const std::string png = folder.Write("a.png", {1, 2, 3});
  struct Case {
    std::vector<std::string> arguments;
    std::string file;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {{"comment", path, "--set", "new"}, path, ReadOnlyReason() + "; the file is unchanged"},
           {{"render", source, "-o", png}, png, "is read-only"},
           {{"export", source, "-o", png}, png, "is read-only"},
           {{"gen", "--segments", "4", "-o", png}, png, "is read-only"}}) {
    const std::vector<std::uint8_t> before = ReadAllBytes(c.file);
    ASSERT_EQ(::chmod(c.file.c_str(), 0444), 0);
    const ToolRun run = RunDgrtool(folder, c.arguments);
    ASSERT_EQ(::chmod(c.file.c_str(), 0644), 0);
    EXPECT_EQ(run.status, 1) << c.arguments[0];
    EXPECT_EQ(run.err, "dgrtool: " + c.file + ": " + c.message + "\n");
    EXPECT_EQ(ReadAllBytes(c.file), before) << c.arguments[0];
  }
}

}  // namespace
