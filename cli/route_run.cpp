#include "cli/route_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "calc/calculator.h"
#include "calc/memory_host.h"
#include "calc/route_report.h"
#include "cli/fd_stream.h"
#include "cli/layout_text.h"
#include "cli/quoted_text.h"
#include "cli/result_text.h"
#include "cli/route_words.h"
#include "cli/solve.h"
#include "cli/svg_file.h"
#include "formats/table_text.h"
#include "solver/layout_tables.h"

namespace tolvane::cli {

namespace {

constexpr int kUsageStatus = 64;
constexpr int kInputOutputStatus = 74;

int usageError(const std::string& reason) {
  FdSink(STDERR_FILENO).write("tolvane-calc: " + reason + "\n" + kUsageText);
  return kUsageStatus;
}

int ioError(const std::string& what, int error) {
  FdSink(STDERR_FILENO).write("tolvane-calc: " + what + ": " + std::strerror(error) + "\n");
  return kInputOutputStatus;
}

// The five boxes as the window's display step writes the store, and the
// refusal as the message it showed.
MemoryHost shownBoxes(const CurveSolve& solve, TextStyle style) {
  MemoryHost host(style.feetInches);
  Calculator calc(style.decimalMark);
  calc.store() = solve.store;
  calc.showStored(host);
  if (solve.status == CurveStatus::Rejected) host.showMessage(pairRejectionText(*solve.rejection));
  return host;
}

// The --ordinates or --stakeout table of the solved arc, as a solve of the
// five prints it, or nothing with the check that stops it.
std::string layoutTableText(const LayoutOptions& layout, const QuantityStore& store,
                            TextStyle style, TableCheck& check) {
  if (layout.table == LayoutTable::Ordinates) {
    const OrdinateTable table = ordinateTable(store, layout.step);
    check = table.plan.check;
    if (check != TableCheck::Ok) return {};
    return layout.csv ? ordinateCsv(table.rows, style.feetInches)
                      : alignedText(ordinateTexts(table.rows, style));
  }
  const StakeoutTable table = stakeoutTable(store, layout.step);
  check = table.plan.check;
  if (check != TableCheck::Ok) return {};
  return layout.csv ? stakeoutCsv(table.rows, style.feetInches)
                    : alignedText(stakeoutTexts(table.rows, style));
}

}  // namespace

int solveCurveOnce(const Command& command, char decimalMark) {
  const TextStyle style{command.feetInches, decimalMark};
  const RouteOptions& route = command.route;
  const LayoutOptions& layout = command.layout;
  const CurveSolve solve = solveCurve(command.curve, style);

  std::string report;
  for (const auto& [entry, reading] : {std::pair{command.curve.first, solve.first},
                                       std::pair{command.curve.second, solve.second}}) {
    if (reading && reading->problem) {
      report += "tolvane-calc: " + knownTextWarning(entry, *reading->problem) + "\n";
    }
  }
  if (solve.status == CurveStatus::Fault) {
    FdSink(STDERR_FILENO).write(report + solve.fault + ".\n");
    return 2;
  }
  const MemoryHost host = shownBoxes(solve, style);
  const bool csv = route.csv || layout.csv;
  if (solve.status == CurveStatus::Rejected) {
    FdSink(STDERR_FILENO).write(report + host.messages().front() + "\n");
    std::string boxes;
    if (!csv) appendBoxLines(boxes, host);
    FdSink out(STDOUT_FILENO);
    return out.write(boxes) ? 1 : ioError("write error", out.error());
  }
  if (!report.empty()) FdSink(STDERR_FILENO).write(report);

  // Where the curve lies.
  RouteTexts placed;
  placed.form = route.station.form;
  placed.quadrant = route.bearing.quadrant;
  std::optional<RouteProblem> problem;
  const std::optional<Real48> tangent = curveTangent(solve);
  if (route.given) {
    Result<StationPlacement, RouteProblem> stations =
        placeStations(solve.store, tangent, *route.given, route.station.value);
    if (stations) {
      placed.stations = *stations;
    } else {
      problem = stations.error();
    }
  }
  if (!problem && route.placesPoints()) {
    const RouteFrame frame{{route.piAt.north, route.piAt.east}, route.bearing.azimuth, *route.turn};
    Result<CurvePoints, RouteProblem> points = curvePoints(solve.store, tangent, frame);
    if (points) {
      placed.points = *points;
    } else {
      problem = points.error();
    }
  }

  // The one table asked for.
  std::string table;
  TableCheck layoutCheck = TableCheck::Ok;
  if (route.intervalText && !problem) {
    const Result<std::vector<StationRow>, RouteProblem> rows = stationRows(
        solve.store, *placed.stations, route.interval, route.station.form.decimals, placed.points);
    if (!rows && isIntervalProblem(rows.error())) return usageError(routeProblemText(rows.error()));
    if (!rows) {
      problem = rows.error();
    } else {
      const bool points = placed.points.has_value();
      table = csv ? stationCsv(*rows, placed.form, points, style.feetInches)
                  : alignedText(stationTexts(*rows, placed.form, points, style));
    }
  } else if (layout.table != LayoutTable::None) {
    table = layoutTableText(layout, solve.store, style, layoutCheck);
    if (isStepCheck(layoutCheck)) return usageError(tableCheckReason(layoutCheck));
  }

  std::string text;
  if (csv) {
    text = table;
  } else {
    const bool curveData = layout.curveData || route.given || route.placesPoints();
    const std::vector<NamedText> lines = routeLines(placed, style);
    std::size_t nameColumns = curveData ? kCurveDataNameColumns : kBoxNameColumns;
    for (const NamedText& line : lines) nameColumns = std::max(nameColumns, std::strlen(line.name));
    appendBoxLines(text, host, nameColumns);
    if (curveData) {
      for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
        appendNamedLine(text, row.name, row.text, nameColumns);
      }
    }
    for (const NamedText& line : lines) appendNamedLine(text, line.name, line.text, nameColumns);
    if (!table.empty()) {
      text += '\n';
      text += table;
    }
  }

