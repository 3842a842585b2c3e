#include "browse/FolderTree.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "browse/FileList.h"
#include "platform/system/SystemError.h"
#include "platform/system/Text.h"

namespace dgr {

namespace {

using FolderKey = std::pair<dev_t, ino_t>;

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

class TreeWalk {
public:
  explicit TreeWalk(bool recursive) : recursive_(recursive) {}

  // Lists folder, which ends in '/', and with recursion its sub-folders.
  void Walk(const std::string& folder, DiagramTree& tree) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
      tree.FailedFolders.emplace_back(folder, platform::system::SystemErrorText(errno));
      return;
    }
    if (!visited_.insert({info.st_dev, info.st_ino}).second) return;
    for (std::string& path : ListDiagramFiles(folder).Paths)
      if (!IsFolder(path)) tree.Paths.push_back(std::move(path));
    std::vector<std::string> subfolders;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      std::error_code kindError;
      if (!name.starts_with('.') && entry->is_directory(kindError)) subfolders.push_back(folder + name);
    }
    if (error) tree.FailedFolders.emplace_back(folder, platform::system::SystemErrorText(error.value()));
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
  TreeWalk(recursive).Walk(folder.ends_with('/') ? folder : folder + "/", tree);
  return tree;
}

bool InFolderOrder(const std::string& a, const std::string& b) {
  const std::string upperA = platform::system::UpperCase(a);
  const std::string upperB = platform::system::UpperCase(b);
  return upperA != upperB ? upperA < upperB : a < b;
}

}  // namespace dgr
