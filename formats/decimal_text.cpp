#include "formats/decimal_text.h"

#include "formats/internal/extended_reading.h"
#include "numeric/extended_bits.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tolvane {

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// 10^0 .. 10^27 are exact in extended precision (5^27 < 2^64), so one
// multiplication or division by them rounds correctly.
constexpr int kMaxExactPow10 = 27;

constexpr long double exactPow10(int n) {
  long double p = 1.0L;
  for (int i = 0; i < n; ++i) p *= 10.0L;
  return p;
}

struct ExactPowers {
  long double ten[kMaxExactPow10 + 1];
  std::uint64_t five[kMaxExactPow10 + 1];
  constexpr ExactPowers() : ten(), five() {
    for (int i = 0; i <= kMaxExactPow10; ++i) {
      ten[i] = exactPow10(i);
      five[i] = i == 0 ? 1 : five[i - 1] * 5;
    }
  }
};
constexpr ExactPowers kPowers;

constexpr int kMaxExponent = 4998;
constexpr int kExponentCap = 100000;  // saturates long exponent digit runs

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The digits of the mantissa, without the point, scaled by 10^exponent; glibc's
// strtold rounds any length of digits correctly. The text has no point, so the
// process's locale does not matter. Nothing for a value past the largest.
std::optional<long double> readLongMantissa(std::string_view mantissa, int exponent) {
  std::string text;
  text.reserve(mantissa.size() + 8);
  int fractionDigits = 0;
  bool afterPoint = false;
  for (char c : mantissa) {
    if (isDigit(c)) {
      text.push_back(c);
      if (afterPoint) ++fractionDigits;
    } else {
      afterPoint = true;
    }
  }
  text += 'e';
  text += std::to_string(exponent - fractionDigits);
  errno = 0;
  const long double value = strtoldExtended(text.c_str());
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

// The digits and decimal mark of a number, up to the first other character.
// The first 19 significant digits make an exact 64-bit integer; further
// digits only count if they are zeros of the integer part.
struct MantissaScan {
  std::uint64_t significand = 0;
  int scale = 0;  // the power of ten the significand is to be multiplied by
  bool fitsFastPath = true;
  std::size_t end = 0;  // where the digits stopped
};

[[gnu::always_inline]] inline MantissaScan scanMantissa(std::string_view s, std::size_t i,
                                                        char decimalMark) noexcept {
  MantissaScan m;
  int significantDigits = 0;
  bool afterPoint = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (isDigit(c)) {
      if (significantDigits == 0 && c == '0') {
        if (afterPoint) --m.scale;
      } else if (significantDigits < 19) {
        m.significand = m.significand * 10 + static_cast<unsigned>(c - '0');
        ++significantDigits;
        if (afterPoint) --m.scale;
      } else if (c != '0') {
        m.fitsFastPath = false;
      } else if (!afterPoint) {
        ++m.scale;
      }
    } else if (!afterPoint && (c == '.' || c == decimalMark)) {
      afterPoint = true;
    } else {
      break;
    }
  }
  m.end = i;
  return m;
}

// The exponent after an E, in decimal or after '$' in hexadecimal, capped so
// that a long run of digits cannot overflow; how far it reached, or nothing
// when the text after the E is no exponent or one out of range.
struct ExponentScan {
  int exponent = 0;
  std::size_t end = 0;
};

[[gnu::always_inline]] inline std::optional<ExponentScan> scanExponent(std::string_view s,
                                                                       std::size_t i) noexcept {
  const std::size_t n = s.size();
  bool negativeExponent = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negativeExponent = s[i] == '-';
    ++i;
  }
  if (i == n) return std::nullopt;
  int exponent = 0;
  if (s[i] == '$') {
    ++i;
    if (i == n) return std::nullopt;
    for (int h; i < n && (h = hexValue(s[i])) >= 0; ++i) {
      exponent = exponent < kExponentCap ? exponent * 16 + h : kExponentCap;
    }
  } else {
    for (; i < n && isDigit(s[i]); ++i) {
      exponent = exponent < kExponentCap ? exponent * 10 + (s[i] - '0') : kExponentCap;
    }
  }
  if (exponent > kMaxExponent) return std::nullopt;
  return ExponentScan{negativeExponent ? -exponent : exponent, i};
}

