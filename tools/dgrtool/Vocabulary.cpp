/*
 * Defines the named fields that commands can write about diagram files. Each field has a scope, a
 * meaning, a unit text and a function that computes its JSON value from a FieldSubject. Fields is
 * a fixed table. FieldsNamed looks names up in it and throws out_of_range for an unknown one,
 * FieldValues calls each chosen field on one subject in the order given, and FieldHelp lists
 * meanings and units for command help. The scope tells which FieldSubject members a value reads.
 * File fields use File and Path. Segment fields also use Segment, SegmentPair fields Other as
 * well, and Comparison fields Ranked.
 */
#include "Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "IsoTime.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/FileLayout.h"
#include "diagram_file/Readouts.h"
#include "diagram_file/SiteMode.h"
#include "history/LevelValue.h"
#include "platform/system/DisplayText.h"
#include "view/Curves.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;
using enum FieldScope;

// An absent text becomes JSON null, not an empty string.
Json Optional(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json Level(std::uint16_t whole, std::uint8_t tenths) { return LevelValue(whole, tenths); }

// A tag as the read-outs show it in brackets.
Json Tag(std::uint8_t tag) { return fmt::format("{:02X}", tag); }

// A single-precision value as the shortest decimal that reads back as it (0.1f is 0.1); JSON has
// no infinity or NaN, so those are null.
Json Real(float value) {
  // Infinity and NaN give null, since JSON cannot hold them.
  if (!std::isfinite(value)) return nullptr;
  // fmt prints the shortest decimal that reads back as the float, and stod reads it as a double,
  // so 0.1f becomes 0.1 rather than 0.10000000149011612.
  return std::stod(fmt::format("{}", value));
}

// A value held in eighths, as the read-outs divide it.
Json Eighths(unsigned value) { return value / 8.0; }

// A number of tenths in units, to one decimal as the read-outs show it.
Json Tenths(int tenths) { return std::stod(fmt::format("{:.1f}", tenths / 10.0)); }

std::optional<std::string> ShownComment(const DiagramFile& f) {
  // An empty comment area gives null, not an empty text.
  if (f.Comment.empty()) return std::nullopt;
  return DecodeComment(f.Comment);
}

// The bytes of a comment area up to its first line break (CR LF or a lone LF), which are all
// that a first line needs decoded, however long the comment.
std::span<const std::uint8_t> FirstLineOf(std::span<const std::uint8_t> area) {
  // Without a line feed the whole area counts as the first line.
  const auto lineFeed = std::find(area.begin(), area.end(), std::uint8_t{'\n'});
  std::size_t length = static_cast<std::size_t>(lineFeed - area.begin());
  // A CR just before the LF belongs to the line break and is cut: the bytes of "ab", CR, LF, "cd"
  // give "ab". A CR with no LF after it stays.
  if (lineFeed != area.end() && length > 0 && area[length - 1] == '\r') --length;
  return area.first(length);
}

// The value of curve at the segment: null where the plot leaves a gap in the curve.
Json CurveValue(const DiagramFile& file, Curve curve, std::size_t segment) {
  const CurveTraits& traits = TraitsOf(curve);
  // traits.Data points to the curve's array among the file's members; segment indexes it from 0.
  const std::uint8_t value = (file.*traits.Data)[segment];
  // A value listed in the curve's Undrawn set gives null; for fuel and air the unit texts name 0
  // and 255.
  if (std::find(traits.Undrawn.begin(), traits.Undrawn.end(), value) != traits.Undrawn.end()) return nullptr;
  return value;
}

// Unit texts shared by several fields below.
constexpr std::string_view StoredNumber = "number as stored, shortest decimal; null when not finite";
constexpr std::string_view CodeUnits = "code units: the stored eighths divided by 8";
constexpr std::string_view HexTag = "text, two upper-case hexadecimal digits such as 0A";

// The table's size is fixed in its type, so adding or removing a field changes the 36. Names must
// be unique, since FieldsNamed takes the first match.
const std::array<VocabularyField, 36> Fields{{
    {"file", File, "The file as named on the command line or found in a folder", "text, escaped as in text output",
     [](const FieldSubject& s) -> Json { return platform::system::EscapedForDisplay(s.Path); }},
    {"recordTime", File, "Date and time of the dump, local wall time as stored, to the second",
     "ISO 8601 text such as 2024-05-19T17:04:22; null when the header holds none",
     [](const FieldSubject& s) { return Optional(IsoRecordTime(s.File)); }},
    {"sensor", File, "Sensor number, as the bottom bar shows it after Датчик №", "1 to 256; null when the header holds none",
     [](const FieldSubject& s) { return s.File.HasRecordTime ? Json(s.File.SensorAddress + 1) : Json(nullptr); }},
    {"siteType", File, "Site type the header states: 16 depot, 32 filling station, any other value none",
     "0 to 255; null when the header holds none",
     [](const FieldSubject& s) { return s.File.HasRecordTime ? Json(s.File.SiteType) : Json(nullptr); }},
    {"siteMode", File, "Site mode of a fresh window, which starts in АЗС, after loading the file", "text, АЗС or НБ",
     [](const FieldSubject& s) -> Json {
       // The mode comes from the header's site type and the segment count, with false as the third
       // argument, and is named by DepotMode.
       return DecideSiteMode(s.File.SiteType, s.File.SegmentCount, false).DepotMode ? "НБ" : "АЗС";
     }},
    {"headerLength", File, "Header length, where the segment arrays start", "bytes",
     [](const FieldSubject& s) -> Json { return s.File.HeaderLength; }},
    {"segmentCount", File, "Number of segments, as the bottom bar shows it after Сегментов", "segments",
     [](const FieldSubject& s) -> Json { return s.File.SegmentCount; }},
    {"fuelLevel", File, "Fuel level as ТОПЛИВО shows it: whole part, point, tenths byte as stored, so tenths 12 give 1234.12",
     "level units", [](const FieldSubject& s) { return Level(s.File.FuelLevelWhole, s.File.FuelLevelTenths); }},
    {"fuelLevelTag", File, "Tag of the fuel level, shown in brackets after it", HexTag,
     [](const FieldSubject& s) { return Tag(s.File.FuelLevelTag); }},
    {"uncorrectedFuelLevel", File, "Fuel level without the level correction, as the read-out beside ТОПЛИВО shows it",
     "level units, one decimal; null while the window hides it, when the fuel level or the correction is 0",
     [](const FieldSubject& s) -> Json {
       // The level in tenths: whole 1234 and tenths 5 give 12345. The correction counts tenths as
       // well, so a correction of 20 gives 12325, written as 1232.5.
       const int levelInTenths = s.File.FuelLevelWhole * 10 + s.File.FuelLevelTenths;
       // A level of 0 or a correction of 0 gives null, as the unit text says.
       if (levelInTenths == 0 || s.File.LevelCorrection == 0) return nullptr;
       return Tenths(levelInTenths - s.File.LevelCorrection);
     }},
    {"levelCorrection", File, "Level correction, ПОПРАВКА", "level units, one decimal; null when the header holds none",
     [](const FieldSubject& s) {
       // Only headers at least HeaderWithCorrection bytes long hold a correction, so shorter ones
       // give null, not 0.
       return s.File.HeaderLength >= HeaderWithCorrection ? Tenths(s.File.LevelCorrection) : Json(nullptr);
     }},
    {"waterLevel", File, "Water level as ВОДА shows it, read as fuelLevel", "level units",
     [](const FieldSubject& s) { return Level(s.File.WaterLevelWhole, s.File.WaterLevelTenths); }},
    {"waterLevelTag", File, "Tag of the water level, shown in brackets after it", HexTag,
     [](const FieldSubject& s) { return Tag(s.File.WaterLevelTag); }},
    {"fuelSegment", File, "Segment of the fuel surface, the first number of СЕГМЕНТ under ТОПЛИВО", "segments from the bottom",
     [](const FieldSubject& s) -> Json { return s.File.FuelSegment; }},
    {"waterSegment", File, "Segment of the water surface, the first number of СЕГМЕНТ under ВОДА", "segments from the bottom",
     [](const FieldSubject& s) -> Json { return s.File.WaterSegment; }},
    {"transition", File, "Transition, ПЕРЕХОД: the fuel segment counted in eighths", "fuelSegment / 8",
     [](const FieldSubject& s) { return Eighths(s.File.FuelSegment); }},
    {"scaleValue", File, "Scale, ШКАЛА", CodeUnits, [](const FieldSubject& s) { return Eighths(s.File.ScaleValue); }},
    {"airValue", File, "Air value, ВОЗДУХ", CodeUnits, [](const FieldSubject& s) { return Eighths(s.File.AirValue); }},
    {"fuelTangent", File, "Fuel tangent, ТАНГЕНС", StoredNumber, [](const FieldSubject& s) { return Real(s.File.FuelTangent); }},
    {"noiseValue", File, "Noise, ШУМ", StoredNumber, [](const FieldSubject& s) { return Real(s.File.NoiseValue); }},
    {"fuelAddition", File, "Fuel addition, ДОБАВКА", StoredNumber, [](const FieldSubject& s) { return Real(s.File.FuelAddition); }},
    {"deltaValue", File, "Delta, ДЕЛЬТА", StoredNumber, [](const FieldSubject& s) { return Real(s.File.DeltaValue); }},
    {"comment", File, "The comment as the comment window shows it", "text, lines separated by LF; null when the file has none",
     [](const FieldSubject& s) { return Optional(ShownComment(s.File)); }},
    {"commentFirstLine", File, "First line of the comment", "text; null when the file has no comment",
     [](const FieldSubject& s) -> Json {
       // A file with no comment gives null.
       if (s.File.Comment.empty()) return nullptr;
       // Decodes only the bytes of the first line, however long the comment.
       return DecodeComment(FirstLineOf(s.File.Comment));
     }},
    {"segment", Segment, "Segment number, from 1 at the bottom, as the cursor read-out numbers it", "1 to segmentCount",
     [](const FieldSubject& s) -> Json { return s.Segment + 1; }},
    {"code", Segment, "Sensor code of the segment, the blue curve", "0 to 255",
     [](const FieldSubject& s) { return CurveValue(s.File, Curve::Code, s.Segment); }},
    {"fuel", Segment, "Fuel code of the segment, the green curve", "0 to 255; null where the curve has a gap, at 0 and 255",
     [](const FieldSubject& s) { return CurveValue(s.File, Curve::Fuel, s.Segment); }},
    {"air", Segment, "Air code of the segment, the red curve", "0 to 255; null where the curve has a gap, at 0 and 255",
     [](const FieldSubject& s) { return CurveValue(s.File, Curve::Air, s.Segment); }},
    {"codeA", SegmentPair, "Sensor code of the segment in the first file, A", "0 to 255",
     [](const FieldSubject& s) -> Json { return s.File.CodeData[s.Segment]; }},
    {"codeB", SegmentPair, "Sensor code of the segment in the second file, B", "0 to 255",
     [](const FieldSubject& s) -> Json { return s.Other->CodeData[s.Segment]; }},
    {"difference", SegmentPair, "codeB minus codeA", "-255 to 255",
     [](const FieldSubject& s) -> Json { return s.Other->CodeData[s.Segment] - s.File.CodeData[s.Segment]; }},
    {"differingSegments", Comparison, "Segments whose sensor code differs from the reference's", "segments",
     [](const FieldSubject& s) -> Json { return s.Ranked->Codes.DifferingSegments; }},
    {"codeDifferenceSum", Comparison, "Sum over the segments of how far the sensor code lies from the reference's",
     "code units", [](const FieldSubject& s) -> Json { return s.Ranked->Codes.Sum; }},
    {"largestCodeDifference", Comparison, "Largest distance of a segment's sensor code from the reference's", "0 to 255",
     [](const FieldSubject& s) -> Json { return s.Ranked->Codes.Largest; }},
    {"fuelLevelDifference", Comparison, "fuelLevel minus the reference's fuelLevel", "level units, to the thousandth",
     [](const FieldSubject& s) -> Json { return s.Ranked->FuelLevelDifference; }},
    {"waterLevelDifference", Comparison, "waterLevel minus the reference's waterLevel", "level units, to the thousandth",
     [](const FieldSubject& s) -> Json { return s.Ranked->WaterLevelDifference; }},
}};

}  // namespace

