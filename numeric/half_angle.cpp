#include "numeric/half_angle.h"

#include <cmath>

#include "numeric/constants.h"

namespace tolvane {

namespace {

// A residual of the equation at one trial half angle, rising through 0 at the
// root, and its slope there.
struct Trial {
  Extended value;
  Extended slope;
};

// The half angle is wanted to far more bits than Real48 keeps, so that the
// radius rounds as the exact one would.
constexpr long double kResolution = 0x1p-60L;
// A few steps find most roots; the slowest, a versine at the very top of its
// curve where the root is double and Newton only halves the distance, take
// about 55. The bound only keeps a runaway from hanging the Calc.
constexpr int kMaxSteps = 100;

// Newton steps from x, each kept inside the bracket (lo, hi) around the root;
// a step that would leave it bisects instead.
template <typename Residual>
Extended risingRoot(Residual residual, Extended lo, Extended hi, Extended x) {
  for (int step = 0; step < kMaxSteps; ++step) {
    const Trial trial = residual(x);
    if (trial.value == 0) return x;
    (trial.value < 0 ? lo : hi) = x;
    if (trial.slope > 0) {
      const Extended newton = x - trial.value / trial.slope;
      // A step this small has met the root, even where rounding puts it on
      // the wrong side of a bracket end.
      if (x87::fabs(newton - x) <= kResolution * x) return newton;
      if (newton > lo && newton < hi) {
        x = newton;
        continue;
      }
    }
    x = lo + (hi - lo) / 2;
    if (hi - lo <= kResolution * x) return x;
  }
  return x;
}

// A sine and cosine of the same angle. The library's long double sine and
// cosine are several times slower beyond pi/4, so they are only ever asked for
// x/4 < pi/4 and the half or whole angle is built up from that.
struct SineCosine {
  Extended sine;
  Extended cosine;
};

SineCosine quarterAngle(Extended x) {
  return {x87::sin(x / 4), x87::cos(x / 4)};
}

// The double angle: (c - s)(c + s) keeps the cosine's digits near a right angle.
SineCosine doubled(SineCosine a) {
  return {2 * a.sine * a.cosine, (a.cosine - a.sine) * (a.cosine + a.sine)};
}

// 1 - sin(x) / x and its slope for 0 < x < 1, summed from the series
// x^2/3! - x^4/5! + x^6/7! - ... so that a nearly flat arc loses no digits.
Trial chordShortfall(Extended x) {
  const Extended x2 = x * x;
  Extended value = 0;
  Extended slope = 0;
  Extended term = x2 / 6;  // (-1)^(k+1) x^(2k) / (2k+1)!
  for (int k = 1; x87::fabs(term) > 0x1p-66L * value; ++k) {
    value += term;
    slope += term * (2 * k) / x;
    term *= -x2 / ((2 * k + 2) * (2 * k + 3));
  }
  return {value, slope};
}

}  // namespace

Extended chordHalfAngle(Extended arc, Extended chord, std::optional<Extended> start) {
  // Both differences from 1 are kept: (Arc - Chord) is exact, Chord / Arc is
  // read directly, so neither side of the root loses digits.
  const Extended ratio = chord / arc;
  const Extended shortfall = (arc - chord) / arc;
  const auto residual = [ratio, shortfall](Extended x) -> Trial {
    if (x < 1) {
      const Trial flat = chordShortfall(x);
      return {flat.value - shortfall, flat.slope};
    }
    const SineCosine whole = doubled(doubled(quarterAngle(x)));
    return {ratio - whole.sine / x, (whole.sine - x * whole.cosine) / (x * x)};
  };
  // 1 - sin(x) / x never exceeds x^2 / 6, so sqrt(6 * shortfall) is at or
  // below the root.
  const bool startInside = start && *start > 0 && *start < kPi;
  return risingRoot(residual, 0, kPi, startInside ? *start : x87::sqrt(6 * shortfall));
}

Extended versineHalfAngle(Extended arc, Extended versine, std::optional<Extended> start) {
  const Extended ratio = versine / arc;
  // (1 - cos x) / (2x) = sin(x/2)^2 / x, which keeps its digits for small x.
  const auto residual = [ratio](Extended x) -> Trial {
    const SineCosine half = doubled(quarterAngle(x));
    return {half.sine * half.sine / x - ratio, half.sine * (x * half.cosine - half.sine) / (x * x)};
  };
  // sin(x/2)^2 / x never exceeds x / 4, so 4 * ratio is at or below the root.
  const bool startInside = start && *start > 0 && *start < kTopHalfAngle;
  return risingRoot(residual, 0, kTopHalfAngle, startInside ? *start : 4 * ratio);
}

}  // namespace tolvane
