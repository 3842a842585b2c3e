#pragma once

#include <FL/Enumerations.H>

#include "platform/graphics/Color.h"

namespace platform::fltk {

// The FLTK colour of a TColor ($00BBGGRR), exact on a true-colour display.
inline Fl_Color ToFlColor(platform::graphics::TColor color) {
  return fl_rgb_color(platform::graphics::RedOf(color), platform::graphics::GreenOf(color),
                      platform::graphics::BlueOf(color));
}

}  // namespace platform::fltk
