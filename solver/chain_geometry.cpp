/*
 * Works out a chain of circular arcs joined end to end with common tangents: its angles and
 * lengths, grid points, stations, ordinates from the long chord and a picture. Two sets of
 * coordinates are used. chainPoints walks in north and east from a given PC and azimuth, rounding
 * each joint to Real48, while planeArcs keeps extended precision in the chain's own frame for
 * chainOrdinates and chainPicture. Both go arc by arc, the end and heading of one being the start
 * of the next. chainStationRows needs stations, and points if given, made from the same arcs.
 */
#include "solver/chain_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/constants.h"
#include "numeric/fixed_places.h"
#include "numeric/real48_fit.h"
#include "numeric/typed_decimal.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

// Azimuths grow clockwise, so a right turn adds to the heading and a left turn takes away.
Extended turnSign(Turn turn) noexcept {
  return turn == Turn::Right ? 1 : -1;
}

Turn otherTurn(Turn turn) noexcept {
  return turn == Turn::Right ? Turn::Left : Turn::Right;
}

Extended radians(Extended degrees) noexcept {
  return DegToRad.value() * degrees;
}

// Strict comparisons, so a NaN angle or radius fails as well as a zero one.
bool isSolvedArc(const ArcShape& shape) noexcept {
  return shape.angle > 0 && shape.angle < 360 && shape.radius > 0;
}

// As placeStations keeps a station: below the largest a text holds once rounded.
std::optional<Real48> fitStation(Extended value) noexcept {
  // Tested twice: here with a wide margin before the value is rounded to Real48, then on the
  // rounded value, since rounding can carry one from just below the limit up to it. The negated
  // comparison also refuses a NaN.
  if (!(x87::fabs(value) < 2 * kLargestFixedValue)) return std::nullopt;
  const Real48 station(value);
  if (!(x87::fabs(station.value()) < kLargestFixedValue)) return std::nullopt;
  return station;
}

// Degrees run clockwise from north, so north takes the cosine and east the sine: length 100 at 90
// degrees moves 100 east. A negative length steps backward. Empty if either coordinate does not
// fit a Real48.
std::optional<GridPoint> pointToward(const GridPoint& from, Extended length,
                                     Extended degrees) noexcept {
  const Extended a = radians(degrees);
  const std::optional<Real48> north = fitReal48(from.north.value() + length * x87::cos(a));
  const std::optional<Real48> east = fitReal48(from.east.value() + length * x87::sin(a));
  if (!north || !east) return std::nullopt;
  return GridPoint{*north, *east};
}

// An azimuth taken into 0 up to 360; fmod is exact.
Real48 normalAzimuth(Extended degrees) noexcept {
  Extended a = asExtended(std::fmod(static_cast<long double>(degrees), 360.0L));
  // fmod keeps the sign of its argument: 380 gives 20 at once, but -10 stays -10 and needs the
  // full turn added to become 350.
  if (a < 0) a += 360;
  return Real48(a);
}

// The chord of a deflection, as the stations table works it out.
Extended chordOf(const ArcShape& shape, Extended deflection) noexcept {
  // The deflection is in degrees and is half the angle the chord spans at the centre, hence 2 R
  // sin(deflection).
  return x87::sin(radians(deflection)) * (shape.radius * 2);
}

// The arc's signs against the first arc's turn: +1 the same way, -1 the other.
std::vector<Extended> relativeSigns(const std::vector<ChainArc>& arcs) {
  std::vector<Extended> signs;
  Extended sign = 1;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    // The link of the first arc is ignored, as nothing precedes it. Other flips the running sign,
    // not the first one: links Other, Other after the first arc give +1, -1, +1.
    if (i > 0 && arcs[i].link == ChainLink::Other) sign = -sign;
    signs.push_back(sign);
  }
  return signs;
}

// A point of the chain's own frame: the PC at the origin, the back tangent
// along +x, the first arc turning up.
struct Plane {
  Extended x = 0;
  Extended y = 0;
};

