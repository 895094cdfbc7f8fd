#pragma once

// The decimal a stored length was typed as. A step, an interval or a station
// is typed as a short decimal and stored in a Real48, which moves it by up to
// 2^-41 of itself: 0.1 is stored as 0.1000000000000227..., and nine steps of
// it as 0.9000000000002, which twelve decimals show as 0.900000000001. Every
// text of up to 11 significant digits, and most of 12, reads back from the
// store as typed (precision.h), so the shortest decimal that stores as the
// same Real48 is the one typed; multiples of it in extended precision show
// what was typed at any precision.

#include "numeric/real48.h"

namespace tolvane {

// The decimal of the fewest significant digits, at most 12, that stores as
// `stored`, in extended precision (the nearest Extended to it); the stored
// value itself where none does, or where the decimal's scale is beyond what
// extended precision divides by exactly (below 10^-15 or from 10^19 on).
//   typedDecimal(Real48(0.1L)) -> 0.1L (0.1000000000000000000013...)
//   typedDecimal(Real48(5084.98L)) -> 5084.98L
//   typedDecimal(Real48(19.0L / 12)) -> 1.58333333333L, the 12 digits that
//     store as it
[[nodiscard]] Extended typedDecimal(Real48 stored) noexcept;

}  // namespace tolvane
