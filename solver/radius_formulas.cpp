#include "solver/radius_formulas.h"

#include <cmath>

#include "solver/checked_math.h"

namespace tolvane {

long double radians(const QuantityStore& q) {
  return DegToRad.value() * q.Angle.value();
}

void storeAngleFromArc(QuantityStore& q) {
  q.Angle = Real48(divide(divide(q.Arc.value(), q.Radius.value()), DegToRad.value()));
}

void storeArcFromRadius(QuantityStore& q) {
  q.Arc = Real48(DegToRad.value() * (q.Angle.value() * q.Radius.value()));
}

void storeChordFromRadius(QuantityStore& q) {
  q.Chord = Real48(std::sin(radians(q) / 2) * (q.Radius.value() * 2));
}

void storeVersineFromRadius(QuantityStore& q) {
  q.Versine = Real48((1 - std::cos(radians(q) / 2)) * q.Radius.value());
}

}  // namespace tolvane
