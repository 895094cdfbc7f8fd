#pragma once

// Decimal text: how the angle is always typed and shown, and the lengths while
// the decimal format is chosen.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/real48.h"

namespace tolvane {

// Reads a whole text as one decimal number, correctly rounded to extended
// precision; any text it cannot take gives 0, never the part read so far.
// Leading spaces (only spaces) are skipped; then an optional sign, digits with
// an optional point ("." or the decimal mark), and an optional exponent "E"/"e"
// with an optional sign and decimal digits, or "$" and hexadecimal digits, of
// magnitude at most 4998. Nothing may follow, not even a space.
//   ReadDecimal("   12.50000") -> 12.5     ReadDecimal("1e3") -> 1000
//   ReadDecimal(".") -> 0 (a good reading) ReadDecimal("12.5 ") -> 0
//   ReadDecimal("1E$A") -> 1e10            ReadDecimal("12,5") -> 0
//   ReadDecimal("12,5", ',') -> 12.5
// A value beyond the extended range fails (0); an underflow reads as 0 or a
// tiny number.
[[nodiscard]] long double ReadDecimal(std::string_view text, char decimalMark = '.') noexcept;

// The same reading, telling a text it cannot take (nothing) from one that
// denotes 0: parseDecimal(".") -> 0, parseDecimal("abc") -> nothing.
[[nodiscard]] std::optional<long double> parseDecimal(std::string_view text,
                                                      char decimalMark = '.') noexcept;

// Writes a value with five decimals, right-aligned in ten characters, like
// "%10.5f". The magnitude is first rounded to 18 significant digits, then to
// the fifth decimal from those digits with halves away from zero; a value that
// rounds to zero has no minus sign; 10^18 and beyond are written in exponent
// form with up to 18 significant digits. Longer texts are not cut.
//   FormatDecimal(12.5) -> "  12.50000"     FormatDecimal(0.015625) -> "   0.01563"
//   FormatDecimal(-0.000004) -> "   0.00000" FormatDecimal(123456.789) -> "123456.78900"
//   FormatDecimal(0x1p60L) -> "1.15292150460684698E18"
[[nodiscard]] std::string FormatDecimal(long double value, char decimalMark = '.');

// The five texts of the stored quantities, in parameter order: Angle, Arc,
// Chord, Radius, Versine.
[[nodiscard]] std::array<std::string, 5> MetricFormat(Real48 Angle, Real48 Arc, Real48 Chord,
                                                      Real48 Radius, Real48 Versine,
                                                      char decimalMark = '.');

}  // namespace tolvane