// Each arc in the chain's frame: where it starts and ends, its centre, the
// direction (radians from +x) at its start and its sign of turning.
struct PlaneArc {
  Plane start;
  Plane end;
  Plane centre;
  Extended heading;
  Extended sign;
  Extended radius;
  Extended angle;  // radians
};

// Callers check the arcs with isSolvedArc first. For a first arc of radius 100 and 90 degrees the
// centre is (0, 100), the chord 141.42 at 45 degrees, and the end (100, 100).
std::vector<PlaneArc> planeArcs(const std::vector<ChainArc>& arcs) {
  std::vector<PlaneArc> plane;
  const std::vector<Extended> signs = relativeSigns(arcs);
  Plane at;
  Extended heading = 0;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const ArcShape shape = arcShape(arcs[i].store);
    const Extended sign = signs[i];
    const Extended angle = radians(shape.angle);
    PlaneArc arc{at, at, at, heading, sign, shape.radius, angle};
    // The centre lies one radius square to the heading, on the left for sign +1 and on the right
    // for -1.
    arc.centre = {at.x - sign * shape.radius * x87::sin(heading),
                  at.y + sign * shape.radius * x87::cos(heading)};
    const Extended chord = 2 * shape.radius * x87::sin(angle / 2);
    // A chord leaves the tangent at its start by half the arc's angle.
    const Extended toward = heading + sign * angle / 2;
    arc.end = {at.x + chord * x87::cos(toward), at.y + chord * x87::sin(toward)};
    plane.push_back(arc);
    at = arc.end;
    // Left unwrapped, so that chainOrdinates can compare headings by plain subtraction.
    heading += sign * angle;
  }
  return plane;
}

// Counts of 2^62 and more have no whole neighbours in extended precision.
constexpr long double kLargestCount = 0x1p62L;

}  // namespace

// Follows the same rule as relativeSigns, but starts from an actual turn, so the two must change
// together.
std::vector<Turn> chainTurns(const std::vector<ChainArc>& arcs, Turn first) {
  std::vector<Turn> turns;
  Turn turn = first;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    if (i > 0 && arcs[i].link == ChainLink::Other) turn = otherTurn(turn);
    turns.push_back(turn);
  }
  return turns;
}

Extended chainTotalAngle(const std::vector<ChainArc>& arcs) noexcept {
  Extended total = 0;
  for (const ChainArc& arc : arcs) total += arcShape(arc.store).angle;
  return total;
}

// Positive when the chain as a whole turns the way of its first arc: 40 degrees, then 30 the other
// way, gives 10.
Extended chainNetAngle(const std::vector<ChainArc>& arcs) {
  const std::vector<Extended> signs = relativeSigns(arcs);
  Extended total = 0;
  for (std::size_t i = 0; i < arcs.size(); ++i) total += signs[i] * arcShape(arcs[i].store).angle;
  return total;
}

Extended chainLength(const std::vector<ChainArc>& arcs) noexcept {
  Extended total = 0;
  for (const ChainArc& arc : arcs) total += arcShape(arc.store).arc;
  return total;
}

// At 180 degrees in all the two outer tangents are parallel and never meet, and the sine that
// compoundTangents divides by vanishes.
bool hasSinglePi(const std::vector<ChainArc>& arcs) noexcept {
  return arcs.size() == 2 && arcs[1].link == ChainLink::Same && chainTotalAngle(arcs) < 180;
}

std::optional<CompoundTangents> compoundTangents(const std::vector<ChainArc>& arcs) noexcept {
  if (!hasSinglePi(arcs)) return std::nullopt;
  const ArcShape first = arcShape(arcs[0].store);
  const ArcShape second = arcShape(arcs[1].store);
  const Extended a1 = radians(first.angle);
  const Extended a2 = radians(second.angle);
  const Extended sinD = x87::sin(a1 + a2);
  // 1 - cos A is 2 sin^2(A/2) and cos A1 - cos D is 2 sin(A1 + A2/2) sin(A2/2),
  // which keep their digits for small angles.
  const Extended s1 = x87::sin(a1 / 2);
  const Extended s2 = x87::sin(a2 / 2);
  // Each tangent is the distance from its end of the chain to the PI, first at the PC and second
  // at the far end. With both radii 100 and both angles 30 degrees the sum is 13.40 + 36.60 = 50,
  // and over sin 60 that is 57.74, the tangent of one 60 degree arc.
  const Extended t2 =
      (2 * first.radius * s1 * s1 + 2 * second.radius * x87::sin(a1 + a2 / 2) * s2) / sinD;
  const Extended t1 =
      (2 * second.radius * s2 * s2 + 2 * first.radius * x87::sin(a2 + a1 / 2) * s1) / sinD;
  return CompoundTangents{t1, t2};
}

