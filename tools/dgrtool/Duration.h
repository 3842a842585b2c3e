#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dgr {

// Reads a span of time written as whole numbers each followed by its unit, d (days), h (hours),
// m (minutes) or s (seconds): "30m", "6h", "1d", "1d12h". Gives the seconds, or nothing for other
// text, a span of no time or one beyond 100 years.
std::optional<std::int64_t> ParseDuration(std::string_view text);

}  // namespace dgr
