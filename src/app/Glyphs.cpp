/*
 * Builds the toolbar glyphs and the window icon from text pictures, where each string is one pixel
 * row and each character is a palette key that FromRows looks up through ColorOf. The glyphs are
 * 16 by 16 and the icon is 32 by 32. Each call builds a new bitmap from its static table, so
 * nothing is cached between calls.
 */
#include "app/Glyphs.h"

#include <string_view>

namespace dgr {

using platform::graphics::RGBColor;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::clAqua;
using platform::graphics::clBlack;
using platform::graphics::clBlue;
using platform::graphics::clGreen;
using platform::graphics::clMedGray;
using platform::graphics::clNavy;
using platform::graphics::clRed;
using platform::graphics::clWhite;

namespace {

// Background of the glyphs: a colour that no glyph pixel uses.
constexpr TColor GlyphBackground = RGBColor(255, 0, 255);

struct PaletteEntry {
  char key;
  TColor color;
};

// Keys are case sensitive, so 'g' and 'G' are different colours. ColorOf returns the first match,
// so a repeated key would never reach its later entry.
constexpr PaletteEntry Palette[] = {
    {'.', GlyphBackground},
    {'k', clBlack},
    {'w', clWhite},
    {'y', RGBColor(255, 214, 64)},
    {'o', RGBColor(200, 150, 32)},
    {'g', RGBColor(128, 128, 128)},
    {'l', RGBColor(192, 192, 192)},
    {'b', clBlue},
    {'r', clRed},
    {'G', clGreen},
    {'a', clAqua},
    {'m', clMedGray},
    {'n', clNavy},
    {'p', RGBColor(192, 0, 192)},
};

// Scans the fourteen entries linearly for every pixel. A character missing from the table, a typo
// included, becomes background rather than an error.
TColor ColorOf(char key) {
  for (const PaletteEntry& entry : Palette)
    if (entry.key == key) return entry.color;
  return GlyphBackground;
}

// Rows is deduced from the array's size, and a zero-length array cannot be declared, so rows[0]
// always exists.
template <std::size_t Rows>
TBitmap FromRows(const std::string_view (&rows)[Rows]) {
  // The width comes from the first row; each row is drawn only as far as its own length, so all
  // rows are meant to match the first.
  TBitmap bitmap(int(rows[0].size()), int(Rows));
  // A 16-row glyph costs 256 palette lookups per call, and the 32-row icon costs 1024.
  for (int y = 0; y < int(Rows); ++y)
    for (int x = 0; x < int(rows[y].size()); ++x) bitmap.SetPixel(x, y, ColorOf(rows[y][x]));
  return bitmap;
}

}  // namespace

// The only table here that uses 'p'; its '.' pixels come out as GlyphBackground, as in every
// table.
TBitmap ReferenceGlyph() {
  static constexpr std::string_view rows[] = {
      "................",
      "................",
      "..bbbbb.........",
      "......b.........",
      "..p.p.bp.p......",
      "......b.........",
      "......b....p....",
      "......bbbbbbbbb.",
      "...........p....",
      "................",
      "...........p.p..",
      "................",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................",
      "................",
  };
  return FromRows(rows);
}

// Drawn with only the keys k, y and o besides the background.
TBitmap OpenFileGlyph() {
  static constexpr std::string_view rows[] = {
      "................",
      "................",
      "..kkkk..........",
      ".kyyyyk.........",
      ".kyyyyykkkkkkk..",
      ".kyyyyyyyyyyyk..",
      ".kyyykkkkkkkkkkk",
      ".kyykoooooooooko",
      ".kykoooooooook..",
      ".kykooooooooko..",
      ".kkoooooooook...",
      ".kkooooooooko...",
      ".kkkkkkkkkkk....",
      "................",
      "................",
      "................",
  };
  return FromRows(rows);
}

// The 'w' pixels are clWhite, a colour distinct from GlyphBackground, so they are not background.
TBitmap CommentGlyph() {
  static constexpr std::string_view rows[] = {
      "................",
      "..kkkkkkkkkk....",
      "..kwwwwwwwwkk...",
      "..kwwwwwwwwkwk..",
      "..kwnnnnnnwkkkk.",
      "..kwwwwwwwwwwwk.",
      "..kwnnnnnnnnnwk.",
      "..kwwwwwwwwwwwk.",
      "..kwnnnnnnnnnwk.",
      "..kwwwwwwwwwwwk.",
      "..kwnnnnnnnnnwk.",
      "..kwwwwwwwwwwwk.",
      "..kwnnnnnnwwwwk.",
      "..kwwwwwwwwwwwk.",
      "..kkkkkkkkkkkkk.",
      "................",
  };
  return FromRows(rows);
}

// 'G' is clGreen here, not 'g', which maps to grey.
TBitmap HistoryGlyph() {
  static constexpr std::string_view rows[] = {
      "................",
      ".kkkkkkkkkkkkkk.",
      ".knnnbbbGGGyyyk.",
      ".knnnbbbGGGyyyk.",
      ".knnnnbbbGGGyyk.",
      ".knnnnbbbGGGyyk.",
      ".knnnnnbbbGGGyk.",
      ".knnnnnbbbGGGyk.",
      ".knnnnbbbGGGyyk.",
      ".knnnnbbbGGGyyk.",
      ".knnnbbbGGGyrrk.",
      ".knnnbbbGGGyrrk.",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................",
      "................",
  };
  return FromRows(rows);
}

// The 'l' key maps to RGB 192, 192, 192 and 'n' to clNavy through Palette.
TBitmap SavePictureGlyph() {
  static constexpr std::string_view rows[] = {
      "................",
      ".kkkkkkkkkkkkkk.",
      ".knnwwwwwwwwnnk.",
      ".knnwwwwwwwbnnk.",
      ".knnbwwwwwbwnnk.",
      ".knnwbwwwbwwnnk.",
      ".knnwwbwbwwwnnk.",
      ".knnwwwbwwwwnnk.",
      ".knnnnnnnnnnnnk.",
      ".knnnllllllnnnk.",
      ".knnnlllkklnnnk.",
      ".knnnlllkklnnnk.",
      ".knnnlllkklnnnk.",
      ".knnnllllllnnnk.",
      "..kkkkkkkkkkkkk.",
      "................",
  };
  return FromRows(rows);
}

// Rows of 32 characters, twice the glyphs' width, built with the same palette and FromRows.
TBitmap DiagramIcon() {
  static constexpr std::string_view rows[] = {
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kaamaaaaaaamaaaaaaamaaaaaaamaaak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kaamaaaaaaamaaaaaaamaaaaaaamaaak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kaamaaaaaaamaaaaaaamaaaaaaamaaak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kaammammammammammammammammammaak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaabbbbk",
      "kaamaaaaaaamaaaaaaamaaaaaaabaaak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaabaaak",
      "kaamaaaaaaamaaaaaaamaaaaaaabaaak",
      "kaaaaaaaaaaaaaaaaaaaarrrrrrraaak",
      "kaamaaaaaaamaaaaaaamarmaaaamaaak",
      "kaaaaaaaaaaaaaaaaaaaaraaaaaaaaak",
      "kaammammammammammammarmammammaak",
      "kaaaaaaaaaaaaaaaaaaaaraaaaaaaaak",
      "kaamaaaaaaamaaGGGGGGGGmaaaamaaak",
      "kaaaaaaaaaaaaaGaaaaaaaaaaaaaaaak",
      "kaamaaaaaaamaaGaaaaamaaaaaamaaak",
      "kaaaaaaaaaaaaaGaaaaaaaaaaaaaaaak",
      "kaamaaaaaaamaaGaaaaamaaaaaamaaak",
      "kaammammammammGmammammammammmaak",
      "kaabbbbbbbbbbbbaaaaaaaaaaaaaaaak",
      "kaabaaaaaaamaaaaaaamaaaaaaamaaak",
      "kaabaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kaabaaaaaaamaaaaaaamaaaaaaamaaak",
      "kaammmmmmmmmmmmmmmmmmmmmmmmmmmak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kaaaaaaaaaaaaaaaaaaaaaaaaaaaaaak",
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
  };
  return FromRows(rows);
}

}  // namespace dgr
