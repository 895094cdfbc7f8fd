/*
 * Looks up a quantity's name in a table built at compile time and indexed by the Quantity itself,
 * with no bounds check here.
 */
#include "solver/quantity.h"

namespace tolvane {

namespace {

constexpr PerQuantity<const char*> kNames = [] {
  PerQuantity<const char*> names;
  names[Quantity::Angle] = "Angle";
  names[Quantity::Arc] = "Arc";
  names[Quantity::Radius] = "Radius";
  names[Quantity::Chord] = "Chord";
  names[Quantity::Versine] = "Versine";
  return names;
}();

}  // namespace

const char* quantityName(Quantity q) noexcept {
  return kNames[q];
}

}  // namespace tolvane
