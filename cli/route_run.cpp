/*
 * Solves curves for the command line and turns the results into printed text, tables and exchange
 * curves. The solving functions clear a host and fill its boxes or message; the output functions
 * then place the curve in steps (stations, points, offset lines) and hand the placement to one
 * shared renderer. That renderer takes the box lines from the host, so the matching solve must
 * have filled it first. A placement that stops early carries a worded problem, which becomes the
 * output's message. Batch lines skip placement and append straight to the caller's string.
 */
#include "cli/route_run.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "calc/layout_table.h"
#include "calc/offset_lines.h"
#include "calc/route_report.h"
#include "calc/through_solve.h"
#include "cli/result_text.h"
#include "cli/route_words.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane::cli {

namespace {

// The five boxes as the window's display step writes the store, and the
// refusal as the message it showed.
void showBoxes(const CurveSolve& solve, char decimalMark, MemoryHost& host) {
  // Clearing first drops the boxes and messages that an earlier solve may have left in the host.
  host.clear();
  // This calculator solves nothing: it is given the finished store so that showStored can write
  // the boxes from it.
  Calculator calc(decimalMark);
  calc.store() = solve.store;
  calc.showStored(host);
  // A Rejected solve must carry its rejection, as it is dereferenced without a test. A fault adds
  // no message here; its text travels through resultOf instead.
  if (solve.status == CurveStatus::Rejected) host.showMessage(pairRejectionText(*solve.rejection));
}

// The length a feet-inches text was read as, when only part of it was read.
std::optional<Real48> partlyRead(const KnownEntry& entry, const KnownReading& reading,
                                 char decimalMark) {
  // Angles are not lengths, and a reading with a problem gets its own warning from
  // readingWarnings, so neither is looked at again.
  if (isAngle(entry.known) || reading.problem) return std::nullopt;
  try {
    const FeetInchesRead read = readFeetInchesText(entry.text, decimalMark);
    if (!read.wholeText) return read.length;
  } catch (const ArithmeticFault&) {
    // The solve reported the fault.
  }
  return std::nullopt;
}

// Where the curve lies, its lines beside it, and the first thing that stops
// its stations, points or lines being placed, worded.
struct Placed {
  RouteTexts texts;
  std::vector<OffsetLine> lines;
  // Set when placing stopped. Whatever was placed before that stays filled in, so stations can be
  // present together with a problem.
  std::optional<std::string> problem;
  // Keeps this default when placing stops before the turn is set; the exchange curve, which reads
  // it, is built only when there is no problem.
  Turn turn = Turn::Right;
};

// The lines beside the curve, on the side the turn puts its centre.
void placeOffsets(Placed& placed, const RouteOptions& route, const QuantityStore& store, Turn turn,
                  TextStyle style) {
  // Without offset text the placement keeps its empty list of lines, which is not a problem.
  if (!route.offsetText) return;
  const Result<std::vector<OffsetLine>, OffsetProblem> lines =
      offsetLines(store, route.offsets, turn);
  if (!lines) {
    placed.problem =
        offsetProblemMessage(lines.error(), route.offsets, store.Radius(), turn, style);
    return;
  }
  placed.lines = *lines;
}

// Returns at the first problem, so a later step cannot replace an earlier message. `directed` may
// be null; when it is there, its turn and directions take precedence over the turn and bearing in
// the options.
Placed placeCurve(const RouteOptions& route, const CurveSolve& solve, const DirectedCurve* directed,
                  TextStyle style) {
  Placed placed;
  placed.texts.form = route.station.form;
  // Three points have no bearing text, so theirs are written as azimuths.
  placed.texts.quadrant = route.bearing.quadrant;
  if (directed) placed.texts.directions = directionLines(*directed, style);
  // May be empty. It is passed on as it is, so that placeStations and the points functions decide
  // whether they can do without it.
  const std::optional<Real48> tangent = curveTangent(solve);
  if (route.given) {
    const Result<StationPlacement, RouteProblem> stations =
        placeStations(solve.store, tangent, *route.given, route.station.value);
    if (!stations) {
      placed.problem = routeProblemMessage(stations.error());
      return placed;
    }
    placed.texts.stations = *stations;
  }
  if (route.placesPoints()) {
    // Starts from the PI and bearing of the options. The azimuth is replaced when there are
    // directions, and the PI when a PC was given instead.
    RouteFrame frame{{route.piAt.north, route.piAt.east},
                     route.bearing.azimuth,
                     directed ? directed->deflection.turn : route.turn.value_or(Turn::Right)};
    if (directed) frame.azimuth = backAzimuth(curveDirections(route), *directed);
    // Only a starting value: both branches below assign `points` before it is tested, except where
    // the first one returns.
    Result<CurvePoints, RouteProblem> points = fail(RouteProblem::NoTangent);
    // With a PC given, the PI is found from it along the azimuth, and the PC itself is also passed
    // on to the points. Three points take the other branch even if a PC text is present.
    if (route.pcAtText && !route.hasThreePoints()) {
      const GridPoint pc{route.pcAt.north, route.pcAt.east};
      // Without a tangent (180 degrees on) the points are refused below.
      const std::optional<GridPoint> pi =
          tangent ? piFromPc(pc, frame.azimuth, *tangent) : std::optional<GridPoint>(pc);
      // The PC stands in for the PI when there is no tangent, so an empty `pi` can only mean that
      // piFromPc failed.
      if (!pi) {
        placed.problem = routeProblemMessage(RouteProblem::PiTooFar);
        return placed;
      }
      frame.pi = *pi;
      points = curvePointsFromPc(solve.store, tangent, frame, pc);
    } else {
      points = curvePoints(solve.store, tangent, frame);
    }
    if (!points) {
      placed.problem = routeProblemMessage(points.error());
      return placed;
    }
    placed.texts.points = *points;
  }
  // Directions give the turn; without them --turn is there, as the options
  // were checked.
  const Turn turn = directed ? directed->deflection.turn : route.turn.value_or(Turn::Right);
  placed.turn = turn;
  // Runs last, so a problem with the offsets leaves the stations and points in place to be
  // printed.
  placeOffsets(placed, route, solve.store, turn, style);
  return placed;
}

}  // namespace

