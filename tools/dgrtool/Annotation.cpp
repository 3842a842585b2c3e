/*
 * Builds the entries of a report's title strip: the four file facts from the tool's field table,
 * worded for a reader, then one coloured entry per curve shown.
 */
#include "Annotation.h"

#include <array>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Vocabulary.h"

namespace dgr {

namespace {

// FileItems reads these values by position, so a change to this order must be matched by the
// indexes below.
constexpr std::array<std::string_view, 4> Facts = {"file", "recordTime", "sensor", "segmentCount"};

// What the strip tells of the file, in words a report reads; the values as the tool's machine
// output gives them.
std::vector<TitleItem> FileItems(const std::string& path, const DiagramFile& file) {
  const std::vector<nlohmann::ordered_json> values = FieldValues(FieldsNamed(Facts), {path, file});
  // The segment count is read as an int with no null check; 1 gives "1 segment" and 256 gives "256
  // segments".
  const int segments = values[3].get<int>();
  return {
      {values[0].get<std::string>(), std::nullopt, true},
      {values[1].is_null() ? "no record time" : values[1].get<std::string>(), std::nullopt, false},
      {values[2].is_null() ? "no sensor" : fmt::format("sensor {}", values[2].get<int>()), std::nullopt, false},
      {fmt::format("{} segment{}", segments, segments == 1 ? "" : "s"), std::nullopt, false},
  };
}

}  // namespace

std::vector<TitleItem> ReportTitle(const std::string& path, const DiagramFile& file,
                                   std::span<const CurveTraits* const> curvesShown) {
  std::vector<TitleItem> items = FileItems(path, file);
  // The curve entries follow the file facts in the order given, each in its curve's colour; the
  // facts themselves get no colour.
  for (const CurveTraits* curve : curvesShown) items.push_back({std::string(curve->Name), curve->Color, false});
  return items;
}

}  // namespace dgr
