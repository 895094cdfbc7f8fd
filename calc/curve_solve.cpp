/*
 * Reads two typed knowns, solves the arc they give and words whatever went wrong. solveCurve
 * passes each text through readKnown and hands both values to solveKnownPair, which fills the
 * store and returns the knowns as given or a rejection. The tangent functions work later from that
 * store and those givens together. Problems come in three kinds with separate paths: a text that
 * does not read, a pair that is rejected, and an arithmetic fault.
 */
#include "calc/curve_solve.h"

#include "calc/calculator.h"
#include "calc/selection.h"
#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"
#include "solver/curve_data.h"
#include "solver/pair_cases.h"

namespace tolvane {

namespace {

// A blank angle is no problem here, so readKnown gives it the default value without a complaint.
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

// Empty text counts as blank too. Only the space character is skipped, so a tab makes the text not
// blank.
bool isBlank(std::string_view text) noexcept {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

// The value comes back even when the text has a problem, and solveCurve goes on with it. Callers
// that want to stop at bad text must look at the problem themselves.
KnownReading readKnown(KnownEntry entry, TextStyle style) {
  if (isAngle(entry.known)) {
    const Result<AngleReading, AngleTextProblem> angle = readAngle(entry.text, style.decimalMark);
    if (!angle) return {Real48(), angleProblem(angle.error())};
    return {Real48(angle->degrees), std::nullopt};
  }
  // Blank text is let through. Other text is tested by a separate check, because the reading below
  // yields a value but no sign of failure.
  const bool unread = !isBlank(entry.text) &&
                      (style.feetInches ? !hasFeetInchesNumber(entry.text, style.decimalMark)
                                        : !parseDecimal(entry.text, style.decimalMark));
  const Real48 value = style.feetInches ? readFeetInches(entry.text, style.decimalMark)
                                        : Real48(ReadDecimal(entry.text, style.decimalMark));
  if (unread) return {value, KnownTextProblem::NotANumber};
  return {value, std::nullopt};
}

// Minutes or seconds of 60 or more can only come from text written in degrees and minutes, so
// 45°75' counts as DMS although it does not read as an angle.
bool isDmsText(std::string_view text, char decimalMark) noexcept {
  const Result<AngleReading, AngleTextProblem> angle = readAngle(text, decimalMark);
  if (angle) return angle->dms;
  return angle.error() == AngleTextProblem::MinutesNotBelow60 ||
         angle.error() == AngleTextProblem::SecondsNotBelow60;
}

CurveSolve solveCurve(const CurveRequest& request, TextStyle style) {
  CurveSolve solve;
  // Reading and solving share one try block. The readings are stored as they are made, so a
  // rejection leaves both in place, while a fault in the first reading leaves the second empty.
  try {
    solve.first = readKnown(request.first, style);
    solve.second = readKnown(request.second, style);
    Result<GivenKnowns, PairRejection> solved = solveKnownPair(
        solve.store, {request.first.known, solve.first->value},
        {request.second.known, solve.second->value}, request.choice, degreeBaseOf(style));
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

// The order matters: a given tangent wins, then the one worked out from the knowns, and the store
// is used only when neither source exists. If fromKnowns is there but has no tangent, the answer
// is none, with no fallback to the store.
std::optional<Real48> curveTangentOf(const QuantityStore& store,
                                     const GivenKnowns& given) noexcept {
  if (given.tangent) return given.tangent;
  if (given.fromKnowns) {
    const std::optional<Extended> tangent = given.fromKnowns->tangent;
    if (!tangent) return std::nullopt;
    return Real48(*tangent);
  }
  return curveData(store).tangent;
}

std::optional<Real48> curveTangent(const CurveSolve& solve) noexcept {
  return curveTangentOf(solve.store, solve.given);
}

// Finds the pair whose two selection codes add up to pairCode. With no match the result stays
// empty, and curveTangentOf then takes the tangent from the store.
GivenKnowns givenOfPairCode(const QuantityStore& store, std::int16_t pairCode) {
  GivenKnowns given;
  for (const PairCase& pair : kPairCases) {
    if (kSelectionCodes[pair.first] + kSelectionCodes[pair.second] == pairCode) {
      given.fromKnowns = tangentAndExternalOfFive(store, pair.first, pair.second);
    }
  }
  return given;
}

namespace {

// "a" or "an" before a name: "an Arc", "an External", "a Tangent".
std::string withArticle(Known known) {
  const std::string name = knownName(known);
  // Only A and E are tested, so a known whose name begins with another vowel would need adding
  // here.
  const bool vowel = name[0] == 'A' || name[0] == 'E';
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

std::string pairRejectionMessage(const PairRejection& r) {
  const std::string subject = knownName(r.subject);
  const std::string other = knownName(r.other);
  switch (r.problem) {
    case PairProblem::CaseMessage:
      return caseRejectionMessage(r.caseRejection);
    case PairProblem::SameKnownTwice:
      return "The " + subject + " is given twice: give two different values.";
    case PairProblem::BothGiveTheRadius:
      return subject + " and " + other +
             " both give the radius: give one of them and one other value.";
    case PairProblem::MajorNeedsChordAndRadius:
      return "The major arc needs a Chord with a Radius or a degree of curve.";
    case PairProblem::NotAboveZero:
      return "The " + subject + " must be above 0.";
    case PairProblem::AngleOutOfRange:
      return "The Angle must be above 0 and at most 360 degrees.";
    case PairProblem::AngleNotBelowHalfTurn:
      return "With " + withArticle(r.other) + " the Angle must be above 0 and below 180 degrees.";
    case PairProblem::DegreeChordOutOfRange:
      return "The Degree (chord) must be above 0 and at most 180 degrees.";
    case PairProblem::ChordPastDiameter:
      return "The Chord is longer than the diameter that the " + other + " gives.";
    case PairProblem::VersinePastRadius:
      return "The Versine is longer than the radius that the " + other + " gives.";
    case PairProblem::ArcPastFullCircle:
      return "The Arc is longer than the whole circle that the " + other + " gives.";
    case PairProblem::ArcNotBelowTwiceTangent:
      return "No arc has an Arc of twice its Tangent or more.";
    case PairProblem::ChordNotBelowTwiceTangent:
      return "No arc has a Chord of twice its Tangent or more.";
    // With h as half the angle, Versine over Tangent is cos h (1 - cos h) / sin h. It peaks where
    // cos h is 0.61803, near h = 51.83 degrees: 0.61803 x 0.38197 / 0.78615 gives 0.30028.
    case PairProblem::VersineTooLargeForTangent:
      return "No arc has a Versine of more than 0.30028 times its Tangent.";
    // External over Tangent is the tangent of a quarter of the angle: 0.414 at 90 degrees,
    // reaching 1 only at 180.
    case PairProblem::ExternalNotBelowTangent:
      return "No arc below 180 degrees has an External as long as its Tangent or longer.";
    case PairProblem::VersineNotBelowExternal:
      break;
  }
  return "No arc has a Versine as long as its External or longer.";
}

std::string knownTextMessage(Known known, KnownTextProblem problem) {
  std::string text = std::string("The ") + knownName(known);
  switch (problem) {
    case KnownTextProblem::NotANumber:
      return text + " is not a number.";
    case KnownTextProblem::NotAnAngle:
      return text + " is not an angle: 45.5, 45°30'00\" or 45d30m.";
    case KnownTextProblem::MinutesNotBelow60:
      return text + " has minutes of 60 or more.";
    case KnownTextProblem::SecondsNotBelow60:
      break;
  }
  return text + " has seconds of 60 or more.";
}

}  // namespace tolvane
