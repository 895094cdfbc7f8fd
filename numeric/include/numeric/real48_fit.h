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

// Real48(x).value() for an x that fits, worked out in the x87's registers
// where Extended is the x87 type: a loop that stores and widens every trial
// would otherwise send each one through memory into integer registers and
// back, a wait of its own each way.
//   real48Value(0.1L) == 0x1.999999999ap-4L   real48Value(1e-40L) == 0
[[nodiscard]] inline Extended real48Value(Extended x) noexcept {
#if __LDBL_MANT_DIG__ == 64
  // Veltkamp's split: x to the nearest 40 bits, a tie to either side.
  const long double split40 = x * (0x1p24L + 1);
  long double kept = split40 - (split40 - x);
  // A tie is of 41 bits, the last one set: it goes away from zero.
  const long double split41 = x * (0x1p23L + 1);
  if (split41 - (split41 - x) == x && kept != x && std::fabs(kept) < std::fabs(x)) {
    kept += 2 * (x - kept);
  }
  return std::fabs(kept) < 0x1p-128L ? 0.0L : kept;
#else
  return Real48(x).value();
#endif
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
