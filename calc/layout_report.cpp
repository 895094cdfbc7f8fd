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
  const Precision precision = style.precision;
  return {{
      {"Tangent", lengthOrDash(data.tangent, style.feetInches, mark, precision)},
      {"External", lengthOrDash(data.external, style.feetInches, mark, precision)},
      {"Segment area", decimalOrDash(data.segmentArea, mark, precision)},
      {"Sector area", decimalOrDash(data.sectorArea, mark, precision)},
      {"Degree (arc)", decimalOrDash(data.degreeOfArc, mark, precision)},
      {"Degree (chord)", decimalOrDash(data.degreeOfChord, mark, precision)},
      {"Angle (DMS)", dmsOrDash(data.angle, mark)},
  }};
}

TextTable ordinateTexts(const std::vector<OrdinateRow>& rows, TextStyle style) {
  TextTable table = emptyTable(kOrdinateColumns, rows.size());
  const char mark = style.decimalMark;
  for (const OrdinateRow& row : rows) {
    addCell(table, lengthOrDash(row.offset, style.feetInches, mark, style.precision));
    addCell(table, lengthOrDash(row.ordinate, style.feetInches, mark, style.precision));
  }
  return table;
}

TextTable stakeoutTexts(const std::vector<StakeoutRow>& rows, TextStyle style) {
  TextTable table = emptyTable(kStakeoutColumns, rows.size());
  const char mark = style.decimalMark;
  const Precision precision = style.precision;
  for (const StakeoutRow& row : rows) {
    addCell(table, lengthOrDash(row.arc, style.feetInches, mark, precision));
    addCell(table, decimalOrDash(row.deflection, mark, precision));
    addCell(table, dmsOrDash(row.deflection, mark));
    addCell(table, lengthOrDash(row.chord, style.feetInches, mark, precision));
    addCell(table, lengthOrDash(row.tangentX, style.feetInches, mark, precision));
    addCell(table, lengthOrDash(row.tangentY, style.feetInches, mark, precision));
  }
  return table;
}

std::string ordinateCsv(const std::vector<OrdinateRow>& rows, bool feetInches,
                        Precision precision) {
  return csvText(ordinateTexts(rows, {feetInches, '.', precision}));
}

std::string stakeoutCsv(const std::vector<StakeoutRow>& rows, bool feetInches,
                        Precision precision) {
  return csvText(stakeoutTexts(rows, {feetInches, '.', precision}));
}

}  // namespace tolvane
