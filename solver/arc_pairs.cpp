#include "solver/arc_pairs.h"

#include <cmath>
#include <optional>

#include "numeric/checked_math.h"
#include "numeric/half_angle.h"
#include "numeric/library_trig.h"
#include "numeric/real48_fit.h"
#include "solver/internal/radius_formulas.h"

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
// nothing when it does not settle within its passes, collapses below half
// the versine, where no arc can have that versine, or meets a trial too large
// to store, which is no estimate (the bracketed solve needs none). Each trial
// is checked before it is stored, so the loop never raises the overflow.
// TrialRadius and TrialVersine are the values Real48 stores (real48Value).
std::optional<Extended> trialRadiusFromVersine(Extended arc, Extended versine) noexcept {
  Extended TrialRadius = real48Value(kStartRadius);
  for (int pass = 0; pass < kTrialPasses; ++pass) {
    const Extended radius = TrialRadius;
    if (radius < versine / 2) return std::nullopt;
    // Stored at once, so the library's cosine is only asked for where a
    // bound of it cannot tell what would be stored.
    const Extended angle = (arc / radius) / 2;
    const Extended trialVersine = storedAlike(
        libraryCosineBound(angle), [radius](Extended cosine) { return radius - cosine * radius; },
        [angle] { return x87::cos(angle); });
    if (!fitsReal48(trialVersine)) return std::nullopt;
    const Extended TrialVersine = real48Value(trialVersine);
    const Extended nextRadius = (TrialVersine * radius) / versine;
    if (!fitsReal48(nextRadius)) return std::nullopt;
    TrialRadius = real48Value(nextRadius);
    if (x87::fabs(TrialVersine - versine) < kTolerance) {
      if (TrialRadius == 0) return std::nullopt;
      return TrialRadius;
    }
  }
  return std::nullopt;
}

// The trial-radius iteration on the chord: the TrialRadius it settles on, or
// nothing when it does not settle within its passes, meets a trial chord of 0,
// turns negative (a radius -r has the trial chord of r, not the arc) or meets
// a trial too large to store. The trials are stored values, as above.
std::optional<Extended> trialRadiusFromChord(Extended arc, Extended chord) noexcept {
  Extended TrialRadius = real48Value(kStartRadius);
  for (int pass = 0; pass < kTrialPasses; ++pass) {
    const Extended radius = TrialRadius;
    const Extended angle = (arc / radius) / 2;
    const Extended trialChord = storedAlike(
        librarySineBound(angle), [radius](Extended sine) { return sine * (radius * 2); },
        [angle] { return x87::sin(angle); });
    if (!fitsReal48(trialChord)) return std::nullopt;
    const Extended TrialChord = real48Value(trialChord);
    if (TrialChord == 0) return std::nullopt;
    const Extended nextRadius = (chord * radius) / TrialChord;
    if (!fitsReal48(nextRadius)) return std::nullopt;
    TrialRadius = real48Value(nextRadius);
    if (!(TrialRadius > 0)) return std::nullopt;
    if (x87::fabs(TrialChord - chord) < kTolerance) return TrialRadius;
  }
  return std::nullopt;
}

// The half angle Arc / (2 TrialRadius) of an estimate, the first trial of the solve.
std::optional<Extended> halfAngleOf(Extended arc, std::optional<Extended> TrialRadius) noexcept {
  if (!TrialRadius) return std::nullopt;
  return arc / (2 * *TrialRadius);
}

}  // namespace

Decision solveArcAndVersine(QuantityStore& q) {
  const Extended arc = q.Arc().value();
  const Extended versine = q.Versine().value();
  if (!(versine > 0) || !(arc > versine) || versine / arc > kTopVersineRatio) {
    return fail(Rejection::LengthsUnusable);
  }
  const Extended x =
      versineHalfAngle(arc, versine, halfAngleOf(arc, trialRadiusFromVersine(arc, versine)));
  q.Radius() = Real48(divide(arc, 2 * x));
  storeAngleFromArc(q);
  storeChordFromRadius(q);
  return {};
}

Decision solveArcAndChord(QuantityStore& q) {
  const Extended arc = q.Arc().value();
  const Extended chord = q.Chord().value();
  if (!(chord > 0) || !(chord < arc)) {
    return fail(Rejection::LengthsUnusable);
  }
  const Extended x = chordHalfAngle(arc, chord, halfAngleOf(arc, trialRadiusFromChord(arc, chord)));
  q.Radius() = Real48(divide(arc, 2 * x));
  storeAngleFromArc(q);
  storeVersineFromRadius(q);
  return {};
}

}  // namespace tolvane
