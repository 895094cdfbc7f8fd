#include "solver/route_stations.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/fixed_places.h"
#include "numeric/real48_fit.h"
#include "numeric/typed_decimal.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

bool isSolvedArc(const ArcShape& shape) noexcept {
  return shape.angle > 0 && shape.angle < 360 && shape.radius > 0;
}

// A station as stored, if it stays below the largest a text holds once it is
// rounded.
std::optional<Real48> fitStation(Extended value) noexcept {
  if (!(x87::fabs(value) < 2 * kLargestFixedValue)) return std::nullopt;
  const Real48 station(value);
  if (!(x87::fabs(station.value()) < kLargestFixedValue)) return std::nullopt;
  return station;
}

// The arc as the stations run along it: the store's Arc for an arc as it lies.
std::optional<Real48> arcOf(const ArcShape& shape) noexcept {
  return fitReal48(shape.arc);
}

Extended turnSign(Turn turn) noexcept {
  return turn == Turn::Right ? 1 : -1;
}

// From `from`, `length` toward the azimuth `degrees`.
std::optional<GridPoint> pointToward(const GridPoint& from, Extended length,
                                     Extended degrees) noexcept {
  const Extended a = DegToRad.value() * degrees;
  const std::optional<Real48> north = fitReal48(from.north.value() + length * x87::cos(a));
  const std::optional<Real48> east = fitReal48(from.east.value() + length * x87::sin(a));
  if (!north || !east) return std::nullopt;
  return GridPoint{*north, *east};
}

// The deflection from the back tangent, in degrees, of the point `along` the
// arc from the PC: exactly half the angle at the PT.
Extended deflectionAt(const ArcShape& shape, Real48 arc, Extended along) noexcept {
  return shape.angle / 2 * (along / arc.value());
}

// The chord of a deflection, as the solve stores the Chord from the angle:
// sin(DegToRad * angle / 2) * (Radius * 2).
Extended chordOf(const ArcShape& shape, Extended deflection) noexcept {
  return x87::sin(DegToRad.value() * deflection) * (shape.radius * 2);
}

class RowMaker {
 public:
  RowMaker(const ArcShape& shape, Real48 arc, const std::optional<CurvePoints>& points) noexcept
      : shape_(shape), arc_(arc), points_(points) {}

  // `previousArc`: the arc from the PC to the row before, nothing at the PC.
  StationRow row(Real48 station, Real48 along, const Real48* previousArc) const noexcept {
    StationRow row{station, along, fitReal48(deflectionAt(shape_, arc_, along.value())),
                   {},      {},    {}};
    if (row.deflection) row.chord = fitReal48(chordOf(shape_, row.deflection->value()));
    if (previousArc != nullptr) {
      const Extended step = along.value() - previousArc->value();
      row.subchord = fitReal48(chordOf(shape_, deflectionAt(shape_, arc_, step)));
    }
    if (points_ && points_->pc && row.deflection && row.chord) {
      const Extended direction =
          points_->frame.azimuth.value() + turnSign(points_->frame.turn) * row.deflection->value();
      row.point = pointToward(*points_->pc, row.chord->value(), direction);
    }
    return row;
  }

 private:
  const ArcShape& shape_;
  Real48 arc_;
  const std::optional<CurvePoints>& points_;
};

// The station k * interval as stored, or nothing where it does not fit.
std::optional<Real48> multiple(Extended k, Real48 interval) noexcept {
  return fitReal48(k * interval.value());
}

// Whether the k-th multiple lies at or before `end` (or beyond every Real48
// on the near side).
bool atOrBefore(Extended k, Real48 interval, Extended end) noexcept {
  const std::optional<Real48> s = multiple(k, interval);
  return s ? s->value() <= end : k < 0;
}

bool before(Extended k, Real48 interval, Extended end) noexcept {
  const std::optional<Real48> s = multiple(k, interval);
  return s ? s->value() < end : k < 0;
}

// The first and last k whose multiples lie strictly between the PC and the
// PT. The quotients give them give or take a rounding; only the multiples
// about them are rounded and compared.
struct Multiples {
  Extended first;
  Extended last;
};

Multiples multiplesBetween(Extended pc, Extended pt, Real48 interval) noexcept {
  Extended first = x87::floor(pc / interval.value());
  for (int i = 0; i < 4 && atOrBefore(first, interval, pc); ++i) first += 1;
  for (int i = 0; i < 4 && !atOrBefore(first - 1, interval, pc); ++i) first -= 1;
  Extended last = x87::floor(pt / interval.value());
  for (int i = 0; i < 4 && !before(last, interval, pt); ++i) last -= 1;
  for (int i = 0; i < 4 && before(last + 1, interval, pt); ++i) last += 1;
  return {first, last};
}

// Counts of 2^62 and more have no whole neighbours in extended precision.
constexpr long double kLargestCount = 0x1p62L;

}  // namespace

