#pragma once

// The curve's angle and turn from the road's directions, where the plans give
// the tangents rather than the angle: a back and an ahead bearing, or the PC,
// PI and PT on the grid.
//
// The deflection from the back tangent's azimuth B (PC toward PI) to the ahead
// one B2 (PI toward PT) is B2 - B taken into (-180, 180]: its size is the
// Angle, its sign the turn (above 0 turns right, clockwise). Equal bearings
// turn by nothing and opposite ones double back, so neither gives a curve.
//   B N45°00'00"E (45), B2 S80°30'00"E (99.5) -> Angle 54.5, right
//   B 359.5, B2 0.25 -> Angle 0.75, right;  B 10, B2 350 -> Angle 20, left
//
// From three points each tangent's azimuth is atan2(dE, dN) / DegToRad (the
// inverse of how the curve's points are reached) and its length the distance
// between its points; the two lengths must agree (tangentsAgree), and their
// mean is the curve's Tangent.
//   PC N 4926.4275 E 2926.4275, PI N 5000 E 3000, PT N 5012.21942 E 3103.3272
//   -> tangents 104.04723 and 104.04722, Angle 38.25556, right
//
// Every value is worked out in extended precision from stored values and
// rounded once as it is stored.

#include <optional>

#include "numeric/extended.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/route_stations.h"

namespace tolvane {

enum class DirectionProblem {
  SameBearings,      // the ahead bearing is the back one: no turn
  OppositeBearings,  // the ahead bearing doubles back
  TurnDisagrees,     // a turn given that the bearings do not make
  PcAtPi,            // the PC is the PI: no back tangent
  PtAtPi,            // the PT is the PI: no ahead tangent
  TangentsDisagree,  // the two tangents' lengths differ past what tangentsAgree allows
  PointsInLine,      // the PT on ahead of the PC and PI: no turn
  PtDoublesBack,     // the PT back toward the PC
};

// Why the directions give no curve, with what the words name: the turn the
// bearings make (TurnDisagrees) and the two tangents (TangentsDisagree).
struct DirectionRefusal {
  DirectionProblem problem;
  Turn turn = Turn::Right;
  Extended backTangent = 0;
  Extended aheadTangent = 0;
};

struct Deflection {
  Real48 angle;  // above 0 and below 180 degrees
  Turn turn;
};

// The deflection from the back azimuth to the ahead one, both in degrees (any
// value; each is taken as it points). `turn`, where given, must be the one
// the bearings make.
[[nodiscard]] Result<Deflection, DirectionRefusal> deflectionBetween(
    Extended back, Extended ahead, std::optional<Turn> turn = std::nullopt) noexcept;

// Whether two tangents' lengths agree: they differ by at most a thousandth of
// a unit (a millimetre in metres) or 1e-9 of their mean, whichever is larger.
[[nodiscard]] bool tangentsAgree(Extended back, Extended ahead) noexcept;

struct TangentPoints {
  GridPoint pc;
  GridPoint pi;
  GridPoint pt;
};

// What the three points give: the back tangent's azimuth (0 up to 360, as
// stored), the deflection, the two lengths as measured and their mean as
// stored, the curve's Tangent.
struct PointDirections {
  Real48 backAzimuth;
  Deflection deflection;
  Extended backTangent;
  Extended aheadTangent;
  Real48 tangent;
};

// The points are checked first (the PC or the PT on the PI), then the
// bearings, then the lengths; a mean too long to store (points 10^38 apart)
// raises the overflow, as a value too large for a box does.
[[nodiscard]] Result<PointDirections, DirectionRefusal> directionsOf(const TangentPoints& points);

// The PI of a curve placed from its PC: the tangent on from the PC along the
// back azimuth; nothing where it does not fit a Real48.
[[nodiscard]] std::optional<GridPoint> piFromPc(const GridPoint& pc, Real48 azimuth,
                                                Real48 tangent) noexcept;

}  // namespace tolvane
