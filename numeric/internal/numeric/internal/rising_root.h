#pragma once

// The root of a residual that rises through 0 on a bracket, found by Newton
// steps kept inside the bracket: a step that would leave it bisects instead.
// Every half angle the solver iterates for comes through here.

#include "numeric/extended.h"

namespace tolvane {

// A residual of the equation at one trial, rising through 0 at the root, and
// its slope there.
struct Trial {
  Extended value;
  Extended slope;
};

// The root is wanted to far more bits than Real48 keeps, so that a radius
// worked out from it rounds as the exact one would.
inline constexpr long double kRootResolution = 0x1p-60L;
// A few steps find most roots; the slowest, a double root where Newton only
// halves the distance, take about 55. The bound only keeps a runaway from
// hanging the Calc.
inline constexpr int kMaxRootSteps = 100;

// Newton steps from x, each kept inside the bracket (lo, hi) around the root;
// a step that would leave it bisects instead.
template <typename Residual>
Extended risingRoot(Residual residual, Extended lo, Extended hi, Extended x) {
  for (int step = 0; step < kMaxRootSteps; ++step) {
    const Trial trial = residual(x);
    if (trial.value == 0) return x;
    (trial.value < 0 ? lo : hi) = x;
    if (trial.slope > 0) {
      const Extended newton = x - trial.value / trial.slope;
      // A step this small has met the root, even where rounding puts it on
      // the wrong side of a bracket end.
      if (x87::fabs(newton - x) <= kRootResolution * x) return newton;
      if (newton > lo && newton < hi) {
        x = newton;
        continue;
      }
    }
    x = lo + (hi - lo) / 2;
    if (hi - lo <= kRootResolution * x) return x;
  }
  return x;
}

}  // namespace tolvane
