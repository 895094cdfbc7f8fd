#include "numeric/half_angle.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/internal/rising_root.h"

namespace tolvane {

namespace {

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
