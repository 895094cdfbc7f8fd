#pragma once

// An angle in degrees, minutes and seconds to the hundredth of a second, the
// way a surveyor reads a deflection off an instrument.

#include <string>

#include "numeric/real48.h"

namespace tolvane {

// Whole degrees, then minutes and seconds of two digits each, the seconds
// with two decimals after the decimal mark; the angle is rounded to the
// hundredth of a second, halves away from zero, and a carry runs up into the
// minutes and degrees. A negative angle has a leading "-" unless it rounds to
// 0. An angle of 10^13 degrees or more has no such text and gives "-".
//   dmsText(12.3456789) -> "12°20'44.44\""    dmsText(90) -> "90°00'00.00\""
//   dmsText(0.0078125) -> "0°00'28.13\"" (28.125 seconds, a half)
//   dmsText(59.999999) -> "60°00'00.00\""    dmsText(-1.5, ',') -> "-1°30'00,00\""
// The degree sign is UTF-8 (two bytes, one column).
[[nodiscard]] std::string dmsText(Real48 angle, char decimalMark = '.');

}  // namespace tolvane
