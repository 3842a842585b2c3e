#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Commands.h"
#include "IsoTime.h"
#include "Report.h"
#include "Table.h"
#include "browse/FileList.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/FileLayout.h"
#include "diagram_file/Readouts.h"
#include "diagram_file/SiteMode.h"
#include "platform/system/DisplayText.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;

const std::vector<TableColumn> Columns = {
    {"file"},          {"recordTime"},    {"sensor"},      {"siteMode"},     {"segments"},
    {"fuelLevel"},     {"fuelLevelTag"},  {"waterLevel"},  {"waterLevelTag"}, {"fuelSegment"},
    {"waterSegment"},  {"levelCorrection"}, {"comment"}};

Json Optional(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// A level as a number, read as its read-out writes it: the whole part, a point and the tenths
// byte as it stands ("1234.12" for tenths 12).
Json Level(std::uint16_t whole, std::uint8_t tenths) { return std::stod(fmt::format("{}.{}", whole, tenths)); }

Json Tag(std::uint8_t tag) { return fmt::format("{:02X}", tag); }

// What a fresh window shows of the file; the site mode is the one a fresh window, in filling
// station mode, is left in by the load.
std::vector<Json> SummaryRow(const std::string& path, const DiagramFile& f) {
  const bool depot = DecideSiteMode(f.SiteType, f.SegmentCount, false).DepotMode;
  std::optional<std::string> firstLine;
  if (!f.Comment.empty()) {
    const std::string comment = DecodeComment(f.Comment);
    firstLine = comment.substr(0, comment.find('\n'));
  }
  return {platform::system::EscapedForDisplay(path),
          Optional(IsoRecordTime(f)),
          f.HasRecordTime ? Json(f.SensorAddress + 1) : Json(nullptr),
          depot ? "НБ" : "АЗС",
          f.SegmentCount,
          Level(f.FuelLevelWhole, f.FuelLevelTenths),
          Tag(f.FuelLevelTag),
          Level(f.WaterLevelWhole, f.WaterLevelTenths),
          Tag(f.WaterLevelTag),
          f.FuelSegment,
          f.WaterSegment,
          f.HeaderLength >= HeaderWithCorrection ? Json(f.LevelCorrection / 10.0) : Json(nullptr),
          Optional(firstLine)};
}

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
      "summary", "One row per file of what a fresh window shows: record time, sensor, site mode, segments, levels, comment");
  command->add_option("files", options->paths, "Diagram files, or folders standing for their .dgr files in any letter case")
      ->required();
  AddFormatOption(*command, options->format, {TableFormat::Text, TableFormat::Csv, TableFormat::Json});
  command->callback([options, &exitStatus] {
    std::vector<std::vector<Json>> rows;
    for (const std::string& path : DiagramPaths(options->paths)) {
      DiagramFileReader reader(path);
      if (!reader.Ok()) {
        ReportFileProblem(path, reader.Problem());
        exitStatus = 1;
        continue;
      }
      reader.Close();
      rows.push_back(SummaryRow(path, reader.File()));
    }
    std::vector<TableColumn> columns = Columns;
    for (const std::vector<Json>& row : rows)
      for (std::size_t i = 0; i < row.size(); ++i)
        columns[i].Width = std::max(columns[i].Width, CellWidth(row[i]));
    TableWriter table(options->format, columns);
    for (const std::vector<Json>& row : rows) table.Row(row);
    std::cout << table.Finish();
  });
}

}  // namespace dgr
