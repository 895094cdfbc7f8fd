#include "numeric/half_angle.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/rising_root.h"

namespace tolvane {

namespace {

// A sine and cosine of the same angle. The library's long double sine and
// cosine are several times slower beyond pi/4, so they are only ever asked for
// x/4 < pi/4 and the half or whole angle is built up from that.
struct SineCosine {
  long double sine;
  long double cosine;
};

SineCosine quarterAngle(long double x) {
  return {std::sin(x / 4), std::cos(x / 4)};
}

// The double angle: (c - s)(c + s) keeps the cosine's digits near a right angle.
SineCosine doubled(SineCosine a) {
  return {2 * a.sine * a.cosine, (a.cosine - a.sine) * (a.cosine + a.sine)};
}

// 1 - sin(x) / x and its slope for 0 < x < 1, summed from the series
// x^2/3! - x^4/5! + x^6/7! - ... so that a nearly flat arc loses no digits.
Trial chordShortfall(long double x) {
  const long double x2 = x * x;
  long double value = 0;
  long double slope = 0;
  long double term = x2 / 6;  // (-1)^(k+1) x^(2k) / (2k+1)!
  for (int k = 1; std::fabs(term) > 0x1p-66L * value; ++k) {
    value += term;
    slope += term * (2 * k) / x;
    term *= -x2 / ((2 * k + 2) * (2 * k + 3));
  }
  return {value, slope};
}

}  // namespace

long double chordHalfAngle(long double arc, long double chord, std::optional<long double> start) {
  // Both differences from 1 are kept: (Arc - Chord) is exact, Chord / Arc is
  // read directly, so neither side of the root loses digits.
  const long double ratio = chord / arc;
  const long double shortfall = (arc - chord) / arc;
  const auto residual = [ratio, shortfall](long double x) -> Trial {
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
  return risingRoot(residual, 0, kPi, startInside ? *start : std::sqrt(6 * shortfall));
}

long double versineHalfAngle(long double arc, long double versine,
                             std::optional<long double> start) {
  const long double ratio = versine / arc;
  // (1 - cos x) / (2x) = sin(x/2)^2 / x, which keeps its digits for small x.
  const auto residual = [ratio](long double x) -> Trial {
    const SineCosine half = doubled(quarterAngle(x));
    return {half.sine * half.sine / x - ratio, half.sine * (x * half.cosine - half.sine) / (x * x)};
  };
  // sin(x/2)^2 / x never exceeds x / 4, so 4 * ratio is at or below the root.
  const bool startInside = start && *start > 0 && *start < kTopHalfAngle;
  return risingRoot(residual, 0, kTopHalfAngle, startInside ? *start : 4 * ratio);
}

}  // namespace tolvane
