#include "calc/chain_exchange.h"

#include <string>
#include <utility>
#include <vector>

#include "calc/curve_solve.h"
#include "solver/chain_geometry.h"
#include "solver/route_directions.h"

namespace tolvane {

namespace {

ExchangePoint exchangePoint(const GridPoint& point) noexcept {
  return {point.north.value(), point.east.value()};
}

// Each arc's tangents end to end: an arc's ahead tangent and the next arc's
// back tangent meet at their joint on one line, so the two are one line, from
// PI to PI. An arc without a PI leaves its ends without a line.
std::vector<ExchangeLine> tangentRun(const std::vector<ExchangeArc>& arcs,
                                     const std::vector<std::optional<Real48>>& tangents) {
  std::vector<ExchangeLine> lines;
  bool openAtJoint = false;  // the last line runs on to this arc's start
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const ExchangeArc& arc = arcs[i];
    if (!arc.pi || !tangents[i]) {
      openAtJoint = false;
      continue;
    }
    const Extended tangent = tangents[i]->value();
    if (openAtJoint) {
      lines.back().end = *arc.pi;
      lines.back().length += tangent;
    } else {
      lines.push_back(
          {i == 0 ? "Back tangent" : "Common tangent", arc.start, *arc.pi, arc.dirStart, tangent});
    }
    lines.push_back({i + 1 == arcs.size() ? "Ahead tangent" : "Common tangent", *arc.pi, arc.end,
                     arc.dirEnd, tangent});
    openAtJoint = true;
  }
  return lines;
}

void addPoint(ExchangeCurve& curve, std::string name, std::string code,
              const std::optional<GridPoint>& point, std::optional<Extended> station) {
  if (!point) return;  // past what a Real48 holds: nothing to stake
  curve.points.push_back(
      {std::move(name), std::move(code), exchangePoint(*point), station, std::nullopt});
}

}  // namespace

Result<ExchangeCurve, RouteProblem> chainExchangeCurve(const ChainSolve& chain,
                                                       const PlacedChain& placed,
                                                       std::optional<Real48> interval,
                                                       LengthUnit unit, TextStyle style,
                                                       Turn ownFrameTurn) {
  const std::vector<ChainArc>& arcs = chain.arcs;
  ChainStations stations{};
  if (placed.stations) {
    stations = *placed.stations;
  } else {
    Result<ChainStations, RouteProblem> fromZero =
        placeChainStations(arcs, StationGiven::Pc, Real48(0));
    if (!fromZero) return fail(fromZero.error());
    stations = std::move(*fromZero);
  }
  const ChainPoints points =
      placed.points ? *placed.points
                    : chainPoints(arcs, GridPoint{Real48(0), Real48(0)}, Real48(0), ownFrameTurn);

  ExchangeCurve curve;
  curve.unit = unit;
  curve.hasCoordinates = placed.points.has_value();
  curve.form = placed.form;
  curve.style = style;
  curve.staStart = stations.pc.value();
  curve.length = chainLength(arcs);

  std::vector<std::optional<Real48>> tangents;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const QuantityStore& store = arcs[i].store;
    const GivenKnowns& given = chain.solves[i].given;
    CurvePoints arcPoints = chainArcPoints(points, i);
    tangents.push_back(curveTangentOf(store, given));
    // Each arc's own PI, on the tangent at its start.
    std::optional<GridPoint> pi;
    if (tangents.back() && arcPoints.pc) {
      pi = piFromPc(*arcPoints.pc, arcPoints.frame.azimuth, *tangents.back());
    }
    if (pi) {
      arcPoints.frame.pi = *pi;
      arcPoints.piPlaced = true;
    }
    const Real48 start = i == 0 ? stations.pc : stations.joints[i - 1];
    curve.arcs.push_back(exchangeArc(store, given, arcPoints, start, style));
  }

  // The chain's own tangents where it has one PI, as one arc has.
  const std::optional<CompoundTangents> fromPi = compoundTangents(arcs);
  if (fromPi && points.pi && !curve.arcs.empty()) {
    const ExchangePoint pi = exchangePoint(*points.pi);
    curve.tangents.push_back(
        {"Back tangent", curve.arcs.front().start, pi, points.backAzimuth.value(), fromPi->first});
    curve.tangents.push_back({"Ahead tangent", pi, curve.arcs.back().end,
                              points.forwardAzimuth.value(), fromPi->second});
  } else if (!fromPi) {
    curve.tangents = tangentRun(curve.arcs, tangents);
  }

  // Without an interval each arc's rows are its start and end: an interval of
  // its longest arc gives them as each arc's first and last rows.
  Real48 longest(0);
  for (const ChainArc& arc : arcs) {
    if (arc.store.Arc().value() > longest.value()) longest = arc.store.Arc();
  }
  const Result<std::vector<ChainStationRow>, RouteProblem> rows = chainStationRows(
      arcs, stations, interval ? *interval : longest, placed.form.decimals, points);
  if (!rows) return fail(rows.error());
  for (std::size_t r = 0; r < rows->size(); ++r) {
    const ChainStationRow& row = (*rows)[r];
    const bool first = r == 0 || (*rows)[r - 1].arc != row.arc;
    const bool last = r + 1 == rows->size() || (*rows)[r + 1].arc != row.arc;
    // A joint ends one arc and starts the next: it is staked once.
    if (first && row.arc > 0) continue;
    if (!interval && !first && !last) continue;
    const std::string name = stationText(row.row.station, placed.form);
    std::string code = name;
    if (first) code = "PC";
    if (last) code = chainJointName(chain, row.arc);
    addPoint(curve, name, code, row.row.point, row.row.station.value());
  }
  for (std::size_t i = 0; i < points.centres.size(); ++i) {
    addPoint(curve, "CC" + std::to_string(i + 1), "CC" + std::to_string(i + 1), points.centres[i],
             std::nullopt);
  }
  return curve;
}

}  // namespace tolvane
