/*
 * Gives the arc's five Real48 values named access over slots indexed by Quantity, so a solving
 * case reads its two knowns and writes its results in one shared object.
 */
#pragma once

// The five stored quantities of the arc, all 0 at the start.

#include "numeric/real48.h"
#include "solver/quantity.h"

namespace tolvane {

class QuantityStore : public PerQuantity<Real48> {
 public:
  // Returns a reference, so assigning to the call overwrites the slot that later formulas read.
  Real48& Angle() noexcept { return (*this)[Quantity::Angle]; }
  Real48& Arc() noexcept { return (*this)[Quantity::Arc]; }
  Real48& Radius() noexcept { return (*this)[Quantity::Radius]; }
  Real48& Chord() noexcept { return (*this)[Quantity::Chord]; }
  Real48& Versine() noexcept { return (*this)[Quantity::Versine]; }

  // Through a const store the same names yield copies, so readers cannot alter it.
  Real48 Angle() const noexcept { return (*this)[Quantity::Angle]; }
  Real48 Arc() const noexcept { return (*this)[Quantity::Arc]; }
  Real48 Radius() const noexcept { return (*this)[Quantity::Radius]; }
  Real48 Chord() const noexcept { return (*this)[Quantity::Chord]; }
  Real48 Versine() const noexcept { return (*this)[Quantity::Versine]; }
};

}  // namespace tolvane
