#include "solver/arc_pairs.h"

#include <cmath>
#include <optional>

#include "solver/arithmetic_fault.h"
#include "solver/checked_math.h"
#include "solver/half_angle.h"
#include "solver/radius_formulas.h"

namespace tolvane {

namespace {

// The iteration starts every run from this radius and stops when its trial is
// within the tolerance of the known length, in the unit of the lengths.
constexpr long double kStartRadius = 100000;
constexpr long double kTolerance = 1e-6L;
// The passes the iteration gets: enough for the arcs on which it settles
// quickly; on the others (nearly flat arcs need up to millions of passes) the
// bracketed solve does the work from the start.
constexpr int kTrialPasses = 20;

// The trial-radius iteration on the versine: the TrialRadius it settles on, or
// nothing when it does not settle within its passes or collapses below half
// the versine, where no arc can have that versine.
std::optional<Real48> trialRadiusFromVersine(long double Arc, long double Versine) {
  try {
    Real48 TrialRadius(kStartRadius);
    for (int pass = 0; pass < kTrialPasses; ++pass) {
      const long double radius = TrialRadius.value();
      if (radius < Versine / 2) return std::nullopt;
      const Real48 TrialVersine(radius - std::cos((Arc / radius) / 2) * radius);
      TrialRadius = Real48((TrialVersine.value() * radius) / Versine);
      if (std::fabs(TrialVersine.value() - Versine) < kTolerance) {
        if (TrialRadius.isZero()) return std::nullopt;
        return TrialRadius;
      }
    }
  } catch (const ArithmeticFault&) {
    // A trial too large to store is no estimate; the bracketed solve needs none.
  }
  return std::nullopt;
}

// The trial-radius iteration on the chord: the TrialRadius it settles on, or
// nothing when it does not settle within its passes, meets a trial chord of 0,
// or turns negative (a radius -r has the trial chord of r, not the arc).
std::optional<Real48> trialRadiusFromChord(long double Arc, long double Chord) {
  try {
    Real48 TrialRadius(kStartRadius);
    for (int pass = 0; pass < kTrialPasses; ++pass) {
      const long double radius = TrialRadius.value();
      const Real48 TrialChord(std::sin((Arc / radius) / 2) * (radius * 2));
      if (TrialChord.isZero()) return std::nullopt;
      TrialRadius = Real48((Chord * radius) / TrialChord.value());
      if (!(TrialRadius.value() > 0)) return std::nullopt;
      if (std::fabs(TrialChord.value() - Chord) < kTolerance) return TrialRadius;
    }
  } catch (const ArithmeticFault&) {
    // A trial too large to store is no estimate; the bracketed solve needs none.
  }
  return std::nullopt;
}

// The half angle Arc / (2 TrialRadius) of an estimate, the first trial of the solve.
std::optional<long double> halfAngleOf(long double Arc, std::optional<Real48> TrialRadius) {
  if (!TrialRadius) return std::nullopt;
  return Arc / (2 * TrialRadius->value());
}

}  // namespace

void solveArcAndVersine(QuantityStore& q, MessageSink& messages) {
  const long double arc = q.Arc.value();
  const long double versine = q.Versine.value();
  if (!(versine > 0) || !(arc > versine) || versine / arc > kTopVersineRatio) {
    messages.showMessage("Invalid Input, try again.");
    return;
  }
  const long double x =
      versineHalfAngle(arc, versine, halfAngleOf(arc, trialRadiusFromVersine(arc, versine)));
  q.Radius = Real48(divide(arc, 2 * x));
  storeAngleFromArc(q);
  storeChordFromRadius(q);
}

void solveArcAndChord(QuantityStore& q, MessageSink& messages) {
  const long double arc = q.Arc.value();
  const long double chord = q.Chord.value();
  if (!(chord > 0) || !(chord < arc)) {
    messages.showMessage("Invalid Input, try again.");
    return;
  }
  const long double x =
      chordHalfAngle(arc, chord, halfAngleOf(arc, trialRadiusFromChord(arc, chord)));
  q.Radius = Real48(divide(arc, 2 * x));
  storeAngleFromArc(q);
  storeVersineFromRadius(q);
}

}  // namespace tolvane
