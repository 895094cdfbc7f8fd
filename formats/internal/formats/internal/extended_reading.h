#pragma once

// Decimal digits to the nearest Extended, as glibc's strtold reads them on the
// x87: correctly rounded to 64 bits, ties to even.

namespace tolvane {

// text: digits, 'e' and a decimal exponent ("125e-1"), as strtold takes it;
// sets errno to ERANGE where strtold would.
[[nodiscard]] long double strtoldExtended(const char* text) noexcept;

}  // namespace tolvane