// The reading behind both ReadDecimal and parseDecimal; inlined into each so
// that ReadDecimal, on every box read, pays nothing for the second result.
// False when the text cannot be read.
[[gnu::always_inline]] inline bool readDecimalText(std::string_view s, char decimalMark,
                                                   long double& result) noexcept {
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n && s[i] == ' ') ++i;
  if (i == n) return false;

  bool negative = false;
  if (s[i] == '+' || s[i] == '-') {
    negative = s[i] == '-';
    ++i;
  }

  const MantissaScan m = scanMantissa(s, i, decimalMark);
  const std::string_view mantissa = s.substr(i, m.end - i);
  if (mantissa.empty()) return false;
  i = m.end;

  int exponent = 0;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    const std::optional<ExponentScan> e = scanExponent(s, i + 1);
    if (!e) return false;
    exponent = e->exponent;
    i = e->end;
  }
  if (i != n) return false;

  long double value;
  const int power = m.scale + exponent;
  if (m.significand == 0 && m.fitsFastPath) {
    result = 0.0L;
    return true;
  } else if (m.fitsFastPath && power >= 0 && power <= kMaxExactPow10) {
    value = Extended(m.significand) * kPowers.ten[power];
  } else if (m.fitsFastPath && power < 0 && power >= -kMaxExactPow10) {
    value = Extended(m.significand) / kPowers.ten[-power];
  } else {
    const std::optional<long double> read = readLongMantissa(mantissa, exponent);
    if (!read) return false;
    value = *read;
  }
  result = negative ? -value : value;
  return true;
}

}  // namespace

long double ReadDecimal(std::string_view s, char decimalMark) noexcept {
  long double value;
  return readDecimalText(s, decimalMark, value) ? value : 0.0L;
}

std::optional<long double> parseDecimal(std::string_view s, char decimalMark) noexcept {
  long double value;
  if (readDecimalText(s, decimalMark, value)) return value;
  return std::nullopt;
}

namespace {

// |value| rounded to 18 significant digits: digits * 10^-scale with
// 10^17 <= digits < 10^18 (ties to even, as the arithmetic unit rounds).
struct EighteenDigits {
  std::uint64_t digits;
  int scale;
};

constexpr std::uint64_t kMin18 = kPow10[17];
constexpr std::uint64_t kMax18 = kPow10[18];

// m * 2^binaryExponent * 10^scale, split into its integer part and how the rest
// compares with one half. False when the integer part is 10^18 or more.
bool scaleExactly(std::uint64_t m, int binaryExponent, int scale, std::uint64_t& integer,
                  int& restVersusHalf) {
  // m >= 2^63, so a shift of -3 or more gives at least 2^60 > 10^18.
  const int shift = scale + binaryExponent;
  if (shift >= -3) return false;
  const u128 product = static_cast<u128>(m) * kPowers.five[scale];
  const int drop = -shift;
  const u128 whole = product >> drop;
  if (whole >= kMax18) return false;
  const u128 rest = product & ((static_cast<u128>(1) << drop) - 1);
  const u128 half = static_cast<u128>(1) << (drop - 1);
  integer = static_cast<std::uint64_t>(whole);
  restVersusHalf = rest < half ? -1 : (rest == half ? 0 : 1);
  return true;
}

// For 4e-6 <= |value| < 2^63; false when the 18 digits reach 10^18.
bool roundTo18Digits(long double magnitude, EighteenDigits& out) {
  const ExtendedBits bits = extendedBits(magnitude);
  const std::uint64_t m = bits.significand;
  const int binary = bits.exponent();  // magnitude in [2^binary, 2^(binary+1))
  const int binaryExponent = binary - 63;

  // floor(log10) estimated from the binary exponent: exact or one too small.
  // floor(binary * log10(2)) in integers: 78913 / 2^18 is log10(2) to within
  // 2e-7, exact for |binary| up to 1650 (here -18 to 62), and it spares the
  // x87 the rounding-mode switches of a floor.
  const int estimate = (binary * 78913) >> 18;
  int scale = 17 - estimate;
  std::uint64_t integer = 0;
  int restVersusHalf = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (scale < 0 || scale > kMaxExactPow10) return false;
    if (!scaleExactly(m, binaryExponent, scale, integer, restVersusHalf)) {
      --scale;
    } else if (integer < kMin18) {
      ++scale;
    } else {
      break;
    }
  }
  if (integer < kMin18 || integer >= kMax18) return false;
  if (restVersusHalf > 0 || (restVersusHalf == 0 && (integer & 1))) ++integer;
  if (integer == kMax18) {
    integer = kMin18;
    --scale;
  }
  if (scale < 0) return false;
  out = {integer, scale};
  return true;
}

