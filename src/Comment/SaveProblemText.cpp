/*
 * Turns a comment save result into the sentence shown in the comment window. The outer switch
 * picks by overall status; for NotWritten, the inner switch picks by the write step's status and
 * adds the system's reason wherever an error code is kept.
 */
#include "Comment/SaveProblemText.h"

#include "diagram_file/SystemReason.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::system::Tr;
using platform::system::TrFormat;

namespace {

std::string WriteProblemText(const CommentSaveResult& result) {
  using enum CommentWriteStatus;
  switch (result.Write) {
    case Written: break;
    case Missing: return Tr("файл не найден");
    case CannotOpen: return SystemReason(result.Error, Tr("файл не открывается для записи"));
    // The four header checks share one text.
    case TooShort:
    case SegmentCountOutOfRange:
    case AreaInsideHeader:
    case AreaBeyondEnd: return Tr("заголовок файла повреждён");
    case Changed: return Tr("файл заменён другой программой во время записи");
    case WriteFailed:
      // Replaced is tested first: the comment already stands in the file, and only the disk's
      // confirmation failed.
      if (result.Replaced) return Tr("коментарий записан, но запись не подтверждена диском");
      // The file may well be writable: the save needs a new file beside it.
      if (result.FolderRefused) return TrFormat("в папке нельзя создать файл: {}", SystemReason(result.Error, Tr("ошибка записи")));
      return SystemReason(result.Error, Tr("ошибка записи"));
  }
  // Reached after Written and for any value not listed, giving the generic write error.
  return SystemReason(result.Error, Tr("ошибка записи"));
}

}  // namespace

std::string SaveProblemText(const CommentSaveResult& result) {
  switch (result.Status) {
    case CommentSaveStatus::Saved: return {};
    case CommentSaveStatus::Unencodable:
      // The code point is printed in hex with at least four digits: 0xE9 gives U+00E9 and 0x1F600
      // gives U+1F600.
      return TrFormat("знак U+{:04X} нельзя записать в кодировке Windows-1251",
                      static_cast<std::uint32_t>(result.Unencodable));
    case CommentSaveStatus::Folder: return Tr("это папка, а не файл");
    case CommentSaveStatus::NotWritten: return WriteProblemText(result);
    case CommentSaveStatus::KeptTheirs: return Tr("файл изменён другой программой");
  }
  // An unlisted status gives the empty text, the same as Saved.
  return {};
}

}  // namespace dgr
