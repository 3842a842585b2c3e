#include "Comment/SaveProblemText.h"

#include <fmt/format.h>

#include "diagram_file/SystemReason.h"

namespace dgr {

namespace {

std::string WriteProblemText(const CommentSaveResult& result) {
  using enum CommentWriteStatus;
  switch (result.Write) {
    case Written: break;
    case Missing: return "файл не найден";
    case CannotOpen: return SystemReason(result.Error, "файл не открывается для записи");
    case TooShort:
    case SegmentCountOutOfRange:
    case AreaInsideHeader:
    case AreaBeyondEnd: return "заголовок файла повреждён";
    case Changed: return "файл заменён другой программой во время записи";
    case WriteFailed:
      if (result.Replaced) return "коментарий записан, но запись не подтверждена диском";
      // The file may well be writable: the save needs a new file beside it.
      if (result.FolderRefused) return "в папке нельзя создать файл: " + SystemReason(result.Error, "ошибка записи");
      return SystemReason(result.Error, "ошибка записи");
  }
  return SystemReason(result.Error, "ошибка записи");
}

}  // namespace

std::string SaveProblemText(const CommentSaveResult& result) {
  switch (result.Status) {
    case CommentSaveStatus::Saved: return {};
    case CommentSaveStatus::Unencodable:
      return fmt::format("знак U+{:04X} нельзя записать в кодировке Windows-1251",
                         static_cast<std::uint32_t>(result.Unencodable));
    case CommentSaveStatus::Folder: return "это папка, а не файл";
    case CommentSaveStatus::NotWritten: return WriteProblemText(result);
    case CommentSaveStatus::KeptTheirs: return "файл изменён другой программой";
  }
  return {};
}

}  // namespace dgr