std::string padded(std::string text) {
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  return text;
}

std::string fixedText(bool negative, std::uint64_t integerPart, std::uint64_t fraction,
                      char decimalMark) {
  char buffer[40];
  char* end = buffer + sizeof buffer;
  char* p = end;
  for (int i = 0; i < 5; ++i, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
  *--p = decimalMark;
  do {
    *--p = static_cast<char>('0' + integerPart % 10);
    integerPart /= 10;
  } while (integerPart != 0);
  if (negative) *--p = '-';
  return padded(std::string(p, end));
}

// 10^18 and beyond: the 18 digits and the decimal exponent, from glibc's
// correctly rounded "%.17Le" (its point may be the locale's, so it is skipped).
std::string exponentText(bool negative, long double magnitude, char decimalMark) {
  char printed[64];
  std::snprintf(printed, sizeof printed, "%.17Le", magnitude);
  std::string digits;
  const char* p = printed;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (isDigit(*p)) digits.push_back(*p);
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = negative ? "-" : "";
  text += digits[0];
  if (digits.size() > 1) {
    text += decimalMark;
    text.append(digits, 1, std::string::npos);
  }
  text += 'E';
  text += std::to_string(exponent);
  return padded(std::move(text));
}

}  // namespace

std::string FormatDecimal(long double value, char decimalMark) {
  if (std::isnan(value)) return padded("NAN");
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return padded(negative ? "-INF" : "INF");
  const long double magnitude = std::fabs(value);

  // Below 4e-6 even the 18-digit rounding stays under half a unit of the fifth
  // decimal.
  if (magnitude < 4e-6L) return fixedText(false, 0, 0, decimalMark);

  EighteenDigits rounded;
  if (magnitude >= 0x1p63L || !roundTo18Digits(magnitude, rounded)) {
    return exponentText(negative, magnitude, decimalMark);
  }

  std::uint64_t integerPart;
  std::uint64_t fraction;
  if (rounded.scale > 5) {
    const int cut = rounded.scale - 5;
    std::uint64_t units = rounded.digits / kPow10[cut];
    if ((rounded.digits / kPow10[cut - 1]) % 10 >= 5) ++units;
    integerPart = units / 100000;
    fraction = units % 100000;
  } else {
    integerPart = rounded.digits / kPow10[rounded.scale];
    fraction = (rounded.digits % kPow10[rounded.scale]) * kPow10[5 - rounded.scale];
  }
  const bool showsSign = negative && (integerPart != 0 || fraction != 0);
  return fixedText(showsSign, integerPart, fraction, decimalMark);
}

std::array<std::string, 5> MetricFormat(Real48 Angle, Real48 Arc, Real48 Chord, Real48 Radius,
                                        Real48 Versine, char decimalMark) {
  return {FormatDecimal(Angle.value(), decimalMark), FormatDecimal(Arc.value(), decimalMark),
          FormatDecimal(Chord.value(), decimalMark), FormatDecimal(Radius.value(), decimalMark),
          FormatDecimal(Versine.value(), decimalMark)};
}

