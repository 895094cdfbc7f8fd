#include "numeric/library_trig.h"

#include <cmath>

namespace tolvane {

#if __LDBL_MANT_DIG__ == 64

namespace {

// pi/2 in three parts of 32, 32 and 64 bits; what they leave out is 6e-40 of
// it. For n below 2^20, n times either of the first two is exact.
constexpr long double kHalfPi1 = 0xc90fdaa2p-31L;
constexpr long double kHalfPi2 = 0x2168c234p-63L;
constexpr long double kHalfPi3 = 0xc4c6628b80dc1cd1p-127L;
constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
constexpr long double kQuarterPi = 0.785398163397448309615660845819875721L;
// Up to 2^20 the remainder is off by at most 2^-64, 2^-56 of it from 2^-8
// up. Nearer a multiple of pi/2 the library decides.
constexpr long double kLargestReduced = 0x1p20L;
constexpr long double kSmallestRemainder = 0x1p-8L;
// Below this a sine is left to the library, which returns x itself.
constexpr long double kSmallestSine = 0x1p-30L;
// Half the bound's width, relative to the value. The value is the double
// sine or cosine of the remainder rounded to a double: within 2^-52 of the
// library's long double one, a quarter of this.
constexpr long double kSpread = 0x1p-50L;

TrigBound around(long double value) noexcept {
  const long double spread = std::fabs(value) * kSpread;
  return {value - spread, value + spread};
}

// The whole number nearest to 0 <= y < 2^62, ties to even: adding and taking
// away 1.5 * 2^63, whose last place is 1. floor would reload the x87 control
// word twice, which costs more than the whole reduction.
long double nearestWhole(long double y) noexcept {
  return (y + 0x1.8p63L) - 0x1.8p63L;
}

// The bound of sin(x) (cosine false) or cos(x) for pi/4 < |x| <= 2^20, from
// x - n pi/2 and the quadrant n mod 4; false where the remainder is too near
// 0 to vouch for.
bool reducedBound(long double x, bool cosine, TrigBound& bound) noexcept {
  const long double ax = std::fabs(x);
  const long double n = nearestWhole(ax * kTwoOverPi);
  // ax - n P1 is exact, within pi/4 of n P1; n P2 has at most 52 bits, n P3
  // is below 2^-43. The two roundings left are each within 2^-65.
  const double r = static_cast<double>(((ax - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3);
  if (std::fabs(r) < kSmallestRemainder) return false;
  // sin(r + q pi/2) for the quadrant q = n mod 4; the cosine is a quadrant
  // ahead of the sine. n goes to integer through a double, which the SSE
  // unit truncates without the x87 control word.
  const double whole = static_cast<double>(n);
  const unsigned quadrant =
      (static_cast<unsigned>(static_cast<long>(whole)) + (cosine ? 1u : 0u)) & 3u;
  long double value = (quadrant & 1u) != 0 ? std::cos(r) : std::sin(r);
  if ((quadrant & 2u) != 0) value = -value;
  bound = around(!cosine && x < 0 ? -value : value);
  return true;
}

}  // namespace

TrigBound librarySineBound(Extended x) noexcept {
  const long double ax = std::fabs(x);
  // Below pi/4 the sine of the double nearest x is as near as the bound needs.
  if (ax >= kSmallestSine && ax <= kQuarterPi) {
    return around(std::sin(static_cast<double>(x)));
  }
  TrigBound bound;
  if (ax > kQuarterPi && ax <= kLargestReduced && reducedBound(x, false, bound)) return bound;
  const Extended value = x87::sin(x);
  return {value, value};
}

// Below pi/4 the library's cosine is asked for: a versine made from it, 1 -
// cos x times a length, would cancel the bound's width into its own digits.
TrigBound libraryCosineBound(Extended x) noexcept {
  const long double ax = std::fabs(x);
  TrigBound bound;
  if (ax > kQuarterPi && ax <= kLargestReduced && reducedBound(x, true, bound)) return bound;
  const Extended value = x87::cos(x);
  return {value, value};
}

#else

TrigBound librarySineBound(Extended x) noexcept {
  const Extended value = x87::sin(x);
  return {value, value};
}

TrigBound libraryCosineBound(Extended x) noexcept {
  const Extended value = x87::cos(x);
  return {value, value};
}

#endif

}  // namespace tolvane
