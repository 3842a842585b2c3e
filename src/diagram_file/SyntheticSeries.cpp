/*
 * Produces a run of dumps of one synthetic tank. The constructor takes the fixed header from
 * MakeSyntheticDiagram, replays that dump's first draws to recover its tank and boundaries, and
 * draws the series' own rates. Each Next moves the tank on with Evolve, except on the first call,
 * then rebuilds the arrays, levels, scale, noise value and record time from that state. Boundaries
 * are kept in fractional segments, so small changes add up across dumps.
 */
#include "diagram_file/SyntheticSeries.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "diagram_file/FileLayout.h"

namespace dgr {

namespace {

// Mean days between two events that come at random: a delivery of fuel before the low mark is
// reached, and the start of water seeping in.
constexpr double DaysBetweenEarlyRefills = 7;
constexpr double DaysBetweenSeepages = 20;

// The highest level a fuel level's whole part holds, in tenths.
constexpr long MostLevelTenths = 65535 * 10 + 9;

std::uint16_t Whole(long tenths) { return static_cast<std::uint16_t>(tenths / 10); }
std::uint8_t Tenths(long tenths) { return static_cast<std::uint8_t>(tenths % 10); }

}  // namespace

// The series' generator is seeded with options.Tank.Seed changed by an xor, so its draws do not
// repeat those of the single dump.
SyntheticSeries::SyntheticSeries(const SyntheticSeriesOptions& options)
    : base_(MakeSyntheticDiagram(options.Tank)),
      random_(options.Tank.Seed ^ 0x53455249455321ull),
      everySeconds_(options.EverySeconds),
      drift_(options.Drift) {
  if (options.Tank.HeaderLength < HeaderWithRecordTime)
    throw std::invalid_argument("a series needs a header length of 62 or more, which holds the record time");
  if (options.EverySeconds <= 0) throw std::invalid_argument("the time from one dump to the next must be above 0");
  // The tank of the single dump: its first draws are the layer fractions, then the tank.
  SplitMix64 tankDraws(options.Tank.Seed);
  const double count = base_.SegmentCount;
  waterTop_ = count * tankDraws.Between(0.0, 0.15);
  fuelTop_ = std::min(count, waterTop_ + count * tankDraws.Between(0.3, 0.7));
  tank_ = DrawSyntheticTank(tankDraws);
  // Keeps the single dump's ratio of reported noise value to tank noise, so later noise values
  // follow the drifting noise.
  noiseValuePerNoise_ = base_.NoiseValue / tank_.Noise;
  base_.CodeData.clear();
  base_.FuelData.clear();
  base_.AirData.clear();

  segmentHeight_ = random_.Between(4.0, 12.0);
  usePerDay_ = count * random_.Between(0.02, 0.12);
  refillBelow_ = count * random_.Between(0.15, 0.35);
  waterRisePerDay_ = count * random_.Between(0.002, 0.01);
  // Taken from the single dump's time: day 43831 plus 3600 seconds gives 3787002000. Rounding
  // removes the error of the day fraction.
  second_ = options.StartSecond.value_or(std::llround(base_.RecordTime * SecondsPerDay));
}

void SyntheticSeries::Evolve(double days) {
  const double count = base_.SegmentCount;
  if (!drift_ || count == 0) return;
  // Steps grow with the square root of the elapsed days, as in a random walk: one day lets the
  // water code move up to 0.4, four days up to 0.8.
  const double spread = std::sqrt(days);
  auto wander = [&](double value, double perDay, double low, double high) {
    return std::clamp(value + random_.Between(-1, 1) * perDay * spread, low, high);
  };
  tank_.WaterCode = wander(tank_.WaterCode, 0.4, LowestWaterCode, HighestWaterCode);
  tank_.FuelCode = wander(tank_.FuelCode, 0.3, LowestFuelCode, HighestFuelCode);
  tank_.AirCode = wander(tank_.AirCode, 0.3, LowestAirCode, HighestAirCode);
  tank_.Noise = wander(tank_.Noise, 0.05, LeastNoise, MostNoise);

  // A seepage starts in this step with chance 1 - exp(-days / 20), about 4.9% for one day; expm1
  // keeps this accurate for short steps.
  if (waterDaysLeft_ <= 0 && random_.Unit() < -std::expm1(-days / DaysBetweenSeepages))
    waterDaysLeft_ = random_.Between(2, 10);
  if (waterDaysLeft_ > 0) {
    waterTop_ = std::min(count * 0.3, waterTop_ + waterRisePerDay_ * std::min(days, waterDaysLeft_));
    waterDaysLeft_ -= days;
  }

  fuelTop_ -= usePerDay_ * days * random_.Between(0.5, 1.5);
  const bool early = random_.Unit() < -std::expm1(-days / DaysBetweenEarlyRefills);
  // A refill never lowers the fuel: max keeps a level that is already above the drawn 70–95%.
  if (fuelTop_ <= refillBelow_ || early) fuelTop_ = std::max(fuelTop_, count * random_.Between(0.7, 0.95));
  fuelTop_ = std::clamp(fuelTop_, waterTop_, count);
}

DiagramFile SyntheticSeries::Next() {
  // The first dump shows the starting state; each later one is one step of everySeconds_ further
  // on.
  if (!first_) Evolve(static_cast<double>(everySeconds_) / SecondsPerDay);
  first_ = false;
  DiagramFile file = base_;
  const int count = file.SegmentCount;
  const int waterSegment = std::clamp(static_cast<int>(waterTop_), 0, count);
  const int fuelSegment = std::clamp(static_cast<int>(fuelTop_), waterSegment, count);
  FillSyntheticSegments(tank_, waterSegment, fuelSegment, random_, file);
  file.WaterSegment = static_cast<std::uint16_t>(waterSegment);
  file.FuelSegment = static_cast<std::uint16_t>(fuelSegment);
  // Levels use the fractional boundaries and are capped so the whole part fits 16 bits: 100.5
  // segments of 8 mm give 8040 tenths.
  const long fuelTenths = std::min(std::lround(fuelTop_ * segmentHeight_ * 10), MostLevelTenths);
  const long waterTenths = std::min(std::lround(waterTop_ * segmentHeight_ * 10), MostLevelTenths);
  file.FuelLevelWhole = Whole(fuelTenths);
  file.FuelLevelTenths = Tenths(fuelTenths);
  file.WaterLevelWhole = Whole(waterTenths);
  file.WaterLevelTenths = Tenths(waterTenths);
  SetSyntheticScale(tank_, file);
  file.NoiseValue = static_cast<float>(std::round(tank_.Noise * noiseValuePerNoise_ * 1000) / 1000);
  file.RecordTime = static_cast<double>(second_) / SecondsPerDay;
  second_ += everySeconds_;
  return file;
}

}  // namespace dgr
