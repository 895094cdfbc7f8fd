#include "formats/internal/extended_reading.h"

#include <cstdlib>

#if __LDBL_MANT_DIG__ != 64
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "numeric/extended.h"
#endif

namespace tolvane {

#if __LDBL_MANT_DIG__ == 64

long double strtoldExtended(const char* text) noexcept {
  return std::strtold(text, nullptr);
}

#else

namespace {

// A positive decimal number as its significant digits, without leading or
// trailing zeros, and the power of ten of the first one.
struct Digits {
  std::string digits;
  long exponent;
};

// From digits, an optional point and "e" with an exponent ("125e-1" or
// printf's "1.25e+01").
Digits digitsOf(std::string_view text) {
  Digits out{{}, 0};
  long beforePoint = 0;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!out.digits.empty() || c != '0') {
      out.digits += c;
      if (!afterPoint) ++beforePoint;
    } else if (afterPoint) {
      --beforePoint;  // a zero between the point and the first digit
    }
  }
  const long exponent = i < text.size() ? std::strtol(text.data() + i + 1, nullptr, 10) : 0;
  out.exponent = beforePoint - 1 + exponent;
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// -1, 0 or 1 as a < b, a == b or a > b, both above 0.
int compare(const Digits& a, const Digits& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  const int order = a.digits.compare(b.digits);  // a prefix is the smaller
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

long double strtoldExtended(const char* text) noexcept {
  const long double wide = std::strtold(text, nullptr);
  const long double rounded = Extended(wide);
  if (std::isinf(rounded) && !std::isinf(wide)) errno = ERANGE;
  // binary128 holds the nearest value to 113 bits; only where that lies
  // exactly halfway between two of 64 bits does the text itself decide.
  std::uint64_t low;
  std::memcpy(&low, &wide, sizeof low);
  constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << 49) - 1;
  if ((low & kDroppedMask) != std::uint64_t{1} << 48 || !std::isfinite(wide) || wide == 0) {
    return rounded;
  }
  // The tie printed in full: its digits end within 17000 places.
  std::string printed(17100, '\0');
  printed.resize(
      static_cast<std::size_t>(std::snprintf(printed.data(), printed.size(), "%.17000Le", wide)));
  const int side = compare(digitsOf(text), digitsOf(printed));
  if (side == 0) return rounded;  // a true tie, to even
  // The other value of 64 bits that the tie lies halfway to.
  const long double other = 2 * wide - rounded;
  const bool roundedAbove = rounded > wide;
  return (side > 0) == roundedAbove ? rounded : other;
}

#endif

}  // namespace tolvane
