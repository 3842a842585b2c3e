/*
 * Splits dropped text into lines and turns each line into a file path. DroppedPaths cuts the text
 * at newlines and strips a trailing CR. PathOfLine accepts plain absolute paths or local file
 * URIs, and PercentDecoded turns the URI's escapes into bytes.
 */
#include "platform/fltk/DroppedFiles.h"

#include <optional>

namespace platform::fltk {

namespace {

// Gives the value of one hex digit in either case, or -1, which the decoder takes as "not an
// escape".
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes as the bytes they stand for; a '%' without two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The test i + 2 < size keeps both digits inside the text: for "%2" (size 2) at i=0, 2 < 2
    // fails and the '%' is kept as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      decoded += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::optional<std::string> PathOfLine(std::string_view line) {
  if (line.empty() || line.front() == '#') return std::nullopt;
  // A line that starts with '/' is kept word for word, with no decoding.
  if (line.front() == '/') return std::string(line);
  constexpr std::string_view scheme = "file://";
  if (line.substr(0, scheme.size()) != scheme) return std::nullopt;
  line.remove_prefix(scheme.size());
  const std::size_t slash = line.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view host = line.substr(0, slash);
  if (!host.empty() && host != "localhost") return std::nullopt;
  return PercentDecoded(line.substr(slash));
}

}  // namespace

std::vector<std::string> DroppedPaths(std::string_view text) {
  std::vector<std::string> paths;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // npos means the last line has no newline, so the rest of the text is used up and the loop
    // ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (std::optional<std::string> path = PathOfLine(line)) paths.push_back(std::move(*path));
  }
  return paths;
}

}  // namespace platform::fltk
