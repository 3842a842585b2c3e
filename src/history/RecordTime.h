#pragma once

#include <optional>
#include <string>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// The record time in ISO 8601, as local wall time the way the file stores it, to the second
// (2024-05-19T17:04:22); nothing when the header holds none or its value is no date of the years
// 1 to 9999. Texts of this form sort as the times they name.
std::optional<std::string> IsoRecordTime(const DiagramFile& file);

}  // namespace dgr
