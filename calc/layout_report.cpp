#include "calc/layout_report.h"

#include <string_view>

#include "solver/curve_data.h"

namespace tolvane {

namespace {

template <std::size_t N>
TextTable emptyTable(const std::array<const char*, N>& columns, std::size_t rows) {
  TextTable table{{columns.begin(), columns.end()}, {}};
  table.cells.reserve(rows * N);
  return table;
}

void addCell(TextTable& table, const std::string& text) {
  table.cells.emplace_back(withoutLeadingBlanks(text));
}

}  // namespace

std::array<NamedText, kCurveDataRows> curveDataRows(const QuantityStore& store, TextStyle style) {
  const CurveData data = curveData(store);
  const char mark = style.decimalMark;
  return {{
      {"Tangent", lengthOrDash(data.tangent, style.feetInches, mark)},
      {"External", lengthOrDash(data.external, style.feetInches, mark)},
      {"Segment area", decimalOrDash(data.segmentArea, mark)},
      {"Sector area", decimalOrDash(data.sectorArea, mark)},
      {"Degree (arc)", decimalOrDash(data.degreeOfArc, mark)},
      {"Degree (chord)", decimalOrDash(data.degreeOfChord, mark)},
      {"Angle (DMS)", dmsOrDash(data.angle, mark)},
  }};
}

TextTable ordinateTexts(const std::vector<OrdinateRow>& rows, TextStyle style) {
  TextTable table = emptyTable(kOrdinateColumns, rows.size());
  const char mark = style.decimalMark;
  for (const OrdinateRow& row : rows) {
    addCell(table, lengthOrDash(row.offset, style.feetInches, mark));
    addCell(table, lengthOrDash(row.ordinate, style.feetInches, mark));
  }
  return table;
}

TextTable stakeoutTexts(const std::vector<StakeoutRow>& rows, TextStyle style) {
  TextTable table = emptyTable(kStakeoutColumns, rows.size());
  const char mark = style.decimalMark;
  for (const StakeoutRow& row : rows) {
    addCell(table, lengthOrDash(row.arc, style.feetInches, mark));
    addCell(table, decimalOrDash(row.deflection, mark));
    addCell(table, dmsOrDash(row.deflection, mark));
    addCell(table, lengthOrDash(row.chord, style.feetInches, mark));
    addCell(table, lengthOrDash(row.tangentX, style.feetInches, mark));
    addCell(table, lengthOrDash(row.tangentY, style.feetInches, mark));
  }
  return table;
}

std::string ordinateCsv(const std::vector<OrdinateRow>& rows, bool feetInches) {
  return csvText(ordinateTexts(rows, {feetInches, '.'}));
}

std::string stakeoutCsv(const std::vector<StakeoutRow>& rows, bool feetInches) {
  return csvText(stakeoutTexts(rows, {feetInches, '.'}));
}

}  // namespace tolvane
