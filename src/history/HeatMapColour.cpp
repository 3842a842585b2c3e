/*
 * Builds the heat-map's 256-entry colour table when compiling, by blending each channel linearly
 * between neighbouring colour stops. HeatMapPalette hands out that one constant table.
 */
#include "history/HeatMapColour.h"

namespace dgr {

namespace {

struct Stop {
  int Code;
  std::uint8_t Red, Green, Blue;
};

constexpr Stop Stops[] = {{0, 0, 0, 96}, {64, 0, 96, 255}, {128, 0, 176, 64}, {192, 255, 224, 0}, {255, 208, 0, 0}};

constexpr std::uint8_t Blend(std::uint8_t from, std::uint8_t to, int step, int steps) {
  // The weighted mean is rounded by adding half of steps. For example, from 0 to 100 over 64 steps
  // at step 32 gives (3200 + 32) / 64 = 50.
  return static_cast<std::uint8_t>((from * (steps - step) + to * step + steps / 2) / steps);
}

constexpr std::array<platform::graphics::TColor, 256> MakePalette() {
  std::array<platform::graphics::TColor, 256> palette{};
  for (std::size_t stop = 0; stop + 1 < std::size(Stops); ++stop) {
    const Stop& low = Stops[stop];
    const Stop& high = Stops[stop + 1];
    const int steps = high.Code - low.Code;
    // The bound is inclusive, so each inner stop's code is written by both neighbouring segments.
    // Both writes give the same colour, since step 0 yields from and step == steps yields to. The
    // stops run from 0 to 255, so every entry is filled.
    for (int code = low.Code; code <= high.Code; ++code) {
      const int step = code - low.Code;
      palette[std::size_t(code)] = platform::graphics::RGBColor(Blend(low.Red, high.Red, step, steps),
                                                               Blend(low.Green, high.Green, step, steps),
                                                               Blend(low.Blue, high.Blue, step, steps));
    }
  }
  return palette;
}

constexpr std::array<platform::graphics::TColor, 256> Palette = MakePalette();

}  // namespace

const std::array<platform::graphics::TColor, 256>& HeatMapPalette() { return Palette; }

}  // namespace dgr
