#pragma once

// The texts of the curve data and the layout tables: a value or "-" in the
// chosen format, and a table of such texts aligned for reading or as CSV.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/precision.h"
#include "numeric/real48.h"

namespace tolvane {

// FormatDecimal's text of the value in the precision, or "-" right-aligned in
// the same columns (ten, or N + 5 with N decimals chosen) when there is none.
//   decimalOrDash(2.5) -> "   2.50000"   decimalOrDash(nothing) -> "         -"
//   decimalOrDash(nothing, '.', {decimals 0}) -> "    -"
[[nodiscard]] std::string decimalOrDash(std::optional<Real48> value, char decimalMark = '.',
                                        Precision precision = {});

// A length in the chosen format: decimalOrDash's text, or the feet-inches
// text of writeFeetInches to the precision's fraction ("9-0 1/32"), or "-"
// with no padding.
[[nodiscard]] std::string lengthOrDash(std::optional<Real48> value, bool feetInches,
                                       char decimalMark = '.', Precision precision = {});

// dmsText's text of the angle, or "-".
[[nodiscard]] std::string dmsOrDash(std::optional<Real48> angle, char decimalMark = '.');

// The text without its leading blanks: "   2.50000" -> "2.50000".
[[nodiscard]] std::string_view withoutLeadingBlanks(std::string_view text) noexcept;

// Rows of texts under a header, to be walked in order: stored (TextTable) or
// made as they are asked for (a layout table of 100000 rows need not be held).
class TableRows {
 public:
  virtual ~TableRows() = default;
  [[nodiscard]] virtual std::size_t columns() const = 0;
  [[nodiscard]] virtual std::size_t rows() const = 0;
  // The header's texts, or those of row `index` (below rows()): columns() of
  // them, valid until the next call.
  virtual const std::string* header() = 0;
  virtual const std::string* row(std::size_t index) = 0;
};

// A table of texts held whole: a header row of column names and rows of
// cells, row after row, each row as many cells as the header has names.
struct TextTable {
  std::vector<std::string> header;
  std::vector<std::string> cells;

  std::size_t columns() const noexcept { return header.size(); }
  std::size_t rows() const noexcept { return header.empty() ? 0 : cells.size() / header.size(); }
  // The row's columns() cells; row < rows().
  const std::string* row(std::size_t row) const noexcept { return cells.data() + row * columns(); }
  const std::string& cell(std::size_t row, std::size_t column) const noexcept {
    return this->row(row)[column];
  }
};

// Every row of `rows` made and held.
[[nodiscard]] TextTable heldTable(TableRows& rows);

// Where a table's text goes, a block at a time.
class TextSink {
 public:
  virtual ~TextSink() = default;
  // False when the text could not be written; the walk stops there.
  virtual bool write(std::string_view text) = 0;
};

// The three texts of a table, each the header and then every row, a record
// each:
// - Aligned, for reading: each record on a line of its own, ended by "\n";
//   each column right-aligned to its widest text (counted in characters, so
//   "°" is one), two blanks between columns, no blanks at the end of a line:
//     "offset  ordinate\n"
//     "     0         0\n"
//   The widths are known only once every row is seen, so made rows are made
//   twice: once to measure them, once to write them.
// - Csv, records as RFC 4180 has them: fields separated by ",", each record
//   ended by "\r\n"; a field holding a comma, a double quote, a carriage
//   return or a line feed is enclosed in double quotes, its own quotes
//   doubled. The cells are written as they are: without leading blanks, with
//   whatever decimal mark they were made with.
//     12°20'44.44"  ->  "12°20'44.44"""
// - TabSeparated, for pasting into a spreadsheet: cells separated by tabs,
//   each line ended by "\n", the cells as they are.
//     "offset\tordinate\n" "0.00000\t0.00000\n"
// A table of no columns has no text.
enum class TableForm { Aligned, Csv, TabSeparated };

// Writes the table in the form into `sink`; false when the sink failed.
bool writeTable(TableRows& rows, TableForm form, TextSink& sink);

// The whole text of the table in the form.
[[nodiscard]] std::string tableText(TableRows& rows, TableForm form);
[[nodiscard]] std::string tableText(const TextTable& table, TableForm form);

// One field as the Csv form writes it.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace tolvane
