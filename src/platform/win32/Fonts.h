#pragma once

#include <string>

#include "platform/forms/Font.h"
#include "platform/graphics/Color.h"
#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The GDI font of a control's font: its face with the Cyrillic character set, the height given
// as the character height in pixels (without internal leading), bold or regular. The default
// face, MS Sans Serif 8 points, is an 11-pixel font. Fonts are made once and kept.
HFONT FontFor(const platform::forms::TFont& font);
HFONT FontFor(const std::string& face, int height, bool bold);

// A solid brush of the colour, made once and kept.
HBRUSH BrushFor(platform::graphics::TColor color);

}  // namespace platform::win32
