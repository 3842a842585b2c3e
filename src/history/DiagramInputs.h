#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace dgr {

// What was found in one folder named: how many of its sub-folders were left unread (without
// recursion), and each folder that could not be listed, with why.
struct FolderFindings {
  std::string Folder;
  std::size_t UnreadSubFolders = 0;
  std::vector<std::pair<std::string, std::string>> FailedFolders;
};

// The diagram files a list of files and folders stands for, in order: a file stands for itself,
// a folder for its diagram files as ListDiagramTree lists them.
struct DiagramInputs {
  std::vector<std::string> Paths;
  std::vector<FolderFindings> Folders;  // one per folder named, in the order named
};

DiagramInputs ListDiagramInputs(const std::vector<std::string>& filesAndFolders, bool recursive);

}  // namespace dgr
