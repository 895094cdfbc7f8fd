#include "formats/feet_inches.h"

#include <cmath>
#include <cstdint>

#include "formats/decimal_text.h"

namespace tolvane {

namespace {

// Characters first..last, counted from 1; empty when last < first.
std::string_view piece(std::string_view s, long first, long last) {
  const long size = static_cast<long>(s.size());
  if (last > size) last = size;
  if (first < 1 || last < first) return {};
  return s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// Position counted from 1, or 0 when absent.
long position(std::string_view s, char c) {
  const std::size_t at = s.find(c);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

Real48 readPiece(std::string_view text) { return Real48(ReadDecimal(text)); }

std::string digitsOf(unsigned __int128 n) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return text;
}

std::string writeMagnitude(long double x) {
  const long double wholeFeet = std::trunc(x);
  const Real48 inches((x - wholeFeet) * 12);
  const long double wholeInches = std::trunc(inches.value());
  int numerator = static_cast<int>(std::nearbyint((inches.value() - wholeInches) * 32));
  int denominator = 32;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }

  auto feet = static_cast<unsigned __int128>(wholeFeet);
  int inch = static_cast<int>(wholeInches);
  if (numerator == 0) return digitsOf(feet) + "-" + std::to_string(inch);
  if (numerator == denominator) {
    if (inch + 1 == 12) return digitsOf(feet + 1) + "-0";
    return digitsOf(feet) + "-" + std::to_string(inch + 1);
  }
  return digitsOf(feet) + "-" + std::to_string(inch) + " " + std::to_string(numerator) + "/" +
         std::to_string(denominator);
}

}  // namespace

Real48 readFeetInches(std::string_view s) {
  const long length = static_cast<long>(s.size());
  const long dash = position(s, '-');
  const long space = position(s, ' ');
  const long slash = position(s, '/');

  const std::string_view feetText = dash == 0 ? s : piece(s, 1, dash - 1);
  const std::string_view inchesText =
      dash > 0 && space == 0 ? piece(s, dash + 1, length) : piece(s, dash + 1, space - 1);
  const std::string_view numeratorText = piece(s, space + 1, slash - 1);
  const std::string_view denominatorText = piece(s, slash + 1, length);

  const Real48 feet = readPiece(feetText);
  const Real48 inches = readPiece(inchesText);
  const Real48 numerator = readPiece(numeratorText);
  const Real48 denominator = readPiece(denominatorText);
  Real48 fraction;
  if (denominator.value() > 0 && numerator.value() > 0) {
    fraction = Real48(numerator.value() / denominator.value());
  }
  return Real48((inches.value() + fraction.value()) / 12 + feet.value());
}

std::string writeFeetInches(Real48 feet) {
  const long double x = feet.value();
  if (x >= 0) return writeMagnitude(x);
  std::string text = writeMagnitude(-x);
  return text == "0-0" ? text : "-" + text;
}

}  // namespace tolvane
