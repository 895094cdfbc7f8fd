#include "solver/internal/radius_formulas.h"
#include "numeric/constants.h"

#include <cmath>

#include "numeric/checked_math.h"

namespace tolvane {

long double radians(const QuantityStore& q) {
  return DegToRad.value() * q.Angle().value();
}

void storeAngleFromArc(QuantityStore& q) {
  q.Angle() = Real48(divide(divide(q.Arc().value(), q.Radius().value()), DegToRad.value()));
}

void storeArcFromRadius(QuantityStore& q) {
  q.Arc() = Real48(DegToRad.value() * (q.Angle().value() * q.Radius().value()));
}

void storeChordFromRadius(QuantityStore& q) {
  const long double chord = std::sin(radians(q) / 2) * (q.Radius().value() * 2);
  q.Chord() = Real48(chord < 0 ? 0.0L : chord);
}

void storeVersineFromRadius(QuantityStore& q) {
  const long double quarter = std::sin(radians(q) / 4);
  q.Versine() = Real48(quarter * (quarter * (q.Radius().value() * 2)));
}

}  // namespace tolvane
