#include "solver/quantity.h"

namespace tolvane {

const char* quantityName(Quantity q) noexcept {
  switch (q) {
    case Quantity::Angle:
      return "Angle";
    case Quantity::Arc:
      return "Arc";
    case Quantity::Radius:
      return "Radius";
    case Quantity::Chord:
      return "Chord";
    case Quantity::Versine:
      break;
  }
  return "Versine";
}

}  // namespace tolvane
