#include "diagram_file/SyntheticSeries.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "diagram_file/DiagramFileEncoder.h"

using dgr::DiagramFile;
using dgr::EncodeDiagramFile;
using dgr::MakeSyntheticDiagram;
using dgr::SyntheticSeries;
using dgr::SyntheticSeriesOptions;

namespace {

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t May1st2024 = 45413LL * 86400;  // 2024-05-01 00:00 in seconds from 30.12.1899

SyntheticSeriesOptions Options(std::uint64_t seed, bool drift, std::int32_t segments = 300) {
  SyntheticSeriesOptions options;
  options.Tank.SegmentCount = segments;
  options.Tank.Seed = seed;
  options.Tank.SensorNumber = 7;
  options.Tank.SiteType = 32;
  options.Tank.Comment = "Резервуар 2";
  options.StartSecond = May1st2024;
  options.EverySeconds = 6 * Hour;
  options.Drift = drift;
  return options;
}

std::vector<DiagramFile> Dumps(const SyntheticSeriesOptions& options, int count) {
  SyntheticSeries series(options);
  std::vector<DiagramFile> dumps;
  for (int i = 0; i < count; ++i) dumps.push_back(series.Next());
  return dumps;
}

double FuelLevel(const DiagramFile& f) { return f.FuelLevelWhole + f.FuelLevelTenths / 10.0; }
double WaterLevel(const DiagramFile& f) { return f.WaterLevelWhole + f.WaterLevelTenths / 10.0; }

// The mean code of the segments from, to: what a technician reads off the plot in one layer.
double MeanCode(const DiagramFile& f, int from, int to) {
  double sum = 0;
  for (int i = from; i < to; ++i) sum += f.CodeData[static_cast<std::size_t>(i)];
  return sum / (to - from);
}

TEST(SyntheticSeries, SameOptionsSameDumpsOtherSeedOtherDumps) {
  for (bool drift : {false, true}) {
    const std::vector<DiagramFile> first = Dumps(Options(3, drift), 20);
    EXPECT_EQ(first, Dumps(Options(3, drift), 20)) << drift;
    EXPECT_NE(first, Dumps(Options(4, drift), 20)) << drift;
  }
}

// Every dump is of the same tank and sensor: only what a sensor measures changes, and the record
// time steps on by the given time exactly, to the second, from the start given or the seed's time.
TEST(SyntheticSeries, OneSensorOneTankTimeSteppingOn) {
  SyntheticSeriesOptions options = Options(5, true);
  const DiagramFile single = MakeSyntheticDiagram(options.Tank);
  const std::vector<DiagramFile> dumps = Dumps(options, 50);
  for (std::size_t i = 0; i < dumps.size(); ++i) {
    const DiagramFile& f = dumps[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(f.HeaderLength, single.HeaderLength);
    EXPECT_EQ(f.SegmentCount, 300);
    EXPECT_EQ(f.SensorAddress, 6);
    EXPECT_EQ(f.SiteType, 32);
    EXPECT_EQ(f.LevelCorrection, single.LevelCorrection);
    EXPECT_EQ(f.FuelLevelTag, single.FuelLevelTag);
    EXPECT_EQ(f.FuelTangent, single.FuelTangent);
    EXPECT_EQ(f.Comment, single.Comment);
    EXPECT_TRUE(f.HasRecordTime);
    EXPECT_NEAR(f.RecordTime * 86400, static_cast<double>(May1st2024 + static_cast<std::int64_t>(i) * 6 * Hour), 1e-3);
  }
  options.StartSecond.reset();
  SyntheticSeries fromSeed(options);
  EXPECT_NEAR(static_cast<double>(fromSeed.NextSecond()), single.RecordTime * 86400, 0.5);
  EXPECT_NEAR(fromSeed.Next().RecordTime, single.RecordTime, 1e-9);
}

// Each dump agrees with itself as a single synthetic dump does: water below the water segment,
// fuel up to the fuel segment, air above, the fuel and air codes only in their layers.
TEST(SyntheticSeries, EachDumpAgreesWithItself) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    for (const DiagramFile& f : Dumps(Options(seed, true), 120)) {
      SCOPED_TRACE(seed);
      ASSERT_LE(f.WaterSegment, f.FuelSegment);
      ASSERT_LE(f.FuelSegment, f.SegmentCount);
      EXPECT_GE(FuelLevel(f), WaterLevel(f));
      for (int i = 0; i < f.SegmentCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool fuel = i >= f.WaterSegment && i < f.FuelSegment;
        EXPECT_EQ(fuel, f.FuelData[k] != 255 && f.FuelData[k] != 0) << i;
        EXPECT_EQ(i >= f.FuelSegment, f.AirData[k] != 255 && f.AirData[k] != 0) << i;
      }
    }
  }
}

