/*
 * Builds one synthetic sensor dump from options. It checks them, then draws everything from a
 * SplitMix64 seeded with options.Seed in a fixed order: layer fractions, tank, segment arrays,
 * levels, parameters, time and correction. It stores only the fields the chosen header length can
 * hold. SyntheticSeries replays the first draws of this order to recover the same tank, so
 * reordering them changes what a series starts from.
 */
#include "diagram_file/SyntheticDiagram.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "diagram_file/CommentText.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/FileLayout.h"
#include "diagram_file/SyntheticTank.h"

namespace dgr {

namespace {

constexpr double FirstDayOf2020 = 43831;  // 01.01.2020 in days from 30.12.1899
constexpr int DaysIn2020s = 3653;

}  // namespace

DiagramFile MakeSyntheticDiagram(const SyntheticDiagramOptions& options) {
  // All checks come before any drawing; each failure throws std::invalid_argument naming the
  // allowed range.
  if (!SegmentCountInRange(options.SegmentCount)) {
    throw std::invalid_argument(fmt::format("segment count must be 0 to {}", MaxSegments));
  }
  if (options.HeaderLength < MinHeaderLength || options.HeaderLength > MaxEncodedHeaderLength) {
    throw std::invalid_argument(fmt::format("header length must be {} to {}", MinHeaderLength, MaxEncodedHeaderLength));
  }
  if (options.SiteType != 0 && options.HeaderLength < HeaderWithRecordTime) {
    throw std::invalid_argument(fmt::format("a site type needs a header length of {} or more", HeaderWithRecordTime));
  }
  if (options.SensorNumber < 1 || options.SensorNumber > 256) {
    throw std::invalid_argument("sensor number must be 1 to 256");
  }
  EncodedComment comment = EncodeCommentForSave(options.Comment);
  if (!comment.Ok) {
    throw std::invalid_argument(fmt::format("the comment holds U+{:04X}, which Windows-1251 cannot hold",
                                            static_cast<std::uint32_t>(comment.Unencodable)));
  }

  SplitMix64 random(options.Seed);
  const int count = options.SegmentCount;
  DiagramFile file;
  file.HeaderLength = options.HeaderLength;
  file.SegmentCount = count;

  // With 256 segments and fractions 0.1 and 0.5, water ends at 25 and fuel at 25 + 128 = 153; min
  // keeps fuel from passing the top segment.
  const int waterTop = static_cast<int>(count * random.Between(0.0, 0.15));
  const int fuelTop = std::min(count, waterTop + static_cast<int>(count * random.Between(0.3, 0.7)));
  const SyntheticTank tank = DrawSyntheticTank(random);
  FillSyntheticSegments(tank, waterTop, fuelTop, random, file);

  const double segmentHeight = random.Between(4.0, 12.0);  // millimetres
  auto levelInTenths = [&](int segments) {
    // Each call makes one more draw, so the level lands inside the top segment of its layer: 153
    // segments, a draw of 0.4 and 8 mm give 12272 tenths, that is 1227.2.
    return static_cast<int>(std::lround((segments + random.Unit()) * segmentHeight * 10));
  };
  int fuelLevel = count > 0 ? levelInTenths(fuelTop) : 0;
  // With no water segments the water level is 0, and no draw is spent on it.
  int waterLevel = count > 0 && waterTop > 0 ? levelInTenths(waterTop) : 0;
  file.FuelLevelWhole = static_cast<std::uint16_t>(fuelLevel / 10);
  file.FuelLevelTenths = static_cast<std::uint8_t>(fuelLevel % 10);
  file.WaterLevelWhole = static_cast<std::uint16_t>(waterLevel / 10);
  file.WaterLevelTenths = static_cast<std::uint8_t>(waterLevel % 10);
  DrawSyntheticParameters(tank, random, file);
  file.FuelSegment = static_cast<std::uint16_t>(fuelTop);
  file.WaterSegment = static_cast<std::uint16_t>(waterTop);

  // Time and correction are drawn even when the header cannot hold them; one file in three gets no
  // correction.
  double day = FirstDayOf2020 + random.IntBetween(0, DaysIn2020s - 1);
  double second = random.IntBetween(0, 86399);
  int correction = random.IntBetween(0, 2) == 0 ? 0 : random.IntBetween(-40, 40);
  if (options.HeaderLength >= HeaderWithRecordTime) {
    file.HasRecordTime = true;
    file.RecordTime = day + second / 86400.0;
    file.SensorAddress = static_cast<std::uint8_t>(options.SensorNumber - 1);
    file.SiteType = options.SiteType;
  }
  if (options.HeaderLength >= HeaderWithCorrection) file.LevelCorrection = static_cast<std::int16_t>(correction);
  file.Comment = std::move(comment.Bytes);
  return file;
}

}  // namespace dgr
