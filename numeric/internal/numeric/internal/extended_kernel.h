#pragma once

// Fast roads for Extended where long double is not the x87 type, on any
// platform's doubles and integers, so that the x87's own results can check
// them: each gives the value rounded to 64 significant bits, ties to even, as
// the x87 rounds, or nothing where it cannot be sure of that rounding (the
// value too near a tie for its working precision, or an argument outside the
// range it reduces well); the caller then takes the slow exact road.
//   sine(extendedBits(1.0L)) -> extendedBits(0.841470984807896506653L)

#include <cstdint>
#include <optional>

#include "numeric/extended_bits.h"

namespace tolvane::extended_kernel {

// sin x and cos x, worked in double-double arithmetic (about 100 bits) from
// x reduced by pi/2 in six parts.
[[nodiscard]] std::optional<ExtendedBits> sine(ExtendedBits x) noexcept;
[[nodiscard]] std::optional<ExtendedBits> cosine(ExtendedBits x) noexcept;

// hi + lo (|lo| at most half an ulp of hi) rounded to 64 bits, or nothing
// within 2^-28 of a unit in the last place of a tie, or for a value that is 0
// or outside the x87's normal range.
//   roundedSum(1.0, 0x1p-64 + 0x1p-80) -> 1 + 2^-63
[[nodiscard]] std::optional<ExtendedBits> roundedSum(double hi, double lo) noexcept;

// a + b rounded once, as the x87 adds; nothing where either is not a normal
// number or the sum leaves the normal range (the caller's road takes those).
[[nodiscard]] std::optional<ExtendedBits> sum(ExtendedBits a, ExtendedBits b) noexcept;

// (high * 2^64 + low) / divisor and its remainder, for a divisor with its top
// bit set and high below it, in 64-bit divisions (a 128-bit one is a long
// loop in WebAssembly).
struct Quotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};
// a * b as two words, from four products of 32-bit halves (a 128-bit
// multiplication is a call in WebAssembly).
struct Product {
  std::uint64_t high;
  std::uint64_t low;
};
[[nodiscard]] Product productWide(std::uint64_t a, std::uint64_t b) noexcept;

[[nodiscard]] Quotient divideWide(std::uint64_t high, std::uint64_t low,
                                  std::uint64_t divisor) noexcept;

}  // namespace tolvane::extended_kernel