// A view of the fixed table, valid for the whole run.
std::span<const VocabularyField> Vocabulary() { return Fields; }

std::vector<const VocabularyField*> FieldsNamed(std::span<const std::string_view> names) {
  std::vector<const VocabularyField*> named;
  for (std::string_view name : names) {
    const auto field = std::find_if(Fields.begin(), Fields.end(), [name](const VocabularyField& f) { return f.Name == name; });
    // An unknown name throws instead of being skipped, so the result always has one field per
    // name.
    if (field == Fields.end()) throw std::out_of_range("no field named " + std::string(name));
    // Pointers into the static table, which never moves.
    named.push_back(&*field);
  }
  return named;
}

// Values come in the order of fields, so they match the columns of a row built from the same list.
std::vector<Json> FieldValues(std::span<const VocabularyField* const> fields, const FieldSubject& subject) {
  std::vector<Json> values;
  values.reserve(fields.size());
  // Each field reads only the subject members its scope needs; a Comparison field reads Ranked, a
  // SegmentPair field Other.
  for (const VocabularyField* field : fields) values.push_back(field->Value(subject));
  return values;
}

std::string FieldHelp(std::string_view heading, std::span<const std::string_view> names) {
  std::string help(heading);
  // Each line has two blanks, the name padded to 22 characters, then the meaning and the unit in
  // brackets.
  for (const VocabularyField* field : FieldsNamed(names)) help += fmt::format("\n  {:<22}{} ({})", field->Name, field->Meaning, field->Unit);
  return help;
}

}  // namespace dgr
