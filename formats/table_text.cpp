/*
 * Makes the texts of single table cells and writes whole tables. A table, whether held or made row
 * by row, is walked through TableRows with the header first, and its records gather in a block
 * that goes to a TextSink when it is large enough. The aligned form walks the table twice, so its
 * rows must give the same texts both times. tableText is the same walk with a string as the sink.
 */
#include "formats/table_text.h"

#include <algorithm>

#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "formats/internal/dms_text.h"

namespace tolvane {

namespace {

constexpr std::string_view kColumnGap = "  ";
// The text is handed on a block at a time, not a row at a time.
constexpr std::size_t kBlockSize = 1 << 16;

// Characters, not bytes: a UTF-8 continuation byte starts none.
std::size_t textColumns(std::string_view text) noexcept {
  // "°" is the bytes C2 B0: C2 masks to C0 and counts, B0 masks to 80 and does not, so the sign is
  // one column.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void appendAligned(std::string& out, const std::string* cells,
                   const std::vector<std::size_t>& widths) {
  for (std::size_t column = 0; column < widths.size(); ++column) {
    if (column > 0) out += kColumnGap;
    // The widths must already have been widened by these same cells: the subtraction is unsigned,
    // and a cell wider than its column would wrap round to a huge count. In a column 6 wide, "0"
    // gets 5 blanks.
    out.append(widths[column] - textColumns(cells[column]), ' ');
    out += cells[column];
  }
  // Only an empty last cell leaves blanks at the end.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // The trimming stops at the "\n" of the record before, so a row of empty cells becomes an empty
  // line and earlier rows stay whole.
  out += '\n';
}

void appendTabSeparated(std::string& out, const std::string* cells, std::size_t columns) {
  for (std::size_t column = 0; column < columns; ++column) {
    if (column > 0) out += '\t';
    out += cells[column];
  }
  out += '\n';
}

void appendCsv(std::string& out, const std::string* cells, std::size_t columns) {
  for (std::size_t column = 0; column < columns; ++column) {
    if (column > 0) out += ',';
    appendCsvField(out, cells[column]);
  }
  out += "\r\n";
}

// One record in the form; the widths are the aligned form's.
void appendRecord(std::string& out, TableForm form, const std::string* cells,
                  const std::vector<std::size_t>& widths) {
  switch (form) {
    case TableForm::Aligned:
      appendAligned(out, cells, widths);
      return;
    case TableForm::Csv:
      // Here the widths serve only for their number, which is the column count in every form.
      appendCsv(out, cells, widths.size());
      return;
    case TableForm::TabSeparated:
      break;
  }
  appendTabSeparated(out, cells, widths.size());
}

void widen(std::vector<std::size_t>& widths, const std::string* cells) {
  for (std::size_t column = 0; column < widths.size(); ++column) {
    widths[column] = std::max(widths[column], textColumns(cells[column]));
  }
}

// The header and then each row, each handed to `record` as its cells.
template <typename Record>
void forEachRecord(TableRows& rows, Record record) {
  // The cells are valid only until the next call on rows, so `record` must use or copy them before
  // it returns.
  record(rows.header());
  for (std::size_t index = 0; index < rows.rows(); ++index) record(rows.row(index));
}

// A held table walked as any other.
class HeldRows : public TableRows {
 public:
  // Keeps a reference, so the table must outlive this object.
  explicit HeldRows(const TextTable& table) noexcept : table_(table) {}
  std::size_t columns() const override { return table_.columns(); }
  std::size_t rows() const override { return table_.rows(); }
  const std::string* header() override { return table_.header.data(); }
  const std::string* row(std::size_t index) override { return table_.row(index); }

 private:
  const TextTable& table_;
};

class StringSink : public TextSink {
 public:
  // Never fails, which is why tableText can ignore the result of writeTable.
  bool write(std::string_view text) override {
    out += text;
    return true;
  }
  std::string out;
};

}  // namespace

std::string decimalOrDash(std::optional<Real48> value, char decimalMark, Precision precision) {
  // The dash takes the last of the columns: ten columns are nine blanks and "-".
  if (!value) return std::string(decimalColumns(precision) - 1, ' ') + '-';
  return FormatDecimal(value->value(), decimalMark, precision);
}

std::string lengthOrDash(std::optional<Real48> value, bool feetInches, char decimalMark,
                         Precision precision) {
  if (!feetInches) return decimalOrDash(value, decimalMark, precision);
  return value ? writeFeetInches(*value, precision) : "-";
}

std::string dmsOrDash(std::optional<Real48> angle, char decimalMark) {
  return angle ? dmsText(*angle, decimalMark) : "-";
}

// The result points into the caller's text and is valid no longer than it; a text of blanks alone
// gives an empty view.
std::string_view withoutLeadingBlanks(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

TextTable heldTable(TableRows& rows) {
  const std::size_t columns = rows.columns();
  TextTable table;
  const std::string* header = rows.header();
  // Copied before the first row is asked for, since that call may overwrite the header's texts.
  table.header.assign(header, header + columns);
  table.cells.reserve(rows.rows() * columns);
  for (std::size_t index = 0; index < rows.rows(); ++index) {
    const std::string* cells = rows.row(index);
    table.cells.insert(table.cells.end(), cells, cells + columns);
  }
  return table;
}

bool writeTable(TableRows& rows, TableForm form, TextSink& sink) {
  const std::size_t columns = rows.columns();
  // A table with no columns counts as written, and the sink is not called.
  if (columns == 0) return true;
  std::vector<std::size_t> widths(columns);
  if (form == TableForm::Aligned) {
    // The header is measured along with the rows, so a long column name widens its column too.
    forEachRecord(rows, [&](const std::string* cells) { widen(widths, cells); });
  }
  std::string block;
  // Room for a block just short of full and one more record of up to kBlockSize bytes, so ordinary
  // records cause no reallocation.
  block.reserve(2 * kBlockSize);
  bool written = true;
  forEachRecord(rows, [&](const std::string* cells) {
    // After a failed write nothing more is gathered or sent, so a later success cannot hide the
    // failure.
    if (!written) return;
    appendRecord(block, form, cells, widths);
    if (block.size() >= kBlockSize) {
      written = sink.write(block);
      block.clear();
    }
  });
  // Sends what is left below the block size. An empty rest is not sent, and a sink that has failed
  // is not called again.
  return written && (block.empty() || sink.write(block));
}

std::string tableText(TableRows& rows, TableForm form) {
  StringSink sink;
  writeTable(rows, form, sink);
  // A member is not moved out by a plain return, so without the move the whole text would be
  // copied.
  return std::move(sink.out);
}

std::string tableText(const TextTable& table, TableForm form) {
  HeldRows rows(table);
  return tableText(rows, form);
}

void appendCsvField(std::string& out, std::string_view field) {
  // A number made with a decimal comma, such as "2,5", is quoted for this reason too.
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    // Each quote inside is doubled, so a field that is a single double quote comes out as four.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace tolvane
