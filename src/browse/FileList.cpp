/*
 * Lists the diagram files beside the current file and steps through such a list with wrap-around,
 * for moving to the previous or next file.
 */
#include "browse/FileList.h"

#include "platform/system/FolderEntries.h"
#include "platform/system/Paths.h"

namespace dgr {

using platform::system::ExtractFilePath;
using platform::system::FolderEntriesEndingIn;

FolderListing ListDiagramFiles(const std::string& currentFile) {
  FolderListing listing;
  const std::string folder = ExtractFilePath(currentFile);
  for (const std::string& name : FolderEntriesEndingIn(folder, ".dgr")) {
    std::string path = folder + name;
    // The size before push_back is the index the new entry takes.
    if (path == currentFile) listing.CurrentIndex = int(listing.Paths.size());
    listing.Paths.push_back(std::move(path));
  }
  return listing;
}

// For example, StepIndex(0, 5, -1) gives 4 and StepIndex(4, 5, +1) gives 0.
int StepIndex(int index, int count, int direction) {
  index += direction;
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

}  // namespace dgr
