#pragma once

#include <string>
#include <vector>

namespace dgr {

struct DiagramTree {
  // The diagram files found, each as the folder given followed by its way down to the file,
  // names joined by '/' on every system so that the paths shown are the same everywhere.
  std::vector<std::string> Paths;
  // The sub-folders of the folder given that were not read, when not reading sub-folders.
  std::vector<std::string> UnreadFolders;
  // Each folder that could not be listed, and why.
  std::vector<std::pair<std::string, std::string>> FailedFolders;
};

// The diagram files of folder as the viewer lists a folder (names ending in ".dgr" in any letter
// case, in the viewer's order), sub-folders left out; with recursive, then those of each
// sub-folder in turn, depth first, sub-folders in the same order. Sub-folders whose name starts
// with '.' are passed over; a sub-folder reached a second time (through a link) is not read
// again, so links cannot make the walk loop.
DiagramTree ListDiagramTree(const std::string& folder, bool recursive);

// Whether path a comes before b in the viewer's order: compared byte by byte after upper-casing
// ASCII letters, names equal that way in byte order.
bool InFolderOrder(const std::string& a, const std::string& b);

}  // namespace dgr
