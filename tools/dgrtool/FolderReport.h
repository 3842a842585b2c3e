#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "history/DiagramInputs.h"
#include "history/LeftOutFile.h"

namespace dgr {

// Tells on standard error what the folders named held besides the files read: sub-folders left
// unread without -r ("dgrtool: tree: 2 sub-folders not read; -r reads sub-folders"), and folders
// that cannot be read, which make exitStatus 1.
void ReportFolders(const std::vector<FolderFindings>& folders, int& exitStatus);

// Names each file left out on standard error with its reason, one line each, then counts them
// against the files found ("dgrtool: history: 3 of 40 files are left out").
void ReportLeftOut(std::string_view command, const std::vector<LeftOutFile>& leftOut, std::size_t filesFound);

}  // namespace dgr