// Without drift the tank stands still: the header is the same in every dump but for the time,
// and only the noise of the codes differs.
TEST(SyntheticSeries, WithoutDriftOnlyTimeAndNoiseChange) {
  const std::vector<DiagramFile> dumps = Dumps(Options(6, false), 10);
  for (std::size_t i = 1; i < dumps.size(); ++i) {
    DiagramFile f = dumps[i];
    EXPECT_NE(f.CodeData, dumps[0].CodeData);
    f.RecordTime = dumps[0].RecordTime;
    f.CodeData = dumps[0].CodeData;
    f.FuelData = dumps[0].FuelData;
    f.AirData = dumps[0].AirData;
    EXPECT_EQ(f, dumps[0]) << i;
  }
}

// With drift, over four months of dumps every 6 hours: the fuel level mostly falls a little from
// one dump to the next and now and then jumps up by a refill; the water level never falls and
// rises at times; the fuel layer's code wanders, never jumping.
TEST(SyntheticSeries, DriftUsesFuelRefillsItAndLetsWaterRise) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<DiagramFile> dumps = Dumps(Options(seed, true), 4 * 120);
    const double fullTank = FuelLevel(dumps[0]) / dumps[0].FuelSegment * 300;
    int falls = 0;
    int refills = 0;
    int waterRises = 0;
    for (std::size_t i = 1; i < dumps.size(); ++i) {
      const double change = FuelLevel(dumps[i]) - FuelLevel(dumps[i - 1]);
      if (change < 0) {
        ++falls;
        EXPECT_LT(-change, 0.05 * fullTank) << "a fall of " << change << " at " << i;
      }
      if (change > 0.1 * fullTank) ++refills;
      EXPECT_GE(WaterLevel(dumps[i]), WaterLevel(dumps[i - 1])) << i;
      if (WaterLevel(dumps[i]) > WaterLevel(dumps[i - 1])) ++waterRises;
      const DiagramFile& a = dumps[i - 1];
      const DiagramFile& b = dumps[i];
      const int from = std::max(a.WaterSegment, b.WaterSegment) + 8;
      const int to = std::min(a.FuelSegment, b.FuelSegment) - 8;
      if (to - from > 20) {
        EXPECT_NEAR(MeanCode(a, from, to), MeanCode(b, from, to), 3.0) << i;
      }
    }
    EXPECT_GT(falls, static_cast<int>(dumps.size()) * 3 / 4);
    EXPECT_GE(refills, 3);
    EXPECT_GE(waterRises, 2);
  }
}

TEST(SyntheticSeries, RefusesWhatCannotMakeASeries) {
  auto with = [](auto change) {
    SyntheticSeriesOptions options = Options(1, true);
    change(options);
    return options;
  };
  for (const SyntheticSeriesOptions& options : {with([](auto& o) { o.Tank.HeaderLength = 61; }),
                                                with([](auto& o) { o.EverySeconds = 0; }),
                                                with([](auto& o) { o.Tank.SensorNumber = 0; })})
    EXPECT_THROW(SyntheticSeries{options}, std::invalid_argument);
  for (std::int32_t segments : {0, 1}) {
    const std::vector<DiagramFile> dumps = Dumps(Options(2, true, segments), 30);
    for (const DiagramFile& f : dumps) EXPECT_EQ(f.CodeData.size(), static_cast<std::size_t>(segments));
  }
}

}  // namespace
