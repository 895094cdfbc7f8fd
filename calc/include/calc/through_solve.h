#pragma once

// The curve through three points (solver/through_points.h) from their texts,
// as every front runs it: the three N,E texts read, the arc solved and stored,
// and the curve placed with its PC at the first point. The stations, the
// stations table and the texts then come as for any placed curve
// (placeStations, stationRows with the points, routeLines, givenCurveDataRows).
//   readThroughPoints({"1000,1000", "1100,1180", "1050,1350"}, '.')
//   solveThrough(points): Radius 248.08438, Angle 90.88829, Arc 393.53622,
//   Chord 353.55339, turning right
//   throughPoints(solve): PC N 1000 E 1000, PT N 1050 E 1350, centre
//   N 852.69231 E 1199.61538

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/curve_solve.h"
#include "formats/grid_text.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"
#include "solver/through_points.h"

namespace tolvane {

inline constexpr std::size_t kThroughPointCount = 3;

// Which of the three texts could not be read, from 0, and why.
struct ThroughTextFault {
  std::size_t index;
  GridTextProblem problem;
};

// Each text as readNorthEast reads it, in order; the first that cannot be
// read stops the reading.
[[nodiscard]] Result<ThroughPoints, ThroughTextFault> readThroughPoints(
    const std::array<std::string_view, kThroughPointCount>& texts, char decimalMark) noexcept;

struct ThroughSolve {
  CurveStatus status = CurveStatus::Solved;
  const char* fault = nullptr;  // the fault's text without the full stop, for Fault
  QuantityStore store;          // the solved arc; all zeros where it was refused
  // The tangent and the external as the points give them, below 180 degrees
  // (nothing from there on, even where the stored angle rounds below it).
  GivenKnowns given;
  std::optional<ThroughProblem> rejection;  // for Rejected
  ThroughPoints points{};
  std::optional<ThroughArc> arc;  // for Solved
};

// Solves and stores the arc; an arc too large to store (points all but on a
// line, far apart) is the overflow, returned as the Fault status.
[[nodiscard]] ThroughSolve solveThrough(const ThroughPoints& points);

// The tangent the stations use: from the points, nothing from 180 degrees on.
[[nodiscard]] std::optional<Real48> throughTangent(const ThroughSolve& solve) noexcept;

// The curve's points for a solved arc: PC, PT, centre, mid-curve, the PI
// below 180 degrees, and the back and forward bearings.
[[nodiscard]] Result<CurvePoints, RouteProblem> throughPoints(const ThroughSolve& solve) noexcept;

// A refusal in the window's words, one sentence:
//   "Two of the three points are the same."   "The three points lie on a line."
[[nodiscard]] std::string throughProblemMessage(ThroughProblem problem);

// A point that cannot be read, in the window's words, naming it by its place:
//   "The first point's N,E is not two numbers: 1000,1000."
//   "The third point's N,E is too large to store."
[[nodiscard]] std::string throughTextMessage(const ThroughTextFault& fault);

}  // namespace tolvane
