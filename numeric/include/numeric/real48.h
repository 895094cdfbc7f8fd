#pragma once

// Real48: the 6-byte real that every quantity and every working value of the
// solver is stored in.
//
// Byte 0 is the exponent, biased by 129; 0 means the value zero whatever the
// other bytes hold. Bytes 1 to 5 hold a 39-bit fraction, least significant byte
// first, and the top bit of byte 5 is the sign: (-1)^sign * 1.fraction *
// 2^(exponent - 129). That is a 40-bit significand (about 12 decimal digits),
// from 2^-128 (about 2.9387e-39) up to (2 - 2^-39) * 2^126 (about 1.7014e38),
// with no infinities, NaNs or negative zero.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numeric/extended.h"
#include "numeric/extended_bits.h"

namespace tolvane {

class Real48 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real48() noexcept : bytes_{} {}
  constexpr Real48(const Real48&) noexcept = default;
  // Only a variable takes a value: an assignment to a temporary copy (a
  // Real48 returned by value) would be lost and does not compile.
  constexpr Real48& operator=(const Real48&) & noexcept = default;

  // Rounds an extended value to 40 significant bits: the first dropped bit
  // decides, so exact halves go away from zero; a carry raises the exponent.
  // A rounded magnitude below 2^-128 stores as 0. A rounded magnitude above the
  // largest value, or a value that is not finite, raises ArithmeticFault
  // "Floating point overflow".
  //   Real48(0.1L).value() == 0x1.999999999ap-4L (0.1 + 1.8e-14)
  explicit Real48(Extended x) { storeRounded(x); }

  static constexpr Real48 fromBytes(const Bytes& bytes) noexcept { return Real48(bytes); }
  constexpr const Bytes& bytes() const noexcept { return bytes_; }

  // The stored value, widened to extended without any change.
  [[nodiscard]] inline Extended value() const noexcept;

  constexpr bool isZero() const noexcept { return bytes_[0] == 0; }

  // Equal values, not equal bytes: every pattern with exponent byte 0 is zero.
  friend bool operator==(Real48 a, Real48 b) noexcept { return a.value() == b.value(); }
  friend bool operator!=(Real48 a, Real48 b) noexcept { return !(a == b); }

 private:
  constexpr explicit Real48(const Bytes& bytes) noexcept : bytes_(bytes) {}
  inline void storeRounded(Extended x);

  // No default initializer: the rounding constructor writes all six bytes at
  // once, and a first zeroing would cost it a second pair of stores.
  Bytes bytes_;
};

// The rounding and the widening are inline: every stored result of the
// solver comes through them, and a call would cost as much as the work.
namespace real48_bits {

// Out of line: the fault path stays off the inlined stores.
[[noreturn]] void throwOverflow();

inline constexpr int kRealBias = 129;
inline constexpr int kKeptBits = 40;
inline constexpr int kDroppedBits = 64 - kKeptBits;
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kKeptBits - 1)) - 1;

// The six bytes of the Real48 nearest to x, in the low 48 bits in memory
// order (x87 hosts are little-endian), composed in a register so that they
// are stored at once.
inline std::uint64_t roundedBytes(Extended x) {
  const ExtendedBits bits = extendedBits(x);
  const std::uint64_t significand = bits.significand;
  if (bits.biasedExponent() == kExtendedExponentMask) throwOverflow();
  // Zero, extended denormals (far below 2^-128) and unnormals all store as 0.
  if ((significand >> 63) == 0) return 0;

  std::uint64_t kept = significand >> kDroppedBits;
  kept += (significand >> (kDroppedBits - 1)) & 1;
  int exponent = bits.exponent();
  if (kept >> kKeptBits) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent < 1 - kRealBias) return 0;
  if (exponent > 255 - kRealBias) throwOverflow();

  const std::uint64_t sign = static_cast<std::uint64_t>(bits.signAndExponent & kExtendedSignBit)
                             << 32;
  return static_cast<std::uint64_t>(exponent + kRealBias) | ((kept & kFractionMask) << 8) | sign;
}

}  // namespace real48_bits

inline void Real48::storeRounded(Extended x) {
  const std::uint64_t bytes = real48_bits::roundedBytes(x);
  std::memcpy(bytes_.data(), &bytes, bytes_.size());
}

inline Extended Real48::value() const noexcept {
  if (bytes_[0] == 0) return Extended();
  std::uint64_t fraction = 0;
  for (std::size_t i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  fraction &= real48_bits::kFractionMask;
  ExtendedBits bits;
  bits.significand = (std::uint64_t{1} << 63) | (fraction << real48_bits::kDroppedBits);
  const int sign = (bytes_[5] & 0x80) ? kExtendedSignBit : 0;
  bits.signAndExponent =
      static_cast<std::uint16_t>(sign | (bytes_[0] - real48_bits::kRealBias + kExtendedBias));
  return asExtended(fromExtendedBits(bits));
}

}  // namespace tolvane
