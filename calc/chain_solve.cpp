/*
 * Solves a chain of arcs that follow one another, each from its own pair of knowns, and turns the
 * result into text rows, layout tables and pictures. solveChain comes first: it solves the arcs in
 * order and stops at the first one it cannot use, keeping the reason. placeChain then sets the
 * solved arcs on a road, as stations, grid points or both, and the route and station table writers
 * read that PlacedChain beside the ChainSolve. A joint has the index of the arc it ends, which
 * ties names, stations and points together.
 */
#include "calc/chain_solve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/calculator.h"
#include "calc/memory_host.h"
#include "calc/route_report.h"
#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"
#include "solver/quantity.h"

namespace tolvane {

namespace {

// A worked length as the curve data writes the Tangent it works out.
std::string workedLength(std::optional<Extended> length, TextStyle style) {
  // A missing length and one that does not fit a Real48 both go through lengthOrDash without a
  // value, so they read alike. The check has to precede the feet and inches branch, which converts
  // to Real48.
  if (!length || !fitReal48(*length)) {
    return lengthOrDash(std::nullopt, style.feetInches, style.decimalMark, style.precision);
  }
  if (style.feetInches) return writeFeetInches(Real48(*length), style.precision);
  return FormatDecimal(*length, style.decimalMark, style.precision);
}

std::string decimalText(Real48 value, TextStyle style) {
  return std::string(
      withoutLeadingBlanks(FormatDecimal(value.value(), style.decimalMark, style.precision)));
}

std::string pointText(const std::optional<GridPoint>& point, TextStyle style) {
  if (!point) return "-";
  return "N " + decimalText(point->north, style) + "  E " + decimalText(point->east, style);
}

// A station or a distance between stations, as the layout tables write it.
std::string typedLengthText(Real48 stored, Extended typed, TextStyle style) {
  // Feet and inches are written from the stored Real48, decimals from the Extended value, so both
  // arguments must describe the same length.
  if (style.feetInches) return writeFeetInches(stored, style.precision);
  return FormatDecimal(typed, style.decimalMark, style.precision);
}

bool hasLength(const QuantityStore& store) noexcept {
  const ArcShape shape = arcShape(store);
  return shape.arc > 0 && shape.radius > 0 && shape.angle > 0;
}

}  // namespace

// solves gets an entry for each arc that was tried, arcs only for those accepted. If the third arc
// is rejected, solves holds three entries and arcs two, and the failed entry is where
// chainRefusalMessage finds its reason. Callers must therefore look at the status before they use
// arcs.
ChainSolve solveChain(const std::vector<ChainArcRequest>& request, TextStyle style) {
  ChainSolve chain;
  if (request.size() < 2) {
    chain.status = CurveStatus::Rejected;
    chain.refusal = ChainRefusal{ChainProblem::TooFewArcs};
    return chain;
  }
  for (std::size_t i = 0; i < request.size(); ++i) {
    // Tested before the solve, so a major arc leaves no entry in solves at its own index.
    if (request[i].curve.choice != ArcChoice::Minor) {
      chain.status = CurveStatus::Rejected;
      chain.refusal = ChainRefusal{ChainProblem::MajorArc, i};
      return chain;
    }
    chain.solves.push_back(solveCurve(request[i].curve, style));
    // This reference points into the vector and holds only until the next push_back, so it must
    // not be kept beyond this pass.
    const CurveSolve& solve = chain.solves.back();
    if (solve.status == CurveStatus::Fault) {
      chain.status = CurveStatus::Fault;
      chain.fault = solve.fault;
      chain.faultArc = i;
      return chain;
    }
    if (solve.status == CurveStatus::Rejected) {
      chain.status = CurveStatus::Rejected;
      chain.refusal = ChainRefusal{ChainProblem::ArcRejected, i};
      return chain;
    }
    if (!hasLength(solve.store)) {
      chain.status = CurveStatus::Rejected;
      chain.refusal = ChainRefusal{ChainProblem::ZeroLength, i};
      return chain;
    }
    // The first arc has no arc before it, so its requested link is dropped. Keeping an Other here
    // would make chainDataRows add a net angle to a chain without a reverse joint.
    chain.arcs.push_back({solve.store, i == 0 ? ChainLink::Same : request[i].link});
  }
  // The limit itself is refused: a total of 359 passes, 360 does not. The arcs have all been
  // solved by then, so solves and arcs stay filled beside the refusal.
  if (!(chainTotalAngle(chain.arcs) < 360)) {
    chain.status = CurveStatus::Rejected;
    chain.refusal = ChainRefusal{ChainProblem::FullTurn};
  }
  return chain;
}

std::string chainRefusalMessage(const ChainSolve& chain, const ChainRefusal& refusal) {
  const std::string arc = "Arc " + std::to_string(refusal.arc + 1);
  switch (refusal.code) {
    case ChainProblem::ArcRejected:
      // The rejection is read only if the index lies within solves and that solve carries one;
      // otherwise the plainer wording below serves.
      if (refusal.arc < chain.solves.size() && chain.solves[refusal.arc].rejection) {
        return arc + ": " + pairRejectionMessage(*chain.solves[refusal.arc].rejection);
      }
      return arc + " gives no arc.";
    case ChainProblem::ZeroLength:
      return arc + " has no length.";
    case ChainProblem::FullTurn:
      return "The arcs turn 360 degrees or more together.";
    case ChainProblem::NoSinglePi:
      return "A PI needs two arcs turning the same way, below 180 degrees together.";
    case ChainProblem::TooFewArcs:
      return "A chain needs two arcs or more.";
    case ChainProblem::MajorArc:
      break;
  }
  return arc + " cannot be a major arc in a chain.";
}

// Names the joint at the end of an arc by the link of the arc after it. With links Same, Same,
// Other the joints are PCC 1, PRC 2 and PT. With two arcs the number is left out, as there is just
// one joint between them. The last arc, or an index past it, gives PT.
std::string chainJointName(const ChainSolve& chain, std::size_t arc) {
  if (arc + 1 >= chain.arcs.size()) return "PT";
  std::string name = chain.arcs[arc + 1].link == ChainLink::Same ? "PCC" : "PRC";
  if (chain.arcs.size() > 2) name += " " + std::to_string(arc + 1);
  return name;
}

// Puts the stored arc into a temporary Calculator with a MemoryHost, so that the boxes are worded
// by the calculator itself. The index is checked against solves, not arcs, so an arc refused for
// having no length still has its rows.
std::vector<ChainLine> chainArcRows(const ChainSolve& chain, std::size_t arc, TextStyle style) {
  std::vector<ChainLine> rows;
  if (arc >= chain.solves.size()) return rows;
  const CurveSolve& solve = chain.solves[arc];
  MemoryHost host(style.feetInches, style.precision);
  Calculator calc(style.decimalMark);
  calc.store() = solve.store;
  // This must come before host.box is read below, as it shows the stored values on the host.
  calc.showStored(host);
  for (Quantity q : kAllQuantities) rows.push_back({quantityName(q), host.box(q)});
  // If there is a base row, it goes straight after the Degree (chord) row, and is left out when
  // that row is absent.
  const std::optional<NamedText> base = degreeBaseRow(style);
  for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
    rows.push_back({row.name, row.text});
    if (base && std::string_view(row.name) == "Degree (chord)")
      rows.push_back({base->name, base->text});
  }
  return rows;
}

