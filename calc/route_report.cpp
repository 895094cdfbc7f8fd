#include "calc/route_report.h"

#include <cstring>

#include "formats/angle_text.h"
#include "formats/decimal_text.h"

namespace tolvane {

namespace {

void showGiven(NamedText& row, const char* name, std::optional<Real48> given, std::string text) {
  if (given && std::strcmp(row.name, name) == 0) row.text = std::move(text);
}

std::string decimalText(Real48 value, char mark) {
  return std::string(withoutLeadingBlanks(FormatDecimal(value.value(), mark)));
}

std::string pointText(const std::optional<GridPoint>& point, char mark) {
  if (!point) return "-";
  return "N " + decimalText(point->north, mark) + "  E " + decimalText(point->east, mark);
}

void addCell(TextTable& table, std::string text) {
  table.cells.emplace_back(withoutLeadingBlanks(text));
}

}  // namespace

std::array<NamedText, kCurveDataRows> givenCurveDataRows(const QuantityStore& store,
                                                         const GivenKnowns& given,
                                                         TextStyle style) {
  std::array<NamedText, kCurveDataRows> rows = curveDataRows(store, style);
  const char mark = style.decimalMark;
  for (NamedText& row : rows) {
    showGiven(row, "Tangent", given.tangent, lengthOrDash(given.tangent, style.feetInches, mark));
    showGiven(row, "External", given.external,
              lengthOrDash(given.external, style.feetInches, mark));
    showGiven(row, "Degree (arc)", given.degreeArc, decimalOrDash(given.degreeArc, mark));
    showGiven(row, "Degree (chord)", given.degreeChord, decimalOrDash(given.degreeChord, mark));
  }
  return rows;
}

std::vector<NamedText> routeLines(const RouteTexts& route, TextStyle style) {
  const char mark = style.decimalMark;
  std::vector<NamedText> lines;
  if (route.stations) {
    if (route.stations->pi) {
      lines.push_back({"PI station", stationText(*route.stations->pi, route.form, mark)});
    }
    lines.push_back({"PC station", stationText(route.stations->pc, route.form, mark)});
    lines.push_back({"PT station", stationText(route.stations->pt, route.form, mark)});
  }
  if (route.points) {
    const CurvePoints& points = *route.points;
    lines.push_back({"PI", pointText(points.frame.pi, mark)});
    lines.push_back({"PC", pointText(points.pc, mark)});
    lines.push_back({"PT", pointText(points.pt, mark)});
    lines.push_back({"Centre", pointText(points.centre, mark)});
    lines.push_back({"Mid-curve", pointText(points.midCurve, mark)});
    lines.push_back({"Back bearing", bearingText(points.frame.azimuth, route.quadrant, mark)});
    lines.push_back({"Forward bearing", bearingText(points.forwardAzimuth, route.quadrant, mark)});
  }
  return lines;
}

TextTable stationTexts(const std::vector<StationRow>& rows, StationForm form, bool points,
                       TextStyle style) {
  TextTable table{{kStationColumns.begin(), kStationColumns.end()}, {}};
  if (points)
    table.header.insert(table.header.end(), kStationPointColumns.begin(),
                        kStationPointColumns.end());
  table.cells.reserve(rows.size() * table.columns());
  const char mark = style.decimalMark;
  for (const StationRow& row : rows) {
    addCell(table, stationText(row.station, form, mark));
    addCell(table, lengthOrDash(row.arc, style.feetInches, mark));
    addCell(table, decimalOrDash(row.deflection, mark));
    addCell(table, dmsOrDash(row.deflection, mark));
    addCell(table, lengthOrDash(row.chord, style.feetInches, mark));
    addCell(table, lengthOrDash(row.subchord, style.feetInches, mark));
    if (points) {
      addCell(table, row.point ? decimalText(row.point->north, mark) : "-");
      addCell(table, row.point ? decimalText(row.point->east, mark) : "-");
    }
  }
  return table;
}

std::string stationCsv(const std::vector<StationRow>& rows, StationForm form, bool points,
                       bool feetInches) {
  return csvText(stationTexts(rows, form, points, {feetInches, '.'}));
}

}  // namespace tolvane
