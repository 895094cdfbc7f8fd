#pragma once

// Decimal text: how the angle is always typed and shown, and the lengths while
// the decimal format is chosen.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/precision.h"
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

// The same text in a precision (numeric/precision.h). Without chosen decimals
// it is the text above, whatever the fraction. With N decimals chosen: the
// exact value rounded once, halves away from zero, at the Nth decimal or at
// the 12th significant digit, whichever comes first, and zeros in the places
// after it; no mark and no decimals for N = 0; right-aligned in N + 5 columns,
// as five decimals are in ten. A rounded magnitude of 10^18 or more is written
// in exponent form with at most 12 significant digits.
//   {decimals 9}:  0.063460604 -> "   0.063460604"   1e-30 -> "   0.000000000"
//   {decimals 0}:  2.5 -> "    3"   -2.5 -> "   -3"   0.4 -> "    0"
//   {decimals 12}: 123456.789 -> "123456.789000000000" (12 digits, then zeros)
//   {decimals 1}:  1e20 (stored: 99999999999948619776) -> "9.99999999999E19"
[[nodiscard]] std::string FormatDecimal(long double value, char decimalMark, Precision precision);

// The columns FormatDecimal right-aligns its text in: "%10.5f" has four before
// its five decimals, and so have N decimals: N + 5, ten for the window's.
[[nodiscard]] constexpr std::size_t decimalColumns(Precision precision) noexcept {
  return static_cast<std::size_t>(precision.shownDecimals() + 5);
}

// The five texts of the stored quantities, in parameter order: Angle, Arc,
// Chord, Radius, Versine; with a precision, FormatDecimal's texts in it.
[[nodiscard]] std::array<std::string, 5> MetricFormat(Real48 Angle, Real48 Arc, Real48 Chord,
                                                      Real48 Radius, Real48 Versine,
                                                      char decimalMark = '.');
[[nodiscard]] std::array<std::string, 5> MetricFormat(Real48 Angle, Real48 Arc, Real48 Chord,
                                                      Real48 Radius, Real48 Versine,
                                                      char decimalMark, Precision precision);

}  // namespace tolvane
