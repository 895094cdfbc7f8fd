#pragma once

// The five stored quantities of the arc and the solver's one degrees-to-radians
// factor.

#include "solver/quantity.h"
#include "solver/real48.h"

namespace tolvane {

struct QuantityStore {
  Real48 Arc;
  Real48 Angle;
  Real48 Radius;
  Real48 Chord;
  Real48 Versine;

  Real48& operator[](Quantity q) noexcept;
  const Real48& operator[](Quantity q) const noexcept;
};

// Pi/180 rounded to Real48 (0.0174532925199457622...); every formula uses this
// rounded factor, never an exact pi/180.
inline constexpr Real48 DegToRad = Real48::fromBytes({0x7B, 0x95, 0x12, 0x35, 0xFA, 0x0E});

}  // namespace tolvane
