#pragma once

// Fast roads for Extended where long double is not the x87 type, on any
// platform's doubles and integers, so that the x87's own results can check
// them: each gives the value rounded to 64 significant bits, ties to even, as
// the x87 rounds, or nothing where it cannot be sure of that rounding (the
// value too near a tie for its working precision, or an argument outside the
// range it reduces well); the caller then takes the slow exact road.
//   sine(extendedBits(1.0L)) -> extendedBits(0.841470984807896506653L)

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

}  // namespace tolvane::extended_kernel
