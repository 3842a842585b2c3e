/*
 * Defines the diagram window's read-outs as one fixed table. Each entry names a static text, says
 * when a load fills it and whether a load empties it first, and gives a function that formats its
 * text from a DiagramFile. Readouts hands out the table, ReadoutText looks up one entry by name,
 * and DiagramCaption builds the window caption. An empty string clears a read-out, while nullopt
 * leaves its previous text in place.
 */
#include "diagram_file/Readouts.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "diagram_file/FileLayout.h"
#include "platform/system/DateTime.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::system::ExtractFileName;
using platform::system::FormatDateTime;
using platform::system::FormatFixed;
using platform::system::Tr;
using platform::system::TrFormat;

namespace {

std::string LevelText(int whole, int tenths, int tag) { return fmt::format("{}.{} ({:02X})", whole, tenths, tag); }

// Shows the segment and the number of segments above it: segment 40 of 256 gives "40 / 216".
std::string SegmentText(int segment, int count) { return fmt::format("{} / {}", segment, count - segment); }

// A sensor parameter with three decimals; from a million on in exponent form, so that no value a
// file can hold (up to 3.4e38) gives a text longer than its field can show.
std::string ParameterText(float value) {
  constexpr double FixedBelow = 1e6;
  // Infinite and NaN values skip the exponent form and go to FormatFixed; 2500000 gives
  // "2.500E+06".
  if (std::isfinite(value) && std::fabs(value) >= FixedBelow) return fmt::format("{:.3E}", value);
  return FormatFixed(value, 3);
}

using enum ReadoutStep;

// The panel's read-outs row by row, then the bottom bar.
constexpr std::array<Readout, 17> Table{{
    {"stFLvl", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> {
       return LevelText(f.FuelLevelWhole, f.FuelLevelTenths, f.FuelLevelTag);
     }},
    // Shown only when the fuel level and the correction are both non-zero.
    {"stRFLvl", AfterPlot, false,
     [](const DiagramFile& f) -> std::optional<std::string> {
       // A level of 12.3 with a correction of 5 gives 123 tenths, less 5, shown as "11.8".
       const int levelInTenths = f.FuelLevelWhole * 10 + f.FuelLevelTenths;
       if (levelInTenths == 0 || f.LevelCorrection == 0) return std::nullopt;
       return FormatFixed((levelInTenths - f.LevelCorrection) * 0.1, 1);
     }},
    {"stFnd", WithHeader, true,
     [](const DiagramFile& f) -> std::optional<std::string> {
       // A header too short to hold the correction clears the read-out instead of showing 0.
       if (f.HeaderLength < HeaderWithCorrection) return "";
       return FormatFixed(f.LevelCorrection * 0.1, 1);
     }},
    {"stWLvl", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> {
       return LevelText(f.WaterLevelWhole, f.WaterLevelTenths, f.WaterLevelTag);
     }},
    {"stCFsn", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return SegmentText(f.FuelSegment, f.SegmentCount); }},
    {"stFADif", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return FormatFixed(f.ScaleValue * 0.125, 2); }},
    {"stAFnd", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return FormatFixed(f.AirValue * 0.125, 2); }},
    {"stWsn", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return SegmentText(f.WaterSegment, f.SegmentCount); }},
    {"stFtg", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return ParameterText(f.FuelTangent); }},
    {"stShum", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return ParameterText(f.NoiseValue); }},
    {"stRng", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return FormatFixed(f.FuelSegment * 0.125, 2); }},
    {"stFadd", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return ParameterText(f.FuelAddition); }},
    {"stDelta", AfterPlot, true,
     [](const DiagramFile& f) -> std::optional<std::string> { return ParameterText(f.DeltaValue); }},
    // Emptied by the display of a file, not by every load: a reload keeps it.
    {"stSegNum", WithHeader, false,
     [](const DiagramFile& f) -> std::optional<std::string> { return TrFormat("Сегментов : {}", f.SegmentCount); }},
    {"stSAdr", WithHeader, true,
     [](const DiagramFile& f) -> std::optional<std::string> {
       // Below HeaderWithRecordTime the address is cleared; it is stored from 0, so address 0 is
       // shown as sensor 1.
       if (f.HeaderLength < HeaderWithRecordTime) return "";
       return TrFormat("Датчик № {}", f.SensorAddress + 1);
     }},
    {"stDTime", WithHeader, true,
     [](const DiagramFile& f) -> std::optional<std::string> {
       // This uses the same header limit as the sensor address.
       if (f.HeaderLength < HeaderWithRecordTime) return "";
       return FormatDateTime(RecordTimePattern, f.RecordTime);
     }},
    // No field of the file is ever shown in it.
    {"stVer", AfterPlot, true, [](const DiagramFile&) -> std::optional<std::string> { return ""; }},
}};

}  // namespace

// A span over the static table, valid for the whole run.
std::span<const Readout> Readouts() { return Table; }

std::optional<std::string> ReadoutText(const DiagramFile& file, std::string_view control) {
  for (const Readout& readout : Table)
    if (readout.Control == control) return readout.Text(file);
  throw std::out_of_range("no read-out named " + std::string(control));
}

std::string DiagramCaption(const std::string& path) {
  // Only the file's name follows the translated base, without its folders.
  return std::string(Tr(DiagramCaptionBase)) + " : " + ExtractFileName(path);
}

}  // namespace dgr
