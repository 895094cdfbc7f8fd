#include "calc/curve_solve.h"

#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"
#include "solver/curve_data.h"

namespace tolvane {

namespace {

std::optional<KnownTextProblem> angleProblem(AngleTextProblem problem) noexcept {
  switch (problem) {
    case AngleTextProblem::Blank:
      return std::nullopt;
    case AngleTextProblem::NotAnAngle:
      return KnownTextProblem::NotAnAngle;
    case AngleTextProblem::MinutesNotBelow60:
      return KnownTextProblem::MinutesNotBelow60;
    case AngleTextProblem::SecondsNotBelow60:
      break;
  }
  return KnownTextProblem::SecondsNotBelow60;
}

bool isBlank(std::string_view text) noexcept {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

KnownReading readKnown(KnownEntry entry, TextStyle style) {
  if (isAngle(entry.known)) {
    const Result<AngleReading, AngleTextProblem> angle = readAngle(entry.text, style.decimalMark);
    if (!angle) return {Real48(), angleProblem(angle.error())};
    return {Real48(angle->degrees), std::nullopt};
  }
  const bool unread = !isBlank(entry.text) &&
                      (style.feetInches ? !hasFeetInchesNumber(entry.text, style.decimalMark)
                                        : !parseDecimal(entry.text, style.decimalMark));
  const Real48 value = style.feetInches ? readFeetInches(entry.text, style.decimalMark)
                                        : Real48(ReadDecimal(entry.text, style.decimalMark));
  if (unread) return {value, KnownTextProblem::NotANumber};
  return {value, std::nullopt};
}

bool isDmsText(std::string_view text, char decimalMark) noexcept {
  const Result<AngleReading, AngleTextProblem> angle = readAngle(text, decimalMark);
  if (angle) return angle->dms;
  return angle.error() == AngleTextProblem::MinutesNotBelow60 ||
         angle.error() == AngleTextProblem::SecondsNotBelow60;
}

CurveSolve solveCurve(const CurveRequest& request, TextStyle style) {
  CurveSolve solve;
  try {
    solve.first = readKnown(request.first, style);
    solve.second = readKnown(request.second, style);
    Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(solve.store, {request.first.known, solve.first->value},
                       {request.second.known, solve.second->value}, request.choice);
    if (solved) {
      solve.given = *solved;
    } else {
      solve.status = CurveStatus::Rejected;
      solve.rejection = solved.error();
    }
  } catch (const ArithmeticFault& fault) {
    solve.status = CurveStatus::Fault;
    solve.fault = fault.what();
  }
  return solve;
}

std::optional<Real48> curveTangent(const CurveSolve& solve) noexcept {
  if (solve.given.tangent) return solve.given.tangent;
  return curveData(solve.store).tangent;
}

}  // namespace tolvane
