/*
 * Solves a curve from the directions of its tangents, given either as two bearings or as measured
 * points. Both ways lead to a deflection, which becomes the Angle of an ordinary known pair; the
 * second known is the measured tangent or a typed entry. A refused set of directions ends the work
 * before any pair is solved, and the remaining functions word the outcome.
 */
#include "calc/directed_curve.h"

#include "formats/table_text.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/real48_fit.h"

namespace tolvane {

namespace {

std::string lengthText(Extended length, TextStyle style) {
  return std::string(withoutLeadingBlanks(
      lengthOrDash(fitReal48(length), style.feetInches, style.decimalMark, style.precision)));
}

}  // namespace

// Points take precedence: when they are present, the bearings, the turn and the other entry are
// not used. A refusal returns with solve untouched, so callers must check refusal before they read
// solve.status.
DirectedCurve solveDirectedCurve(const CurveDirections& directions, std::optional<KnownEntry> other,
                                 TextStyle style) {
  DirectedCurve curve;
  CurveSolve& solve = curve.solve;
  try {
    if (directions.points) {
      const Result<PointDirections, DirectionRefusal> measured = directionsOf(*directions.points);
      if (!measured) {
        curve.refusal = measured.error();
        return curve;
      }
      // Set only once the points are accepted; the choice of second known and backAzimuth both go
      // by its presence.
      curve.measured = *measured;
      curve.deflection = measured->deflection;
    } else {
      const Result<Deflection, DirectionRefusal> deflection =
          deflectionBetween(directions.back.value(), directions.ahead.value(), directions.turn);
      if (!deflection) {
        curve.refusal = deflection.error();
        return curve;
      }
      curve.deflection = *deflection;
    }
    const KnownValue angle{Known::Angle, curve.deflection.angle};
    solve.first = KnownReading{angle.value, std::nullopt};
    // Three cases meet here. Points give their measured tangent; bearings with another entry
    // replace this value below; bearings alone leave a Tangent of the default Real48 for
    // solveKnownPair to judge.
    KnownValue second{Known::Tangent, curve.measured ? curve.measured->tangent : Real48()};
    if (!curve.measured && other) {
      solve.second = readKnown(*other, style);
      second = {other->known, solve.second->value};
    } else {
      // Nothing was typed for this value, so its reading carries no text problem.
      solve.second = KnownReading{second.value, std::nullopt};
    }
    Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(solve.store, angle, second, ArcChoice::Minor, degreeBaseOf(style));
    if (solved) {
      solve.given = *solved;
    } else {
      solve.status = CurveStatus::Rejected;
      solve.rejection = solved.error();
    }
  } catch (const ArithmeticFault& fault) {
    // Faults raised while the directions are worked out land here too, not just those of the pair.
    solve.status = CurveStatus::Fault;
    solve.fault = fault.what();
  }
  return curve;
}

// Measured points override the typed back bearing, in step with the deflection that was solved.
Real48 backAzimuth(const CurveDirections& directions, const DirectedCurve& curve) noexcept {
  return curve.measured ? curve.measured->backAzimuth : directions.back;
}

const char* turnName(Turn turn) noexcept {
  return turn == Turn::Right ? "right" : "left";
}

std::vector<NamedText> directionLines(const DirectedCurve& curve, TextStyle style) {
  std::vector<NamedText> lines;
  if (curve.refusal) return lines;
  lines.push_back({"Turn", turnName(curve.deflection.turn)});
  if (const std::optional<PointDirections>& measured = curve.measured) {
    // The gap is taken without sign, as either tangent may be the longer: 100.00 and 100.02 are
    // 0.02 apart.
    const Extended apart = x87::fabs(measured->backTangent - measured->aheadTangent);
    lines.push_back({"Tangents", lengthText(measured->backTangent, style) + " and " +
                                     lengthText(measured->aheadTangent, style) + " (" +
                                     lengthText(apart, style) + " apart): their mean"});
  }
  return lines;
}

std::string directionRefusalMessage(const DirectionRefusal& refusal, TextStyle style) {
  switch (refusal.problem) {
    case DirectionProblem::SameBearings:
      return "The ahead bearing is the back bearing: they give no curve.";
    case DirectionProblem::OppositeBearings:
      return "The ahead bearing is opposite the back bearing: they give no curve.";
    case DirectionProblem::TurnDisagrees: {
      // refusal.turn is the way the bearings really turn, so the opposite one is the turn that was
      // asked for.
      const Turn other = refusal.turn == Turn::Right ? Turn::Left : Turn::Right;
      return std::string("The bearings turn ") + turnName(refusal.turn) + ", not " +
             turnName(other) + ".";
    }
    case DirectionProblem::PcAtPi:
      return "The PC is at the PI: they give no back tangent.";
    case DirectionProblem::PtAtPi:
      return "The PT is at the PI: they give no ahead tangent.";
    case DirectionProblem::PointsInLine:
      return "The PC, PI and PT lie on one line: they give no curve.";
    case DirectionProblem::PtDoublesBack:
      return "The PT lies back toward the PC: the tangents give no curve.";
    case DirectionProblem::TangentsDisagree:
      break;
  }
  // Both lengths are shown because the refusal carries them; one that does not fit a Real48 is
  // written by lengthOrDash without a value.
  return "The tangents differ: " + lengthText(refusal.backTangent, style) +
         " from the PC to the PI, " + lengthText(refusal.aheadTangent, style) +
         " from the PI to the PT.";
}

}  // namespace tolvane
