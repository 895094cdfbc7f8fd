#pragma once

// The keys that tick or untick a quantity as a click on its check box does,
// so that the known pair can be chosen without a mouse: Ctrl and the digit of
// the quantity's row, counted from the top of the window.
//   Ctrl+1 Angle, Ctrl+2 Arc, Ctrl+3 Radius, Ctrl+4 Chord, Ctrl+5 Versine

#include <optional>

#include "solver/quantity.h"

namespace tolvane {

struct TickKey {
  Quantity quantity;
  char digit;
};

// In the order of the rows, which is the quantities' own.
inline constexpr TickKey kTickKeys[kQuantityCount] = {{Quantity::Angle, '1'},
                                                      {Quantity::Arc, '2'},
                                                      {Quantity::Radius, '3'},
                                                      {Quantity::Chord, '4'},
                                                      {Quantity::Versine, '5'}};

// The quantity whose key the digit is: '2' -> Arc; none for '0', '6' or 'x'.
[[nodiscard]] constexpr std::optional<Quantity> tickedBy(char digit) noexcept {
  for (const TickKey& key : kTickKeys) {
    if (key.digit == digit) return key.quantity;
  }
  return std::nullopt;
}

}  // namespace tolvane
