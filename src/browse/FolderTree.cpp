/*
 * Collects diagram files from a folder and, optionally, its sub-folders. A TreeWalk keeps the set
 * of folders already read, keyed by device and inode, across its recursive calls, so one walk
 * object serves a whole listing. Each folder first takes its files through ListDiagramFiles, then
 * its sub-folders are read, sorted with InFolderOrder and either walked depth first or recorded as
 * unread. Folders that cannot be stamped or listed are recorded with a reason, and the walk goes
 * on with the rest.
 */
#include "browse/FolderTree.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "browse/FileList.h"
#include "platform/system/FileStamp.h"
#include "platform/system/Paths.h"
#include "platform/system/SystemError.h"
#include "platform/system/Text.h"
#include "platform/system/Utf8Path.h"

namespace dgr {

namespace {

using FolderKey = std::pair<std::uint64_t, std::uint64_t>;  // device and inode

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(platform::system::PathOfUtf8(path), error);
}

class TreeWalk {
public:
  explicit TreeWalk(bool recursive) : recursive_(recursive) {}

  // Lists folder, which ends in '/', and with recursion its sub-folders.
  void Walk(const std::string& folder, DiagramTree& tree) {
    const std::optional<platform::system::FileStamp> stamp = platform::system::StampOfPath(folder);
    if (!stamp) {
      // The folder is skipped, but the walk continues with its sibling folders.
      tree.FailedFolders.emplace_back(folder, platform::system::SystemErrorText(platform::system::LastSystemError()));
      return;
    }
    // A folder already visited through another path returns without listing, which ends loops made
    // by links.
    if (!visited_.insert({stamp->Device, stamp->Inode}).second) return;
    for (std::string& path : ListDiagramFiles(folder).Paths)
      if (!IsFolder(path)) tree.Paths.push_back(std::move(path));
    std::vector<std::string> subfolders;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(platform::system::PathOfUtf8(folder), error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string name = platform::system::Utf8OfPath(entry->path().filename());
      std::error_code kindError;
      // An entry whose kind cannot be read counts as no folder, since is_directory gives false on
      // error.
      if (!name.starts_with('.') && entry->is_directory(kindError)) subfolders.push_back(folder + name);
    }
    // A listing error ends the loop early; the sub-folders found before it are still walked.
    if (error) tree.FailedFolders.emplace_back(folder, error.message());
    std::sort(subfolders.begin(), subfolders.end(), InFolderOrder);
    for (const std::string& subfolder : subfolders) {
      if (recursive_) Walk(subfolder + "/", tree);
      else tree.UnreadFolders.push_back(subfolder);
    }
  }

private:
  bool recursive_;
  std::set<FolderKey> visited_;
};

}  // namespace

DiagramTree ListDiagramTree(const std::string& folder, bool recursive) {
  DiagramTree tree;
  // Walk joins names to the folder directly, so a separator is added when missing.
  TreeWalk(recursive).Walk(platform::system::EndsInSeparator(folder) ? folder : folder + "/", tree);
  return tree;
}

bool InFolderOrder(const std::string& a, const std::string& b) {
  const std::string upperA = platform::system::UpperCase(a);
  const std::string upperB = platform::system::UpperCase(b);
  // For example, "a.dgr" comes before "B.dgr" because "A.DGR" < "B.DGR", and "A.dgr" comes before
  // "a.dgr" because their upper-cased forms tie and 'A' < 'a'.
  return upperA != upperB ? upperA < upperB : a < b;
}

}  // namespace dgr
