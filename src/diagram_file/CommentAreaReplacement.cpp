/*
 * Rewrites the comment area of a diagram file: the file is opened for reading and writing, checked
 * to be the file at the path and, when given, the file that was loaded, and its header is decoded
 * to find where the comment area starts. A new file made of every byte before that start followed
 * by the new text is then committed in place of the path. The result carries the status, a problem
 * text, the system error, whether the file was replaced, and the new identity when it is known.
 */
#include "diagram_file/CommentAreaReplacement.h"

#include <variant>

#include "diagram_file/FileLayout.h"
#include "platform/system/FileReadAt.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Files.h"

namespace dgr {

using platform::system::FileExists;
using platform::system::FileHandle;
using platform::system::FileOpen;
using platform::system::FileOpenResult;
using platform::system::fmOpenReadWrite;

namespace {

// The offset of the comment area of the open file, or the status that refuses a rewrite.
std::variant<std::int64_t, CommentWriteStatus> CommentAreaStart(int handle, std::int64_t fileSize) {
  HeaderImage header{};
  // A read too short to hold the placing fields cannot be decoded, so the file counts as too
  // short.
  if (platform::system::ReadFileAt(handle, 0, header.data(), header.size()) < static_cast<std::int64_t>(PlacingFieldsEnd)) return CommentWriteStatus::TooShort;
  DiagramFile file;
  if (!DecodeHeader(header, file)) return CommentWriteStatus::SegmentCountOutOfRange;
  const std::int64_t start = CommentStart(file.HeaderLength, file.SegmentCount);
  if (start < MinHeaderLength) return CommentWriteStatus::AreaInsideHeader;
  // A start equal to the file size passes: the comment area is empty and the text is simply
  // appended.
  if (start > fileSize) return CommentWriteStatus::AreaBeyondEnd;
  return start;
}

CommentReplacement Refused(CommentWriteStatus status, std::string problem) {
  CommentReplacement result;
  result.Status = status;
  result.Problem = std::move(problem);
  return result;
}

CommentReplacement ReplaceInOpenFile(FileHandle& file, const std::string& path, std::span<const std::uint8_t> text,
                                     const std::optional<FileIdentity>& loaded) {
  using enum CommentWriteStatus;
  const int handle = file.Descriptor();
  const std::optional<FileIdentity> current = IdentifyOpenFile(handle);
  if (!current) return Refused(CannotOpen, "cannot be read");
  // The lock is on the file that was opened; another save may have put a new file at the path
  // between the open and the lock.
  if (platform::system::StampOfPath(path) != current->Stamp) return Refused(Changed, "was replaced by another program while being saved");
  // Without a loaded identity this check is skipped and only the replacement race above is
  // guarded.
  if (loaded && *loaded != *current) return Refused(Changed, "was changed by another program since it was read");

  const auto start = CommentAreaStart(handle, current->Stamp.Size);
  if (const auto* status = std::get_if<CommentWriteStatus>(&start)) return Refused(*status, CommentWriteStatusText(*status));

  platform::system::FileReplacement replacement(path);
  // Only bytes before the comment area are kept; the old comment and anything after it are
  // dropped.
  replacement.CopyFrom(handle, 0, std::get<std::int64_t>(start));
  replacement.Write(text);
  replacement.Commit(file, current->Stamp);
  CommentReplacement result;
  result.Status = replacement.Ok() ? Written : WriteFailed;
  result.Problem = replacement.Problem();
  result.Error = replacement.Error();
  // Replaced is reported apart from Status, so a caller can tell a failed write that still put the
  // new file at the path.
  result.Replaced = replacement.Replaced();
  // The new identity keeps everything of the opened file except its stamp, which comes from the
  // committed file.
  if (result.Replaced && replacement.NewStamp()) {
    FileIdentity identity = *current;
    identity.Stamp = *replacement.NewStamp();
    result.Identity = identity;
  }
  return result;
}

}  // namespace

CommentReplacement ReplaceCommentArea(const std::string& path, std::span<const std::uint8_t> text,
                                      const std::optional<FileIdentity>& loaded) {
  FileOpenResult opened = FileOpen(path, fmOpenReadWrite);
  if (!opened.Ok()) {
    // A file that does not exist at all is Missing; one that exists but will not open is
    // CannotOpen.
    CommentReplacement refused = Refused(FileExists(path) ? CommentWriteStatus::CannotOpen : CommentWriteStatus::Missing,
                                         "cannot be opened for writing: " + opened.Failure().Problem);
    refused.Error = opened.Failure().Error;
    return refused;
  }
  // The handle stays open through the checks and the commit, which receives it with the stamp it
  // was checked against.
  FileHandle file = opened.TakeHandle();
  return ReplaceInOpenFile(file, path, text, loaded);
}

}  // namespace dgr
