/*
 * Lists the entries of a folder whose names end in a suffix, ignoring case, sorted by upper-cased
 * name. Each name crosses from the path through UTF-8 and is stored with its upper-cased key, so
 * the sort compares keys worked out once.
 */
#include "platform/system/FolderEntries.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/system/Text.h"
#include "platform/system/Utf8Path.h"

namespace platform::system {

namespace {

bool EndsInIgnoringCase(std::string_view name, std::string_view suffix) {
  return name.size() >= suffix.size() && UpperCase(name.substr(name.size() - suffix.size())) == UpperCase(suffix);
}

}  // namespace

std::vector<std::string> FolderEntriesEndingIn(const std::string& folder, std::string_view suffix) {
  // Each name with its upper-cased form, the sort key, worked out once.
  std::vector<std::pair<std::string, std::string>> found;
  std::error_code error;
  std::filesystem::directory_iterator entry(PathOfUtf8(folder.empty() ? "." : folder), error);
  // The error_code forms never throw: a failure to open skips the loop, and a failure to advance
  // ends it with the names found so far kept.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::string name = Utf8OfPath(entry->path().filename());
    if (EndsInIgnoringCase(name, suffix)) {
      std::string key = UpperCase(name);
      found.emplace_back(std::move(key), std::move(name));
    }
  }
  // Pairs compare key first, so names that upper-case alike fall back to their own bytes.
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  names.reserve(found.size());
  for (auto& [key, name] : found) names.push_back(std::move(name));
  return names;
}

}  // namespace platform::system