  if (layout.svgFile != nullptr) {
    const int error = writeSvgFile(layout.svgFile, solve.store, style);
    if (error != 0) {
      std::string what = "cannot write ";
      appendQuoted(what, layout.svgFile);
      return ioError(what, error);
    }
  }
  std::string messages;
  if (problem) messages += std::string(routeProblemText(*problem)) + "\n";
  if (layoutCheck != TableCheck::Ok) messages += std::string(tableCheckReason(layoutCheck)) + "\n";
  if (!messages.empty()) FdSink(STDERR_FILENO).write(messages);
  FdSink out(STDOUT_FILENO);
  if (!out.write(text)) return ioError("write error", out.error());
  return problem || layoutCheck != TableCheck::Ok ? 1 : 0;
}

void appendCurveBatchLine(std::string& out, const CurveRequest& request, TextStyle style,
                          bool curveData) {
  const CurveSolve solve = solveCurve(request, style);
  const std::string_view noFields = curveData ? kNoCurveDataFields : std::string_view();
  if (solve.status == CurveStatus::Fault) {
    appendBatchLine(out, {SolveStatus::Fault, solve.fault, solve.store}, MemoryHost(), noFields);
    return;
  }
  const MemoryHost host = shownBoxes(solve, style);
  if (solve.status == CurveStatus::Rejected) {
    appendBatchLine(out, {SolveStatus::Message, nullptr, solve.store}, host, noFields);
    return;
  }
  std::string more;
  if (curveData) {
    for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
      more += '\t';
      more += withoutLeadingBlanks(row.text);
    }
  }
  appendBatchLine(out, {SolveStatus::Ok, nullptr, solve.store}, host, more);
}

}  // namespace tolvane::cli
