#pragma once

// The root of a residual that rises through 0 on a bracket, found by Newton
// steps kept inside the bracket: a step that would leave it bisects instead.
// Every half angle the solver iterates for comes through here.

#include <cmath>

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

// sin x and cos x for |x| <= pi/2 in doubles, from their series to x^23 and
// x^22, within a few units of their last place. Only + and *, so that every
// platform gets the same bits, and so the same first guess and the same steps
// from it: the library's double sines differ from one platform to another.
inline double roughSine(double x) noexcept {
  constexpr double kInverseOddFactorials[] = {-1.0 / 25852016738884976640000.0,
                                              1.0 / 51090942171709440000.0,
                                              -1.0 / 121645100408832000.0,
                                              1.0 / 355687428096000.0,
                                              -1.0 / 1307674368000.0,
                                              1.0 / 6227020800.0,
                                              -1.0 / 39916800.0,
                                              1.0 / 362880.0,
                                              -1.0 / 5040.0,
                                              1.0 / 120.0,
                                              -1.0 / 6.0,
                                              1.0};
  const double t = x * x;
  double sum = 0;
  for (const double c : kInverseOddFactorials) sum = c + t * sum;
  return x * sum;
}

inline double roughCosine(double x) noexcept {
  constexpr double kInverseEvenFactorials[] = {-1.0 / 1124000727777607680000.0,
                                               1.0 / 2432902008176640000.0,
                                               -1.0 / 6402373705728000.0,
                                               1.0 / 20922789888000.0,
                                               -1.0 / 87178291200.0,
                                               1.0 / 479001600.0,
                                               -1.0 / 3628800.0,
                                               1.0 / 40320.0,
                                               -1.0 / 720.0,
                                               1.0 / 24.0,
                                               -1.0 / 2.0,
                                               1.0};
  const double t = x * x;
  double sum = 0;
  for (const double c : kInverseEvenFactorials) sum = c + t * sum;
  return sum;
}

// A residual in doubles and its slope, for a first guess.
struct RoughTrial {
  double value;
  double slope;
};

// The root to about the digits of a double, by the same steps in doubles
// inside (lo, hi): a start from which risingRoot needs a step or two, where
// each of its trials costs two long double sines or more. The double
// residual need only rise through the same root.
template <typename Residual>
double roughRoot(Residual residual, double lo, double hi, double x) {
  constexpr int kRoughSteps = 40;
  for (int step = 0; step < kRoughSteps; ++step) {
    const RoughTrial trial = residual(x);
    if (!(trial.value == trial.value)) return x;  // no number: keep the guess
    if (trial.value == 0) return x;
    (trial.value < 0 ? lo : hi) = x;
    double next = trial.slope > 0 ? x - trial.value / trial.slope : lo;
    if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
    if (std::fabs(next - x) <= 0x1p-50 * x || hi - lo <= 0x1p-50 * x) return next;
    x = next;
  }
  return x;
}

}  // namespace tolvane
