#pragma once

#include <cstdint>

#include "diagram_file/DiagramFile.h"

namespace dgr {

// splitmix64: small, fast and the same on every platform and library version, so generated
// files are the same everywhere for the same seed.
class SplitMix64 {
public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  // Uniform in [low, high].
  int IntBetween(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }

private:
  std::uint64_t state_;
};

// What a synthetic sensor reads in its tank's three layers: the code levels in water, fuel and
// air, the half-width of the noise on them and the width of the smooth steps between layers.
struct SyntheticTank {
  double WaterCode = 0;
  double FuelCode = 0;
  double AirCode = 0;
  double Noise = 0;
  double BoundaryWidth = 1;  // in segments
};

// The ranges synthetic tanks are drawn from; a drifting tank stays within them.
inline constexpr double LowestWaterCode = 185, HighestWaterCode = 220;
inline constexpr double LowestFuelCode = 105, HighestFuelCode = 145;
inline constexpr double LowestAirCode = 25, HighestAirCode = 55;
inline constexpr double LeastNoise = 0.5, MostNoise = 4.0;

// Draws a tank's codes, noise and step width, in this order.
SyntheticTank DrawSyntheticTank(SplitMix64& random);

// Fills file's three arrays for file.SegmentCount segments: water below segment waterTop, fuel
// from there below fuelTop, air above; noisy codes with smooth steps at the two boundaries, fuel
// and air codes only in their own layer, 255 (now and then 0) elsewhere.
void FillSyntheticSegments(const SyntheticTank& tank, int waterTop, int fuelTop, SplitMix64& random, DiagramFile& file);

// Draws the level tags and the sensor parameters (tangent, noise value, delta, addition) and sets
// the air and scale values from the tank's codes.
void DrawSyntheticParameters(const SyntheticTank& tank, SplitMix64& random, DiagramFile& file);

// The air and scale values, in eighths of a code, that the tank's codes give.
void SetSyntheticScale(const SyntheticTank& tank, DiagramFile& file);

}  // namespace dgr
