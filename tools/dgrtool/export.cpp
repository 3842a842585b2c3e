/*
 * Writes a diagram file's segments as a CSV or JSON table, with one row per segment holding its
 * number, code, fuel and air as the vocabulary gives them. ExportDiagram reads one input, refuses
 * an output that is that same input, and writes the finished table through WriteOutput. The export
 * command runs ExportDiagram once for a single input and output. With an output folder, it runs
 * ExportDiagram for each file the inputs name, using an extension that matches the format.
 */
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "BatchOutput.h"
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

// Writes the table of the file read from path to output. Gives whether it did, reporting why not.
bool ExportDiagram(const std::string& path, const std::string& output, TableFormat format) {
  const std::optional<InputDiagram> input = ReadInput(path);
  // The || stops at a failed read before input is dereferenced. The input's identity lets
  // OutputIsNoInput refuse an output that would overwrite the file being read.
  if (!input || !OutputIsNoInput(output, {{path, input->Identity, "input file"}})) return false;
  return WriteOutput(output, SegmentTable(path, input->File, format));
}

}  // namespace

void AddExportCommand(CLI::App& app, int& exitStatus) {
  struct Options {
    OutputChoice files{{}, std::string(StandardStream), {}, false};
    TableFormat format = TableFormat::Csv;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "export", "Write the segments of a file as a table: number, code, fuel and air, empty where the plot leaves a gap");
  command
      ->add_option("files", options->files.Inputs,
                   "Diagram file, - for standard input; with --output-dir, any number of files and folders")
      ->required();
  AddFormatOption(*command, options->format, {TableFormat::Csv, TableFormat::Json});
  command->footer(FieldHelp("Columns:", Columns));
  CLI::Option* output =
      command->add_option("-o,--output", options->files.Output, "File to write, replaced whole; - for standard output")
          ->capture_default_str();
  AddOutputFolderOptions(*command, options->files, output);
  command->callback([options, &exitStatus] {
    const OutputChoice& files = options->files;
    if (!files.OutputFolder.empty()) {
      // CSV is the default format, so only --json output gets ".json".
      const std::string_view extension = options->format == TableFormat::Json ? ".json" : ".csv";
      exitStatus = WriteEachOutput("export", files, extension, {}, [&](const std::string& input, const std::string& out) {
        return ExportDiagram(input, out, options->format);
      });
      return;
    }
    // Without a folder, the command needs exactly one input and one output, or it gives the usage
    // error status.
    if (!OneInputOneOutput("export", files, true)) {
      exitStatus = UsageErrorStatus;
      return;
    }
    // In folder mode, the status is whatever WriteEachOutput returns; here a failed export gives
    // 1.
    if (!ExportDiagram(files.Inputs.front(), files.Output, options->format)) exitStatus = 1;
  });
}

}  // namespace dgr