// Points that do not fit come back empty instead of failing the call, while turns and azimuths are
// filled in for every arc.
ChainPoints chainPoints(const std::vector<ChainArc>& arcs, const GridPoint& pc, Real48 azimuth,
                        Turn turn) noexcept {
  ChainPoints points{pc, std::nullopt, {}, {}, {}, azimuth, azimuth, chainTurns(arcs, turn)};
  if (const std::optional<CompoundTangents> tangents = compoundTangents(arcs)) {
    points.pi = pointToward(pc, tangents->first, azimuth.value());
  }
  std::optional<GridPoint> start = pc;
  // Rounded to Real48 after each arc, so the next arc starts from the same azimuth that is
  // reported for it.
  Real48 heading = azimuth;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const ArcShape shape = arcShape(arcs[i].store);
    const Extended sign = turnSign(points.turns[i]);
    points.startAzimuths.push_back(heading);
    // Each joint as the stations table reaches it from the arc's start, by the
    // stored half angle and its chord.
    std::optional<GridPoint> centre;
    std::optional<GridPoint> end;
    // Once a joint is missing, the centres and joints of all later arcs stay empty too, because
    // each is reached from the one before.
    if (start) {
      // With azimuth 0, a right turn, radius 100 and 90 degrees, the centre is 100 due east, the
      // end lies 141.42 away at azimuth 45, and the next heading is 90.
      centre = pointToward(*start, shape.radius, heading.value() + sign * 90);
      const std::optional<Real48> half = fitReal48(shape.angle / 2);
      if (half)
        end = pointToward(*start, chordOf(shape, half->value()),
                          heading.value() + sign * half->value());
    }
    // Pushed even when empty, so that both lists stay indexed by arc.
    points.centres.push_back(centre);
    points.joints.push_back(end);
    heading = normalAzimuth(heading.value() + sign * shape.angle);
    start = end;
  }
  points.forwardAzimuth = heading;
  return points;
}

// Picks one arc out of the chain as a curve of its own; arc must be a valid index. Its start is
// the joint before it, or the PC for the first arc.
CurvePoints chainArcPoints(const ChainPoints& points, std::size_t arc) noexcept {
  const std::optional<GridPoint> start =
      arc == 0 ? std::optional<GridPoint>(points.pc) : points.joints[arc - 1];
  // The azimuth where this arc ends is the one where the next begins, or the chain's forward
  // azimuth after the last.
  const Real48 forward =
      arc + 1 < points.startAzimuths.size() ? points.startAzimuths[arc + 1] : points.forwardAzimuth;
  CurvePoints curve{
      RouteFrame{start.value_or(GridPoint{}), points.startAzimuths[arc], points.turns[arc]},
      start,
      points.joints[arc],
      points.centres[arc],
      std::nullopt,
      forward,
      false};
  return curve;
}

std::optional<GridPoint> chainPcFromPi(const std::vector<ChainArc>& arcs, const GridPoint& pi,
                                       Real48 azimuth) noexcept {
  const std::optional<CompoundTangents> tangents = compoundTangents(arcs);
  if (!tangents) return std::nullopt;
  // The negative length goes back from the PI along the first tangent, undoing the step
  // chainPoints takes from PC to PI.
  return pointToward(pi, -tangents->first, azimuth.value());
}

