/*
 * Draws label text through FLTK's drawing calls: plain text clipped to a box, etched when
 * disabled, and read-out text that shrinks one point at a time until its widest line fits. The
 * measuring helpers change the current FLTK font as they work, so DrawText sets the font again
 * before it draws.
 */
#include "platform/fltk/TextDrawing.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "platform/fltk/FltkColor.h"

namespace platform::fltk {

using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;

namespace {

// Measures each newline-separated line. A trailing newline adds a last empty line of width 0, and
// the loop ends once start passes text.size().
int WidestLine(const std::string& text, Fl_Font font, Fl_Fontsize size) {
  int widest = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    widest = std::max(widest, TextWidth(text.substr(start, end - start), font, size));
    start = end + 1;
  }
  return widest;
}

// The ascent is the line height minus the descent, for this font and size.
int Ascent(Fl_Font font, Fl_Fontsize size) {
  fl_font(font, size);
  return fl_height() - fl_descent();
}

}

void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align, Fl_Font font,
              Fl_Fontsize size, Fl_Color color, bool enabled) {
  if (text.empty() || w <= 0 || h <= 0) return;
  fl_push_clip(x, y, w, h);
  fl_font(font, size);
  // INSIDE and CLIP keep the text within the box. The final 0 passed to fl_draw turns off symbol
  // drawing, so '@' is printed as it is.
  const Fl_Align flags = align | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
  if (enabled) {
    fl_color(color);
    fl_draw(text.c_str(), x, y, w, h, flags, nullptr, 0);
  } else {
    // The etched look: the text in the highlight colour one pixel down and right, then in the
    // shadow colour on top at the original place.
    fl_color(ToFlColor(clBtnHighlight));
    fl_draw(text.c_str(), x + 1, y + 1, w, h, flags, nullptr, 0);
    fl_color(ToFlColor(clBtnShadow));
    fl_draw(text.c_str(), x, y, w, h, flags, nullptr, 0);
  }
  fl_pop_clip();
}

int TextWidth(const std::string& text, Fl_Font font, Fl_Fontsize size) {
  fl_font(font, size);
  return int(std::ceil(fl_width(text.c_str())));
}

void DrawFittedText(const std::string& text, int x, int y, int w, int h, Fl_Align horizontal, Fl_Font font,
                    Fl_Fontsize size, Fl_Color color, bool enabled) {
  // One pixel stays clear on each side.
  const int room = w - 2;
  if (WidestLine(text, font, size) <= room) {
    DrawText(text, x, y, w, h, horizontal | FL_ALIGN_TOP, font, size, color, enabled);
    return;
  }
  Fl_Fontsize fitted = size;
  while (fitted > 1 && WidestLine(text, font, fitted) > room) --fitted;
  // Moving the smaller text down by the difference in ascents keeps its baseline where the
  // designed size would put it. Example: an ascent of 13 at size 16 and of 10 at size 12 gives a
  // drop of 3.
  const int drop = Ascent(font, size) - Ascent(font, fitted);
  DrawText(text, x + 1, y + drop, room, h - drop, horizontal | FL_ALIGN_TOP, font, fitted, color, enabled);
}

}  // namespace platform::fltk