// The style takes its units and precision from the host, so the solve and the boxes written after
// it work in the same format.
CurveSolve solveCurveFromStart(const CurveRequest& request, char decimalMark, MemoryHost& host,
                               std::optional<Real48> degreeBase) {
  const TextStyle style{host.feetInchesChosen(), decimalMark, host.precision(), degreeBase};
  CurveSolve solve = solveCurve(request, style);
  showBoxes(solve, decimalMark, host);
  return solve;
}

// Only the last return passes on a fault text; solved and rejected curves carry null, and a
// rejection's wording is in the host.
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

// Gives at most one line for each known, and an empty string when there is nothing to warn of. An
// unreadable text is reported first; a partial reading is looked for only without such a problem
// and with feet-inches on.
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

namespace {

// The curve placed as the files for other tools take it: its stations, or
// the PC at 0, and the stations table's rows at --interval, or the PC and PT.
void addExchangeCurve(SolveOutput& output, const Command& command, const QuantityStore& store,
                      const GivenKnowns& given, const Placed& placed, TextStyle style) {
  ExchangeRoad road;
  road.stations = placed.texts.stations;
  road.form = placed.texts.form;
  road.points = placed.texts.points;
  road.offsetLines = placed.lines;
  // The step counts as an interval only for a table that runs along the road; with any other
  // table, or none, the road keeps its default interval.
  if (command.layout.table != nullptr && command.layout.table->onRoad()) {
    road.interval = command.layout.step;
  }
  road.turn = placed.turn;
  // A unit chosen for the curve file wins; otherwise it follows from the feet-inches choice and
  // the form of the stations.
  const LengthUnit unit =
      command.dxf.curveUnit.value_or(impliedLengthUnit(command.feetInches, placed.texts.form));
  Result<ExchangeCurve, RouteProblem> curve = exchangeCurve(store, given, road, unit, style);
  if (!curve) {
    output.message = routeProblemMessage(curve.error());
    return;
  }
  output.exchange = std::move(*curve);
}

// The output of a placed curve: the rows, curve data, stations and points, and
// the table asked for.
SolveOutput placedOutput(const Command& command, const QuantityStore& store,
                         const GivenKnowns& given, const Placed& placed, const MemoryHost& host,
                         char decimalMark, bool curveData) {
  const LayoutOptions& layout = command.layout;
  SolveOutput output;
  const TextStyle style{command.feetInches, decimalMark, command.precision,
                        command.route.degreeBase};
  // A problem does not end the output: the rows, and whatever was placed before it, are still
  // written below.
  if (placed.problem) output.message = *placed.problem;
  // Needing a curve without a problem also means that a message set by addExchangeCurve never
  // overwrites the placing problem.
  if (command.dxf.curveFile != nullptr && !placed.problem) {
    addExchangeCurve(output, command, store, given, placed, style);
  }

  // A table on a road has none where the curve could not be placed.
  if (layout.table != nullptr && !(layout.table->onRoad() && placed.problem)) {
    // Lives in this scope because addLayoutTable takes a pointer to it; without stations that
    // pointer is null.
    std::optional<TableRoad> road;
    if (placed.texts.stations) {
      road =
          TableRoad{*placed.texts.stations, placed.texts.form, placed.texts.points, placed.lines};
    }
    addLayoutTable(output, layout, store, style, road ? &*road : nullptr);
    // A usage error from the table ends the output before the box rows are appended.
    if (output.usage) return output;
  }
  // CSV output stops here, so the box, curve data and route lines are not added to it.
  if (layout.csv) return output;

  const std::vector<NamedText> lines = routeLines(placed.texts, style);
  std::size_t nameColumns = curveData ? kCurveDataNameColumns : kBoxNameColumns;
  // Widens the name column to the longest route name, so one width serves all the rows. With a
  // base of 12 and names of 9 and 15 bytes, every append below gets 15.
  for (const NamedText& line : lines) nameColumns = std::max(nameColumns, std::strlen(line.name));
  appendBoxLines(output.text, host, nameColumns);
  if (curveData) appendCurveDataLines(output.text, store, given, style, nameColumns);
  for (const NamedText& line : lines) {
    appendNamedLine(output.text, line.name, line.text, nameColumns);
  }
  if (output.table) output.text += '\n';
  return output;
}

// The stations from the PC at the first point, and the points.
Placed placeThrough(const RouteOptions& route, const ThroughSolve& solve, TextStyle style) {
  Placed placed;
  placed.texts.form = route.station.form;
  // Only the presence of `given` counts here, not which station it names: the value is always
  // placed at the PC.
  if (route.given) {
    const Result<StationPlacement, RouteProblem> stations =
        placeStations(solve.store, throughTangent(solve), StationGiven::Pc, route.station.value);
    if (!stations) {
      placed.problem = routeProblemMessage(stations.error());
      return placed;
    }
    placed.texts.stations = *stations;
  }
  const Result<CurvePoints, RouteProblem> points = throughPoints(solve);
  if (!points) {
    placed.problem = routeProblemMessage(points.error());
    return placed;
  }
  placed.texts.points = *points;
  // The turn comes from the solved arc, not from the options. The arc is dereferenced, so this
  // needs a solved curve, which throughOutput checks before calling.
  placed.turn = solve.arc->turn;
  placeOffsets(placed, route, solve.store, solve.arc->turn, style);
  return placed;
}

}  // namespace

