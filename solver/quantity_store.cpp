/*
 * Maps a Quantity to its stored field with the switch written once: the writable overload adds
 * const to reach it, then casts that const off the result.
 */
#include "solver/quantity_store.h"

namespace tolvane {

Real48& QuantityStore::operator[](Quantity q) noexcept {
  return const_cast<Real48&>(static_cast<const QuantityStore&>(*this)[q]);
}

const Real48& QuantityStore::operator[](Quantity q) const noexcept {
  switch (q) {
    case Quantity::Angle:
      return Angle;
    case Quantity::Arc:
      return Arc;
    case Quantity::Radius:
      return Radius;
    case Quantity::Chord:
      return Chord;
    case Quantity::Versine:
      break;
  }
  return Versine;
}

}  // namespace tolvane
