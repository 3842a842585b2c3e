#pragma once

#include "platform/graphics/Color.h"
#include "view/Curves.h"

namespace dgr {

// The colours of a history picture besides its heat-map's. The level traces take the plot's
// curve colours: the fuel level the fuel curve's green, the water level the sensor code's blue.
inline constexpr platform::graphics::TColor BackgroundColour = platform::graphics::clWhite;
inline constexpr platform::graphics::TColor LabelColour = platform::graphics::clWindowText;
inline constexpr platform::graphics::TColor FrameColour = platform::graphics::clMedGray;
inline constexpr platform::graphics::TColor MarkColour = platform::graphics::clWindowText;
inline constexpr platform::graphics::TColor MarkedBandColour = platform::graphics::RGBColor(255, 236, 170);
inline constexpr platform::graphics::TColor FuelColour = TraitsOf(Curve::Fuel).Color;
inline constexpr platform::graphics::TColor WaterColour = TraitsOf(Curve::Code).Color;

}  // namespace dgr
