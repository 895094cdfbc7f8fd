#include "calc/layout_sheet.h"

#include "calc/calculator.h"
#include "formats/decimal_text.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

std::string withoutTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store, TextStyle style) {
  std::array<NamedText, kLayoutDataRows> rows;
  std::size_t next = 0;
  for (const Quantity q : kAllQuantities) {
    const std::string text = q == Quantity::Angle
                                 ? FormatDecimal(store[q].value(), style.decimalMark)
                                 : lengthOrDash(store[q], style.feetInches, style.decimalMark);
    rows[next++] = {quantityName(q), text};
  }
  for (NamedText& row : curveDataRows(store, style)) rows[next++] = std::move(row);
  return rows;
}

LayoutTableView layoutTable(const QuantityStore& store, LayoutTable table, std::string_view text,
                            TextStyle style) {
  if (text.size() > kBoxTextLimit) text = text.substr(0, kBoxTextLimit);
  const Result<Real48, StepFault> step = readStep(text, style);
  if (!step) return {std::nullopt, {}, stepFaultMessage(step.error(), style)};
  Result<LayoutTableRows, TableFault> rows =
      layoutTableRows(store, table, *step, style, ColumnNames::Titles);
  if (!rows) return {*step, {}, tableFaultMessage(rows.error())};
  return {*step, heldTable(*rows), {}};
}

std::string layoutCsv(const QuantityStore& store, LayoutTable table, Real48 step, bool feetInches) {
  Result<LayoutTableRows, TableFault> rows =
      layoutTableRows(store, table, step, {feetInches, '.'}, ColumnNames::CsvNames);
  return rows ? tableText(*rows, TableForm::Csv) : std::string();
}

std::string copiedValues(const CalcHost& host) {
  std::string out;
  for (const Quantity q : kAllQuantities) {
    out += quantityName(q);
    out += '\t';
    out += withoutLeadingBlanks(host.boxText(q));
    out += '\n';
  }
  return out;
}

std::string layoutFileName(const QuantityStore& store, std::string_view extension) {
  const ArcShape shape = arcShape(store);
  std::string name = "arc-r";
  name += withoutLeadingBlanks(FormatDecimal(shape.radius));
  name += "-a";
  const std::optional<Real48> angle = fitReal48(shape.angle);
  name += withoutTrailingZeros(
      std::string(withoutLeadingBlanks(FormatDecimal(angle ? angle->value() : Extended()))));
  name += '.';
  name += extension;
  return name;
}

}  // namespace tolvane
