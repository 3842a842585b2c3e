/*
 * Turns the path of a chosen file into the folder an open dialog should start in; empty paths,
 * paths that cannot be made absolute and folders that are not directories give nothing.
 */
#include "browse/DialogFolder.h"

#include <filesystem>

#include "platform/system/Utf8Path.h"

namespace dgr {

std::optional<std::string> DialogFolderOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(platform::system::PathOfUtf8(path), error);
  if (error) return std::nullopt;
  const std::filesystem::path folder = absolute.parent_path();
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  std::string text = platform::system::Utf8OfPath(folder);
  constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  // A root folder such as "/" already ends in a separator, so one is added only when missing.
  if (!text.ends_with('/') && !text.ends_with(separator)) text += separator;
  return text;
}

}  // namespace dgr
