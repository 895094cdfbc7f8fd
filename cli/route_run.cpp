#include "cli/route_run.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "calc/layout_table.h"
#include "calc/route_report.h"
#include "cli/result_text.h"
#include "cli/route_words.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane::cli {

namespace {

// The five boxes as the window's display step writes the store, and the
// refusal as the message it showed.
void showBoxes(const CurveSolve& solve, char decimalMark, MemoryHost& host) {
  host.clear();
  Calculator calc(decimalMark);
  calc.store() = solve.store;
  calc.showStored(host);
  if (solve.status == CurveStatus::Rejected) host.showMessage(pairRejectionText(*solve.rejection));
}

// The length a feet-inches text was read as, when only part of it was read.
std::optional<Real48> partlyRead(const KnownEntry& entry, const KnownReading& reading,
                                 char decimalMark) {
  if (isAngle(entry.known) || reading.problem) return std::nullopt;
  try {
    const FeetInchesRead read = readFeetInchesText(entry.text, decimalMark);
    if (!read.wholeText) return read.length;
  } catch (const ArithmeticFault&) {
    // The solve reported the fault.
  }
  return std::nullopt;
}

// The options' placement of the curve, in the core's terms.
RoadPlacement roadOf(const RouteOptions& route) {
  RoadPlacement road{route.given, route.station.value, route.station.form, std::nullopt,
                     route.bearing.quadrant};
  if (route.placesPoints()) {
    road.frame =
        RouteFrame{{route.piAt.north, route.piAt.east}, route.bearing.azimuth, *route.turn};
  }
  return road;
}

}  // namespace

CurveSolve solveCurveFromStart(const CurveRequest& request, char decimalMark, MemoryHost& host) {
  const TextStyle style{host.feetInchesChosen(), decimalMark, host.precision()};
  CurveSolve solve = solveCurve(request, style);
  showBoxes(solve, decimalMark, host);
  return solve;
}

SolveResult resultOf(const CurveSolve& solve) noexcept {
  switch (solve.status) {
    case CurveStatus::Solved:
      return {SolveStatus::Ok, nullptr, solve.store};
    case CurveStatus::Rejected:
      return {SolveStatus::Message, nullptr, solve.store};
    case CurveStatus::Fault:
      break;
  }
  return {SolveStatus::Fault, solve.fault, solve.store};
}

std::string readingWarnings(const CurveRequest& request, const CurveSolve& solve, char decimalMark,
                            bool feetInches) {
  std::string warnings;
  for (const auto& [entry, reading] :
       {std::pair{request.first, solve.first}, std::pair{request.second, solve.second}}) {
    if (!reading) continue;
    if (reading->problem) {
      warnings += "tolvane-calc: " + knownTextWarning(entry, *reading->problem) + "\n";
    } else if (const std::optional<Real48> length =
                   feetInches ? partlyRead(entry, *reading, decimalMark) : std::nullopt) {
      warnings += "tolvane-calc: " + knownPartlyReadWarning(entry, *length) + "\n";
    }
  }
  return warnings;
}

SolveOutput curveOutput(const Command& command, const CurveSolve& solve, const MemoryHost& host,
                        char decimalMark) {
  const LayoutOptions& layout = command.layout;
  const RouteOptions& route = command.route;
  SolveOutput output;
  if (solve.status != CurveStatus::Solved) {
    if (!layout.csv) appendBoxLines(output.text, host);
    return output;
  }
  const TextStyle style{command.feetInches, decimalMark, command.precision};
  const PlacedCurve placed = placeCurve(solve.store, curveTangent(solve), roadOf(route));
  if (placed.problem) output.message = routeProblemMessage(*placed.problem);

  // A table on a road has none where the curve could not be placed.
  if (layout.table != nullptr && !(layout.table->onRoad() && placed.problem)) {
    std::optional<TableRoad> road;
    if (placed.texts.stations) {
      road = TableRoad{*placed.texts.stations, placed.texts.form, placed.texts.points};
    }
    addLayoutTable(output, layout, solve.store, style, road ? &*road : nullptr);
    if (output.usage) return output;
  }
  if (layout.csv) return output;

  const bool curveData = layout.curveData || route.placesStations() || route.placesPoints();
  const std::vector<NamedText> lines = routeLines(placed.texts, style);
  std::size_t nameColumns = curveData ? kCurveDataNameColumns : kBoxNameColumns;
  for (const NamedText& line : lines) nameColumns = std::max(nameColumns, std::strlen(line.name));
  appendBoxLines(output.text, host, nameColumns);
  if (curveData) {
    for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
      appendNamedLine(output.text, row.name, row.text, nameColumns);
    }
  }
  for (const NamedText& line : lines) {
    appendNamedLine(output.text, line.name, line.text, nameColumns);
  }
  if (output.table) output.text += '\n';
  return output;
}

void appendCurveBatchLine(std::string& out, const CurveRequest& request, TextStyle style,
                          bool curveData) {
  MemoryHost host(style.feetInches, style.precision);
  const CurveSolve solve = solveCurveFromStart(request, style.decimalMark, host);
  const std::string_view noFields = curveData ? kNoCurveDataFields : std::string_view();
  if (solve.status != CurveStatus::Solved) {
    appendBatchLine(out, resultOf(solve), host, noFields);
    return;
  }
  std::string more;
  if (curveData) {
    for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
      more += '\t';
      more += withoutLeadingBlanks(row.text);
    }
  }
  appendBatchLine(out, resultOf(solve), host, more);
}

}  // namespace tolvane::cli
