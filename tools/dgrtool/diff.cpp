/*
 * Compares two diagram files segment by segment and lists, as a text, CSV or JSON table, the
 * segments whose sensor codes differ by more than a threshold. The diff command reads both inputs
 * and checks that their segment counts agree before WriteDiffTable runs. WriteDiffTable takes each
 * column's value from the vocabulary, using a subject whose Other is file B. The exit status
 * follows diff and cmp: 0 with no row, 1 with a row, and 2 for unreadable inputs or unequal
 * segment counts.
 */
#include <array>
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
#include "Vocabulary.h"

namespace dgr {

namespace {

// Each name must be a vocabulary field name, because FieldsNamed looks them up and throws
// std::out_of_range for any it lacks.
constexpr std::array<std::string_view, 4> Columns = {"segment", "codeA", "codeB", "difference"};
// The segment column is as wide as the largest segment number, MaxSegments.
constexpr std::size_t SegmentWidth = 7;

// Exit status when the files differ, as diff and cmp give it; trouble gives 2.
constexpr int DifferStatus = 1;
constexpr int DiffTroubleStatus = 2;

// The segments whose sensor codes differ by more than threshold, numbered from 1 as the cursor
// read-out numbers them, with the difference B - A; whether there were any.
bool WriteDiffTable(const std::string& pathA, const DiagramFile& a, const DiagramFile& b, int threshold, TableFormat format) {
  const std::vector<const VocabularyField*> fields = FieldsNamed(Columns);
  std::vector<TableColumn> columns = NamedColumns(Columns);
  columns.front().Width = SegmentWidth;
  TableWriter table(format, columns);
  bool differ = false;
  // B is indexed with A's indexes; this relies on the SameSegmentCount check the callback makes
  // first.
  for (std::size_t i = 0; i < a.CodeData.size(); ++i) {
    // For example, with threshold 10, codes A 100 and B 111 differ by 11 and are listed, while B
    // 110 is not; threshold 0 lists any difference.
    if (std::abs(b.CodeData[i] - a.CodeData[i]) <= threshold) continue;
    table.Row(FieldValues(fields, {pathA, a, i, &b}));
    differ = true;
  }
  // The table is finished and printed even when no segment differs.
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
  CLI::App* command = app.add_subcommand("diff");
  command->add_option("a", options->a, "Diagram file A; - for standard input, for one of the two")->required();
  command->add_option("b", options->b, "Diagram file B; - for standard input, for one of the two")->required();
  command->add_option("--threshold", options->threshold, "List only differences larger than this, 0 to 255")
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  AddFormatOption(*command, options->format, {TableFormat::Text, TableFormat::Csv, TableFormat::Json});
  command->footer(FieldHelp("Columns:", Columns) +
                  "\n\nExit status: 0 when no segment is listed, 1 when one is (the files differ), 2 on trouble, as diff "
                  "and cmp give it.");
  // This runs before parsing, so the trouble status the caller holds is already 2 for this
  // command, whatever goes wrong later.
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
    // Checked before any row is written, so WriteDiffTable never reads past the end of B.
    if (!SameSegmentCount(options->a, a, options->b, b)) {
      exitStatus = DiffTroubleStatus;
      return;
    }
    // When nothing differs, exitStatus keeps the value the caller gave it.
    if (WriteDiffTable(options->a, a, b, options->threshold, options->format)) exitStatus = DifferStatus;
  });
}

}  // namespace dgr
