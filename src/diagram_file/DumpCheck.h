#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// Why a file that reads is nevertheless no dump a sensor wrote, or nothing when it is one: its
// header is too short to hold the parameter block, or its segment arrays run beyond the end of
// the file, fileSize bytes long. The reader shows such files, reading what they lack as zeros,
// so they are told apart only where dumps are gathered.
std::optional<std::string> WhyNoDump(const DiagramFile& file, std::int64_t fileSize);

}  // namespace dgr
