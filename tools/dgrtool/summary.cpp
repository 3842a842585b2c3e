/*
 * Implements the summary command: one table row per dump, with its header read-outs and the first
 * line of its comment. RunSummary rejects a bad time span before reading anything, then lists the
 * named files and folders, optionally recursing. For each file it reads only the header, filters
 * by sensor and span, and then reads the comment line. The chosen rows are sorted if asked,
 * measured for column widths and printed. Files that are no dumps are named one by one and then
 * counted in a single closing line, and they set the exit status to 1.
 */
#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Commands.h"
#include "FolderReport.h"
#include "IsoTime.h"
#include "Report.h"
#include "Table.h"
#include "Vocabulary.h"
#include "browse/FolderTree.h"
#include "history/DiagramInputs.h"
#include "history/DumpPartReader.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;

// What a technician reads of a dump: the bottom bar, the read-outs and the comment's first line.
constexpr std::array<std::string_view, 21> Columns = {
    "file",         "recordTime",      "sensor",      "siteMode",      "segmentCount", "fuelLevel",
    "fuelLevelTag", "uncorrectedFuelLevel", "levelCorrection", "waterLevel", "waterLevelTag",
    "fuelSegment",  "waterSegment",    "transition",  "scaleValue",    "airValue",     "fuelTangent",
    "noiseValue",   "fuelAddition",    "deltaValue",  "commentFirstLine"};

struct SummaryOptions {
  std::vector<std::string> paths;
  TableFormat format = TableFormat::Text;
  bool recursive = false;
  std::string sort;  // "time", "name", "sensor", or empty for the order found
  TimeSpan span;
  int sensor = 0;  // 0 for every sensor
};

// A dump's row and what rows are chosen and sorted by.
struct SummaryRow {
  std::string path;
  std::optional<std::string> recordTime;
  std::optional<int> sensor;
  std::vector<Json> cells;
};

// Whether the dump is one the options choose: of the sensor, from since to until.
bool Chosen(const SummaryOptions& options, const std::optional<std::string>& since, const std::optional<std::string>& until,
            const SummaryRow& row) {
  // row.sensor is optional, so a row without a sensor differs from any number asked for and is
  // dropped.
  if (options.sensor != 0 && row.sensor != options.sensor) return false;
  // The bounds are inclusive and compared as text, so they must be in the same form as
  // IsoRecordTime's. A dump without a record time is dropped whenever either bound is given.
  if (since && (!row.recordTime || *row.recordTime < *since)) return false;
  if (until && (!row.recordTime || *row.recordTime > *until)) return false;
  return true;
}

// Puts the rows in the order asked for; rows without the value sorted by come last, and rows
// alike keep their order.
void SortRows(const std::string& key, std::vector<SummaryRow>& rows) {
  auto byName = [](const SummaryRow& a, const SummaryRow& b) { return InFolderOrder(a.path, b.path); };
  auto byTime = [](const SummaryRow& a, const SummaryRow& b) {
    // Two timed rows compare by time. Otherwise a row comes first only when it has a time and the
    // other lacks one, so two rows without times stay as they were.
    return a.recordTime && b.recordTime ? *a.recordTime < *b.recordTime : a.recordTime.has_value() > b.recordTime.has_value();
  };
  auto bySensor = [&](const SummaryRow& a, const SummaryRow& b) {
    // Equal sensors, or both rows lacking one, fall back to time. For example, sensors 3, none and
    // 3 sort as the two 3s by time, then the row without a sensor.
    if (a.sensor != b.sensor) return a.sensor && b.sensor ? *a.sensor < *b.sensor : a.sensor.has_value();
    return byTime(a, b);
  };
  // Any other key, including the empty default, leaves the rows in the order the paths were found.
  if (key == "name") std::stable_sort(rows.begin(), rows.end(), byName);
  if (key == "time") std::stable_sort(rows.begin(), rows.end(), byTime);
  if (key == "sensor") std::stable_sort(rows.begin(), rows.end(), bySensor);
}

