#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// The names (without folder) of the entries of folder whose name ends in suffix, compared
// without regard to ASCII letter case. Every kind of entry counts: files, sub-folders, links and
// names starting with '.'. The names come sorted by their ASCII upper-cased form, byte by byte,
// names equal that way in byte order. An empty folder means the current one. A folder that
// cannot be listed gives the names read up to the failure, so nothing when it cannot be opened.
std::vector<std::string> FolderEntriesEndingIn(const std::string& folder, std::string_view suffix);

}  // namespace platform::system
