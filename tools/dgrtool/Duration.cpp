/*
 * Parses a span such as "1d12h" into seconds, refusing unreadable text, zero and anything beyond
 * 100 years.
 */
#include "Duration.h"

namespace dgr {

std::optional<std::int64_t> ParseDuration(std::string_view text) {
  // Each number is checked against this limit while its digits are read, so multiplying it by
  // 86400 stays within int64. Example: "1d12h" gives 86400 + 43200 = 129600.
  constexpr std::int64_t MostSeconds = 100LL * 366 * 86400;
  std::int64_t total = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::int64_t number = 0;
    const std::size_t start = at;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      number = number * 10 + (text[at] - '0');
      if (number > MostSeconds) return std::nullopt;
    }
    // Text with no digits here, or digits at the end with no unit after them, cannot be read.
    if (at == start || at == text.size()) return std::nullopt;
    switch (text[at++]) {
      case 'd': number *= 86400; break;
      case 'h': number *= 3600; break;
      case 'm': number *= 60; break;
      case 's': break;
      default: return std::nullopt;
    }
    total += number;
    if (total > MostSeconds) return std::nullopt;
  }
  if (total == 0) return std::nullopt;
  return total;
}

}  // namespace dgr
