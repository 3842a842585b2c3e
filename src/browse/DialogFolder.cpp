#include "browse/DialogFolder.h"

#include <filesystem>

namespace dgr {

std::optional<std::string> DialogFolderOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::nullopt;
  const std::filesystem::path folder = absolute.parent_path();
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  std::string text = folder.string();
  if (!text.ends_with('/')) text += '/';
  return text;
}

}  // namespace dgr
