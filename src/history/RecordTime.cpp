/*
 * Formats the file's record time as ISO text, giving nothing when the file has none or formatting
 * yields empty text.
 */
#include "history/RecordTime.h"

#include "platform/system/DateTime.h"

namespace dgr {

std::optional<std::string> IsoRecordTime(const DiagramFile& file) {
  if (!file.HasRecordTime) return std::nullopt;
  std::string text = platform::system::FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", file.RecordTime);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace dgr
