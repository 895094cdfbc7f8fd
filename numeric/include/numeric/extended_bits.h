#pragma once

// The bits of an x87 extended value: a 64-bit significand with an explicit
// leading bit, then a 16-bit word of the sign and a 15-bit exponent biased by
// 16383. Real48's rounding, the decimal writer and the feet-inches writer all
// work on these bits; this is the one place that unpacks and packs them.
//   extendedBits(1.5L) -> {0xC000000000000000, 0x3FFF}
//
// Where long double is IEEE binary128 (WebAssembly, 64-bit ARM) the same
// fields are made from its bits: the exponent has the same 15 bits and bias,
// and the 113-bit significand is rounded to 64 bits, ties to even, as the x87
// would have rounded the value. fromExtendedBits widens exactly.

#include <cstdint>
#include <cstring>

namespace tolvane {

#if __LDBL_MANT_DIG__ == 64
static_assert(sizeof(long double) >= 10 && sizeof(long double) <= 16,
              "the x87 80-bit extended format");
#elif __LDBL_MANT_DIG__ == 113
static_assert(sizeof(long double) == 16 && __LDBL_MAX_EXP__ == 16384, "IEEE binary128");
#else
#error "long double must be the x87 extended format or IEEE binary128"
#endif

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedExponentMask = 0x7fff;
inline constexpr std::uint16_t kExtendedSignBit = 0x8000;

struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t signAndExponent;

  // The exponent as stored, 0 to 0x7fff (0x7fff: an infinity or a NaN).
  constexpr int biasedExponent() const noexcept { return signAndExponent & kExtendedExponentMask; }
  // The power of two of the leading significand bit.
  constexpr int exponent() const noexcept { return biasedExponent() - kExtendedBias; }
};

#if __LDBL_MANT_DIG__ == 64

// x87 hosts are little-endian: the significand's eight bytes come first.
[[nodiscard]] inline ExtendedBits extendedBits(long double x) noexcept {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
              sizeof bits.signAndExponent);
  return bits;
}

[[nodiscard]] inline long double fromExtendedBits(ExtendedBits bits) noexcept {
  long double x = 0.0L;
  std::memcpy(&x, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits.signAndExponent,
              sizeof bits.signAndExponent);
  return x;
}

#else

namespace binary128_bits {

// Little-endian hosts: the low word (the last 64 fraction bits) comes first;
// the high word holds the sign, the exponent and the first 48 fraction bits.
struct Words {
  std::uint64_t low;
  std::uint64_t high;
};

inline constexpr int kHighFractionBits = 48;
inline constexpr std::uint64_t kHighFractionMask = (std::uint64_t{1} << kHighFractionBits) - 1;
// The 112 stored fraction bits less the 63 that follow x87's leading bit.
inline constexpr int kDroppedBits = 112 - 63;
inline constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;

}  // namespace binary128_bits

[[nodiscard]] inline ExtendedBits extendedBits(long double x) noexcept {
  using namespace binary128_bits;
  Words words;
  std::memcpy(&words, &x, sizeof words);
  auto signAndExponent = static_cast<std::uint16_t>(words.high >> kHighFractionBits);
  const int biased = signAndExponent & kExtendedExponentMask;
  const std::uint64_t fraction63 =
      ((words.high & kHighFractionMask) << (63 - kHighFractionBits)) | (words.low >> kDroppedBits);
  // Zero and subnormals have no leading bit, as x87 denormals have none.
  std::uint64_t significand = (biased == 0 ? 0 : std::uint64_t{1} << 63) | fraction63;
  if (biased == kExtendedExponentMask) {
    // An infinity keeps the x87 pattern of one leading bit; a NaN stays a NaN.
    const bool nan = fraction63 != 0 || (words.low & kDroppedMask) != 0;
    return {(std::uint64_t{1} << 63) | (nan ? std::uint64_t{1} << 62 : 0), signAndExponent};
  }
  const std::uint64_t dropped = words.low & kDroppedMask;
  const std::uint64_t half = std::uint64_t{1} << (kDroppedBits - 1);
  if (dropped > half || (dropped == half && (significand & 1) != 0)) {
    ++significand;
    // 1.111...1 rounds up to the next power of two; a subnormal's carry
    // gives it its leading bit, which the exponent field 1 then denotes.
    if (significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++signAndExponent;
    } else if (biased == 0 && (significand >> 63) != 0) {
      ++signAndExponent;
    }
  }
  return {significand, signAndExponent};
}

[[nodiscard]] inline long double fromExtendedBits(ExtendedBits bits) noexcept {
  using namespace binary128_bits;
  const std::uint64_t fraction63 = bits.significand & ~(std::uint64_t{1} << 63);
  const Words words{fraction63 << kDroppedBits,
                    (std::uint64_t{bits.signAndExponent} << kHighFractionBits) |
                        (fraction63 >> (63 - kHighFractionBits))};
  long double x = 0.0L;
  std::memcpy(&x, &words, sizeof words);
  return x;
}

#endif

}  // namespace tolvane
