#include "history/LevelValue.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

namespace dgr {

double LevelValue(std::uint16_t whole, std::uint8_t tenths) { return std::stod(fmt::format("{}.{}", whole, tenths)); }

// Adding 0 turns a -0 from rounding into 0.
double LevelDifference(double level, double other) { return std::stod(fmt::format("{:.3f}", level - other)) + 0.0; }

}  // namespace dgr
