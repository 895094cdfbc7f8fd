#include "solver/tangent_pairs.h"

#include <cmath>

#include "numeric/checked_math.h"
#include "numeric/constants.h"
#include "solver/internal/radius_formulas.h"

namespace tolvane {

namespace {

// (arctan(tangent) * 2) / DegToRad: an angle in (-180, 180) degrees.
Extended angleOfHalfTangent(Real48 tangent) {
  return divide(x87::atan(tangent.value()) * 2, DegToRad.value());
}

}  // namespace

Decision solveRadiusAndVersine(QuantityStore& q) {
  const Extended radius = q.Radius().value();
  const Extended versine = q.Versine().value();
  if (radius > 0 && versine > 0 && radius == versine) {
    q.Chord() = Real48(radius * 2);
    q.Angle() = Real48(180.0L);
    q.Arc() = Real48(radius * kPi);
    return {};
  }
  if (!(radius > 0 && versine > 0 && versine < radius)) {
    return fail(Rejection::RadiusAndVersineUnusable);
  }
  q.Chord() = Real48(squareRoot(radius * (versine * 2) - versine * versine) * 2);
  // The half angle from the half chord and the centre's distance to the chord,
  // Radius - Versine, exact near the half circle: a half sine (Chord / 2) /
  // Radius held in 40 bits would round to 1 well before it.
  const Extended halfAngle = x87::atan2(q.Chord().value() / 2, radius - versine);
  q.Arc() = Real48(halfAngle * (radius * 2));
  storeAngleFromArc(q);
  return {};
}

Decision solveChordAndRadius(QuantityStore& q) {
  const Extended chord = q.Chord().value();
  const Extended radius = q.Radius().value();
  if (chord > 0 && chord == radius * 2) {
    q.Versine() = q.Radius();
    q.Angle() = Real48(180.0L);
    storeArcFromRadius(q);
    return {};
  }
  if (!(chord > 0 && chord < radius * 2)) {
    return fail(Rejection::LengthsUnusable);
  }
  // The centre's distance to the chord, kept in extended precision: the
  // factors (R - C/2)(R + C/2) neither overflow nor underflow where 4R^2 - C^2
  // would, and the versine (C/2)^2 / (R + h) does not cancel on a short chord.
  const Extended halfChord = chord / 2;
  const Extended h = squareRoot((radius - halfChord) * (radius + halfChord));
  q.Versine() = Real48(divide(halfChord * halfChord, radius + h));
  q.Angle() = Real48(divide(x87::atan2(halfChord, h) * 2, DegToRad.value()));
  storeArcFromRadius(q);
  return {};
}

Decision solveVersineAndChord(QuantityStore& q) {
  const Extended versine = q.Versine().value();
  const Extended chord = q.Chord().value();
  if (!(versine > 0) || !(chord > 0) || !(versine < chord)) {
    return fail(Rejection::VersineAndChordUnusable);
  }
  q.Radius() = Real48(divide((chord * chord + versine * (versine * 4)) / 8, versine));
  if (q.Radius() == q.Versine()) {
    q.Angle() = Real48(180.0L);
  } else {
    const Real48 HalfTangent(divide(chord / 2, q.Radius().value() - versine));
    // A negative half tangent puts the centre on the arc's side of the chord:
    // the arc is the major one, its angle past 180, rounded only once.
    const Extended angle = angleOfHalfTangent(HalfTangent);
    q.Angle() = Real48(HalfTangent.value() < 0 ? angle + 360 : angle);
  }
  storeArcFromRadius(q);
  return {};
}

}  // namespace tolvane