namespace {

// The texts of chosen decimals: the exact value rounded once, halves away from
// zero, at the Nth decimal or at the last held digit, whichever comes first.

std::string paddedTo(std::size_t width, std::string text) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// m * 2^binaryExponent / 10^place rounded to an integer, halves up, for
// 2^63 <= m < 2^64, -kMaxDecimals <= place <= 7 and a quotient below 2^63.
std::uint64_t roundedAtPlace(std::uint64_t m, int binaryExponent, int place) {
  if (place > 0) {
    // Only magnitudes of 10^12 up come here, so the divisor 5^place *
    // 2^(place - binaryExponent) stays below 2^48.
    const u128 divisor = static_cast<u128>(kPowers.five[place]) << (place - binaryExponent);
    const u128 whole = m / divisor;
    const u128 rest = m % divisor;
    return static_cast<std::uint64_t>(whole + (2 * rest >= divisor ? 1 : 0));
  }
  // m * 5^j * 2^(binaryExponent + j) with j = -place; m * 5^12 < 2^92.
  const u128 scaled = static_cast<u128>(m) * kPowers.five[-place];
  const int drop = -(binaryExponent - place);
  if (drop > 92) return 0;  // below half a unit
  const u128 whole = scaled >> drop;
  const u128 rest = scaled & ((static_cast<u128>(1) << drop) - 1);
  return static_cast<std::uint64_t>(whole + (rest >= (static_cast<u128>(1) << (drop - 1)) ? 1 : 0));
}

// digits * 10^place with `decimals` decimals: the digits, zeros for the
// places above them and for the decimals below them.
std::string heldFixedText(bool negative, std::uint64_t digits, int place, int decimals,
                          char decimalMark) {
  char buffer[48];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  int decimalPlace = -decimals;  // the place of the digit written next
  const auto put = [&](int digit) { *--p = static_cast<char>('0' + digit); };
  for (; decimalPlace < place && decimalPlace < 0; ++decimalPlace) put(0);
  for (; decimalPlace < 0; ++decimalPlace, digits /= 10) put(static_cast<int>(digits % 10));
  if (decimals > 0) *--p = decimalMark;
  for (; decimalPlace < place; ++decimalPlace) put(0);
  do {
    put(static_cast<int>(digits % 10));
    digits /= 10;
  } while (digits != 0);
  if (negative) *--p = '-';
  return std::string(p, end);
}

// 10^18 and beyond: the first 12 digits of the exact integer part, which
// glibc prints in full ("%.4Lf" is exact from 2^59 on, so it rounds nothing),
// the 13th deciding.
std::string heldExponentText(bool negative, long double magnitude, char decimalMark) {
  char small[64];
  std::string large;
  const char* printed = small;
  const int length = std::snprintf(small, sizeof small, "%.4Lf", magnitude);
  if (length >= static_cast<int>(sizeof small)) {
    large.resize(static_cast<std::size_t>(length) + 1);
    std::snprintf(large.data(), large.size(), "%.4Lf", magnitude);
    printed = large.c_str();
  }
  int integerDigits = 0;
  while (isDigit(printed[integerDigits])) ++integerDigits;
  char digits[kHeldDigits + 1];
  std::memcpy(digits, printed, kHeldDigits);
  int exponent = integerDigits - 1;
  if (printed[kHeldDigits] >= '5') {
    int i = kHeldDigits - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits[0] = '1';
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  int kept = kHeldDigits;
  while (kept > 1 && digits[kept - 1] == '0') --kept;

  std::string text = negative ? "-" : "";
  text += digits[0];
  if (kept > 1) {
    text += decimalMark;
    text.append(digits + 1, static_cast<std::size_t>(kept - 1));
  }
  text += 'E';
  text += std::to_string(exponent);
  return text;
}

std::string heldDigitsText(long double value, char decimalMark, int decimals) {
  const std::size_t width = decimalColumns(Precision{decimals});
  if (std::isnan(value)) return paddedTo(width, "NAN");
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return paddedTo(width, negative ? "-INF" : "INF");
  const long double magnitude = std::fabs(value);
  const ExtendedBits bits = extendedBits(magnitude);
  const int binary = bits.exponent();
  // Below 2^-64 nothing reaches the twelfth decimal; from 2^60 on (above
  // 10^18) the text is in E form.
  if (magnitude == 0 || binary < -64) {
    return paddedTo(width, heldFixedText(false, 0, -decimals, decimals, decimalMark));
  }
  if (binary >= 60) return paddedTo(width, heldExponentText(negative, magnitude, decimalMark));

  const int place = std::max(-decimals, decimalExponent(magnitude) - (kHeldDigits - 1));
  const std::uint64_t digits = roundedAtPlace(bits.significand, binary - 63, place);
  // Rounded up to 10^18: the E form after all.
  if (place > 0 && digits >= kPow10[18 - place]) {
    return paddedTo(width, heldExponentText(negative, magnitude, decimalMark));
  }
  return paddedTo(width,
                  heldFixedText(negative && digits != 0, digits, place, decimals, decimalMark));
}

}  // namespace

std::string FormatDecimal(long double value, char decimalMark, Precision precision) {
  if (!precision.decimals) return FormatDecimal(value, decimalMark);
  return heldDigitsText(value, decimalMark, *precision.decimals);
}

std::array<std::string, 5> MetricFormat(Real48 Angle, Real48 Arc, Real48 Chord, Real48 Radius,
                                        Real48 Versine, char decimalMark, Precision precision) {
  if (!precision.decimals) return MetricFormat(Angle, Arc, Chord, Radius, Versine, decimalMark);
  return {FormatDecimal(Angle.value(), decimalMark, precision),
          FormatDecimal(Arc.value(), decimalMark, precision),
          FormatDecimal(Chord.value(), decimalMark, precision),
          FormatDecimal(Radius.value(), decimalMark, precision),
          FormatDecimal(Versine.value(), decimalMark, precision)};
}

}  // namespace tolvane