SolveOutput curveOutput(const Command& command, const CurveSolve& solve, const MemoryHost& host,
                        char decimalMark, const DirectedCurve* directed) {
  const RouteOptions& route = command.route;
  // Placing needs a solved curve, so any other status returns before placeCurve, with no message
  // set here.
  if (solve.status != CurveStatus::Solved) {
    SolveOutput output;
    if (!command.layout.csv) appendBoxLines(output.text, host);
    return output;
  }
  // Asking for stations, points or an angle brings the curve data rows with it, even when they
  // were not requested themselves.
  const bool curveData = command.layout.curveData || route.placesStations() ||
                         route.placesPoints() || route.givesAngle();
  const TextStyle style{command.feetInches, decimalMark, command.precision,
                        command.route.degreeBase};
  return placedOutput(command, solve.store, solve.given, placeCurve(route, solve, directed, style),
                      host, decimalMark, curveData);
}

ThroughSolve solveThroughFromStart(const ThroughPoints& points, char decimalMark,
                                   MemoryHost& host) {
  ThroughSolve solve = solveThrough(points);
  host.clear();
  Calculator calc(decimalMark);
  calc.store() = solve.store;
  calc.showStored(host);
  // The prefix is added here because throughProblemText gives only the reason.
  if (solve.rejection) host.showMessage("tolvane-calc: " + throughProblemText(*solve.rejection));
  return solve;
}

