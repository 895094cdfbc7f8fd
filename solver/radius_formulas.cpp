/*
 * Works in extended precision from the stored fields and rounds to Real48 at the store, so later
 * formulas see rounded inputs.
 */
#include "solver/internal/radius_formulas.h"
#include "numeric/constants.h"

#include <cmath>

#include "numeric/checked_math.h"

namespace tolvane {

Extended radians(const QuantityStore& q) {
  return DegToRad.value() * q.Angle().value();
}

void storeAngleFromArc(QuantityStore& q) {
  q.Angle() = Real48(divide(divide(q.Arc().value(), q.Radius().value()), DegToRad.value()));
}

void storeArcFromRadius(QuantityStore& q) {
  q.Arc() = Real48(DegToRad.value() * (q.Angle().value() * q.Radius().value()));
}

void storeChordFromRadius(QuantityStore& q) {
  const Extended chord = x87::sin(radians(q) / 2) * (q.Radius().value() * 2);
  // Just past 360 degrees the half-angle sine turns negative; such a chord is stored as 0.
  q.Chord() = Real48(chord < 0 ? Extended() : chord);
}

void storeVersineFromRadius(QuantityStore& q) {
  const Extended quarter = x87::sin(radians(q) / 4);
  // Equals Radius * (1 - cos(a / 2)) without its cancellation at small angles. Radius 10, Angle
  // 180: 0.5 * 20 = 10.
  q.Versine() = Real48(quarter * (quarter * (q.Radius().value() * 2)));
}

}  // namespace tolvane
