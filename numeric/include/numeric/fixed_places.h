#pragma once

// A value rounded to a fixed number of decimals, as a whole count of the last
// place: what a station's text shows, and what tells two stations apart.

#include <cmath>
#include <cstdint>
#include <optional>

namespace tolvane {

inline constexpr int kMostFixedPlaces = 5;

// Below this magnitude a value has a count at every places up to
// kMostFixedPlaces: 1e13 * 10^5 stays well inside 63 bits.
inline constexpr long double kLargestFixedValue = 1e13L;

// The value in units of 10^-places (0 to kMostFixedPlaces), rounded to the
// nearest with halves away from zero; nothing when it is not finite or not
// below kLargestFixedValue in magnitude. A Real48's 40 bits times 10^5 (17
// bits) are exact in extended precision, so a stored value's half is decided
// on its exact value:
//   fixedPlaces(5084.98, 2) -> 508498    fixedPlaces(0.125, 2) -> 13
//   fixedPlaces(-0.125, 2) -> -13        fixedPlaces(1e13, 2) -> nothing
[[nodiscard]] inline std::optional<std::int64_t> fixedPlaces(long double value,
                                                             int places) noexcept {
  if (!(std::fabs(value) < kLargestFixedValue) || places < 0 || places > kMostFixedPlaces) {
    return std::nullopt;
  }
  long double scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  return static_cast<std::int64_t>(std::round(value * scale));
}

}  // namespace tolvane
