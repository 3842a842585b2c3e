/*
 * Expands a list of files and folders into diagram file paths, in the order given. Anything not
 * confirmed to be a folder passes through as a file. Each folder contributes its listed paths and
 * one findings record.
 */
#include "history/DiagramInputs.h"

#include <filesystem>
#include <system_error>

#include "browse/FolderTree.h"
#include "platform/system/Utf8Path.h"

namespace dgr {

DiagramInputs ListDiagramInputs(const std::vector<std::string>& filesAndFolders, bool recursive) {
  DiagramInputs inputs;
  for (const std::string& argument : filesAndFolders) {
    std::error_code error;
    // With an error_code, is_directory reports false instead of throwing. A path that is missing
    // or cannot be checked is therefore kept as a file, and reading it later reports why.
    if (!std::filesystem::is_directory(platform::system::PathOfUtf8(argument), error)) {
      inputs.Paths.push_back(argument);
      continue;
    }
    DiagramTree tree = ListDiagramTree(argument, recursive);
    inputs.Paths.insert(inputs.Paths.end(), std::make_move_iterator(tree.Paths.begin()),
                        std::make_move_iterator(tree.Paths.end()));
    inputs.Folders.push_back({argument, tree.UnreadFolders.size(), std::move(tree.FailedFolders)});
  }
  return inputs;
}

}  // namespace dgr
