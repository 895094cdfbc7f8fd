#include "numeric/tangent_half_angle.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/internal/rising_root.h"

namespace tolvane {

namespace {

constexpr long double kRightAngle = kPi / 2;

// The last root and the two lengths it was solved from: a curve's tangent and
// external are worked out right after its solve, from the same two lengths,
// and the same solve gives the same root.
struct LastRoot {
  Extended arc;
  Extended length;
  Extended root;
  bool kept = false;
};

// The same value to the sign of a zero.
bool same(Extended a, Extended b) {
  return a == b &&
         std::signbit(static_cast<long double>(a)) == std::signbit(static_cast<long double>(b));
}

template <typename Solve>
Extended remembered(LastRoot& last, Extended arc, Extended length, Solve solve) {
  if (last.kept && same(last.arc, arc) && same(last.length, length)) return last.root;
  const Extended root = solve();
  last = {arc, length, root, true};
  return root;
}

thread_local LastRoot lastTangentArc;
thread_local LastRoot lastExternalArc;

// sin x - x cos x and its slope x sin x for 0 < x < 1, summed from the series
// x^3/3 - x^5/30 + x^7/840 - ..., the k-th term (-1)^(k+1) 2k x^(2k+1) / (2k+1)!,
// so that a nearly flat arc keeps every digit of it.
Extended sineLessXCosine(Extended x) {
  const Extended x2 = x * x;
  Extended sum = 0;
  Extended term = x * x2 / 3;
  for (int k = 1; x87::fabs(term) > 0x1p-66L * x87::fabs(sum); ++k) {
    sum += term;
    term *= -x2 / ((2 * k) * (2 * k + 3));
  }
  return sum;
}

}  // namespace

Extended tangentArcHalfAngle(Extended arc, Extended tangent) {
  return remembered(lastTangentArc, arc, tangent, [arc, tangent] {
    // x cot x = L / (2T) as 1 - x cot x = (2T - L) / (2T), rising in x. Both
    // sides are kept: (2T - L) is exact for a flat arc, L / (2T) for a full one.
    const Extended ratio = arc / (2 * tangent);
    const Extended shortfall = (2 * tangent - arc) / (2 * tangent);
    const auto residual = [ratio, shortfall](Extended x) -> Trial {
      const Extended sine = x87::sin(x);
      const Extended cosine = x87::cos(x);
      if (x < 1) {
        // (sin x - x cos x) / sin x, its slope x - (sin x - x cos x) cos x / sin^2 x.
        const Extended lead = sineLessXCosine(x);
        return {lead / sine - shortfall, x - lead * cosine / (sine * sine)};
      }
      return {ratio - x * cosine / sine, (x - sine * cosine) / (sine * sine)};
    };
    // 1 - x cot x = x^2/3 + x^4/45 + ... so sqrt(3 * shortfall) is at or above the
    // root; near a right angle x cot x is about (pi/2)(pi/2 - x).
    Extended start = x87::sqrt(3 * shortfall);
    if (!(start < 1)) start = kRightAngle - ratio / kRightAngle;
    return risingRoot(residual, 0, kRightAngle, start);
  });
}

Extended externalArcHalfAngle(Extended arc, Extended external) {
  return remembered(lastExternalArc, arc, external, [arc, external] {
    // (1 - cos x) / (x cos x) = q as 2 sin^2(x/2) / x - q cos x = 0: both terms
    // are near q at the root, and neither loses digits on a flat arc.
    const Extended q = 2 * external / arc;
    const auto residual = [q](Extended x) -> Trial {
      const Extended half = x87::sin(x / 2);
      const Extended sine = x87::sin(x);
      const Extended rise = 2 * half * half;
      return {rise / x - q * x87::cos(x), (x * sine - rise) / (x * x) + q * sine};
    };
    // For small x the root is near 2q, a little below it; near a right angle
    // cos x is about 2 / (pi q).
    Extended start = 2 * q;
    if (!(start < 1)) start = kRightAngle - 1 / (kRightAngle * q);
    return risingRoot(residual, 0, kRightAngle, start);
  });
}

Extended tangentVersineHalfTangent(Extended tangent, Extended versine) {
  // t (1 - t^2) = r (1 + t^2) as (t - r) - t^2 (t + r) = 0: (t - r) is exact
  // where t is near r, on flat arcs. It rises up to the top.
  const Extended r = versine / tangent;
  const auto residual = [r](Extended t) -> Trial {
    return {(t - r) - t * t * (t + r), 1 - 3 * t * t - 2 * r * t};
  };
  // The residual at r is -2 r^3: the root lies above r.
  const Extended start = r < kTopVersineHalfTangent ? r : Extended(kTopVersineHalfTangent / 2);
  return risingRoot(residual, 0, kTopVersineHalfTangent, start);
}

Extended externalChordHalfTangent(Extended external, Extended chord) {
  // t (1 + t^2) = 2r (1 - t^2): (t - 2r) + t^2 (t + 2r) keeps the digits of a
  // flat arc, t (1 + t^2) - 2r (1 - t)(1 + t) those of an arc near the half
  // circle, where 1 - t is exact.
  const Extended r = external / chord;
  const auto residual = [r](Extended t) -> Trial {
    const Extended slope = 3 * t * t + 4 * r * t + 1;
    if (t < 0.5L) return {(t - 2 * r) + t * t * (t + 2 * r), slope};
    return {t * (1 + t * t) - 2 * r * (1 - t) * (1 + t), slope};
  };
  // The residual at 2r is 16 r^3: the root lies below 2r; for a large r,
  // 1 - t is about 1 / (2r).
  const Extended start = 2 * r < 0.5L ? 2 * r : 1 - 1 / (2 * r + 2);
  return risingRoot(residual, 0, 1, start);
}

}  // namespace tolvane
