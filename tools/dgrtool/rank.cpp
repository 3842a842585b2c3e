/*
 * Implements the rank command, which compares each dump with a reference dump and prints one table
 * row per ranked dump. AddRankCommand binds the command line to a shared RankOptions, and the
 * callback hands it to RunRank once parsing succeeds. RunRank gets the ranking from RankDumps and
 * reports unreadable folders and left-out files. It then passes the ranking to WriteRanking, which
 * prints the rows in the order RankDumps gives them. A reference that is no dump ends the command
 * with status 1 before any table is written.
 */
#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "FolderReport.h"
#include "Report.h"
#include "Table.h"
#include "Vocabulary.h"
#include "history/DumpRanking.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 8> Columns = {
    "file",       "recordTime", "sensor", "differingSegments", "codeDifferenceSum", "largestCodeDifference",
    "fuelLevelDifference", "waterLevelDifference"};

struct RankOptions {
  std::string reference;
  std::vector<std::string> paths;
  bool recursive = false;
  TableFormat format = TableFormat::Text;
};

void WriteRanking(const DumpRanking& ranking, TableFormat format) {
  const std::vector<const VocabularyField*> fields = FieldsNamed(Columns);
  std::vector<std::vector<Json>> rows;
  rows.reserve(ranking.Dumps.size());
  for (const RankedDump& dump : ranking.Dumps)
    rows.push_back(FieldValues(fields, {dump.Path, dump.Header, 0, &ranking.Reference, &dump}));
  std::vector<TableColumn> columns = NamedColumns(Columns);
  for (const std::vector<Json>& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) columns[i].Width = std::max(columns[i].Width, CellWidth(row[i]));
  TableWriter table(format, columns);
  for (const std::vector<Json>& row : rows) table.Row(row);
  std::cout << table.Finish();
}

void RunRank(const RankOptions& options, int& exitStatus) {
  const DumpRanking ranking = RankDumps(options.reference, options.paths, options.recursive);
  // Nothing is ranked against a reference that cannot be read, so the command stops here without a
  // table.
  if (ranking.ReferenceProblem) {
    ReportFileProblem(options.reference, *ranking.ReferenceProblem);
    exitStatus = 1;
    return;
  }
  ReportFolders(ranking.Folders, exitStatus);
  ReportLeftOut("rank", ranking.LeftOut, ranking.FilesFound);
  // Left-out files still leave the other dumps ranked and printed; only the status tells of them.
  if (!ranking.LeftOut.empty()) exitStatus = 1;
  WriteRanking(ranking, options.format);
}

}  // namespace

void AddRankCommand(CLI::App& app, int& exitStatus) {
  // CLI11 writes the parsed values into these fields, and the callback runs after this function
  // returns, so the options live on in the lambda's copy of the pointer.
  auto options = std::make_shared<RankOptions>();
  CLI::App* command = app.add_subcommand("rank");
  command->add_option("--reference", options->reference, "The dump the others are compared with")->required();
  command->add_option("files", options->paths, "Diagram files, or folders standing for their .dgr files in any letter case")
      ->required();
  command->add_flag("-r,--recursive", options->recursive, "Read the sub-folders of the folders named too, and theirs");
  AddTableFlags(*command, options->format);
  command->footer(FieldHelp("Columns:", Columns) + R"(

One row per dump, the most different first: by codeDifferenceSum, the largest first; equal sums by
record time, dumps without one last, then by path as the viewer orders names. The table is aligned
text unless --csv, --json or --excel is given.

Files that are no dumps and dumps of another segment count than the reference's are named on
standard error with the reason, counted and left out. Exit status: 0 when every file is ranked; 1
when one is left out, a folder cannot be read or the reference is no dump; 2 for a command line it
cannot act on.)");
  // exitStatus is held by reference, so the int passed in must outlive the parse.
  command->callback([options, &exitStatus] { RunRank(*options, exitStatus); });
}

}  // namespace dgr
