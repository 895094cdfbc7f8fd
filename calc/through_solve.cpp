/*
 * Solves a curve from three typed grid points. readThroughPoints gives the points, solveThrough
 * finds the arc and fills a store from it, and the tangent and points are then asked of that
 * solve. An arc in the solve marks success, and the later functions test it first.
 */
#include "calc/through_solve.h"

#include "numeric/arithmetic_fault.h"

namespace tolvane {

// Stops at the first text that fails and returns its index from 0, which throughTextMessage turns
// into "first", "second" or "third".
Result<ThroughPoints, ThroughTextFault> readThroughPoints(
    const std::array<std::string_view, kThroughPointCount>& texts, char decimalMark) noexcept {
  std::array<GridPoint, kThroughPointCount> read{};
  for (std::size_t i = 0; i < kThroughPointCount; ++i) {
    const Result<NorthEast, GridTextProblem> point = readNorthEast(texts[i], decimalMark);
    if (!point) return fail(ThroughTextFault{i, point.error()});
    read[i] = GridPoint{point->north, point->east};
  }
  return ThroughPoints{read[0], read[1], read[2]};
}

// Returns a solve in every case handled here: Rejected with the reason if no arc fits, Fault if
// its values cannot be stored.
ThroughSolve solveThrough(const ThroughPoints& points) {
  ThroughSolve solve;
  solve.points = points;
  const Result<ThroughArc, ThroughProblem> arc = arcThrough(points);
  if (!arc) {
    solve.status = CurveStatus::Rejected;
    solve.rejection = arc.error();
    return solve;
  }
  try {
    storeThroughArc(solve.store, *arc);
  } catch (const ArithmeticFault& fault) {
    solve.status = CurveStatus::Fault;
    solve.fault = fault.what();
    return solve;
  }
  // Set after storing has succeeded, so a solve that holds an arc also holds a filled store.
  solve.arc = *arc;
  // Past the half circle both are nothing, and their rows say so.
  solve.given.fromKnowns = arc->fromPoints;
  return solve;
}

// Gives nothing both for a failed solve and for an arc without a tangent.
std::optional<Real48> throughTangent(const ThroughSolve& solve) noexcept {
  if (!solve.arc || !solve.arc->fromPoints.tangent) return std::nullopt;
  return Real48(*solve.arc->fromPoints.tangent);
}

Result<CurvePoints, RouteProblem> throughPoints(const ThroughSolve& solve) noexcept {
  if (!solve.arc) return fail(RouteProblem::AngleNotBelowFullTurn);
  return throughCurvePoints(solve.store, solve.points, *solve.arc);
}

std::string throughProblemMessage(ThroughProblem problem) {
  switch (problem) {
    case ThroughProblem::SamePoint:
      return "Two of the three points are the same.";
    case ThroughProblem::OnALine:
      break;
  }
  return "The three points lie on a line.";
}

std::string throughTextMessage(const ThroughTextFault& fault) {
  static constexpr const char* kPlaces[kThroughPointCount] = {"first", "second", "third"};
  // An index out of range is worded as the first point, which keeps the lookup inside the table.
  const std::string point = std::string("The ") +
                            kPlaces[fault.index < kThroughPointCount ? fault.index : 0] +
                            " point's N,E ";
  return point + (fault.problem == GridTextProblem::TooLarge ? "is too large to store."
                                                             : "is not two numbers: 1000,1000.");
}

}  // namespace tolvane
