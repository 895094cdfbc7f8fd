#include "calc/exchange_curve.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "calc/curve_solve.h"
#include "calc/offset_lines.h"
#include "numeric/constants.h"
#include "numeric/real48_fit.h"
#include "solver/curve_data.h"
#include "solver/route_directions.h"

namespace tolvane {

namespace {

Extended turnSign(Turn turn) noexcept {
  return turn == Turn::Right ? 1 : -1;
}

// An azimuth taken into 0 up to 360.
Extended withinTurn(Extended degrees) noexcept {
  while (degrees >= 360) degrees -= 360;
  while (degrees < 0) degrees += 360;
  return degrees;
}

std::optional<GridPoint> toward(const GridPoint& from, Extended length, Extended degrees) noexcept {
  const Extended a = DegToRad.value() * degrees;
  const std::optional<Real48> north = fitReal48(from.north.value() + length * x87::cos(a));
  const std::optional<Real48> east = fitReal48(from.east.value() + length * x87::sin(a));
  if (!north || !east) return std::nullopt;
  return GridPoint{*north, *east};
}

// The arc in its own frame: the PC at the origin, the back tangent due north.
// Below 180 degrees it is placed as a PC on the grid is; from 180 on, where
// there is no PI, its points are worked out about the centre.
CurvePoints ownFrame(const QuantityStore& store, std::optional<Real48> tangent, Turn turn) {
  const GridPoint pc{Real48(0), Real48(0)};
  RouteFrame frame{pc, Real48(0), turn};
  if (tangent) {
    if (const std::optional<GridPoint> pi = piFromPc(pc, frame.azimuth, *tangent)) {
      frame.pi = *pi;
      const Result<CurvePoints, RouteProblem> points = curvePointsFromPc(store, tangent, frame, pc);
      if (points) return *points;
    }
  }
  const Extended s = turnSign(turn);
  const Extended radius = store.Radius().value();
  const Extended angle = store.Angle().value();
  CurvePoints points{frame, pc, {}, {}, {}, Real48(withinTurn(s * angle)), false};
  points.centre = toward(pc, radius, s * 90);
  if (points.centre) {
    points.pt = toward(*points.centre, radius, s * 90 + 180 + s * angle);
    points.midCurve = toward(*points.centre, radius, s * 90 + 180 + s * angle / 2);
  }
  return points;
}

ExchangePoint exchangePoint(const GridPoint& point) noexcept {
  return {point.north.value(), point.east.value()};
}

// The tangent and external as the curve data shows them: from the knowns
// where they gave them (givenCurveDataRows), else from the store.
void tangentAndExternal(ExchangeArc& arc, const QuantityStore& store, const GivenKnowns& given,
                        const TextStyle& style) {
  const CurveData data = curveData(store, degreeBaseOf(style));
  if (data.tangent) arc.tangent = data.tangent->value();
  if (data.external) arc.external = data.external->value();
  if (given.fromKnowns) {
    arc.tangent = given.fromKnowns->tangent;
    arc.external = given.fromKnowns->external;
  }
  if (given.tangent) arc.tangent = given.tangent->value();
  if (given.external) arc.external = given.external->value();
}

void addPoint(ExchangeCurve& curve, std::string name, std::string code,
              const std::optional<GridPoint>& point, std::optional<Extended> station,
              std::optional<Real48> offset) {
  if (!point) return;  // past what a Real48 holds: nothing to stake
  curve.points.push_back(
      {std::move(name), std::move(code), exchangePoint(*point), station, offset});
}

}  // namespace

LengthUnit impliedLengthUnit(bool feetInches, StationForm form) noexcept {
  if (feetInches || form.style == StationStyle::Hundreds) return LengthUnit::Foot;
  return LengthUnit::Metre;
}

Result<ExchangeCurve, RouteProblem> exchangeCurve(const QuantityStore& store,
                                                  const GivenKnowns& given,
                                                  const ExchangeRoad& road, LengthUnit unit,
                                                  TextStyle style) {
  const std::optional<Real48> tangent = curveTangentOf(store, given);
  StationPlacement stations{};
  if (road.stations) {
    stations = *road.stations;
  } else {
    const Result<StationPlacement, RouteProblem> placed =
        placeStations(store, tangent, StationGiven::Pc, Real48(0));
    if (!placed) return fail(placed.error());
    stations = *placed;
  }
  const CurvePoints points = road.points ? *road.points : ownFrame(store, tangent, road.turn);

  ExchangeCurve curve;
  curve.unit = unit;
  curve.hasCoordinates = road.points.has_value();
  curve.form = road.form;
  curve.style = style;
  curve.staStart = stations.pc.value();
  curve.length = store.Arc().value();

  ExchangeArc arc;
  arc.turn = points.frame.turn;
  arc.radius = store.Radius().value();
  arc.length = store.Arc().value();
  arc.chord = store.Chord().value();
  arc.delta = store.Angle().value();
  arc.midOrdinate = store.Versine().value();
  tangentAndExternal(arc, store, given, style);
  arc.dirStart = points.frame.azimuth.value();
  arc.dirEnd = points.forwardAzimuth.value();
  arc.staStart = stations.pc.value();
  if (points.pc) arc.start = exchangePoint(*points.pc);
  if (points.centre) arc.center = exchangePoint(*points.centre);
  if (points.pt) arc.end = exchangePoint(*points.pt);
  if (points.piPlaced && tangent) {
    arc.pi = exchangePoint(points.frame.pi);
    curve.tangents.push_back({"Back tangent", arc.start, *arc.pi, arc.dirStart, tangent->value()});
    curve.tangents.push_back({"Ahead tangent", *arc.pi, arc.end, arc.dirEnd, tangent->value()});
  }
  curve.arcs.push_back(arc);

  // Without an interval the table's rows are its PC and PT: any interval
  // gives them as its first and last rows.
  const Real48 interval = road.interval ? *road.interval : store.Arc();
  const std::optional<CurvePoints> rowPoints = points;
  const Result<std::vector<StationRow>, RouteProblem> rows =
      stationRows(store, stations, interval, road.form.decimals, rowPoints);
  if (!rows) return fail(rows.error());
  std::vector<StationRow> kept = *rows;
  if (!road.interval && kept.size() > 2) kept = {kept.front(), kept.back()};

  const auto codeOf = [&kept](std::size_t index, const std::string& name) -> std::string {
    if (index == 0) return "PC";
    if (index + 1 == kept.size()) return "PT";
    return name;
  };
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const std::string name = stationText(kept[i].station, road.form);
    addPoint(curve, name, codeOf(i, name), kept[i].point, kept[i].station.value(), std::nullopt);
  }
  addPoint(curve, "CC", "CC", points.centre, std::nullopt, std::nullopt);
  for (const OffsetLine& line : road.offsetLines) {
    const std::string side = " " + offsetText(line.offset);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const std::string name = stationText(kept[i].station, road.form);
      addPoint(curve, name + side, codeOf(i, name) + side,
               offsetStation(kept[i], line, rowPoints).point, kept[i].station.value(), line.offset);
    }
  }
  return curve;
}

std::string exchangeRefusalMessage(ExchangeRefusal refusal) {
  switch (refusal) {
    case ExchangeRefusal::NoCoordinates:
      break;
  }
  return "LandXML and point files need the curve's coordinates: give the PI's N,E and the back "
         "bearing.";
}

std::int64_t exchangeClock() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && errno == 0) return seconds;
  }
  return static_cast<std::int64_t>(std::time(nullptr));
}

Result<std::string, ExchangeRefusal> landXmlFile(const ExchangeCurve& curve, std::int64_t) {
  if (!curve.hasCoordinates) return fail(ExchangeRefusal::NoCoordinates);
  return std::string();
}

Result<std::string, ExchangeRefusal> pointsFile(const ExchangeCurve& curve, PointsOrder,
                                                std::int64_t) {
  if (!curve.hasCoordinates) return fail(ExchangeRefusal::NoCoordinates);
  return std::string();
}

}  // namespace tolvane
