#pragma once

#include <cstdint>
#include <string>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// Most characters of a line of the notice: a file name that is longer goes on over further
// lines, so that even a line of the widest letters fits the narrowest plot.
inline constexpr std::size_t NoticeLineLength = 48;

// What the diagram window says when a file cannot be shown, in Russian: why, then the file's
// name on lines of its own. segmentCount is the count the file announced, for a count out of
// range.
std::string LoadFailureNotice(const std::string& path, ReadStatus status, std::int32_t segmentCount);

// What the diagram window says when a file cannot serve as the reference for the shown one: the
// read failed (status), or the reference has segmentCount segments where the shown file has
// shownCount (status Ok).
std::string ReferenceNotice(const std::string& path, ReadStatus status, std::int32_t segmentCount,
                            std::int32_t shownCount);

}  // namespace dgr
