#pragma once

// The bits of an x87 extended value: a 64-bit significand with an explicit
// leading bit, then a 16-bit word of the sign and a 15-bit exponent biased by
// 16383. Real48's rounding, the decimal writer and the feet-inches writer all
// work on these bits; this is the one place that unpacks and packs them.
//   extendedBits(1.5L) -> {0xC000000000000000, 0x3FFF}

#include <cstdint>
#include <cstring>

namespace tolvane {

static_assert(sizeof(long double) >= 10 && sizeof(long double) <= 16 && __LDBL_MANT_DIG__ == 64,
              "the x87 80-bit extended format");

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

}  // namespace tolvane
