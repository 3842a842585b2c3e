/*
 * Turns a comment save into one outcome. SaveComment encodes the text, refuses a folder, hands the
 * bytes to SaveOverChanges (which may ask onChanged) and copies the replacement's status, identity
 * and problem into a CommentSaveResult. SavePendingComment decides whether a save is tried at all,
 * and CommentSaveReason turns a result into one line for messages. The checks run in order of
 * cost, so nothing touches the disk when the text cannot be encoded.
 */
#include "diagram_file/CommentSave.h"

#include <filesystem>

#include <fmt/format.h>

#include "diagram_file/CommentText.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Utf8Path.h"

namespace dgr {

using platform::system::FolderRefusedNewFile;

// Saved falls out of the switch to the final return, which gives "written", and so does any value
// outside the enum.
std::string CommentSaveReason(const CommentSaveResult& result) {
  switch (result.Status) {
    case CommentSaveStatus::Saved: break;
    case CommentSaveStatus::Unencodable:
      return fmt::format("the text holds U+{:04X}, which Windows-1251 cannot hold; nothing written",
                         static_cast<std::uint32_t>(result.Unencodable));
    case CommentSaveStatus::Folder: return "is a folder";
    case CommentSaveStatus::NotWritten:
      // Problem carries the system's own reason, so it is preferred over the generic status text
      // whenever it is set.
      return result.Problem.empty() ? CommentWriteStatusText(result.Write) : result.Problem;
    case CommentSaveStatus::KeptTheirs: return "was changed by another program since it was read; nothing written";
  }
  return CommentWriteStatusText(CommentWriteStatus::Written);
}

CommentSaveResult SaveComment(const SaveTarget& target, std::string_view text, const ChangedFileQuestion& onChanged) {
  CommentSaveResult result;
  const EncodedComment encoded = EncodeCommentForSave(text);
  if (!encoded.Ok) {
    result.Status = CommentSaveStatus::Unencodable;
    result.Unencodable = encoded.Unencodable;
    return result;
  }
  // The error is ignored: a path that cannot be examined is taken for no folder, and the save is
  // tried.
  std::error_code ignored;
  if (std::filesystem::is_directory(platform::system::PathOfUtf8(target.Path), ignored)) {
    result.Status = CommentSaveStatus::Folder;
    return result;
  }
  ChangedFileSave save = SaveOverChanges(target.Path, encoded.Bytes, target.Loaded, onChanged);
  if (save.KeptTheirs) {
    result.Status = CommentSaveStatus::KeptTheirs;
    return result;
  }
  // Replaced and Identity are copied even when the status is not Written, since a failed final
  // folder flush still leaves the new text in the file.
  CommentReplacement& written = save.Result;
  result.Replaced = written.Replaced;
  result.Identity = std::move(written.Identity);
  if (written.Status != CommentWriteStatus::Written) {
    result.Status = CommentSaveStatus::NotWritten;
    result.Write = written.Status;
    result.Problem = std::move(written.Problem);
    result.Error = written.Error;
    // Whether the folder is to blame is judged from the problem text alone.
    result.FolderRefused = FolderRefusedNewFile(result.Problem);
  }
  return result;
}

std::optional<CommentSaveResult> SavePendingComment(const PendingComment& comment, const SaveTarget& target,
                                                    const std::function<bool()>& askToSave,
                                                    const ChangedFileQuestion& onChanged) {
  // Giving nothing here, rather than a result, lets the caller tell "no save tried" from a failed
  // save.
  if (!comment.Modified) return std::nullopt;
  // A file that has gone is asked about too: typed text is never dropped without a question.
  if (!comment.AlwaysSave && !askToSave()) return std::nullopt;
  return SaveComment(target, comment.Text, onChanged);
}

}  // namespace dgr