Result<ChainStations, RouteProblem> placeChainStations(const std::vector<ChainArc>& arcs,
                                                       StationGiven given,
                                                       Real48 station) noexcept {
  // Comes before compoundTangents, whose division needs an angle above zero.
  for (const ChainArc& arc : arcs) {
    if (!isSolvedArc(arcShape(arc.store))) return fail(RouteProblem::AngleNotBelowFullTurn);
  }
  const std::optional<CompoundTangents> tangents = compoundTangents(arcs);
  // Also guards the use of tangents in the branch below.
  if (given == StationGiven::Pi && !tangents) return fail(RouteProblem::NoTangent);
  if (!fitStation(station.value())) return fail(RouteProblem::StationsTooLarge);
  ChainStations stations{{}, station, {}};
  if (given == StationGiven::Pi) {
    stations.pi = station;
    // The PI is stationed along the tangent, not the arc: a PI at 1000 with a first tangent of
    // 57.74 puts the PC at 942.26.
    const std::optional<Real48> pc = fitStation(station.value() - tangents->first);
    if (!pc) return fail(RouteProblem::StationsTooLarge);
    stations.pc = *pc;
  } else if (tangents) {
    stations.pi = fitStation(station.value() + tangents->first);
    if (!stations.pi) return fail(RouteProblem::StationsTooLarge);
  }
  // Each joint is the rounded station before it plus a rounded arc length, so adjoining arcs share
  // exactly one stored value.
  Real48 at = stations.pc;
  for (const ChainArc& arc : arcs) {
    const std::optional<Real48> length = fitReal48(arcShape(arc.store).arc);
    const std::optional<Real48> end =
        length ? fitStation(at.value() + length->value()) : std::nullopt;
    if (!end) return fail(RouteProblem::StationsTooLarge);
    stations.joints.push_back(*end);
    at = *end;
  }
  return stations;
}

Result<std::vector<ChainStationRow>, RouteProblem> chainStationRows(
    const std::vector<ChainArc>& arcs, const ChainStations& stations, Real48 interval, int places,
    const std::optional<ChainPoints>& points) {
  std::vector<ChainStationRow> rows;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const StationPlacement placement{std::nullopt, i == 0 ? stations.pc : stations.joints[i - 1],
                                     stations.joints[i]};
    std::optional<CurvePoints> arcPoints;
    if (points) arcPoints = chainArcPoints(*points, i);
    Result<std::vector<StationRow>, RouteProblem> arcRows =
        stationRows(arcs[i].store, placement, interval, places, arcPoints);
    if (!arcRows) return fail(arcRows.error());
    // The limit holds for the whole chain, not just for each arc's own table.
    if (rows.size() + arcRows->size() > kMaxTableRows) return fail(RouteProblem::TooManyRows);
    for (StationRow& row : *arcRows) rows.push_back({i, row});
  }
  return rows;
}

