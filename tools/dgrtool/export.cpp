#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Commands.h"
#include "Report.h"
#include "Streams.h"
#include "Table.h"
#include "view/Curves.h"

namespace dgr {

namespace {

using Json = nlohmann::ordered_json;

// A value of curve at segment i: null where the plot leaves a gap in the curve.
Json CurveValue(const DiagramFile& file, Curve curve, std::size_t i) {
  const CurveTraits& traits = TraitsOf(curve);
  const std::uint8_t value = (file.*traits.Data)[i];
  if (std::find(traits.Undrawn.begin(), traits.Undrawn.end(), value) != traits.Undrawn.end()) return nullptr;
  return value;
}

// One row per segment, numbered from 1 as the cursor read-out numbers them.
std::string SegmentTable(const DiagramFile& file, TableFormat format) {
  TableWriter table(format, {{"segment"}, {"code"}, {"fuel"}, {"air"}});
  for (std::size_t i = 0; i < static_cast<std::size_t>(file.SegmentCount); ++i) {
    table.Row({i + 1, CurveValue(file, Curve::Code, i), CurveValue(file, Curve::Fuel, i), CurveValue(file, Curve::Air, i)});
  }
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
  command->add_option("-o,--output", options->output, "File to write, replaced whole; - for standard output")
      ->capture_default_str();
  command->callback([options, &exitStatus] {
    const std::optional<InputDiagram> input = ReadInput(options->input);
    if (!input || !OutputIsNoInput(options->output, {{options->input, input->Identity, "input file"}})) {
      exitStatus = 1;
      return;
    }
    if (!WriteOutput(options->output, SegmentTable(input->File, options->format))) exitStatus = 1;
  });
}

}  // namespace dgr
