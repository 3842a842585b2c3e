#pragma once

#include <optional>
#include <string>

namespace dgr {

// The folder the open dialog starts in once a file was chosen: that file's folder, made
// absolute and ending in a separator ('/', on Windows '\\'), or nothing when the path is empty
// or its folder does not exist.
std::optional<std::string> DialogFolderOf(const std::string& path);

}  // namespace dgr
