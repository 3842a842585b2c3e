/*
 * Builds the tool's tables as aligned text, CSV, spreadsheet CSV or JSON, and adds the
 * command-line options that pick the form. AddFormatOption and AddTableFlags write into a
 * TableFormat the caller owns and later hands to TableWriter, so that variable must outlive
 * parsing. TableWriter gathers everything in one string. Its constructor writes the byte-order
 * mark for spreadsheet CSV and the header row, Row appends one line per call, and Finish closes
 * the JSON array and gives the string away. CellWidth and Row both take text from CellText, so
 * widths measured ahead match the padding Row applies.
 */
#include "Table.h"

#include <algorithm>

namespace dgr {

using Json = nlohmann::ordered_json;

namespace {

// The names --format takes; the spreadsheet CSV is chosen by --excel instead.
constexpr std::string_view FormatNames[] = {"text", "csv", "json"};

// Indexes FormatNames by the enum's value, which lines up only for Text, Csv and Json, the first
// three enumerators in that order.
std::string_view NameOf(TableFormat format) { return FormatNames[static_cast<std::size_t>(format)]; }

constexpr std::string_view ExcelHelp =
    "CSV as a spreadsheet with a decimal comma opens it: ';' between fields, ',' as the decimal mark, UTF-8 with a "
    "byte-order mark, CR LF line ends";

// Spreadsheet CSV needs ';' between fields because ',' is its decimal mark.
char SeparatorOf(TableFormat format) { return format == TableFormat::SpreadsheetCsv ? ';' : ','; }

// A CSV field: enclosed in double quotes, with its quotes doubled, when it holds the separator,
// a double quote, CR or LF.
std::string CsvField(const std::string& text, char separator) {
  // A field with none of these characters is written as it is: "1,5" is quoted in CSV but stays
  // bare in spreadsheet CSV, whose separator is ';'.
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return text;
  std::string quoted = "\"";
  // Each double quote is doubled inside the enclosing quotes, so a"b becomes "a""b".
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::size_t CharacterCount(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code point counts
  // once; a two-byte letter counts as 1.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A cell as CSV and text show it, null as "" in CSV and "-" in text; numbers in the spreadsheet
// CSV with a decimal comma.
std::string CellText(const Json& cell, TableFormat format = TableFormat::Csv) {
  // With no format given, CSV is assumed, so null becomes "".
  if (cell.is_null()) return format == TableFormat::Text ? "-" : "";
  if (cell.is_string()) return cell.get<std::string>();
  // Numbers take their JSON text: 12.5 stays 12.5 in CSV and becomes 12,5 in spreadsheet CSV.
  std::string number = cell.dump();
  if (format == TableFormat::SpreadsheetCsv) std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

}  // namespace

void AddFormatOption(CLI::App& command, TableFormat& format, const std::vector<TableFormat>& forms) {
  std::vector<std::string> names;
  for (TableFormat form : forms) names.emplace_back(NameOf(form));
  // Set here because the callback runs only when --format is given.
  format = forms.front();
  command
      .add_option_function<std::string>(
          "--format",
          [&format, forms, names](const std::string& name) {
            // The position of name in names picks the form at the same position; IsMember has
            // already refused any other name. forms and names are captured by copy, format by
            // reference.
            format = forms[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin())];
          },
          "Output form: " + CLI::detail::join(names, ", "))
      ->check(CLI::IsMember(names))
      ->default_str(names.front());
  // Without CSV among the forms there is no --excel, as it only changes how CSV is written.
  if (std::find(forms.begin(), forms.end(), TableFormat::Csv) == forms.end()) return;
  // Runs after --format's callback, which was added first.
  command.add_flag_callback(
      "--excel",
      [&command, &format] {
        // --excel alone or with --format csv picks the spreadsheet CSV; --format json --excel is
        // refused.
        if (command.count("--format") > 0 && format != TableFormat::Csv)
          throw CLI::ValidationError("--excel", "writes CSV for a spreadsheet and goes with no other --format than csv");
        format = TableFormat::SpreadsheetCsv;
      },
      std::string(ExcelHelp));
}

std::vector<CLI::Option*> AddTableFlags(CLI::App& command, TableFormat& format) {
  CLI::Option* csv = command.add_flag_callback("--csv", [&format] { format = TableFormat::Csv; },
                                               "Write CSV: a header row, CR LF line ends, UTF-8");
  CLI::Option* json = command.add_flag_callback("--json", [&format] { format = TableFormat::Json; },
                                                "Write JSON: an array with one object per row");
  // CLI11 then refuses --csv and --json given together.
  json->excludes(csv);
  // Runs after the callbacks of --csv and --json, which were added first.
  CLI::Option* excel = command.add_flag_callback(
      "--excel",
      [&command, &format] {
        // --csv with --excel is allowed: this callback runs after the one for --csv and overwrites
        // Csv.
        if (command.count("--json") > 0) throw CLI::ValidationError("--excel", "writes CSV for a spreadsheet and goes with no --json");
        format = TableFormat::SpreadsheetCsv;
      },
      std::string(ExcelHelp));
  return {csv, json, excel};
}

std::vector<TableColumn> NamedColumns(std::span<const std::string_view> names) {
  std::vector<TableColumn> columns;
  for (std::string_view name : names) columns.push_back({name});
  return columns;
}

std::size_t CellWidth(const Json& cell) { return CharacterCount(CellText(cell, TableFormat::Text)); }

TableWriter::TableWriter(TableFormat format, std::vector<TableColumn> columns) : format_(format), columns_(std::move(columns)) {
  std::vector<Json> names;
  for (TableColumn& column : columns_) {
    // A column is never narrower than its name, so the header row fits.
    column.Width = std::max(column.Width, CharacterCount(column.Name));
    names.emplace_back(std::string(column.Name));
  }
  // The byte-order mark tells a spreadsheet that the file is UTF-8.
  if (format_ == TableFormat::SpreadsheetCsv) text_ = "\xEF\xBB\xBF";
  // The header is written as an ordinary row of the names, padded or quoted like data; JSON
  // carries the names as keys instead.
  if (format_ != TableFormat::Json) Row(names);
}

void TableWriter::Row(const std::vector<Json>& cells) {
  switch (format_) {
    case TableFormat::Csv:
    case TableFormat::SpreadsheetCsv:
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text_ += SeparatorOf(format_);
        text_ += CsvField(CellText(cells[i], format_), SeparatorOf(format_));
      }
      text_ += "\r\n";
      break;
    case TableFormat::Json: {
      Json row = Json::object();
      // Cells pair with columns by position, and ordered_json keeps the keys in column order.
      for (std::size_t i = 0; i < cells.size(); ++i) row[std::string(columns_[i].Name)] = cells[i];
      // The first row opens the array and later rows start with a comma, each object on its own
      // line.
      text_ += (firstRow_ ? "[\n" : ",\n") + row.dump();
      break;
    }
    case TableFormat::Text:
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string text = CellText(cells[i], TableFormat::Text);
        const std::size_t width = columns_[i].Width;
        // Pads up to the column width, with nothing when the text is already wider: width 5 and
        // "ab" give three blanks.
        const std::string padding(width - std::min(width, CharacterCount(text)), ' ');
        if (i > 0) text_ += "  ";
        // Numbers are right-aligned; strings are left-aligned, but the last cell of a row gets no
        // padding, so lines end without blanks.
        if (cells[i].is_number()) text_ += padding + text;
        else text_ += i + 1 < cells.size() ? text + padding : text;
      }
      text_ += "\n";
      break;
  }
  // The header row also clears this, so it only matters for JSON, which has no header row.
  firstRow_ = false;
}

std::string TableWriter::Finish() {
  // With no rows this gives "[]"; otherwise the open array is closed on a line of its own.
  if (format_ == TableFormat::Json) text_ += firstRow_ ? "[]\n" : "\n]\n";
  // The text is moved out, not copied, which is why Finish is called once.
  return std::move(text_);
}

}  // namespace dgr
