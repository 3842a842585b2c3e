#pragma once

#include <cstdint>

namespace dgr {

// A level as its read-out writes it, read back as a number: the whole part, a point and the
// tenths byte as it stands, so tenths 5 give 1234.5 and tenths 12 give 1234.12.
double LevelValue(std::uint16_t whole, std::uint8_t tenths);

// level - other, to the thousandth that the widest tenths byte needs, so that 0.1 - 0.3 is -0.2
// and not a neighbour of it.
double LevelDifference(double level, double other);

}  // namespace dgr
