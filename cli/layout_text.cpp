#include "cli/layout_text.h"

#include "cli/result_text.h"
#include "formats/table_text.h"

namespace tolvane::cli {

namespace {

// The table's text, or nothing with the check that stops it.
struct TableText {
  TableCheck check;
  std::string text;
};

TableText tableText(const LayoutOptions& layout, const QuantityStore& store, TextStyle style) {
  if (layout.table == LayoutTable::Ordinates) {
    const OrdinateTable table = ordinateTable(store, layout.step);
    if (table.plan.check != TableCheck::Ok) return {table.plan.check, {}};
    return {TableCheck::Ok, layout.csv ? ordinateCsv(table.rows, style.feetInches, style.precision)
                                       : alignedText(ordinateTexts(table.rows, style))};
  }
  const StakeoutTable table = stakeoutTable(store, layout.step);
  if (table.plan.check != TableCheck::Ok) return {table.plan.check, {}};
  return {TableCheck::Ok, layout.csv ? stakeoutCsv(table.rows, style.feetInches, style.precision)
                                     : alignedText(stakeoutTexts(table.rows, style))};
}

}  // namespace

void appendCurveDataFields(std::string& out, const QuantityStore& store, TextStyle style) {
  for (const NamedText& row : curveDataRows(store, style)) {
    out += '\t';
    out += withoutLeadingBlanks(row.text);
  }
}

SolveOutput solveOutput(const LayoutOptions& layout, const SolveResult& result,
                        const MemoryHost& host, char decimalMark) {
  SolveOutput output{{}, TableCheck::Ok};
  if (result.status != SolveStatus::Ok) {
    if (!layout.csv) appendBoxLines(output.text, host);
    return output;
  }
  const TextStyle style{host.feetInchesChosen(), decimalMark, host.precision()};
  TableText table{TableCheck::Ok, {}};
  if (layout.table != LayoutTable::None) {
    table = tableText(layout, result.store, style);
    if (layout.csv || isStepCheck(table.check)) return {std::move(table.text), table.check};
  }
  const std::size_t nameColumns = layout.curveData ? kCurveDataNameColumns : kBoxNameColumns;
  appendBoxLines(output.text, host, nameColumns);
  if (layout.curveData) {
    for (const NamedText& row : curveDataRows(result.store, style)) {
      appendNamedLine(output.text, row.name, row.text, nameColumns);
    }
  }
  if (!table.text.empty()) {
    output.text += '\n';
    output.text += table.text;
  }
  output.table = table.check;
  return output;
}

}  // namespace tolvane::cli
