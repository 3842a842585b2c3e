/*
 * Builds the Russian texts the diagram window shows when a file cannot be shown or cannot serve as
 * the reference: a headline, a reason picked from the read status, then the file's name, escaped
 * and wrapped. Reason maps a status to a translated phrase, Wrapped breaks text by code points,
 * and Notice joins the parts. The two public functions differ only in the headline and in how they
 * read an Ok status.
 */
#include "diagram_file/LoadNotice.h"

#include <string_view>

#include "platform/system/DisplayText.h"
#include "platform/system/Paths.h"
#include "platform/system/Utf8.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::system::EscapedForDisplay;
using platform::system::ExtractFileName;
using platform::system::NextCodePoint;
using platform::system::Tr;
using platform::system::TrFormat;

namespace {

std::string Reason(ReadStatus status, std::int32_t segmentCount) {
  switch (status) {
    case ReadStatus::Ok: break;
    case ReadStatus::Missing: return Tr("такого файла нет");
    case ReadStatus::Folder: return Tr("это папка, а не файл");
    case ReadStatus::Held: return Tr("файл занят другой программой");
    case ReadStatus::SegmentCountOutOfRange:
      return TrFormat("число сегментов {} вне пределов 0–{}", segmentCount, MaxSegments);
    case ReadStatus::CannotOpen: break;
  }
  // Ok and CannotOpen fall through to this general reason.
  return Tr("файл не удаётся прочитать");
}

// text cut into lines of at most NoticeLineLength characters.
std::string Wrapped(std::string_view text) {
  std::string lines;
  std::size_t onLine = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t codePoint = 0;
    // The count below is in code points as NextCodePoint steps through them, not in bytes, so a
    // name in two-byte Cyrillic letters is still cut at 48 letters.
    NextCodePoint(text, i, codePoint);
    // The break goes in before a code point, not after one, so text of exactly 48 code points gets
    // no newline and the result never ends with one; 100 code points give lines of 48, 48 and 4.
    if (onLine == NoticeLineLength) {
      lines += '\n';
      onLine = 0;
    }
    lines.append(text.substr(start, i - start));
    ++onLine;
  }
  return lines;
}

// The notice: what happened, why, and the file's name on lines of its own.
std::string Notice(std::string_view what, const std::string& reason, const std::string& path) {
  const std::string name = ExtractFileName(path);
  // When no name can be taken from the path, the whole path is shown instead.
  return std::string(what) + ": " + reason + ".\n" + Wrapped(EscapedForDisplay(name.empty() ? path : name));
}

}  // namespace

std::string LoadFailureNotice(const std::string& path, ReadStatus status, std::int32_t segmentCount) {
  return Notice(Tr("Файл не показан"), Reason(status, segmentCount), path);
}

std::string ReferenceNotice(const std::string& path, ReadStatus status, std::int32_t segmentCount,
                            std::int32_t shownCount) {
  // An Ok status here means the reference was read but its segment count differs from the shown
  // file's.
  if (status != ReadStatus::Ok) return Notice(Tr("Эталон не показан"), Reason(status, segmentCount), path);
  return Notice(Tr("Эталон не показан"),
                TrFormat("в нём {} сегм., а в показанном файле {}", segmentCount, shownCount), path);
}

}  // namespace dgr