// Needs at least one arc, as the long chord ends where the last arc does. Offsets are measured
// square to that chord.
Result<std::vector<OrdinateRow>, TableFault> chainOrdinates(const std::vector<ChainArc>& arcs,
                                                            Real48 step) {
  if (!(step.value() > 0)) return fail(TableFault{TableFault::Code::StepNotPositive});
  const TableFault pastHalfTurn{TableFault::Code::ArcPastHalfTurn, kMaxOrdinateDegrees};
  for (const ChainArc& arc : arcs) {
    if (!isSolvedArc(arcShape(arc.store))) return fail(pastHalfTurn);
  }
  const std::vector<PlaneArc> plane = planeArcs(arcs);
  const Plane end = plane.back().end;
  const Extended length = x87::sqrt(end.x * end.x + end.y * end.y);
  const std::optional<Real48> chord = fitReal48(length);
  // A chain that comes back to its start has no chord to measure from, and the divisions below
  // need a length above zero.
  if (!(length > 0) || !chord) return fail(pastHalfTurn);
  const Extended ux = end.x / length;
  const Extended uy = end.y / length;
  // The first heading is 0, so a chain that passes the test below has its chord within a quarter
  // turn of 0, where atan2 does not wrap.
  const Extended chordHeading = x87::atan2(uy, ux);
  // The chain runs ever forward along the chord: each tangent within a
  // quarter turn of it (within an arc the direction turns one way only). An
  // arch's ends stand square to its springing line, so a quarter turn itself
  // is taken, give or take the headings' rounding (DegToRad is pi/180 to 12 digits).
  const Extended quarter = kPi / 2 + 1e-9L;
  for (const PlaneArc& arc : plane) {
    for (const Extended heading : {arc.heading, arc.heading + arc.sign * arc.angle}) {
      if (!(x87::fabs(heading - chordHeading) <= quarter)) return fail(pastHalfTurn);
    }
  }
  // Along the chord, and to its right: the side opposite the first arc's turn.
  const auto along = [&](Plane p) { return p.x * ux + p.y * uy; };
  const auto off = [&](Plane p) { return p.x * uy - p.y * ux; };

  const Extended count = chord->value() / step.value();
  // One row is kept back for the far end. A chord of 100 with step 30 gives rows at 0, 30, 60 and
  // 90, then 100. The second test keeps k += 1 a real step.
  if (!(count < static_cast<Extended>(kMaxTableRows - 1)) || !(count < kLargestCount)) {
    return fail(TableFault{TableFault::Code::TooManyRows, kMaxTableRows});
  }
  std::vector<OrdinateRow> rows;
  const Extended typedStep = typedDecimal(step);
  // Only moves forward, since the distances grow. A distance exactly on a joint stays with the
  // earlier arc.
  std::size_t arc = 0;
  for (Extended k = 0;; k += 1) {
    // Multiplied afresh for each row, so rounding does not build up as it would in a running sum.
    const Real48 x(k * step.value());
    // Compared after rounding, so a distance that rounds to the chord is left to the closing row
    // and not listed twice.
    if (!(x.value() < chord->value())) break;
    const Extended at = x.value();
    while (arc + 1 < plane.size() && along(plane[arc].end) < at) ++arc;
    const PlaneArc& on = plane[arc];
    const Extended cx = along(on.centre);
    const Extended cy = off(on.centre);
    // The arc lies on the half of its circle its midpoint is on.
    const Extended midHeading = on.heading + on.sign * on.angle / 4;
    const Extended midChord = 2 * on.radius * x87::sin(on.angle / 4);
    const Plane mid{on.start.x + midChord * x87::cos(midHeading),
                    on.start.y + midChord * x87::sin(midHeading)};
    // Picks the root of the circle's equation. For one arc of radius 100 and 90 degrees, the
    // centre is at 70.71 along and -70.71 off, and the midpoint's offset is 29.29, so side is 1
    // and the ordinate at 70.71 is -70.71 + 100 = 29.29.
    const Extended side = off(mid) < cy ? -1 : 1;
    const Extended dx = at - cx;
    Extended square = on.radius * on.radius - dx * dx;
    // Rounding can take this just below zero where the chord meets the circle's edge, as at the
    // ends of a half turn.
    if (square < 0) square = 0;
    // The chain starts on the chord, so the first ordinate is set to exactly zero, free of
    // rounding left from the root.
    const Extended y = k == 0 ? Extended(0) : cy + side * x87::sqrt(square);
    rows.push_back({x, fitReal48(y), k * typedStep});
  }
  rows.push_back({*chord, Real48(), chord->value()});
  return rows;
}

