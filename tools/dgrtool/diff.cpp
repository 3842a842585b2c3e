#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "Commands.h"
#include "Report.h"
#include "Streams.h"
#include "Table.h"

namespace dgr {

namespace {

// Widths of the text form, for up to MaxSegments segments and codes of 0 to 255.
const std::vector<TableColumn> Columns = {{"segment", 7}, {"codeA"}, {"codeB"}, {"difference"}};

// Exit status when the files differ, as diff and cmp give it; trouble gives 2.
constexpr int DifferStatus = 1;
constexpr int DiffTroubleStatus = 2;

// The segments whose sensor codes differ by more than threshold, numbered from 1 as the cursor
// read-out numbers them, with the difference B - A; whether there were any.
bool WriteDiffTable(const DiagramFile& a, const DiagramFile& b, int threshold, TableFormat format) {
  TableWriter table(format, Columns);
  bool differ = false;
  for (std::size_t i = 0; i < a.CodeData.size(); ++i) {
    const int difference = b.CodeData[i] - a.CodeData[i];
    if (std::abs(difference) <= threshold) continue;
    table.Row({i + 1, a.CodeData[i], b.CodeData[i], difference});
    differ = true;
  }
  std::cout << table.Finish();
  return differ;
}

}  // namespace

void AddDiffCommand(CLI::App& app, int& exitStatus, int& troubleStatus) {
  struct Options {
    std::string a;
    std::string b;
    int threshold = 0;
    TableFormat format = TableFormat::Text;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "diff", "List the segments where the sensor codes of two files of the same segment count differ, with B - A");
  command->add_option("a", options->a, "Diagram file A; - for standard input, for one of the two")->required();
  command->add_option("b", options->b, "Diagram file B; - for standard input, for one of the two")->required();
  command->add_option("--threshold", options->threshold, "List only differences larger than this, 0 to 255")
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  AddFormatOption(*command, options->format, {TableFormat::Text, TableFormat::Csv, TableFormat::Json});
  command->footer("Exit status: 0 when no segment is listed, 1 when one is (the files differ), 2 on trouble, as diff and cmp give it.");
  command->preparse_callback([&troubleStatus](std::size_t) { troubleStatus = DiffTroubleStatus; });
  command->callback([options, &exitStatus] {
    if (!StandardInputOnce("diff", {options->a, options->b})) {
      exitStatus = UsageErrorStatus;
      return;
    }
    const std::optional<InputDiagram> inputA = ReadInput(options->a);
    const std::optional<InputDiagram> inputB = ReadInput(options->b);
    if (!inputA || !inputB) {
      exitStatus = DiffTroubleStatus;
      return;
    }
    const DiagramFile& a = inputA->File;
    const DiagramFile& b = inputB->File;
    if (!SameSegmentCount(options->a, a, options->b, b)) {
      exitStatus = DiffTroubleStatus;
      return;
    }
    if (WriteDiffTable(a, b, options->threshold, options->format)) exitStatus = DifferStatus;
  });
}

}  // namespace dgr
