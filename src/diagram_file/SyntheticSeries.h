#pragma once

#include <cstdint>
#include <optional>

#include "diagram_file/DiagramFile.h"
#include "diagram_file/SyntheticDiagram.h"
#include "diagram_file/SyntheticTank.h"

namespace dgr {

inline constexpr std::int64_t SecondsPerDay = 86400;

struct SyntheticSeriesOptions {
  // The tank and its sensor, as for one synthetic dump; HeaderLength must hold the record time.
  SyntheticDiagramOptions Tank;
  // Record time of the first dump in whole seconds from 30.12.1899 00:00; the time the tank's
  // single synthetic dump gets when none.
  std::optional<std::int64_t> StartSecond;
  std::int64_t EverySeconds = SecondsPerDay;  // from one dump to the next, above 0
  // Whether the tank's state changes between dumps; without, only the time and the noise do.
  bool Drift = false;
};

// Dumps of one synthetic tank taken one after another, the same for the same options. The first
// dump has the header parameters, tags, sensor, site type, correction and comment of
// MakeSyntheticDiagram(options.Tank), which every later one keeps; each dump draws its own noise.
// With drift, from one dump to the next the fuel is used up at a rate of the tank's own (varying
// a little per dump) and now and then refilled, at the latest when it falls to a low mark, which
// makes the fuel level jump up; now and then water seeps in and its level rises slowly over some
// days; the water, fuel and air codes and the noise wander slowly within the ranges tanks are drawn
// from, and the air and scale values follow the codes. The levels, segments and arrays always
// agree with each other as in a single synthetic dump.
class SyntheticSeries {
public:
  // Throws std::invalid_argument for tank options MakeSyntheticDiagram refuses, a header too short
  // for a record time, or a step of no time.
  explicit SyntheticSeries(const SyntheticSeriesOptions& options);

  // Record time of the next dump, in whole seconds from 30.12.1899 00:00.
  std::int64_t NextSecond() const { return second_; }
  // The next dump; the tank moves on by one step.
  DiagramFile Next();

private:
  void Evolve(double days);

  DiagramFile base_;
  SyntheticTank tank_;
  double noiseValuePerNoise_;
  SplitMix64 random_;
  double segmentHeight_;     // millimetres
  double fuelTop_;           // in segments from the bottom, fractions included
  double waterTop_;
  double usePerDay_;         // segments of fuel used a day
  double refillBelow_;       // the low mark, in segments
  double waterRisePerDay_;   // while water seeps in
  double waterDaysLeft_ = 0; // of the present seepage
  std::int64_t second_;
  std::int64_t everySeconds_;
  bool drift_;
  bool first_ = true;
};

}  // namespace dgr
