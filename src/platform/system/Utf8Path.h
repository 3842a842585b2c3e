#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::system {

// The std::filesystem path a UTF-8 text names, and the UTF-8 text of a path. A path's own narrow
// form (path(std::string), path.string()) is in the ANSI code page on Windows, which cannot hold
// every name, so the program's texts cross into std::filesystem through these.
inline std::filesystem::path PathOfUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace platform::system