SolveResult resultOf(const ThroughSolve& solve) noexcept {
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

SolveOutput throughOutput(const Command& command, const ThroughSolve& solve, const MemoryHost& host,
                          char decimalMark) {
  // Unlike curveOutput, an unsolved curve gives an empty output without box lines.
  if (solve.status != CurveStatus::Solved) return {};
  const TextStyle style{command.feetInches, decimalMark, command.precision,
                        command.route.degreeBase};
  return placedOutput(command, solve.store, solve.given, placeThrough(command.route, solve, style),
                      host, decimalMark, true);
}

DirectedCurve solveDirectedFromStart(const Command& command, char decimalMark, MemoryHost& host) {
  const TextStyle style{host.feetInchesChosen(), decimalMark, host.precision(),
                        command.route.degreeBase};
  // Stays empty for three points, which are solved without a second known.
  std::optional<KnownEntry> other;
  if (!command.route.hasThreePoints()) other = command.curve.second;
  DirectedCurve directed = solveDirectedCurve(curveDirections(command.route), other, style);
  // After a refusal the solve is not shown: the host holds cleared boxes and the refusal's message
  // only.
  if (directed.refusal) {
    host.clear();
    host.showMessage(directionRefusalMessage(*directed.refusal, style));
    return directed;
  }
  showBoxes(directed.solve, decimalMark, host);
  return directed;
}

void appendCurveBatchLine(std::string& out, const CurveRequest& request, TextStyle style,
                          bool curveData) {
  // A new host for each line keeps one line's boxes and messages out of the next.
  MemoryHost host(style.feetInches, style.precision);
  const CurveSolve solve = solveCurveFromStart(request, style.decimalMark, host, style.degreeBase);
  const std::string_view noFields = curveData ? kNoCurveDataFields : std::string_view();
  // A line that fails passes noFields in the place where a solved one passes its curve data, and
  // is still appended to the batch.
  if (solve.status != CurveStatus::Solved) {
    appendBatchLine(out, resultOf(solve), host, noFields);
    return;
  }
  std::string more;
  if (curveData) {
    // Each field brings its own leading tab, so the string can follow the boxes directly, and the
    // padding meant for aligned rows is removed: "  45.00000" becomes a tab and "45.00000".
    for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
      more += '\t';
      more += withoutLeadingBlanks(row.text);
    }
  }
  appendBatchLine(out, resultOf(solve), host, more);
}

}  // namespace tolvane::cli
