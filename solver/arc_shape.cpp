/*
 * Copies the stored values and normalises their signs, the radius first, then the angle.
 */
#include "solver/arc_shape.h"
#include "numeric/constants.h"

namespace tolvane {

ArcShape arcShape(const QuantityStore& store) noexcept {
  ArcShape shape{store.Radius().value(), store.Angle().value(), store.Arc().value(),
                 store.Chord().value(), store.Versine().value()};
  if (shape.radius < 0) {
    shape.radius = -shape.radius;
    shape.angle = -shape.angle;
    shape.versine = -shape.versine;
  }
  // Runs second because the turn above can make the angle negative: 90 becomes -90, then 270.
  if (shape.angle < 0) {
    shape.angle += 360;
    shape.arc = DegToRad.value() * (shape.angle * shape.radius);
  }
  return shape;
}

}  // namespace tolvane
