#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics/Color.h"

namespace dgr {

// The colour scale of the history's heat-map, a colour for each sensor code: navy at 0, blue at
// 64, green at 128, yellow at 192 and red at 255, blended linearly between these stops. Air,
// fuel and water, whose codes lie about 25 to 55, 105 to 145 and 185 to 220, fall in the dark
// blue, the green and the yellow to orange parts, so the layers and their boundaries stand out.
const std::array<platform::graphics::TColor, 256>& HeatMapPalette();

inline platform::graphics::TColor HeatMapColour(std::uint8_t code) { return HeatMapPalette()[code]; }

}  // namespace dgr
