#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Commands.h"
#include "Report.h"
#include "Streams.h"
#include "Table.h"
#include "Vocabulary.h"

namespace dgr {

namespace {

constexpr std::array<std::string_view, 4> Columns = {"segment", "code", "fuel", "air"};

// One row per segment, numbered from 1 as the cursor read-out numbers them.
std::string SegmentTable(const std::string& path, const DiagramFile& file, TableFormat format) {
  const std::vector<const VocabularyField*> fields = FieldsNamed(Columns);
  TableWriter table(format, NamedColumns(Columns));
  for (std::size_t i = 0; i < static_cast<std::size_t>(file.SegmentCount); ++i)
    table.Row(FieldValues(fields, {path, file, i}));
  return table.Finish();
}

}  // namespace

void AddExportCommand(CLI::App& app, int& exitStatus) {
  struct Options {
    std::string input;
    std::string output{StandardStream};
    TableFormat format = TableFormat::Csv;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "export", "Write the segments of a file as a table: number, code, fuel and air, empty where the plot leaves a gap");
  command->add_option("file", options->input, "Diagram file, - for standard input")->required();
  AddFormatOption(*command, options->format, {TableFormat::Csv, TableFormat::Json});
  command->footer(FieldHelp("Columns:", Columns));
  command->add_option("-o,--output", options->output, "File to write, replaced whole; - for standard output")
      ->capture_default_str();
  command->callback([options, &exitStatus] {
    const std::optional<InputDiagram> input = ReadInput(options->input);
    if (!input || !OutputIsNoInput(options->output, {{options->input, input->Identity, "input file"}})) {
      exitStatus = 1;
      return;
    }
    if (!WriteOutput(options->output, SegmentTable(options->input, input->File, options->format))) exitStatus = 1;
  });
}

}  // namespace dgr
