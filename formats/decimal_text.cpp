#include "formats/decimal_text.h"

#include "extended_reading.h"
#include "numeric/extended_bits.h"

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
// process's locale does not matter.
long double readLongMantissa(std::string_view mantissa, int exponent, bool& ok) {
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
  ok = !(errno == ERANGE && std::isinf(value));
  return value;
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

  // The first 19 significant digits make an exact 64-bit integer; further
  // digits only count if they are zeros of the integer part.
  const std::size_t mantissaStart = i;
  std::uint64_t significand = 0;
  int significantDigits = 0;
  int scale = 0;
  bool fitsFastPath = true;
  bool afterPoint = false;
  for (; i < n; ++i) {
    const char c = s[i];
    if (isDigit(c)) {
      if (significantDigits == 0 && c == '0') {
        if (afterPoint) --scale;
      } else if (significantDigits < 19) {
        significand = significand * 10 + static_cast<unsigned>(c - '0');
        ++significantDigits;
        if (afterPoint) --scale;
      } else if (c != '0') {
        fitsFastPath = false;
      } else if (!afterPoint) {
        ++scale;
      }
    } else if (!afterPoint && (c == '.' || c == decimalMark)) {
      afterPoint = true;
    } else {
      break;
    }
  }
  const std::string_view mantissa = s.substr(mantissaStart, i - mantissaStart);
  if (mantissa.empty()) return false;

  int exponent = 0;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
      negativeExponent = s[i] == '-';
      ++i;
    }
    if (i == n) return false;
    if (s[i] == '$') {
      ++i;
      if (i == n) return false;
      for (int h; i < n && (h = hexValue(s[i])) >= 0; ++i) {
        exponent = exponent < kExponentCap ? exponent * 16 + h : kExponentCap;
      }
    } else {
      for (; i < n && isDigit(s[i]); ++i) {
        exponent = exponent < kExponentCap ? exponent * 10 + (s[i] - '0') : kExponentCap;
      }
    }
    if (exponent > kMaxExponent) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return false;

  long double value;
  const int power = scale + exponent;
  if (significand == 0 && fitsFastPath) {
    result = 0.0L;
    return true;
  } else if (fitsFastPath && power >= 0 && power <= kMaxExactPow10) {
    value = Extended(significand) * kPowers.ten[power];
  } else if (fitsFastPath && power < 0 && power >= -kMaxExactPow10) {
    value = Extended(significand) / kPowers.ten[-power];
  } else {
    bool ok;
    value = readLongMantissa(mantissa, exponent, ok);
    if (!ok) return false;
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

}  // namespace tolvane
