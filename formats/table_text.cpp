#include "formats/table_text.h"

#include <algorithm>

#include "formats/decimal_text.h"
#include "formats/dms_text.h"
#include "formats/feet_inches.h"

namespace tolvane {

namespace {

constexpr std::string_view kColumnGap = "  ";

// Characters, not bytes: a UTF-8 continuation byte starts none.
std::size_t textColumns(std::string_view text) noexcept {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void appendLine(std::string& out, const std::string* cells,
                const std::vector<std::size_t>& widths) {
  for (std::size_t column = 0; column < widths.size(); ++column) {
    if (column > 0) out += kColumnGap;
    out.append(widths[column] - textColumns(cells[column]), ' ');
    out += cells[column];
  }
  // Only an empty last cell leaves blanks at the end.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += '\n';
}

void appendTabRecord(std::string& out, const std::string* cells, std::size_t columns) {
  for (std::size_t column = 0; column < columns; ++column) {
    if (column > 0) out += '\t';
    out += cells[column];
  }
  out += '\n';
}

void appendCsvRecord(std::string& out, const std::string* cells, std::size_t columns) {
  for (std::size_t column = 0; column < columns; ++column) {
    if (column > 0) out += ',';
    appendCsvField(out, cells[column]);
  }
  out += "\r\n";
}

}  // namespace

std::string decimalOrDash(std::optional<Real48> value, char decimalMark, Precision precision) {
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

std::string_view withoutLeadingBlanks(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string alignedText(const TextTable& table) {
  const std::size_t columns = table.columns();
  if (columns == 0) return {};
  const std::size_t rows = table.rows();
  std::vector<std::size_t> widths(columns);
  for (std::size_t column = 0; column < columns; ++column) {
    widths[column] = textColumns(table.header[column]);
    for (std::size_t row = 0; row < rows; ++row) {
      widths[column] = std::max(widths[column], textColumns(table.cells[row * columns + column]));
    }
  }
  std::string out;
  appendLine(out, table.header.data(), widths);
  for (std::size_t row = 0; row < rows; ++row) {
    appendLine(out, table.cells.data() + row * columns, widths);
  }
  return out;
}

std::string csvText(const TextTable& table) {
  const std::size_t columns = table.columns();
  if (columns == 0) return {};
  std::string out;
  appendCsvRecord(out, table.header.data(), columns);
  for (std::size_t row = 0; row < table.rows(); ++row) {
    appendCsvRecord(out, table.cells.data() + row * columns, columns);
  }
  return out;
}

void appendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string tabSeparatedText(const TextTable& table) {
  const std::size_t columns = table.columns();
  if (columns == 0) return {};
  std::string out;
  appendTabRecord(out, table.header.data(), columns);
  for (std::size_t row = 0; row < table.rows(); ++row) {
    appendTabRecord(out, table.cells.data() + row * columns, columns);
  }
  return out;
}

}  // namespace tolvane