Result<StationPlacement, RouteProblem> placeStations(const QuantityStore& store,
                                                     std::optional<Real48> tangent,
                                                     StationGiven given, Real48 station) noexcept {
  const ArcShape shape = arcShape(store);
  if (!isSolvedArc(shape)) return fail(RouteProblem::AngleNotBelowFullTurn);
  if (given == StationGiven::Pi && !tangent) return fail(RouteProblem::NoTangent);
  const std::optional<Real48> arc = arcOf(shape);
  if (!arc || !fitStation(station.value())) return fail(RouteProblem::StationsTooLarge);

  StationPlacement placement{{}, station, station};
  if (given == StationGiven::Pi) {
    placement.pi = station;
    const std::optional<Real48> pc = fitStation(station.value() - tangent->value());
    if (!pc) return fail(RouteProblem::StationsTooLarge);
    placement.pc = *pc;
  } else if (tangent) {
    placement.pi = fitStation(station.value() + tangent->value());
    if (!placement.pi) return fail(RouteProblem::StationsTooLarge);
  }
  const std::optional<Real48> pt = fitStation(placement.pc.value() + arc->value());
  if (!pt) return fail(RouteProblem::StationsTooLarge);
  placement.pt = *pt;
  return placement;
}

namespace {

// The points of a curve below 180 degrees from its PC, wherever that came from.
CurvePoints pointsFromPc(const ArcShape& shape, const RouteFrame& frame,
                         std::optional<GridPoint> pc) noexcept {
  const Extended azimuth = frame.azimuth.value();
  const Extended sign = turnSign(frame.turn);
  CurvePoints points{frame, pc, {}, {}, {}, {}, true};
  if (points.pc) {
    points.centre = pointToward(*points.pc, shape.radius, azimuth + sign * 90);
    // The PT and the mid-curve point as the stations reach them, by their
    // stored chords.
    for (const auto& [place, deflection] :
         {std::pair{&points.pt, shape.angle / 2}, std::pair{&points.midCurve, shape.angle / 4}}) {
      const std::optional<Real48> stored = fitReal48(deflection);
      const std::optional<Real48> chord =
          stored ? fitReal48(chordOf(shape, stored->value())) : std::nullopt;
      if (chord) *place = pointToward(*points.pc, chord->value(), azimuth + sign * stored->value());
    }
  }
  // fmod is exact: the turned azimuth keeps its 64 bits.
  Extended forward =
      asExtended(std::fmod(static_cast<long double>(azimuth + sign * shape.angle), 360.0L));
  if (forward < 0) forward += 360;
  points.forwardAzimuth = Real48(forward);
  return points;
}

}  // namespace

Result<CurvePoints, RouteProblem> curvePoints(const QuantityStore& store,
                                              std::optional<Real48> tangent,
                                              const RouteFrame& frame) noexcept {
  const ArcShape shape = arcShape(store);
  if (!isSolvedArc(shape)) return fail(RouteProblem::AngleNotBelowFullTurn);
  if (!tangent || !(shape.angle < 180)) return fail(RouteProblem::NoTangent);
  return pointsFromPc(shape, frame,
                      pointToward(frame.pi, -tangent->value(), frame.azimuth.value()));
}

Result<CurvePoints, RouteProblem> curvePointsFromPc(const QuantityStore& store,
                                                    std::optional<Real48> tangent,
                                                    const RouteFrame& frame,
                                                    const GridPoint& pc) noexcept {
  const ArcShape shape = arcShape(store);
  if (!isSolvedArc(shape)) return fail(RouteProblem::AngleNotBelowFullTurn);
  if (!tangent || !(shape.angle < 180)) return fail(RouteProblem::NoTangent);
  return pointsFromPc(shape, frame, pc);
}

Result<StationWalk, RouteProblem> planStationRows(const QuantityStore& store,
                                                  const StationPlacement& stations, Real48 interval,
                                                  int places,
                                                  const std::optional<CurvePoints>& points) {
  if (!(interval.value() > 0)) return fail(RouteProblem::IntervalNotPositive);
  const ArcShape shape = arcShape(store);
  if (!isSolvedArc(shape)) return fail(RouteProblem::AngleNotBelowFullTurn);
  const std::optional<Real48> arc = arcOf(shape);
  if (!arc) return fail(RouteProblem::StationsTooLarge);

  const Extended pc = stations.pc.value();
  const Extended pt = stations.pt.value();
  // The rows are the multiples between and the two ends: refuse a table
  // that would have more before counting them one by one.
  const Extended span = (pt - pc) / interval.value();
  if (!(span < static_cast<Extended>(kMaxTableRows)) ||
      !(x87::fabs(pc / interval.value()) < kLargestCount) ||
      !(x87::fabs(pt / interval.value()) < kLargestCount)) {
    return fail(RouteProblem::TooManyRows);
  }
  const Multiples multiples = multiplesBetween(pc, pt, interval);
  const Extended count = multiples.last - multiples.first + 1;
  if (count + 2 > static_cast<Extended>(kMaxTableRows)) return fail(RouteProblem::TooManyRows);

  StationWalk walk;
  walk.shape_ = shape;
  walk.arc_ = *arc;
  walk.points_ = points;
  walk.pc_ = stations.pc;
  walk.pt_ = stations.pt;
  walk.interval_ = interval;
  walk.places_ = places;
  walk.firstMultiple_ = multiples.first;
  walk.lastMultiple_ = multiples.last;
  walk.typedPc_ = typedDecimal(stations.pc);
  walk.typedInterval_ = typedDecimal(interval);
  walk.ptText_ = fixedPlaces(pt, places);
  walk.place_ = walk.pcPlace();
  // Counted by the same steps that later choose each row; the row before the
  // PT is kept, as a table asks for its last two rows before the others.
  StationWalk::Place place = walk.place_;
  while (!place.atPt) {
    walk.beforePt_ = place;
    walk.advance(place);
  }
  walk.rows_ = place.index + 1;
  return walk;
}