std::vector<ChainLine> chainDataRows(const ChainSolve& chain, TextStyle style) {
  std::vector<ChainLine> rows;
  const char mark = style.decimalMark;
  const std::optional<Real48> total = fitReal48(chainTotalAngle(chain.arcs));
  rows.push_back({"Total angle", decimalOrDash(total, mark, style.precision)});
  rows.push_back({"Total angle (DMS)", dmsOrDash(total, mark)});
  const bool reverse = std::any_of(chain.arcs.begin(), chain.arcs.end(),
                                   [](const ChainArc& a) { return a.link == ChainLink::Other; });
  if (reverse) {
    const std::optional<Real48> net = fitReal48(chainNetAngle(chain.arcs));
    rows.push_back({"Net angle", decimalOrDash(net, mark, style.precision)});
  }
  rows.push_back({"Whole length", workedLength(chainLength(chain.arcs), style)});
  // Without compound tangents the T1 and T2 rows are left out altogether, while a total angle that
  // does not fit keeps its row.
  if (const std::optional<CompoundTangents> tangents = compoundTangents(chain.arcs)) {
    rows.push_back({"T1", workedLength(tangents->first, style)});
    rows.push_back({"T2", workedLength(tangents->second, style)});
  }
  return rows;
}

// On return, refusal or problem tells why placing stopped. Stations are worked out before points,
// so a PiTooFar result can already hold stations: check problem before using them.
PlacedChain placeChain(const ChainSolve& chain, const ChainRoad& road) {
  PlacedChain placed;
  placed.form = road.form;
  placed.quadrant = road.quadrant;
  const bool single = hasSinglePi(chain.arcs);
  // A single PI is needed if the given station is the PI's or the grid point is not the PC's. With
  // neither, a chain that has no single PI can still be placed.
  const bool asksPi = (road.given == StationGiven::Pi) || (road.frame && !road.atPc);
  if (asksPi && !single) {
    placed.refusal = ChainProblem::NoSinglePi;
    return placed;
  }
  if (road.given) {
    Result<ChainStations, RouteProblem> stations =
        placeChainStations(chain.arcs, *road.given, road.station);
    if (!stations) {
      placed.problem = stations.error();
      return placed;
    }
    placed.stations = std::move(*stations);
  }
  if (road.frame) {
    // The frame's pi field holds the PC's own grid point when atPc is set; otherwise the PC is
    // worked back from it.
    GridPoint pc = road.frame->pi;
    if (!road.atPc) {
      const std::optional<GridPoint> fromPi =
          chainPcFromPi(chain.arcs, road.frame->pi, road.frame->azimuth);
      if (!fromPi) {
        placed.problem = RouteProblem::PiTooFar;
        return placed;
      }
      pc = *fromPi;
    }
    placed.points = chainPoints(chain.arcs, pc, road.frame->azimuth, road.frame->turn);
    // From its PI, the PI stays as given.
    if (!road.atPc) placed.points->pi = road.frame->pi;
  }
  return placed;
}

