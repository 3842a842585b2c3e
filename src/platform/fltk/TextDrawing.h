#pragma once

#include <FL/Enumerations.H>

#include <string>

namespace platform::fltk {

// Text inside a rectangle, clipped to it, with FLTK's alignment flags (FL_ALIGN_LEFT, ...);
// '@' has no special meaning. A disabled text is drawn etched, the classic way.
void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align, Fl_Font font,
              Fl_Fontsize size, Fl_Color color, bool enabled = true);

// Width in pixels of a single line of text in the font.
int TextWidth(const std::string& text, Fl_Font font, Fl_Fontsize size);

// Pixels from the top of a line of text to its baseline.
int Ascent(Fl_Font font, Fl_Fontsize size);

// The smallest size a text is shrunk to so that it fits its field.
inline constexpr Fl_Fontsize SmallestFittedSize = 6;

// The largest size up to `size` at which a single line of text is at most `width` pixels wide,
// not below SmallestFittedSize.
Fl_Fontsize FittedSize(const std::string& text, Fl_Font font, Fl_Fontsize size, int width);

}  // namespace platform::fltk
