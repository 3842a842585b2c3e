/*
 * Measures text in the built-in bitmap font by adding up the glyphs' advances, and places the
 * pieces of the key line end to end from those widths.
 */
#include "history/HistoryText.h"

#include "history/HistoryLayout.h"
#include "platform/graphics/BitmapFont.h"

namespace dgr {

namespace {

constexpr int KeyPad = 2;      // between the bar and its labels
constexpr int LegendGap = 12;  // before each legend word

}  // namespace

int TextWidth(std::string_view text) {
  int width = 0;
  platform::graphics::ForEachGlyph(text, [&](const platform::graphics::TGlyph& glyph) { width += glyph.Advance; });
  return width;
}

KeyLine KeyLineFrom(int left) {
  KeyLine line;
  line.ZeroLeft = left;
  // Each piece starts after the one before it plus that one's width and gap. For example, left 0
  // puts the bar at the width of "0" plus 2.
  line.BarLeft = line.ZeroLeft + TextWidth("0") + KeyPad;
  line.TopLeft = line.BarLeft + HistoryKeyWidth + KeyPad;
  line.FuelLeft = line.TopLeft + TextWidth("255") + LegendGap;
  line.WaterLeft = line.FuelLeft + TextWidth(FuelWord) + LegendGap;
  line.Right = line.WaterLeft + TextWidth(WaterWord);
  return line;
}

}  // namespace dgr