std::vector<ChainLine> chainRouteLines(const ChainSolve& chain, const PlacedChain& placed,
                                       TextStyle style) {
  std::vector<ChainLine> lines;
  const char mark = style.decimalMark;
  if (placed.stations) {
    const ChainStations& stations = *placed.stations;
    if (stations.pi) lines.push_back({"PI station", stationText(*stations.pi, placed.form, mark)});
    lines.push_back({"PC station", stationText(stations.pc, placed.form, mark)});
    for (std::size_t i = 0; i < stations.joints.size(); ++i) {
      lines.push_back({chainJointName(chain, i) + " station",
                       stationText(stations.joints[i], placed.form, mark)});
    }
  }
  if (placed.points) {
    const ChainPoints& points = *placed.points;
    if (points.pi) lines.push_back({"PI", pointText(points.pi, style)});
    lines.push_back({"PC", pointText(points.pc, style)});
    for (std::size_t i = 0; i < points.joints.size(); ++i) {
      lines.push_back({chainJointName(chain, i), pointText(points.joints[i], style)});
    }
    for (std::size_t i = 0; i < points.centres.size(); ++i) {
      lines.push_back({"Centre " + std::to_string(i + 1), pointText(points.centres[i], style)});
    }
    lines.push_back({"Back bearing", bearingText(points.backAzimuth, placed.quadrant, mark)});
    lines.push_back({"Forward bearing", bearingText(points.forwardAzimuth, placed.quadrant, mark)});
  }
  return lines;
}

