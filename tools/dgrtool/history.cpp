/*
 * Builds the history of one tank from many diagram dumps, either as a PNG heat-map of sensor codes
 * with fuel and water levels, or as a CSV, JSON or Excel table of header values per dump.
 * RunHistory first checks the command line. It then has ScanHistory gather the dumps of one sensor
 * and segment count within the time span, and reports the folders and files it left out. Finally
 * it either renders the picture through THistoryPicture and WritePngOutput, or writes the table
 * from the vocabulary. The scan is shared so that the picture can keep it alive while rows are
 * rendered on demand.
 */
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Commands.h"
#include "FolderReport.h"
#include "IsoTime.h"
#include "PngOutput.h"
#include "Report.h"
#include "Table.h"
#include "Vocabulary.h"
#include "history/HistoryPicture.h"
#include "history/HistoryScan.h"

namespace dgr {

namespace {

// The values of a dump that a history lists, as its header holds them.
constexpr std::array<std::string_view, 16> Columns = {
    "file",         "recordTime",      "sensor",     "segmentCount", "fuelLevel",  "fuelLevelTag",
    "waterLevel",   "waterLevelTag",   "levelCorrection", "transition", "scaleValue", "airValue",
    "fuelTangent",  "noiseValue",      "fuelAddition", "deltaValue"};

// A sensor of 0 means the first dump's sensor. A Text format means no table flag was given, which
// RunHistory uses to tell whether a table was asked for.
struct HistoryCommandOptions {
  std::vector<std::string> paths;
  bool recursive = false;
  int sensor = 0;  // 0: the first dump's
  std::string mark;
  TimeSpan span;
  std::string output;
  TableFormat format = TableFormat::Text;  // text: no table asked for
  int rowHeight = 1;
};

void WriteTable(const HistoryScan& scan, TableFormat format) {
  const std::vector<const VocabularyField*> fields = FieldsNamed(Columns);
  TableWriter table(format, NamedColumns(Columns));
  // Each dump's path and stored header act as the subject's file, with segment 0, so only
  // file-wide fields are read.
  for (const HistoryDump& dump : scan.Dumps) table.Row(FieldValues(fields, {dump.Path, dump.Header}));
  std::cout << table.Finish();
}

bool WritePicture(std::shared_ptr<const HistoryScan> scan, const HistoryCommandOptions& options) {
  // ShownRow is read before the scan is moved into the picture.
  const std::optional<std::size_t> marked = scan->ShownRow;
  auto picture = std::make_shared<const THistoryPicture>(std::move(scan), HistorySizes{options.rowHeight, 1, 160}, marked);
  // A fleet's history is tens of millions of noisy pixels: compressed quickly, and rendered a
  // band of whole rows at a time, each pixel once.
  const platform::graphics::ColumnPicture columns{picture->Width(), picture->Height(),
                                                  [picture](int first, int count) { return picture->Columns(first, count); },
                                                  platform::graphics::PngCompression::Quick,
                                                  [picture](int top, int count) { return picture->RenderRows(top, count); }};
  // The hint is added to the message when the picture cannot be written.
  return WritePngOutput(options.output, columns, " (--since and --until or a smaller --row-height give a lower picture)");
}

void RunHistory(const HistoryCommandOptions& options, int& exitStatus) {
  if (const std::string problem = options.span.Problem(); !problem.empty()) {
    ReportUsageProblem("history", problem);
    exitStatus = UsageErrorStatus;
    return;
  }
  // Neither -o nor a table flag was given, so there is nothing to produce.
  if (options.output.empty() && options.format == TableFormat::Text) {
    ReportUsageProblem("history", "-o PNG, --csv, --json or --excel is needed: the picture or a table");
    exitStatus = UsageErrorStatus;
    return;
  }
  HistoryOptions scanOptions;
  scanOptions.Recursive = options.recursive;
  scanOptions.ShownFile = options.mark;
  // Leaving Sensor unset lets the scan take the first dump's sensor in time.
  if (options.sensor != 0) scanOptions.Sensor = options.sensor;
  scanOptions.Since = options.span.SinceText();
  scanOptions.Until = options.span.UntilText();
  auto scan = std::make_shared<const HistoryScan>(ScanHistory(options.paths, scanOptions));

  ReportFolders(scan->Folders, exitStatus);
  ReportLeftOut("history", scan->LeftOut, scan->FilesFound);
  // Only files that are no dump raise the status here; files left out for any other reason leave
  // it as it is.
  for (const LeftOutFile& file : scan->LeftOut)
    if (file.Reason == LeftOutReason::NoDump) exitStatus = 1;
  // The --mark file was named but is not in the history, so nothing is written.
  if (!options.mark.empty() && !scan->ShownRow) {
    ReportFileProblem(options.mark, scan->ShownProblem.value_or("is no dump of the history: not among the files, or outside "
                                                                "--since and --until"));
    exitStatus = 1;
    return;
  }
  // A picture with no rows is not written. A table is still written, without rows, and the status
  // is 1 in both cases.
  if (scan->Dumps.empty()) {
    std::cerr << "dgrtool: history: no dump to show\n";
    exitStatus = 1;
    if (!options.output.empty()) return;
  }
  if (!options.output.empty()) {
    // The scan's ownership moves to the picture, which holds it until rendering ends.
    if (!WritePicture(std::move(scan), options)) exitStatus = 1;
  } else {
    WriteTable(*scan, options.format);
  }
}

}  // namespace

void AddHistoryCommand(CLI::App& app, int& exitStatus) {
  auto options = std::make_shared<HistoryCommandOptions>();
  CLI::App* command = app.add_subcommand("history");
  command->add_option("files", options->paths, "Diagram files, or folders standing for their .dgr files in any letter case")
      ->required();
  command->add_flag("-r,--recursive", options->recursive, "Read the sub-folders of the folders named too, and theirs");
  CLI::Option* sensor = command->add_option("--sensor", options->sensor,
                                            "The history of this sensor number, 1 to 256; by default of the first dump's in time")
                            ->check(CLI::Range(1, 256));
  command->add_option("--mark", options->mark,
                      "A dump of the history whose row the picture marks, as the viewer marks the dump it shows; its "
                      "sensor and segment count choose the history")
      ->excludes(sensor);
  AddTimeSpanOptions(*command, options->span);
  CLI::Option* output = command->add_option("-o,--output", options->output, "PNG file to write, replaced whole; - for standard output");
  // The table flags exclude -o because one run gives either the picture or a table.
  for (CLI::Option* flag : AddTableFlags(*command, options->format)) flag->excludes(output);
  command->add_option("--row-height", options->rowHeight, "Pixel rows per dump in the picture, 1 to 64")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  // DefaultHeatMapColumns fills in the heat-map's column limit in the help text.
  command->footer(FieldHelp("Columns:", Columns) + fmt::format(R"(

--csv, --json and --excel write these columns, one row per dump in time order. The history keeps the
dumps of one sensor and one segment count (those of --mark, or of the first dump in time of --sensor
or of any sensor), in record time order, those of the same second by path. The picture shows their
sensor codes as a heat-map, segments across (at most {} columns, each the mean of the segments it
holds) and dumps down, coloured navy (code 0), blue (64), green (128), yellow (192), red (255);
beside it the fuel level in green and the water level in blue on a scale from 0, and the dates on
the left.

Every file left out is named on standard error with its reason, then counted. Exit status: 0, also
when files of other sensors or segment counts or without a record time were left out; 1 when a file
is no dump or cannot be read, a folder cannot be read, no dump is left to show, --mark names no dump
of the history, or the picture cannot be written; 2 for a command line it cannot act on.)",
                              DefaultHeatMapColumns));
  command->callback([options, &exitStatus] { RunHistory(*options, exitStatus); });
}

}  // namespace dgr
