#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace dgr {

// The forms a table of rows can be written in: aligned text for reading, CSV after RFC 4180
// (a header row, CR LF line ends, UTF-8), JSON (an array with one object per row, each on a
// line of its own, keys as the column names), and CSV as a spreadsheet of a locale with a decimal
// comma opens it right: ';' between fields, ',' as the decimal mark of numbers, UTF-8 with a
// byte-order mark, CR LF line ends.
enum class TableFormat { Text, Csv, Json, SpreadsheetCsv };

// Adds --format with the names of the given forms ("text", "csv", "json") to command; the
// first form is the default. Where CSV is one of them, also --excel, which writes the
// spreadsheet CSV and goes with no other --format than csv.
void AddFormatOption(CLI::App& command, TableFormat& format, const std::vector<TableFormat>& forms);

// Adds --csv, --json and --excel to command, for a table written as text unless one is given:
// --csv writes CSV, --json JSON, --excel the spreadsheet CSV (with --csv or alone); --csv and
// --json exclude each other, and --excel goes with no --json. Gives the three options.
std::vector<CLI::Option*> AddTableFlags(CLI::App& command, TableFormat& format);

struct TableColumn {
  std::string_view Name;
  std::size_t Width = 0;  // of the text form, in characters; at least the name's
};

// A column of each name, as wide as its name.
std::vector<TableColumn> NamedColumns(std::span<const std::string_view> names);

// Builds a table in one form row by row. A cell is a number, a string or null: null is empty
// in CSV and "-" in text. Text pads each cell but the last of a row to its column's width,
// numbers to the right and strings to the left, and separates cells by two blanks.
class TableWriter {
public:
  TableWriter(TableFormat format, std::vector<TableColumn> columns);
  void Row(const std::vector<nlohmann::ordered_json>& cells);
  // The whole table, JSON closed; called once, last.
  std::string Finish();

private:
  TableFormat format_;
  std::vector<TableColumn> columns_;
  std::string text_;
  bool firstRow_ = true;
};

// The width of a cell in the text form: its characters, UTF-8 counted by code points.
std::size_t CellWidth(const nlohmann::ordered_json& cell);

}  // namespace dgr