// Lays out each arc as a table of its own and joins the rows into one. A fault in one arc fails
// the whole, so no partial table is returned.
Result<ChainStationsTable, TableFault> chainStationsTable(const ChainSolve& chain,
                                                          const PlacedChain& placed,
                                                          Real48 interval, TextStyle style,
                                                          ColumnNames names) {
  if (!placed.stations) return fail(TableFault{TableFault::Code::NoStations});
  const ChainStations& stations = *placed.stations;
  ChainStationsTable result;
  for (std::size_t i = 0; i < chain.arcs.size(); ++i) {
    // An arc starts where the one before it ends: the third arc, index 2, starts at joints[1].
    const Real48 start = i == 0 ? stations.pc : stations.joints[i - 1];
    TableRoad road{StationPlacement{std::nullopt, start, stations.joints[i]}, placed.form,
                   std::nullopt};
    if (placed.points) road.points = chainArcPoints(*placed.points, i);
    Result<LayoutTableRows, TableFault> rows =
        layoutTableRows(chain.arcs[i].store, LayoutTable::Stations, interval, style, names, &road);
    if (!rows) return fail(rows.error());
    // The limit is on the joined table and is checked before the rows go in; exactly kMaxTableRows
    // still passes.
    if (result.table.rows() + rows->rows() > kMaxTableRows) {
      return fail(TableFault{TableFault::Code::TooManyRows, kMaxTableRows});
    }
    // The cells are one flat list under a single header, so every arc's rows must have the columns
    // of the first.
    if (i == 0) {
      const std::string* header = rows->header();
      result.table.header.assign(header, header + rows->columns());
    }
    // Recorded before this arc's cells are added, so it is the index of the arc's first row: after
    // a first arc of 12 rows, the second setup stands at 12.
    result.setups.push_back({result.table.rows(), i == 0 ? "PC" : chainJointName(chain, i - 1),
                             stationText(start, placed.form, style.decimalMark)});
    for (std::size_t r = 0; r < rows->rows(); ++r) {
      const std::string* cells = rows->row(r);
      result.table.cells.insert(result.table.cells.end(), cells, cells + rows->columns());
    }
  }
  return result;
}

std::string chainSetupLine(const ChainSetup& setup) {
  return "Instrument at the " + setup.point + ", " + setup.station +
         ": deflections from the tangent there.";
}

Result<TextTable, TableFault> chainOrdinateTable(const ChainSolve& chain, Real48 step,
                                                 TextStyle style, ColumnNames names) {
  const Result<std::vector<OrdinateRow>, TableFault> rows = chainOrdinates(chain.arcs, step);
  if (!rows) return fail(rows.error());
  const TableDescription& description = describe(LayoutTable::Ordinates);
  TextTable table;
  for (std::size_t c = 0; c < description.columnCount; ++c) {
    const TableColumn& column = description.columns[c];
    table.header.emplace_back(names == ColumnNames::Titles ? column.title : column.csvName);
  }
  // Stations are compared with the end as written, not as numbers: with two decimals, 99.998 and
  // an end of 100 both read 100.00, and only the last row is kept. Reading back() needs at least
  // one row from chainOrdinates.
  const std::string endText = typedLengthText(rows->back().offset, rows->back().typedOffset, style);
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const OrdinateRow& row = (*rows)[i];
    std::string offset(withoutLeadingBlanks(typedLengthText(row.offset, row.typedOffset, style)));
    // A station that shows as the end does is left out, as the arc's tables leave it.
    if (i + 1 < rows->size() && offset == withoutLeadingBlanks(endText)) continue;
    table.cells.push_back(offset);
    table.cells.emplace_back(withoutLeadingBlanks(
        lengthOrDash(row.ordinate, style.feetInches, style.decimalMark, style.precision)));
  }
  return table;
}

VectorPicture savedChainPicture(const ChainSolve& chain, TextStyle style, double width,
                                double height) {
  // Text sizes are estimated, not measured by a display, so a picture can be laid out for saving
  // without a window.
  return chainLayoutPicture(chain, style, width, height, estimatedMetrics(kSavedPictureFontSize));
}

std::string chainSvg(const ChainSolve& chain, TextStyle style, double width, double height) {
  return svgText(savedChainPicture(chain, style, width, height));
}

}  // namespace tolvane
