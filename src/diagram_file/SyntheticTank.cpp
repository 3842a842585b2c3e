/*
 * Turns a drawn tank into sensor data. DrawSyntheticTank draws the three layer codes, the noise
 * and the step width, and FillSyntheticSegments turns them into per-segment codes with smooth
 * steps. SetSyntheticScale and DrawSyntheticParameters fill the header values. All randomness
 * comes through the caller's SplitMix64, so the order of calls fixes the result.
 */
#include "diagram_file/SyntheticTank.h"

#include <algorithm>
#include <cmath>

namespace dgr {

namespace {

std::uint8_t ClampCode(double value, int highest) {
  // Rounds to the nearest code and clamps it to 0..highest, so noise cannot wrap the byte.
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(value)), 0, highest));
}

// A float with at most `decimals` decimals, as a sensor would report it.
float Rounded(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::round(value * scale) / scale);
}

// Logistic step: near 0 far below, near 1 far above, and 0.5 at x = 0.
double Step(double x) { return 1.0 / (1.0 + std::exp(-x)); }

}  // namespace

SyntheticTank DrawSyntheticTank(SplitMix64& random) {
  SyntheticTank tank;
  tank.WaterCode = random.Between(LowestWaterCode, HighestWaterCode);
  tank.FuelCode = random.Between(LowestFuelCode, HighestFuelCode);
  tank.AirCode = random.Between(LowestAirCode, HighestAirCode);
  tank.Noise = random.Between(LeastNoise, MostNoise);
  tank.BoundaryWidth = random.Between(0.6, 1.6);
  return tank;
}

void FillSyntheticSegments(const SyntheticTank& tank, int waterTop, int fuelTop, SplitMix64& random, DiagramFile& file) {
  const int count = file.SegmentCount;
  file.CodeData.resize(static_cast<std::size_t>(count));
  file.FuelData.resize(static_cast<std::size_t>(count));
  file.AirData.resize(static_cast<std::size_t>(count));
  // One call in twelve gives 0 instead of 255.
  auto noValue = [&] { return static_cast<std::uint8_t>(random.IntBetween(0, 11) == 0 ? 0 : 255); };
  for (int i = 0; i < count; ++i) {
    // The +0.5 centres each step between two segments: with width 1, segment waterTop is about 62%
    // of the way from the water code to the fuel code, and segment waterTop - 1 about 38%.
    double level = tank.WaterCode + (tank.FuelCode - tank.WaterCode) * Step((i - waterTop + 0.5) / tank.BoundaryWidth) +
                   (tank.AirCode - tank.FuelCode) * Step((i - fuelTop + 0.5) / tank.BoundaryWidth);
    auto index = static_cast<std::size_t>(i);
    file.CodeData[index] = ClampCode(level + random.Between(-tank.Noise, tank.Noise), 255);
    bool fuel = i >= waterTop && i < fuelTop;
    bool air = i >= fuelTop;
    // Fuel codes are the code less the air code. Fuel and air codes are capped at 254, so they
    // never take the 255 used in other segments.
    file.FuelData[index] = fuel ? ClampCode(file.CodeData[index] - tank.AirCode + random.Between(-1, 1), 254) : noValue();
    file.AirData[index] = air ? ClampCode(file.CodeData[index] + random.Between(-1, 1), 254) : noValue();
  }
}

void SetSyntheticScale(const SyntheticTank& tank, DiagramFile& file) {
  // In eighths of a code: an air code of 40.3 gives 322, and a fuel code of 125 less an air code
  // of 40 gives 680.
  file.AirValue = static_cast<std::uint16_t>(std::lround(tank.AirCode * 8));
  file.ScaleValue = static_cast<std::uint16_t>(std::lround((tank.FuelCode - tank.AirCode) * 8));
}

void DrawSyntheticParameters(const SyntheticTank& tank, SplitMix64& random, DiagramFile& file) {
  file.FuelLevelTag = static_cast<std::uint8_t>(random.Next());
  file.WaterLevelTag = static_cast<std::uint8_t>(random.Next());
  file.FuelTangent = Rounded(random.Between(0.2, 3.0), 4);
  file.NoiseValue = Rounded(tank.Noise * random.Between(0.2, 0.4), 3);
  SetSyntheticScale(tank, file);
  file.DeltaValue = Rounded(random.Between(-2.0, 2.0), 3);
  file.FuelAddition = Rounded(random.Between(0.0, 5.0), 3);
}

}  // namespace dgr