StationWalk::Place StationWalk::pcPlace() const noexcept {
  Place place;
  place.text = fixedPlaces(pc_.value(), places_);
  place.nextMultiple = firstMultiple_;
  place.station = pc_;
  return place;
}

void StationWalk::advance(Place& place) const noexcept {
  place.previousArc = place.arc;
  ++place.index;
  for (Extended& k = place.nextMultiple; k <= lastMultiple_; k += 1) {
    const Real48 station = *multiple(k, interval_);
    const std::optional<std::int64_t> text = fixedPlaces(station.value(), places_);
    if (text == place.text || text == ptText_) continue;
    place.text = text;
    place.station = station;
    place.arc = Real48(station.value() - pc_.value());
    place.typedArc = k * typedInterval_ - typedPc_;
    k += 1;
    return;
  }
  place.station = pt_;
  place.arc = arc_;
  place.typedArc = arc_.value();
  place.atPt = true;
}

StationRow StationWalk::row(std::size_t index) const noexcept {
  if (index >= beforePt_.index) {
    if (place_.index < beforePt_.index || index < place_.index) place_ = beforePt_;
  } else if (index < place_.index) {
    place_ = pcPlace();
  }
  while (place_.index < index && !place_.atPt) advance(place_);
  const RowMaker maker(shape_, arc_, points_);
  StationRow row = maker.row(place_.station, place_.arc, index > 0 ? &place_.previousArc : nullptr);
  row.typedArc = place_.typedArc;
  return row;
}

Result<std::vector<StationRow>, RouteProblem> stationRows(
    const QuantityStore& store, const StationPlacement& stations, Real48 interval, int places,
    const std::optional<CurvePoints>& points) {
  const Result<StationWalk, RouteProblem> walk =
      planStationRows(store, stations, interval, places, points);
  if (!walk) return fail(walk.error());
  std::vector<StationRow> rows;
  rows.reserve(walk->rows());
  for (std::size_t i = 0; i < walk->rows(); ++i) rows.push_back(walk->row(i));
  return rows;
}

Result<std::vector<OffsetLine>, OffsetProblem> offsetLines(const QuantityStore& store,
                                                           const std::vector<Real48>& offsets,
                                                           Turn turn) {
  const Extended radius = arcShape(store).radius;
  std::vector<OffsetLine> lines;
  lines.reserve(offsets.size());
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const Extended offsetRadius = radius - turnSign(turn) * offsets[i].value();
    if (offsetRadius == 0) return fail(OffsetProblem{OffsetProblem::Code::ReachesCentre, i});
    if (!(offsetRadius > 0)) return fail(OffsetProblem{OffsetProblem::Code::PassesCentre, i});
    lines.push_back({offsets[i], fitReal48(offsetRadius)});
  }
  return lines;
}

OffsetStation offsetStation(const StationRow& row, const OffsetLine& line,
                            const std::optional<CurvePoints>& points) noexcept {
  OffsetStation station;
  if (!row.deflection) return station;
  const Extended deflection = row.deflection->value();
  if (line.radius) {
    station.chord = fitReal48(x87::sin(DegToRad.value() * deflection) * (line.radius->value() * 2));
  }
  if (points && row.point) {
    // Square to the right of the direction of stationing there: N - D sin(t),
    // E + D cos(t) for the direction t.
    const Extended t = DegToRad.value() * (points->frame.azimuth.value() +
                                           turnSign(points->frame.turn) * (2 * deflection));
    const Extended offset = line.offset.value();
    const std::optional<Real48> north = fitReal48(row.point->north.value() - offset * x87::sin(t));
    const std::optional<Real48> east = fitReal48(row.point->east.value() + offset * x87::cos(t));
    if (north && east) station.point = GridPoint{*north, *east};
  }
  return station;
}

}  // namespace tolvane
