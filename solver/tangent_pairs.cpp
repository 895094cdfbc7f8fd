#include "solver/tangent_pairs.h"

#include <cmath>

#include "solver/checked_math.h"
#include "solver/constants.h"
#include "solver/radius_formulas.h"

namespace tolvane {

namespace {

// (arctan(HalfTangent) * 2) / DegToRad: an angle in (-180, 180) degrees.
long double angleOfHalfTangent(Real48 HalfTangent) {
  return divide(std::atan(HalfTangent.value()) * 2, DegToRad.value());
}

}  // namespace

void solveRadiusAndVersine(QuantityStore& q, MessageSink& messages) {
  const long double radius = q.Radius.value();
  const long double versine = q.Versine.value();
  if (radius > 0 && versine > 0 && radius == versine) {
    q.Chord = Real48(radius * 2);
    q.Angle = Real48(180.0L);
    q.Arc = Real48(radius * kPi);
    return;
  }
  if (!(radius > 0 && versine > 0 && versine < radius)) {
    messages.showMessage("Invalid input, try again.");
    return;
  }
  q.Chord = Real48(squareRoot(radius * (versine * 2) - versine * versine) * 2);
  const Real48 HalfSine(divide(q.Chord.value() / 2, radius));
  if (HalfSine.value() == 1) {
    // The half tangent is infinite and its arctangent pi/2: this is the half
    // circle, only the versine is a hair short of the radius.
    q.Arc = Real48(kPi / 2 * (radius * 2));
  } else {
    const long double halfSine = HalfSine.value();
    const Real48 HalfTangent(divide(halfSine, squareRoot(halfSine * -halfSine + 1)));
    q.Arc = Real48(std::atan(HalfTangent.value()) * (radius * 2));
  }
  storeAngleFromArc(q);
}

void solveChordAndRadius(QuantityStore& q, MessageSink& messages) {
  const long double chord = q.Chord.value();
  const long double radius = q.Radius.value();
  if (chord > 0 && chord == radius * 2) {
    q.Versine = q.Radius;
    q.Angle = Real48(180.0L);
    storeArcFromRadius(q);
    return;
  }
  if (!(chord > 0 && chord < radius * 2)) {
    messages.showMessage("Invalid Input, try again.");
    return;
  }
  const Real48 ApothemTerm(radius * (radius * 4) - chord * chord);
  q.Versine = Real48(radius - squareRoot(ApothemTerm.value()) / 2);
  const Real48 HalfTangent(divide(chord / 2, radius - q.Versine.value()));
  q.Angle = Real48(angleOfHalfTangent(HalfTangent));
  storeArcFromRadius(q);
}

void solveVersineAndChord(QuantityStore& q, MessageSink& messages) {
  const long double versine = q.Versine.value();
  const long double chord = q.Chord.value();
  if (!(versine > 0) || !(chord > 0) || !(versine < chord)) {
    messages.showMessage("Invalid input, enter the Versine and Chord.");
    return;
  }
  q.Radius = Real48(divide((chord * chord + versine * (versine * 4)) / 8, versine));
  if (q.Radius == q.Versine) {
    q.Angle = Real48(180.0L);
  } else {
    const Real48 HalfTangent(divide(chord / 2, q.Radius.value() - versine));
    // A negative half tangent puts the centre on the arc's side of the chord:
    // the arc is the major one, its angle past 180, rounded only once.
    const long double angle = angleOfHalfTangent(HalfTangent);
    q.Angle = Real48(HalfTangent.value() < 0 ? angle + 360 : angle);
  }
  storeArcFromRadius(q);
}

}  // namespace tolvane
