#include "numeric/precision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numeric/extended_bits.h"

namespace tolvane {

namespace {

using u128 = unsigned __int128;

// 5^0 .. 5^39: the exact powers of ten of the magnitudes decimalExponent
// decides, 10^k being 5^k * 2^k.
constexpr int kMaxFivePower = 39;

struct FivePowers {
  u128 value[kMaxFivePower + 1];
  constexpr FivePowers() : value() {
    value[0] = 1;
    for (int i = 1; i <= kMaxFivePower; ++i) value[i] = value[i - 1] * 5;
  }
};
constexpr FivePowers kFive;

// Whether m * 2^binaryExponent >= 10^k, in integers, for 2^63 <= m < 2^64
// and -27 <= k <= kMaxFivePower (m * 5^27 < 2^127).
bool atLeastPowerOfTen(std::uint64_t m, int binaryExponent, int k) noexcept {
  if (k >= 0) {
    // m * 2^s >= 5^k with s = binaryExponent - k.
    const u128 five = kFive.value[k];
    const int s = binaryExponent - k;
    if (s >= 64) return true;  // m * 2^s >= 2^127, beyond 5^39
    if (s >= 0) return (static_cast<u128>(m) << s) >= five;
    if (-s >= 64 || five >= (static_cast<u128>(1) << (64 + s))) return false;  // 5^k * 2^-s > m
    return m >= (five << -s);
  }
  // m * 5^j >= 2^t with j = -k and t = -binaryExponent - j.
  const int j = -k;
  const int t = -binaryExponent - j;
  if (t <= 0) return true;
  if (t >= 128) return false;  // m * 5^j < 2^127
  return static_cast<u128>(m) * kFive.value[j] >= (static_cast<u128>(1) << t);
}

// 10^k for 0 <= k <= 27, exact in extended precision (5^27 < 2^64).
long double powerOfTen(int k) noexcept {
  long double p = 1.0L;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

}  // namespace

Result<Precision, PrecisionError> withDecimals(Precision precision, int decimals) noexcept {
  if (decimals < 0 || decimals > kMaxDecimals) return fail(PrecisionError::DecimalsOutOfRange);
  precision.decimals = decimals;
  return precision;
}

Result<Precision, PrecisionError> withFraction(Precision precision, int fraction) noexcept {
  if (std::find(kInchFractions.begin(), kInchFractions.end(), fraction) == kInchFractions.end()) {
    return fail(PrecisionError::FractionNotOffered);
  }
  precision.fraction = fraction;
  return precision;
}

Precision chosenPrecision(int decimals, int fraction) noexcept {
  Precision precision;
  if (const auto chosen = withDecimals(precision, decimals)) precision = *chosen;
  if (const auto chosen = withFraction(precision, fraction)) precision = *chosen;
  return precision;
}

int decimalExponent(long double magnitude) noexcept {
  const ExtendedBits bits = extendedBits(magnitude);
  const int binary = bits.exponent();  // magnitude in [2^binary, 2^(binary+1))
  // floor(binary * log10(2)) in integers: 78913 / 2^18 is log10(2) to within
  // 2e-7, exact for |binary| up to 1650; the power of ten is this or the next.
  const int estimate = (binary * 78913) >> 18;
  if (binary < -64 || binary >= 128) return estimate;
  return atLeastPowerOfTen(bits.significand, binary - 63, estimate + 1) ? estimate + 1 : estimate;
}

Real48 smallestStep(Precision precision, bool feetInches, Real48 largest) {
  if (feetInches) {
    // As "0-0 1/D" is read: the fraction is stored, then a twelfth of it.
    const Real48 fraction(1.0L / precision.fraction);
    return Real48(fraction.value() / 12);
  }
  int place = -precision.shownDecimals();
  const long double magnitude = std::fabs(largest.value());
  if (magnitude > 0) {
    place = std::max(place, decimalExponent(magnitude) - (precision.shownDigits() - 1));
  }
  // As "0.001" is read: 1 divided by the power of ten, rounded once.
  return Real48(place < 0 ? 1.0L / powerOfTen(-place) : powerOfTen(place));
}

}  // namespace tolvane
