#include <algorithm>
#include <array>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "Report.h"
#include "Table.h"
#include "Vocabulary.h"
#include "browse/FileList.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;

// What a technician reads of a dump: the bottom bar, the read-outs and the comment's first line.
constexpr std::array<std::string_view, 21> Columns = {
    "file",         "recordTime",      "sensor",      "siteMode",      "segmentCount", "fuelLevel",
    "fuelLevelTag", "uncorrectedFuelLevel", "levelCorrection", "waterLevel", "waterLevelTag",
    "fuelSegment",  "waterSegment",    "transition",  "scaleValue",    "airValue",     "fuelTangent",
    "noiseValue",   "fuelAddition",    "deltaValue",  "commentFirstLine"};

// The files named: a folder stands for its diagram files, listed as the viewer lists a folder.
std::vector<std::string> DiagramPaths(const std::vector<std::string>& arguments) {
  std::vector<std::string> paths;
  for (const std::string& argument : arguments) {
    std::error_code error;
    if (!std::filesystem::is_directory(argument, error)) {
      paths.push_back(argument);
      continue;
    }
    const FolderListing listing = ListDiagramFiles(argument.back() == '/' ? argument : argument + "/");
    paths.insert(paths.end(), listing.Paths.begin(), listing.Paths.end());
  }
  return paths;
}

}  // namespace

void AddSummaryCommand(CLI::App& app, int& exitStatus) {
  struct Options {
    std::vector<std::string> paths;
    TableFormat format = TableFormat::Text;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "summary", "One row per file of what a technician reads in a fresh window: record time, sensor, site mode, "
                 "segments, levels with tags, parameters, the comment's first line");
  command->add_option("files", options->paths, "Diagram files, or folders standing for their .dgr files in any letter case")
      ->required();
  AddFormatOption(*command, options->format, {TableFormat::Text, TableFormat::Csv, TableFormat::Json});
  command->footer(FieldHelp("Columns:", Columns));
  command->callback([options, &exitStatus] {
    const std::vector<const VocabularyField*> fields = FieldsNamed(Columns);
    std::vector<std::vector<Json>> rows;
    for (const std::string& path : DiagramPaths(options->paths)) {
      DiagramFileReader reader(path);
      if (!reader.Ok()) {
        ReportFileProblem(path, reader.Problem());
        exitStatus = 1;
        continue;
      }
      reader.Close();
      rows.push_back(FieldValues(fields, {path, reader.File()}));
    }
    std::vector<TableColumn> columns = NamedColumns(Columns);
    for (const std::vector<Json>& row : rows)
      for (std::size_t i = 0; i < row.size(); ++i)
        columns[i].Width = std::max(columns[i].Width, CellWidth(row[i]));
    TableWriter table(options->format, columns);
    for (const std::vector<Json>& row : rows) table.Row(row);
    std::cout << table.Finish();
  });
}

}  // namespace dgr
