#pragma once

#include <string_view>

namespace dgr {

// The width of a text in the built-in bitmap font, in pixels.
int TextWidth(std::string_view text);

// As wide as any date label of the history's axis.
inline constexpr std::string_view WidestDate = "0000-00-00";

// The legend's words for the two level traces.
inline constexpr std::string_view FuelWord = "fuel";
inline constexpr std::string_view WaterWord = "water";

// The line below the rows, left to right: "0", the colour key's bar, "255", then "fuel" and
// "water" in the colours of their traces. Where each piece starts, counted from the line's left
// end, and where the line ends.
struct KeyLine {
  int ZeroLeft = 0;
  int BarLeft = 0;
  int TopLeft = 0;  // of "255"
  int FuelLeft = 0;
  int WaterLeft = 0;
  int Right = 0;
};
KeyLine KeyLineFrom(int left);

}  // namespace dgr
