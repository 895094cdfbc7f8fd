#pragma once

// A curve whose angle the road's directions give rather than a known: the back
// and ahead bearings with one other known, or the PC, PI and PT on the grid,
// which give the tangent too (solver/route_directions.h). The front reads the
// bearings' and points' texts (readBearing, readNorthEast) and the one known's
// text as it reads any known; this works out the angle, solves the pair and
// gives the lines that say what the directions gave.
//   back N45°00'00"E, ahead S80°30'00"E, Radius 500 -> Angle 54.50000, turns
//   right, Tangent 257.51692, Arc 475.60222, External 62.41885

#include <optional>
#include <string>
#include <vector>

#include "calc/curve_solve.h"
#include "calc/layout_report.h"
#include "formats/angle_text.h"
#include "solver/route_directions.h"
#include "solver/route_stations.h"

namespace tolvane {

// What fixes the angle: the two bearings (azimuths in degrees), with the turn
// where it is given too, or the three points.
struct CurveDirections {
  Real48 back;
  Real48 ahead;
  std::optional<Turn> turn;
  std::optional<TangentPoints> points;  // when given, the bearings are theirs
};

struct DirectedCurve {
  // Where the directions give no curve; nothing is solved then.
  std::optional<DirectionRefusal> refusal;
  Deflection deflection{};
  std::optional<PointDirections> measured;  // from the three points
  CurveSolve solve;  // the Angle (and the Tangent from points) with the other known
};

// The angle from the directions, then the pair: the Angle with `other` (read
// as readKnown reads it; not the Angle), or from three points the Angle with
// their Tangent and no other. The other known's reading is the solve's
// `second`. An arithmetic fault (a tangent too long to store) is the solve's
// Fault status.
[[nodiscard]] DirectedCurve solveDirectedCurve(const CurveDirections& directions,
                                               std::optional<KnownEntry> other, TextStyle style);

// The back tangent's azimuth the curve is placed by: the bearing given, or the
// PC toward the PI.
[[nodiscard]] Real48 backAzimuth(const CurveDirections& directions,
                                 const DirectedCurve& curve) noexcept;

// The lines that say what the directions gave, before the stations and
// points (route_report.h):
//   {"Turn", "right"}
//   {"Tangents", "104.04723 and 104.04722 (0.00000 apart): their mean"}
// the second only from three points, the two lengths PC to PI and PI to PT
// in the chosen format and precision.
[[nodiscard]] std::vector<NamedText> directionLines(const DirectedCurve& curve, TextStyle style);

// "left" or "right".
[[nodiscard]] const char* turnName(Turn turn) noexcept;

// Directions that give no curve, in the window's words, one sentence:
//   "The ahead bearing is the back bearing: they give no curve."
//   "The bearings turn right, not left."
//   "The tangents differ: 104.04723 from the PC to the PI, 105.00000 from the
//    PI to the PT."
[[nodiscard]] std::string directionRefusalMessage(const DirectionRefusal& refusal, TextStyle style);

}  // namespace tolvane
