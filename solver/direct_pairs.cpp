#include "solver/direct_pairs.h"

#include <cmath>

#include "numeric/checked_math.h"
#include "numeric/constants.h"
#include "solver/internal/angle_check.h"
#include "solver/internal/radius_formulas.h"

namespace tolvane {

Decision solveArcAndAngle(QuantityStore& q) {
  // Every angle up to a full turn is computed as typed: an arc of 270 degrees
  // is not the arc of 90 degrees.
  const Extended angle = q.Angle().value();
  if (!(q.Arc().value() > 0 && angle > 0 && angle <= 360)) {
    return fail(Rejection::ArcAndAngleUnusable);
  }
  q.Radius() = Real48(divide(divide(q.Arc().value(), angle), DegToRad.value()));
  storeChordFromRadius(q);
  storeVersineFromRadius(q);
  return {};
}

Decision solveArcAndRadius(QuantityStore& q) {
  // A negative arc has no arc to lay out; an arc of 0 gives zeros.
  const Extended radius = q.Radius().value();
  if (!(radius > 0) || q.Arc().value() > radius * kTwoPi || q.Arc().value() < 0) {
    return fail(Rejection::ArcAndRadiusUnusable);
  }
  storeAngleFromArc(q);
  storeChordFromRadius(q);
  storeVersineFromRadius(q);
  return {};
}

Decision solveRadiusAndAngle(QuantityStore& q) {
  if (const Decision check = AngVer(q.Angle()); !check) return check;
  if (!(q.Radius().value() > 0)) {
    return fail(Rejection::NoRadius);
  }
  storeArcFromRadius(q);
  storeChordFromRadius(q);
  storeVersineFromRadius(q);
  return {};
}

Decision solveVersineAndAngle(QuantityStore& q) {
  if (const Decision check = AngVer(q.Angle()); !check) return check;
  if (!(q.Versine().value() > 0)) {
    return fail(Rejection::NoVersine);
  }
  // The radius comes from the versine itself, V = 2R sin^2(a/4), and the chord
  // from the radius: a full turn has a chord of 0 and still a radius of V / 2.
  const Extended quarter = x87::sin(radians(q) / 4);
  q.Radius() = Real48(divide(q.Versine().value(), quarter * (quarter * 2)));
  storeChordFromRadius(q);
  storeArcFromRadius(q);
  return {};
}

Decision solveChordAndAngle(QuantityStore& q) {
  if (const Decision check = AngVer(q.Angle()); !check) return check;
  // No arc of a full turn has a chord other than 0.
  if (q.Angle().value() == 360) {
    return fail(Rejection::AngleOutOfRange);
  }
  if (!(q.Chord().value() > 0)) {
    return fail(Rejection::NoChord);
  }
  const Extended a = radians(q);
  q.Versine() = Real48(divide(x87::sin(a / 4), x87::cos(a / 4)) * (q.Chord().value() / 2));
  q.Radius() = Real48(divide(q.Chord().value() / 2, x87::sin(radians(q) / 2)));
  storeArcFromRadius(q);
  return {};
}

}  // namespace tolvane
