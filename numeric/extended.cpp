#include "numeric/extended.h"

// Only where long double is binary128: there Extended's operations are worked
// out here, on the 64-bit significands, so that each rounds once, as the x87's.
#if __LDBL_MANT_DIG__ != 64

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "numeric/extended_bits.h"
#include "numeric/internal/extended_kernel.h"

namespace tolvane::extended_ops {

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// An Extended value's fields; `normal` is false for zeros, subnormals,
// infinities and NaNs, which the operations leave to binary128 (their results
// are exact there, or lie far below anything Real48 keeps).
struct Parts {
  bool negative;
  int exponent;  // of the leading bit
  std::uint64_t significand;
  bool normal;
};

Parts partsOf(long double x) noexcept {
  const ExtendedBits bits = extendedBits(x);
  const int biased = bits.biasedExponent();
  return {(bits.signAndExponent & kExtendedSignBit) != 0, bits.exponent(), bits.significand,
          biased != 0 && biased != kExtendedExponentMask};
}

// significand * 2^(exponent - 63) with the sign; nothing (false) when the
// exponent is outside the normal range.
bool pack(bool negative, int exponent, std::uint64_t significand, long double& out) noexcept {
  const int biased = exponent + kExtendedBias;
  if (biased <= 0 || biased >= kExtendedExponentMask) return false;
  const auto sign = static_cast<std::uint16_t>(negative ? kExtendedSignBit : 0);
  out = fromExtendedBits({significand, static_cast<std::uint16_t>(sign | biased)});
  return true;
}

// Adds one unit in the last place to a significand, carrying into the exponent.
void roundUp(std::uint64_t& significand, int& exponent) noexcept {
  if (++significand == 0) {
    significand = kLeadingBit;
    ++exponent;
  }
}

// The binary128 words of x: the low 64 fraction bits, then sign, exponent and
// the high 48 fraction bits (little-endian, as extended_bits.h reads them).
struct Words {
  std::uint64_t low;
  std::uint64_t high;
};
constexpr int kDroppedBits = 49;  // of the 112 fraction bits, those past 64 significant bits
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);

Words wordsOf(long double x) noexcept {
  Words words;
  std::memcpy(&words, &x, sizeof words);
  return words;
}

long double fromWords(Words words) noexcept {
  long double x;
  std::memcpy(&x, &words, sizeof x);
  return x;
}

// A 192-bit unsigned number, least significant word first, to compare a
// square with a value exactly.
struct Wide {
  std::uint64_t word[3];
};

bool below(const Wide& a, const Wide& b) noexcept {
  for (int i = 2; i >= 0; --i) {
    if (a.word[i] != b.word[i]) return a.word[i] < b.word[i];
  }
  return false;
}

// m * m for m below 2^65, given as its top bit (0 or 1) and its low 64 bits.
Wide square(std::uint64_t top, std::uint64_t low) noexcept {
  const u128 lowSquare = static_cast<u128>(low) * low;
  Wide result{
      {static_cast<std::uint64_t>(lowSquare), static_cast<std::uint64_t>(lowSquare >> 64), 0}};
  if (top != 0) {
    // + 2 * low * 2^64 + 2^128
    const u128 upper = ((static_cast<u128>(result.word[2]) << 64) | result.word[1]) +
                       (static_cast<u128>(low) << 1);
    result.word[1] = static_cast<std::uint64_t>(upper);
    result.word[2] = static_cast<std::uint64_t>(upper >> 64) + 1;
  }
  return result;
}

// x * 2^shift for 0 <= shift < 128.
Wide shifted(std::uint64_t x, int shift) noexcept {
  Wide result{{0, 0, 0}};
  const int word = shift / 64;
  const int bit = shift % 64;
  result.word[word] = x << bit;
  if (bit != 0) result.word[word + 1] = x >> (64 - bit);
  return result;
}

}  // namespace

long double nearest(long double x) noexcept {
  return fromExtendedBits(extendedBits(x));
}

long double add(long double a, long double b) noexcept {
  const ExtendedBits aBits = extendedBits(a);
  const ExtendedBits bBits = extendedBits(b);
  // In integers where both are normal and so is the sum; else as below.
  if (const std::optional<ExtendedBits> fast = extended_kernel::sum(aBits, bBits)) {
    return fromExtendedBits(*fast);
  }
  const Parts pa = partsOf(a);
  const Parts pb = partsOf(b);
  const long double sum = a + b;
  // Two 64-bit significands at most 48 places apart add exactly in 113 bits;
  // so does anything with a zero.
  if (!pa.normal || !pb.normal || std::abs(pa.exponent - pb.exponent) <= 48) return nearest(sum);
  // Otherwise the sum's rounding error, exactly (Knuth's two-sum), decides
  // where the sum lies on a tie of 64 bits.
  const long double bPart = sum - a;
  const long double error = (a - (sum - bPart)) + (b - bPart);
  const long double rounded = nearest(sum);
  if (error == 0 || (wordsOf(sum).low & kDroppedMask) != kHalf) return rounded;
  const bool wantAway = (error > 0) == (sum > 0);
  const bool isAway = (rounded > sum) == (sum > 0);
  // The other value of 64 bits that sum lies halfway to, exactly.
  return wantAway == isAway ? rounded : 2 * sum - rounded;
}

