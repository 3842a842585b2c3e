#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "diagram_file/ChangedFileSave.h"
#include "diagram_file/DiagramFile.h"
#include "diagram_file/FileIdentity.h"

namespace dgr {

// The file a comment is saved into: the shown file, as its load left it.
struct SaveTarget {
  SaveTarget(std::string path, std::optional<FileIdentity> loaded = std::nullopt)
      : Path(std::move(path)), Loaded(std::move(loaded)) {}

  std::string Path;
  // The file as it was read. A save into a file that another program has changed since then
  // asks what to do; without it the save checks nothing.
  std::optional<FileIdentity> Loaded;
};

enum class CommentSaveStatus {
  Saved,
  Unencodable,  // the text holds a character Windows-1251 cannot hold
  Folder,       // the path names a folder
  NotWritten,   // the file refused the rewrite, for the reason in Write and Problem
  KeptTheirs,   // another program changed the file since it was read, and its change was kept
};

struct CommentSaveResult {
  CommentSaveStatus Status = CommentSaveStatus::Saved;
  char32_t Unencodable = 0;                                // when Unencodable: the first such character
  CommentWriteStatus Write = CommentWriteStatus::Written;  // when NotWritten: why
  std::string Problem;                                     // when NotWritten: why, with the system's reason
  int Error = 0;                                           // when NotWritten: the system's error number, or 0
  // When NotWritten: the file's folder refused the new file a save writes beside it, so the
  // folder, not the file, is to blame.
  bool FolderRefused = false;
  // The file holds the text now: it was saved, or only the final flush of its folder failed.
  bool Replaced = false;
  // When Replaced: the file's identity, for the check of the next save.
  std::optional<FileIdentity> Identity;

  bool Saved() const { return Status == CommentSaveStatus::Saved; }
};

// Why a save failed, as one line for messages; "written" for a save that succeeded.
std::string CommentSaveReason(const CommentSaveResult& result);

// Asked when the file was changed by another program since it was read.
using ChangedFileQuestion = std::function<ChangedFileChoice()>;

// The one way a comment reaches a file: encodes the editor's text as saving writes it
// (EncodeCommentForSave) and replaces the target's comment area with it, all or nothing. Nothing
// is written unless the whole text can be encoded and the file's own header places the comment
// area inside the file. A file changed since target.Loaded is overwritten only when
// onChanged chooses so. A file that no one may write (no write permission bit) is refused, also
// to a process that could write it anyway.
CommentSaveResult SaveComment(const SaveTarget& target, std::string_view text, const ChangedFileQuestion& onChanged);

// What the comment window holds when the pending-comment step runs.
struct PendingComment {
  bool Modified = false;    // changed since it was loaded or saved
  bool AlwaysSave = false;  // save without asking
  std::string_view Text;
};

// The pending-comment step, run before the shown file changes, when the comment window hides
// and when the program closes: an unmodified comment needs nothing; with AlwaysSave it is saved
// at once; otherwise askToSave is asked, even when the file has gone, and a yes saves. Gives the
// result of the save, or nothing when none was tried.
std::optional<CommentSaveResult> SavePendingComment(const PendingComment& comment, const SaveTarget& target,
                                                    const std::function<bool()>& askToSave,
                                                    const ChangedFileQuestion& onChanged);

}  // namespace dgr
