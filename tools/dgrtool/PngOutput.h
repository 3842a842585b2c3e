#pragma once

#include <string>

#include "platform/graphics/PngFile.h"

namespace dgr {

// Writes the picture as a PNG to standard output for "-", else replaces the file at path with it
// (platform::graphics::WritePngFile). Gives whether it did, having reported why not
// (ReportFileProblem); a picture too large for a PNG file is refused before anything is
// rendered, naming the limit, and hint then follows the reason.
bool WritePngOutput(const std::string& path, const platform::graphics::ColumnPicture& picture, const std::string& hint = "");

}  // namespace dgr
