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
#include <cstdint>

namespace tolvane {

class Real48 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real48() noexcept : bytes_{} {}

  // Rounds an extended value to 40 significant bits: the first dropped bit
  // decides, so exact halves go away from zero; a carry raises the exponent.
  // A rounded magnitude below 2^-128 stores as 0. A rounded magnitude above the
  // largest value, or a value that is not finite, raises ArithmeticFault
  // "Floating point overflow".
  //   Real48(0.1L).value() == 0x1.999999999ap-4L (0.1 + 1.8e-14)
  explicit Real48(long double x);

  static constexpr Real48 fromBytes(const Bytes& bytes) noexcept { return Real48(bytes); }
  constexpr const Bytes& bytes() const noexcept { return bytes_; }

  // The stored value, widened to extended without any change.
  long double value() const noexcept;

  constexpr bool isZero() const noexcept { return bytes_[0] == 0; }

  // Equal values, not equal bytes: every pattern with exponent byte 0 is zero.
  friend bool operator==(Real48 a, Real48 b) noexcept { return a.value() == b.value(); }
  friend bool operator!=(Real48 a, Real48 b) noexcept { return !(a == b); }

 private:
  constexpr explicit Real48(const Bytes& bytes) noexcept : bytes_(bytes) {}

  // No default initializer: the rounding constructor writes all six bytes at
  // once, and a first zeroing would cost it a second pair of stores.
  Bytes bytes_;
};

}  // namespace tolvane
