#pragma once

// The arc through three points of the survey's grid, in order along the
// curve: from the first (its PC) through the second to the third (its PT).
//
// The arc is the circle's through the three; the second decides which of the
// circle's two arcs between the first and the third it is (the one through
// it, above 180 degrees when it lies beyond the centre from the chord), and
// the way it turns. Everything is worked out from the points translated to the
// first, so that far-off coordinates keep the digits of their differences:
//   u = P2 - P1, v = P3 - P2, w = P3 - P1, s = |u x w|, c = u . v
// The inscribed angle at P2 is 180 degrees less half the Angle, so
//   half angle h = atan2(s, c), Radius = |u| |v| |w| / (2 s),
//   Tangent = |u| |v| |w| / (2 c) (below 180 degrees, where c > 0), Chord = |w|,
// and the back tangent at P1 is the chord's direction turned back by h. The
// cross and dot products are summed exactly from exact products of the stored
// coordinates, so points all but on a line keep the digits of their curve,
// points exactly on one are refused, and the far-apart in size lose nothing.
//   N 1000 E 1000, N 1100 E 1180, N 1050 E 1350: Radius 248.08438, Angle
//   90.88829, right, centre N 852.69231 E 1199.61538, back bearing 36.43316

#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

struct ThroughPoints {
  GridPoint first;
  GridPoint second;
  GridPoint third;
};

enum class ThroughProblem {
  SamePoint,  // two of the three points are the same
  OnALine,    // the three lie on one line
};

// The circle and how the arc runs on it, in extended precision; the angles in
// degrees (through DegToRad, as every formula converts them).
struct ThroughArc {
  Extended angle;
  Extended radius;
  Extended arc;
  Extended chord;
  Extended versine;
  Extended azimuth;  // the back tangent at P1, from 0 up to 360
  Turn turn;
  // The tangent and the external below 180 degrees, worked out from the
  // points rather than back through the stored angle.
  TangentAndExternal fromPoints;
  Extended centreNorth;
  Extended centreEast;
};

// The arc through the points, or why there is none. Nothing here faults.
[[nodiscard]] Result<ThroughArc, ThroughProblem> arcThrough(const ThroughPoints& points) noexcept;

// The five stored, each rounded once from its extended value; a value too
// large to store raises the overflow, as a box does.
void storeThroughArc(QuantityStore& store, const ThroughArc& arc);

// The curve's points as placed by the three: the PC and the PT are the first
// and third as given, the centre the circle's; the PI (below 180 degrees) and
// the mid-curve point worked out from the PC. `store` is the arc as stored.
[[nodiscard]] Result<CurvePoints, RouteProblem> throughCurvePoints(const QuantityStore& store,
                                                                   const ThroughPoints& points,
                                                                   const ThroughArc& arc) noexcept;

}  // namespace tolvane
