#include "numeric/tangent_half_angle.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/internal/rising_root.h"

namespace tolvane {

namespace {

constexpr long double kRightAngle = kPi / 2;

// sin x - x cos x and its slope x sin x for 0 < x < 1, summed from the series
// x^3/3 - x^5/30 + x^7/840 - ..., the k-th term (-1)^(k+1) 2k x^(2k+1) / (2k+1)!,
// so that a nearly flat arc keeps every digit of it.
long double sineLessXCosine(long double x) {
  const long double x2 = x * x;
  long double sum = 0;
  long double term = x * x2 / 3;
  for (int k = 1; std::fabs(term) > 0x1p-66L * std::fabs(sum); ++k) {
    sum += term;
    term *= -x2 / ((2 * k) * (2 * k + 3));
  }
  return sum;
}

}  // namespace

long double tangentArcHalfAngle(long double arc, long double tangent) {
  // x cot x = L / (2T) as 1 - x cot x = (2T - L) / (2T), rising in x. Both
  // sides are kept: (2T - L) is exact for a flat arc, L / (2T) for a full one.
  const long double ratio = arc / (2 * tangent);
  const long double shortfall = (2 * tangent - arc) / (2 * tangent);
  const auto residual = [ratio, shortfall](long double x) -> Trial {
    const long double sine = std::sin(x);
    const long double cosine = std::cos(x);
    if (x < 1) {
      // (sin x - x cos x) / sin x, its slope x - (sin x - x cos x) cos x / sin^2 x.
      const long double lead = sineLessXCosine(x);
      return {lead / sine - shortfall, x - lead * cosine / (sine * sine)};
    }
    return {ratio - x * cosine / sine, (x - sine * cosine) / (sine * sine)};
  };
  // 1 - x cot x = x^2/3 + x^4/45 + ... so sqrt(3 * shortfall) is at or above the
  // root; near a right angle x cot x is about (pi/2)(pi/2 - x).
  long double start = std::sqrt(3 * shortfall);
  if (!(start < 1)) start = kRightAngle - ratio / kRightAngle;
  return risingRoot(residual, 0, kRightAngle, start);
}

long double externalArcHalfAngle(long double arc, long double external) {
  // (1 - cos x) / (x cos x) = q as 2 sin^2(x/2) / x - q cos x = 0: both terms
  // are near q at the root, and neither loses digits on a flat arc.
  const long double q = 2 * external / arc;
  const auto residual = [q](long double x) -> Trial {
    const long double half = std::sin(x / 2);
    const long double sine = std::sin(x);
    const long double rise = 2 * half * half;
    return {rise / x - q * std::cos(x), (x * sine - rise) / (x * x) + q * sine};
  };
  // For small x the root is near 2q, a little below it; near a right angle
  // cos x is about 2 / (pi q).
  long double start = 2 * q;
  if (!(start < 1)) start = kRightAngle - 1 / (kRightAngle * q);
  return risingRoot(residual, 0, kRightAngle, start);
}

long double tangentVersineHalfTangent(long double tangent, long double versine) {
  // t (1 - t^2) = r (1 + t^2) as (t - r) - t^2 (t + r) = 0: (t - r) is exact
  // where t is near r, on flat arcs. It rises up to the top.
  const long double r = versine / tangent;
  const auto residual = [r](long double t) -> Trial {
    return {(t - r) - t * t * (t + r), 1 - 3 * t * t - 2 * r * t};
  };
  // The residual at r is -2 r^3: the root lies above r.
  const long double start = r < kTopVersineHalfTangent ? r : kTopVersineHalfTangent / 2;
  return risingRoot(residual, 0, kTopVersineHalfTangent, start);
}

long double externalChordHalfTangent(long double external, long double chord) {
  // t (1 + t^2) = 2r (1 - t^2): (t - 2r) + t^2 (t + 2r) keeps the digits of a
  // flat arc, t (1 + t^2) - 2r (1 - t)(1 + t) those of an arc near the half
  // circle, where 1 - t is exact.
  const long double r = external / chord;
  const auto residual = [r](long double t) -> Trial {
    const long double slope = 3 * t * t + 4 * r * t + 1;
    if (t < 0.5L) return {(t - 2 * r) + t * t * (t + 2 * r), slope};
    return {t * (1 + t * t) - 2 * r * (1 - t) * (1 + t), slope};
  };
  // The residual at 2r is 16 r^3: the root lies below 2r; for a large r,
  // 1 - t is about 1 / (2r).
  const long double start = 2 * r < 0.5L ? 2 * r : 1 - 1 / (2 * r + 2);
  return risingRoot(residual, 0, 1, start);
}

}  // namespace tolvane