// A single arc that is not solved, or no arcs at all, gives back the picture as it was
// constructed.
ChainPicture chainPicture(const std::vector<ChainArc>& arcs) {
  ChainPicture picture;
  std::vector<PlaneArc> plane;
  for (const ChainArc& arc : arcs) {
    if (!isSolvedArc(arcShape(arc.store))) return picture;
  }
  if (arcs.empty()) return picture;
  plane = planeArcs(arcs);
  picture.empty = false;
  const auto point = [](Plane p) {
    return PicturePoint{static_cast<double>(p.x), static_cast<double>(p.y)};
  };
  // Starting from zeros is right because the chain starts at the origin, so that point is already
  // inside.
  PictureBounds bounds{0, 0, 0, 0};
  const auto take = [&bounds](PicturePoint p) {
    bounds.left = std::min(bounds.left, p.x);
    bounds.right = std::max(bounds.right, p.x);
    bounds.bottom = std::min(bounds.bottom, p.y);
    bounds.top = std::max(bounds.top, p.y);
  };
  picture.points.push_back(point(plane.front().start));
  for (const PlaneArc& arc : plane) {
    picture.arcStarts.push_back(point(arc.start));
    std::vector<BezierPiece> pieces;
    // Pieces of at most a quarter turn keep the Bezier curves close to the circle: 200 degrees
    // takes 3.
    const int count = static_cast<int>(std::ceil(static_cast<double>(arc.angle) / (kPi / 2)));
    const double r = static_cast<double>(arc.radius);
    const double cx = static_cast<double>(arc.centre.x);
    const double cy = static_cast<double>(arc.centre.y);
    const double sign = static_cast<double>(arc.sign);
    // The angle of the start about the centre, and each piece's share.
    double theta =
        std::atan2(static_cast<double>(arc.start.y) - cy, static_cast<double>(arc.start.x) - cx);
    const double span = sign * static_cast<double>(arc.angle) / std::max(count, 1);
    // Carries the sign of the span, so the same control point formulas serve both ways of turning.
    // For a quarter turn its size is 0.5523.
    const double k = 4.0 / 3.0 * std::tan(span / 4);
    for (int i = 0; i < std::max(count, 1); ++i) {
      const double next = theta + span;
      const PicturePoint from{cx + r * std::cos(theta), cy + r * std::sin(theta)};
      const PicturePoint to{cx + r * std::cos(next), cy + r * std::sin(next)};
      BezierPiece piece{{from.x - k * r * std::sin(theta), from.y + k * r * std::cos(theta)},
                        {to.x + k * r * std::sin(next), to.y - k * r * std::cos(next)},
                        to};
      // A Bezier curve stays within the hull of its control points, so taking them encloses the
      // arc, if a little loosely.
      take(piece.control1);
      take(piece.control2);
      take(to);
      pieces.push_back(piece);
      theta = next;
    }
    // Replaces the end found through the summed angles with the arc's own, so that it meets the
    // next arc's start exactly.
    pieces.back().end = point(arc.end);
    picture.arcs.push_back(pieces);
    picture.points.push_back(point(arc.end));
    take(point(arc.end));
  }
  picture.lines.push_back({PictureLineKind::Chord, picture.points.front(), picture.points.back()});
  // Taken before any centre is added. The tiny floor keeps it above zero.
  const double size = std::max({bounds.width(), bounds.height(), 1e-300});
  for (std::size_t i = 0; i < plane.size(); ++i) {
    const PicturePoint centre = point(plane[i].centre);
    const PicturePoint ends[] = {point(plane[i].start), point(plane[i].end)};
    // A centre is drawn if it lies within one picture size of the arcs. With bounds 100 wide and
    // 30 high, x may run 100 past either side; a farther centre would shrink the arcs to a sliver.
    const bool near = centre.x >= bounds.left - size && centre.x <= bounds.right + size &&
                      centre.y >= bounds.bottom - size && centre.y <= bounds.top + size;
    if (near) {
      picture.centres.push_back(centre);
      for (const PicturePoint& end : ends)
        picture.lines.push_back({PictureLineKind::Radius, centre, end});
      continue;
    }
    // An empty entry keeps the centres indexed by arc.
    picture.centres.push_back(std::nullopt);
    for (const PicturePoint& end : ends) {
      const double dx = centre.x - end.x;
      const double dy = centre.y - end.y;
      const double d = std::hypot(dx, dy);
      // Makes the stub a quarter of the picture size long, however far off the centre is.
      const double part = d > 0 ? size / 4 / d : 0;
      picture.lines.push_back(
          {PictureLineKind::TowardCentre, end, {end.x + dx * part, end.y + dy * part}});
    }
  }
  // Left until every arc has been judged, so that one centre cannot widen the bounds the next is
  // tested against.
  for (const std::optional<PicturePoint>& centre : picture.centres) {
    if (centre) take(*centre);
  }
  for (const PictureLine& line : picture.lines) {
    take(line.from);
    take(line.to);
  }
  picture.bounds = bounds;
  return picture;
}

}  // namespace tolvane