long double multiply(long double a, long double b) noexcept {
  const Parts pa = partsOf(a);
  const Parts pb = partsOf(b);
  if (!pa.normal || !pb.normal) return nearest(a * b);
  const extended_kernel::Product product =
      extended_kernel::productWide(pa.significand, pb.significand);
  int exponent = pa.exponent + pb.exponent;
  // The 64 bits from the product's leading one, and what follows them as a
  // fraction of 2^64.
  std::uint64_t significand;
  std::uint64_t rest;
  if ((product.high >> 63) != 0) {
    ++exponent;
    significand = product.high;
    rest = product.low;
  } else {
    significand = (product.high << 1) | (product.low >> 63);
    rest = product.low << 1;
  }
  if (rest > kLeadingBit || (rest == kLeadingBit && (significand & 1) != 0)) {
    roundUp(significand, exponent);
  }
  long double out;
  return pack(pa.negative != pb.negative, exponent, significand, out) ? out : nearest(a * b);
}

long double divide(long double a, long double b) noexcept {
  const Parts pa = partsOf(a);
  const Parts pb = partsOf(b);
  if (!pa.normal || !pb.normal) return nearest(a / b);
  // a's significand * 2^64 over b's: 65 bits where a's is the larger.
  const bool wide = pa.significand >= pb.significand;
  const extended_kernel::Quotient q = extended_kernel::divideWide(
      wide ? pa.significand - pb.significand : pa.significand, 0, pb.significand);
  const std::uint64_t remainder = q.remainder;
  int exponent = pa.exponent - pb.exponent;
  std::uint64_t significand;
  bool up;
  if (wide) {
    // 65 bits: the last one and the remainder are what is dropped.
    significand = kLeadingBit | (q.quotient >> 1);
    up = (q.quotient & 1) != 0 && (remainder != 0 || (significand & 1) != 0);
  } else {
    significand = q.quotient;
    --exponent;
    const u128 twice = static_cast<u128>(remainder) << 1;
    up = twice > pb.significand || (twice == pb.significand && (significand & 1) != 0);
  }
  if (up) roundUp(significand, exponent);
  long double out;
  return pack(pa.negative != pb.negative, exponent, significand, out) ? out : nearest(a / b);
}

long double squareRoot(long double a) noexcept {
  // binary128's square root is within a unit of its last place; only where
  // that leaves it beside a tie of 64 bits is the side worked out exactly.
  const long double root = std::sqrt(a);
  const Parts pa = partsOf(a);
  if (!pa.normal || pa.negative) return nearest(root);
  Words words = wordsOf(root);
  const std::uint64_t dropped = words.low & kDroppedMask;
  if (dropped + 2 < kHalf || dropped > kHalf + 2) return nearest(root);
  // The tie m = M * 2^k, M of 65 bits, against the root: a > m * m?
  words.low = (words.low & ~kDroppedMask) | kHalf;
  // M is the leading bit, the 48 high fraction bits and the low word's top 16.
  const std::uint64_t tieLow =
      ((words.high & ((std::uint64_t{1} << 48) - 1)) << 16) | (words.low >> 48);
  const int tieExponent =
      static_cast<int>((words.high >> 48) & kExtendedExponentMask) - kExtendedBias;
  const int k = tieExponent - 64;
  const int shift = pa.exponent - 63 - 2 * k;
  if (shift < 0 || shift >= 128) return nearest(root);
  const bool above = below(square(1, tieLow), shifted(pa.significand, shift));
  words.low = (words.low & ~kDroppedMask) | (above ? kHalf + 1 : kHalf - 1);
  return nearest(fromWords(words));
}

long double sine(long double a) noexcept {
  if (const std::optional<ExtendedBits> fast = extended_kernel::sine(extendedBits(a))) {
    return fromExtendedBits(*fast);
  }
  return nearest(std::sin(a));
}

long double cosine(long double a) noexcept {
  if (const std::optional<ExtendedBits> fast = extended_kernel::cosine(extendedBits(a))) {
    return fromExtendedBits(*fast);
  }
  return nearest(std::cos(a));
}

}  // namespace tolvane::extended_ops

#endif
