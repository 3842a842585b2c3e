/*
 * Generates synthetic diagram files. Without --series it writes one file from
 * MakeSyntheticDiagram; with --series it writes a run of dumps of one tank from SyntheticSeries
 * into a folder, each file named after its sensor and record time. The gen command fills
 * GenOptions from the command line. Its callback narrows the site type into the diagram options
 * and dispatches to WriteSeries or WriteOne. Both apply the --set assignments after generation and
 * encode the result with EncodeDiagramFile. Checks that involve several options throw
 * std::invalid_argument, which the callback reports as a usage problem with the usage error
 * status.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "Commands.h"
#include "Duration.h"
#include "HeaderFields.h"
#include "IsoTime.h"
#include "Report.h"
#include "Streams.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/FileLayout.h"
#include "diagram_file/SyntheticDiagram.h"
#include "diagram_file/SyntheticSeries.h"
#include "platform/system/DateTime.h"
#include "platform/system/Paths.h"
#include "platform/system/SystemError.h"
#include "platform/system/Utf8Path.h"

namespace dgr {

namespace {

constexpr int MostSeriesDumps = 100000;

// A series value of 0 means a single file, because --series accepts only 1 and up. The site type
// is kept as an int so that CLI::Range can check it before it is narrowed to a byte.
struct GenOptions {
  SyntheticDiagramOptions diagram;
  int siteType = 0;
  std::vector<std::string> sets;
  std::string output;
  std::optional<IsoDateTime> time;
  int series = 0;
  std::optional<IsoDateTime> start;
  std::int64_t everySeconds = SecondsPerDay;
  bool drift = false;
};

// A series' file name sorts by time among the sensor's dumps: the sensor number, then the
// record time in ISO 8601's basic form, which every file system can hold.
std::string SeriesFileName(int sensor, std::int64_t second) {
  // The seconds are turned into days for FormatDateTime. The {:03} pads the sensor number, so
  // sensor 7 becomes "sensor007", and 256 still takes three digits.
  return fmt::format("sensor{:03}-{}.dgr", sensor,
                     platform::system::FormatDateTime("yyyymmdd'T'hhnnss", static_cast<double>(second) / SecondsPerDay));
}

DiagramFile WithSets(DiagramFile diagram, const std::vector<std::string>& sets) {
  // The assignments are applied in the order given on the command line.
  for (const std::string& assignment : sets) SetHeaderField(diagram, assignment);
  return diagram;
}

// Writes the series into the folder options.output, made where missing. Gives the exit status.
int WriteSeries(const GenOptions& options) {
  // A series is many files, so it needs a folder rather than standard output.
  if (options.output == StandardStream)
    throw std::invalid_argument("--series writes its files into the folder -o names, not to standard output");
  SyntheticSeriesOptions series;
  series.Tank = options.diagram;
  if (options.start) series.StartSecond = SecondsFromRecordEpoch(*options.start);
  series.EverySeconds = options.everySeconds;
  series.Drift = options.drift;
  SyntheticSeries dumps(series);
  // This is the record time of the last dump. For example, with 3 dumps every 86400 seconds from
  // second S, the last falls at S + 172800.
  const std::int64_t last = dumps.NextSecond() + (options.series - 1) * options.everySeconds;
  // Checked before the folder is made, so a series that would overrun the year 9999 leaves nothing
  // behind.
  if (last > SecondsFromRecordEpoch({9999, 12, 31, 23, 59, 59}))
    throw std::invalid_argument("the series would run beyond the year 9999");
  WithSets(DiagramFile{}, options.sets);  // a wrong --set is refused before anything is written
  std::error_code error;
  // An error from is_directory is not reported separately: a false result already means no folder
  // is there.
  std::error_code ignored;
  const std::filesystem::path output = platform::system::PathOfUtf8(options.output);
  std::filesystem::create_directories(output, error);
  // An existing folder gives no error from create_directories; an existing file at that path fails
  // is_directory.
  if (error || !std::filesystem::is_directory(output, ignored)) {
    ReportFileProblem(options.output, "no folder can be made here" + (error ? ": " + platform::system::SystemErrorText(error.value()) : ""));
    return 1;
  }
  // A separator is added only when missing, so "out" and "out/" produce the same paths.
  const std::string folder = platform::system::EndsInSeparator(options.output) ? options.output : options.output + "/";
  for (int i = 0; i < options.series; ++i) {
    // NextSecond is read before Next, so the file name carries the time of the dump that Next then
    // returns.
    const std::string path = folder + SeriesFileName(options.diagram.SensorNumber, dumps.NextSecond());
    // The loop stops at the first failed write; files already written stay where they are.
    if (!WriteOutput(path, EncodeDiagramFile(WithSets(dumps.Next(), options.sets)))) return 1;
  }
  return 0;
}

int WriteOne(const GenOptions& options) {
  // A shorter header has no place for the record time, so the time could not be stored.
  if (options.time && options.diagram.HeaderLength < HeaderWithRecordTime)
    throw std::invalid_argument(fmt::format("--time needs a header length of {} or more, which holds the record time", HeaderWithRecordTime));
  DiagramFile diagram = MakeSyntheticDiagram(options.diagram);
  // Seconds become days, as RecordTime holds them; for example, 43200 seconds gives 0.5.
  if (options.time) diagram.RecordTime = static_cast<double>(SecondsFromRecordEpoch(*options.time)) / SecondsPerDay;
  // WithSets runs after --time, so a --set of the same field takes precedence over it.
  return WriteOutput(options.output, EncodeDiagramFile(WithSets(std::move(diagram), options.sets))) ? 0 : 1;
}

}  // namespace

void AddGenCommand(CLI::App& app, int& exitStatus) {
  auto options = std::make_shared<GenOptions>();
  CLI::App* command = app.add_subcommand("gen");
  command->add_option("--segments", options->diagram.SegmentCount, fmt::format("Segment count, 0 to {}", MaxSegments))
      ->check(CLI::Range(0, MaxSegments))
      ->capture_default_str();
  command->add_option("--header-length", options->diagram.HeaderLength,
                      fmt::format("Header length in bytes, where the segment arrays start: {} to {}; from {} the header "
                                  "holds the record time, sensor and site type, from {} the level correction too; "
                                  "what lies beyond is zeros",
                                  MinHeaderLength, MaxEncodedHeaderLength, HeaderWithRecordTime, HeaderWithCorrection))
      ->check(CLI::Range(MinHeaderLength, MaxEncodedHeaderLength))
      ->capture_default_str();
  command->add_option("--site-type", options->siteType,
                      fmt::format("16 depot, 32 filling station, 0 not stated; 0 to 255, other than 0 only with a header "
                                  "length of {} or more", HeaderWithRecordTime))
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  command->add_option("--sensor", options->diagram.SensorNumber, "Sensor number as shown, 1 to 256")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  command->add_option("--comment", options->diagram.Comment, "Comment text (UTF-8, stored as Windows-1251 with CR LF); none when empty");
  command->add_option("--seed", options->diagram.Seed, "Seed of the generator")->capture_default_str();
  CLI::Option* series =
      command
          ->add_option("--series", options->series,
                       fmt::format("Write this many dumps of one tank, 1 to {}, into the folder -o names, each named after "
                                   "the sensor and its record time (sensor001-20240519T170422.dgr)",
                                   MostSeriesDumps))
          ->check(CLI::Range(1, MostSeriesDumps));
  command
      ->add_option_function<std::string>(
          "--time", [options](const std::string& text) { options->time = ParseIsoDateTime(text); },
          "Record time, local wall time in ISO 8601 (2024-05-19T17:04:22, or a date for its midnight)")
      ->check(IsoDateTimeCheck())
      ->excludes(series);
  command
      ->add_option_function<std::string>(
          "--start", [options](const std::string& text) { options->start = ParseIsoDateTime(text); },
          "Record time of the series' first dump, as --time takes it; by default the time the seed gives")
      ->check(IsoDateTimeCheck())
      ->needs(series);
  // The check below refuses any text ParseDuration cannot read, and CLI11 validates before it
  // calls this function, so the dereference has a value.
  command
      ->add_option_function<std::string>(
          "--every", [options](const std::string& text) { options->everySeconds = *ParseDuration(text); },
          "Time from one dump of the series to the next: whole numbers with d, h, m or s (30m, 6h, 1d, 1d12h)")
      ->check(CLI::Validator(
          [](std::string& text) {
            // CLI11 takes an empty string from a validator as acceptance.
            return ParseDuration(text) ? std::string()
                                       : fmt::format("'{}' is no span of time such as 30m, 6h, 1d or 1d12h (up to 100 years)", text);
          },
          "DURATION"))
      ->default_str("1d")
      ->needs(series);
  command
      ->add_flag("--drift", options->drift,
                 "Let the tank change over the series: fuel used up and now and then refilled, water now and then "
                 "rising slowly, codes wandering")
      ->needs(series);
  command->add_option("--set", options->sets,
                      "Header field to overwrite after generation, NAME=VALUE (repeatable, in every dump of a series); "
                      "NAME as the header object of info --json names it: " + HeaderFieldNames());
  command->add_option("-o,--output", options->output,
                      "File to write, replaced whole, - for standard output; with --series the folder to write into")
      ->required();
  command->callback([options, &exitStatus] {
    try {
      // The option's range check keeps the value within 0 to 255, so it fits the byte.
      options->diagram.SiteType = static_cast<std::uint8_t>(options->siteType);
      // series is above 0 only when --series was given.
      exitStatus = options->series > 0 ? WriteSeries(*options) : WriteOne(*options);
    } catch (const std::invalid_argument& problem) {
      ReportUsageProblem("gen", problem.what());
      exitStatus = UsageErrorStatus;
    }
  });
}

}  // namespace dgr
