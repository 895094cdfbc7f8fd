#pragma once

// Rounding to Real48 where a value that cannot be stored is an answer, not a
// fault: the layout tables show such a value as "-".

#include <cmath>
#include <optional>

#include "numeric/real48.h"

namespace tolvane {

// Magnitudes from here on round above the largest Real48, (2 - 2^-39) * 2^126:
// this is that value plus half its last place, and halves go away from zero.
inline constexpr long double kRoundsBeyondReal48 = 0x1.ffffffffffp126L;

// Whether Real48(x) stores a value rather than raising the overflow: false
// for x not finite, or rounding beyond the largest value.
[[nodiscard]] inline bool fitsReal48(Extended x) noexcept {
  return std::fabs(x) < kRoundsBeyondReal48;
}

// The Real48 that Real48(x) stores, or nothing where Real48(x) would raise
// the overflow.
//   fitReal48(1e38L) -> 1e38 (rounded)   fitReal48(1e39L) -> nothing
//   fitReal48(1e-40L) -> 0               fitReal48(NAN) -> nothing
[[nodiscard]] inline std::optional<Real48> fitReal48(Extended x) noexcept {
  if (!fitsReal48(x)) return std::nullopt;
  return Real48(x);
}

}  // namespace tolvane