void RunSummary(const SummaryOptions& options, int& exitStatus) {
  // A bad span is a command-line problem, so no folder is listed and no file is read.
  if (const std::string problem = options.span.Problem(); !problem.empty()) {
    ReportUsageProblem("summary", problem);
    exitStatus = UsageErrorStatus;
    return;
  }
  const std::vector<const VocabularyField*> fields = FieldsNamed(Columns);
  const DiagramInputs inputs = ListDiagramInputs(options.paths, options.recursive);
  // ReportFolders may set the status; later steps only ever set it to 1 and never clear it.
  ReportFolders(inputs.Folders, exitStatus);
  const std::optional<std::string> since = options.span.SinceText();
  const std::optional<std::string> until = options.span.UntilText();
  std::vector<SummaryRow> rows;
  std::size_t noDumps = 0;
  for (const std::string& path : inputs.Paths) {
    // Only the header and the comment's first line are read: the rows need no more.
    const DumpPartReader reader(path);
    if (reader.Problem()) {
      ReportFileProblem(path, *reader.Problem());
      // Only files the reader rejects are counted here; dumps dropped by the filters are not.
      ++noDumps;
      continue;
    }
    DiagramFile file = reader.Header();
    // The sensor number is SensorAddress + 1, so address 0 gives sensor 1, matching the 1 to 256
    // range of --sensor. It is taken only when the header has a record time.
    SummaryRow row{path, IsoRecordTime(file), file.HasRecordTime ? std::optional(file.SensorAddress + 1) : std::nullopt, {}};
    // The filter runs before the comment is read, so unchosen dumps cost no reading past their
    // header.
    if (!Chosen(options, since, until, row)) continue;
    file.Comment = reader.ReadCommentFirstLine();
    row.cells = FieldValues(fields, {path, file});
    rows.push_back(std::move(row));
  }
  SortRows(options.sort, rows);

  std::vector<TableColumn> columns = NamedColumns(Columns);
  for (const SummaryRow& row : rows)
    for (std::size_t i = 0; i < row.cells.size(); ++i) columns[i].Width = std::max(columns[i].Width, CellWidth(row.cells[i]));
  TableWriter table(options.format, columns);
  for (const SummaryRow& row : rows) table.Row(row.cells);
  std::cout << table.Finish();
  // The count comes after the table and is out of every listed path, filtered ones included, as in
  // "2 of 10 files are not dumps".
  if (noDumps > 0) {
    std::cerr << "dgrtool: summary: "
              << (noDumps == 1 ? fmt::format("1 of {} files is not a dump; it is left out", inputs.Paths.size())
                               : fmt::format("{} of {} files are not dumps; they are left out", noDumps, inputs.Paths.size()))
              << "\n";
    exitStatus = 1;
  }
}

}  // namespace

void AddSummaryCommand(CLI::App& app, int& exitStatus) {
  auto options = std::make_shared<SummaryOptions>();
  CLI::App* command = app.add_subcommand("summary");
  command->add_option("files", options->paths, "Diagram files, or folders standing for their .dgr files in any letter case")
      ->required();
  // Only text, csv and json are offered here, not the wider set that AddTableFlags gives rank.
  AddFormatOption(*command, options->format, {TableFormat::Text, TableFormat::Csv, TableFormat::Json});
  command->add_flag("-r,--recursive", options->recursive, "Read the sub-folders of the folders named too, and theirs");
  command->add_option("--sort", options->sort,
                      "Order of the rows: time (record time), name (path, as the viewer orders names) or sensor (then "
                      "time); files lacking the value last; by default as named and found")
      ->check(CLI::IsMember({"time", "name", "sensor"}));
  AddTimeSpanOptions(*command, options->span);
  command->add_option("--sensor", options->sensor, "Only dumps of this sensor number, 1 to 256")->check(CLI::Range(1, 256));
  command->footer(FieldHelp("Columns:", Columns) +
                  "\n\nFiles that are no dumps (unreadable, or too short for their header and segments) are named on "
                  "standard error, counted and left out; the exit status is then 1.");
  // As in rank, the shared options outlive this function in the callback, and exitStatus must
  // outlive the parse.
  command->callback([options, &exitStatus] { RunSummary(*options, exitStatus); });
}

}  // namespace dgr
