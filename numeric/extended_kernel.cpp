#include "numeric/internal/extended_kernel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tolvane::extended_kernel {

namespace {

// A value as the unevaluated sum hi + lo, |lo| at most half an ulp of hi.
struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly (Knuth).
DoubleDouble twoSum(double a, double b) noexcept {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a + b exactly, for |a| >= |b|.
DoubleDouble quickTwoSum(double a, double b) noexcept {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a * b exactly, without a fused multiply-add (WebAssembly has none): each
// factor split into halves of 26 bits (Veltkamp, Dekker).
DoubleDouble twoProduct(double a, double b) noexcept {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double product = a * b;
  const double ta = kSplitter * a;
  const double aHigh = ta - (ta - a);
  const double aLow = a - aHigh;
  const double tb = kSplitter * b;
  const double bHigh = tb - (tb - b);
  const double bLow = b - bHigh;
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

DoubleDouble add(DoubleDouble a, double b) noexcept {
  const DoubleDouble s = twoSum(a.hi, b);
  return quickTwoSum(s.hi, s.lo + a.lo);
}

DoubleDouble multiply(DoubleDouble a, DoubleDouble b) noexcept {
  const DoubleDouble p = twoProduct(a.hi, b.hi);
  return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// 2^e for e in the doubles' normal range.
double powerOfTwo(int e) noexcept {
  const std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The largest and smallest leading-bit exponents taken: above 2^20 the
// reduction's parts of pi/2 no longer multiply exactly by the quadrant, and
// far below 1 the doubles' range would be left.
constexpr int kLargestExponent = 20;
constexpr int kSmallestExponent = -500;

// pi/2 as six doubles of at most 33 significant bits, about 198 bits in all,
// so that k times each is exact for k below 2^20 (from mpmath, 400 bits).
constexpr double kHalfPi[6] = {0x1.921fb544p+0,   0x1.0b4611a6p-34,  0x1.3198a2ep-69,
                               0x1.b839a252p-104, 0x1.27044534p-142, -0x1.9c5fefa2p-178};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// The coefficients (-1)^n / (2n + 1)! of sin r / r and (-1)^n / (2n)! of
// cos r in powers of z = r^2, each as a double-double, for |r| up to a
// little over pi/4: the terms past the last are below 2^-110 of the sum.
// The first terms need both parts; from the eighth of the sine and the
// ninth of the cosine a term is below 2^-45 of the sum, and in doubles its
// error stays below 2^-95 of it, far inside the 2^-92 that rounded() leaves.
constexpr DoubleDouble kSineTerms[7] = {
    {1.0, 0.0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
};
constexpr double kSineTail[8] = {
    -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49, -0x1.2f49b46814157p-57, 0x1.71b8ef6dcf572p-66,
    -0x1.761b41316381ap-75, 0x1.3f3ccdd165fa9p-84, -0x1.d1ab1c2dccea3p-94, 0x1.259f98b4358adp-103};
constexpr DoubleDouble kCosineTerms[8] = {
    {1.0, 0.0},
    {-0x1.0p-1, 0.0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
};
constexpr double kCosineTail[8] = {
    0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62, -0x1.0ce396db7f853p-70,
    0x1.f2cf01972f578p-80, -0x1.88e85fc6a4e5ap-89, 0x1.0a18a2635085dp-98, -0x1.3932c5047d60ep-108};

// A double split into halves of 26 bits whose products are exact (Veltkamp).
struct Split {
  double high;
  double low;
};

Split split(double a) noexcept {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double t = kSplitter * a;
  const double high = t - (t - a);
  return {high, a - high};
}

// sum * z + term, z's split made once for the whole series. The terms
// alternate and fall by a factor of 3 at least, so the sum cancels no digits and
// needs only one exact sum of the high parts.
DoubleDouble hornerStep(DoubleDouble sum, DoubleDouble z, Split zSplit,
                        DoubleDouble term) noexcept {
  const double product = sum.hi * z.hi;
  const Split s = split(sum.hi);
  const double error =
      ((s.high * zSplit.high - product) + s.high * zSplit.low + s.low * zSplit.high) +
      s.low * zSplit.low;
  const DoubleDouble p = quickTwoSum(product, error + (sum.hi * z.lo + sum.lo * z.hi));
  const DoubleDouble t = twoSum(term.hi, p.hi);
  return quickTwoSum(t.hi, t.lo + (term.lo + p.lo));
}

// Sum of terms[i] z^i: the tail in doubles, then the rest in double-double.
template <std::size_t kTerms, std::size_t kTail>
DoubleDouble series(const DoubleDouble (&terms)[kTerms], const double (&tail)[kTail],
                    DoubleDouble z) noexcept {
  double small = tail[kTail - 1];
  for (std::size_t i = kTail - 1; i-- > 0;) small = small * z.hi + tail[i];
  DoubleDouble sum = add(terms[kTerms - 1], small * z.hi);
  const Split zSplit = split(z.hi);
  for (std::size_t i = kTerms - 1; i-- > 0;) sum = hornerStep(sum, z, zSplit, terms[i]);
  return sum;
}

// The double-double's value rounded to 64 bits; nothing where it lies within
// 2^-28 of a unit of the last place of a tie, more than its error can be.
std::optional<ExtendedBits> rounded(DoubleDouble v) noexcept {
  if (v.hi == 0) return std::nullopt;
  std::uint64_t hiBits;
  std::uint64_t loBits;
  std::memcpy(&hiBits, &v.hi, sizeof hiBits);
  std::memcpy(&loBits, &v.lo, sizeof loBits);
  const bool negative = (hiBits >> 63) != 0;
  const int hiBiased = static_cast<int>((hiBits >> 52) & 0x7ff);
  if (hiBiased == 0) return std::nullopt;
  int exponent = hiBiased - 1023;
  const std::uint64_t hiSignificand =
      (hiBits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // value = V * 2^(exponent - 127), V = hi's significand at bit 127 plus lo,
  // as two words (a 128-bit shift is a call in WebAssembly).
  std::uint64_t high = hiSignificand << 11;
  std::uint64_t low = 0;
  const int loBiased = static_cast<int>((loBits >> 52) & 0x7ff);
  if (loBiased != 0) {
    const std::uint64_t loSignificand =
        (loBits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // lo = loSignificand * 2^(loExponent - 52): at most 2^22 below bit 75.
    const int shift = (loBiased - 1023) - exponent + 75;
    std::uint64_t partHigh = 0;
    std::uint64_t partLow = 0;
    if (shift > 0) {
      partHigh = loSignificand >> (64 - shift);
      partLow = loSignificand << shift;
    } else if (shift > -64) {
      partLow = loSignificand >> -shift;
    }
    if (((loBits >> 63) != 0) != negative) {
      high -= partHigh + (low < partLow ? 1 : 0);
      low -= partLow;
    } else {
      low += partLow;
      high += partHigh + (low < partLow ? 1 : 0);
    }
  }
  if ((high >> 63) == 0) {
    high = (high << 1) | (low >> 63);
    low <<= 1;
    --exponent;
  }
  auto significand = high;
  const std::uint64_t rest = low;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  constexpr std::uint64_t kMargin = std::uint64_t{1} << 36;
  if (rest > kHalf - kMargin && rest < kHalf + kMargin) return std::nullopt;
  if (rest > kHalf && ++significand == 0) {
    significand = kHalf;
    ++exponent;
  }
  const int biased = exponent + kExtendedBias;
  if (biased <= 0 || biased >= kExtendedExponentMask) return std::nullopt;
  return ExtendedBits{significand,
                      static_cast<std::uint16_t>((negative ? kExtendedSignBit : 0) | biased)};
}

// sin x (cosine false) or cos x, for |x| of 64 bits as a double-double.
std::optional<ExtendedBits> sineOrCosine(ExtendedBits x, bool cosine) noexcept {
  const int biased = x.biasedExponent();
  const bool negative = (x.signAndExponent & kExtendedSignBit) != 0;
  if (biased == 0 && x.significand == 0) {
    // sin of a zero is that zero; cos 0 is 1.
    if (!cosine) return x;
    return ExtendedBits{std::uint64_t{1} << 63, static_cast<std::uint16_t>(kExtendedBias)};
  }
  const int exponent = x.exponent();
  if (biased == 0 || biased == kExtendedExponentMask || exponent > kLargestExponent ||
      exponent < kSmallestExponent) {
    return std::nullopt;
  }
  // |x| = high + low exactly: the top 53 bits and the last 11.
  const double high = static_cast<double>(x.significand >> 11) * powerOfTwo(exponent - 52);
  const double low = static_cast<double>(x.significand & 0x7ff) * powerOfTwo(exponent - 63);
  DoubleDouble r{high, low};
  std::int64_t quadrant = 0;
  if (exponent >= -1) {
    const double k = std::nearbyint(high * kTwoOverPi);
    quadrant = static_cast<std::int64_t>(k);
    if (quadrant != 0) {
      // high and k times the first part are within a factor 2 of each other,
      // so their difference is exact; each further product is exact too.
      r = twoSum(high - k * kHalfPi[0], low);
      for (int i = 1; i < 6; ++i) r = add(r, -k * kHalfPi[i]);
      // The sums' rounding errors are some 2^-105 of the largest of them:
      // where the residue cancelled too far for that, the slow road.
      if (std::fabs(r.hi) * 128 < k * 0x1p-31 + high * 0x1p-52) return std::nullopt;
    }
  }
  const DoubleDouble z = multiply(r, r);
  DoubleDouble value;
  const std::int64_t turn = (quadrant + (cosine ? 1 : 0)) & 3;
  if (turn == 0 || turn == 2) {
    value = multiply(series(kSineTerms, kSineTail, z), r);
  } else {
    value = series(kCosineTerms, kCosineTail, z);
  }
  if (turn >= 2) value = {-value.hi, -value.lo};
  // sin is odd and cos even.
  if (negative && !cosine) value = {-value.hi, -value.lo};
  return rounded(value);
}

}  // namespace

std::optional<ExtendedBits> sine(ExtendedBits x) noexcept {
  return sineOrCosine(x, false);
}

std::optional<ExtendedBits> cosine(ExtendedBits x) noexcept {
  return sineOrCosine(x, true);
}

std::optional<ExtendedBits> roundedSum(double hi, double lo) noexcept {
  return rounded({hi, lo});
}

std::optional<ExtendedBits> sum(ExtendedBits a, ExtendedBits b) noexcept {
  const auto normal = [](ExtendedBits x) {
    return x.biasedExponent() != 0 && x.biasedExponent() != kExtendedExponentMask &&
           (x.significand >> 63) != 0;
  };
  if (!normal(a) || !normal(b)) return std::nullopt;
  // a the larger in magnitude.
  if (a.exponent() < b.exponent() ||
      (a.exponent() == b.exponent() && a.significand < b.significand)) {
    std::swap(a, b);
  }
  const bool negative = (a.signAndExponent & kExtendedSignBit) != 0;
  const bool subtract = negative != ((b.signAndExponent & kExtendedSignBit) != 0);
  // 128 bits as two words (WebAssembly shifts a 128-bit number by a call):
  // the leading bit of a at bit 126, b below it by the exponents' distance,
  // exact up to 63 places, and past them what fell off is only "something".
  const std::uint64_t aHigh = a.significand >> 1;
  const std::uint64_t aLow = a.significand << 63;
  const std::uint64_t wholeHigh = b.significand >> 1;
  const std::uint64_t wholeLow = b.significand << 63;
  const int distance = a.exponent() - b.exponent();
  std::uint64_t bHigh = 0;
  std::uint64_t bLow = 0;
  bool sticky = false;
  if (distance == 0) {
    bHigh = wholeHigh;
    bLow = wholeLow;
  } else if (distance < 64) {
    bHigh = wholeHigh >> distance;
    bLow = (wholeLow >> distance) | (wholeHigh << (64 - distance));
    sticky = (wholeLow << (64 - distance)) != 0;
  } else if (distance < 128) {
    const int shift = distance - 64;
    bLow = wholeHigh >> shift;
    sticky = wholeLow != 0 || (shift > 0 && (wholeHigh << (64 - shift)) != 0);
  } else {
    sticky = true;
  }
  std::uint64_t high;
  std::uint64_t low;
  if (subtract) {
    low = aLow - bLow;
    high = aHigh - bHigh - (aLow < bLow ? 1 : 0);
    if (high == 0 && low == 0) return ExtendedBits{0, 0};  // x - x is +0, as the x87 gives
    // The true difference lies below by less than a unit: one unit less and
    // something more.
    if (sticky) {
      if (low == 0) --high;
      --low;
    }
  } else {
    low = aLow + bLow;
    high = aHigh + bHigh + (low < aLow ? 1 : 0);
  }
  const int leading = high != 0 ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(low);
  int exponent = a.exponent() + (leading - 126);
  std::uint64_t significand;
  bool up = false;
  const auto roundsUp = [&](std::uint64_t rest, std::uint64_t half, std::uint64_t kept) {
    return rest > half || (rest == half && (sticky || (kept & 1) != 0));
  };
  if (leading == 127) {
    significand = high;
    up = roundsUp(low, std::uint64_t{1} << 63, significand);
  } else if (leading > 63) {
    const int dropped = leading - 63;
    significand = (high << (64 - dropped)) | (low >> dropped);
    up = roundsUp(low & ((std::uint64_t{1} << dropped) - 1), std::uint64_t{1} << (dropped - 1),
                  significand);
  } else {
    // Cancellation of 63 places or more: only exact differences get here.
    significand = low << (63 - leading);
  }
  if (up && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  const int biased = exponent + kExtendedBias;
  if (biased <= 0 || biased >= kExtendedExponentMask) return std::nullopt;
  return ExtendedBits{significand,
                      static_cast<std::uint16_t>((negative ? kExtendedSignBit : 0) | biased)};
}

Product productWide(std::uint64_t a, std::uint64_t b) noexcept {
  constexpr std::uint64_t kHalfMask = (std::uint64_t{1} << 32) - 1;
  const std::uint64_t a0 = a & kHalfMask;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & kHalfMask;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t middle = (p00 >> 32) + (p01 & kHalfMask) + (p10 & kHalfMask);
  return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kHalfMask)};
}

Quotient divideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) noexcept {
  // Long division in two digits of 32 bits (Knuth's algorithm D, as Hacker's
  // Delight's divlu), each digit's estimate from the divisor's top half
  // corrected at most twice.
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  constexpr std::uint64_t kHalfMask = kBase - 1;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & kHalfMask;
  const std::uint64_t lowHigh = low >> 32;
  const std::uint64_t lowLow = low & kHalfMask;
  std::uint64_t q1 = high / divisorHigh;
  std::uint64_t rest = high - q1 * divisorHigh;
  while (q1 >= kBase || q1 * divisorLow > ((rest << 32) | lowHigh)) {
    --q1;
    rest += divisorHigh;
    if (rest >= kBase) break;
  }
  const std::uint64_t middle = (high << 32) + lowHigh - q1 * divisor;
  std::uint64_t q0 = middle / divisorHigh;
  rest = middle - q0 * divisorHigh;
  while (q0 >= kBase || q0 * divisorLow > ((rest << 32) | lowLow)) {
    --q0;
    rest += divisorHigh;
    if (rest >= kBase) break;
  }
  return {(q1 << 32) + q0, (middle << 32) + lowLow - q0 * divisor};
}

}  // namespace tolvane::extended_kernel
