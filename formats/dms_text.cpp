#include "formats/internal/dms_text.h"

#include <cmath>
#include <cstdint>

namespace tolvane {

namespace {

constexpr std::uint64_t kHundredthsPerSecond = 100;
constexpr std::uint64_t kHundredthsPerMinute = 60 * kHundredthsPerSecond;
constexpr std::uint64_t kHundredthsPerDegree = 60 * kHundredthsPerMinute;
// Below this many degrees the hundredths of a second fit 63 bits with room for
// the half added in rounding.
constexpr long double kLargestDegrees = 1e13L;

void appendTwoDigits(std::string& out, std::uint64_t value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string dmsText(Real48 angle, char decimalMark) {
  const long double degrees = std::fabs(angle.value());
  if (!(degrees < kLargestDegrees)) return "-";
  // A 40-bit value times 360000 (13 significant bits and a power of 2) is
  // exact in extended precision, so the half is decided on the exact value.
  const long double hundredths =
      std::floor(degrees * static_cast<long double>(kHundredthsPerDegree) + 0.5L);
  const auto total = static_cast<std::uint64_t>(hundredths);

  std::string text;
  if (angle.value() < 0 && total != 0) text += '-';
  text += std::to_string(total / kHundredthsPerDegree);
  text += "\u00B0";
  appendTwoDigits(text, total % kHundredthsPerDegree / kHundredthsPerMinute);
  text += '\'';
  const std::uint64_t secondHundredths = total % kHundredthsPerMinute;
  appendTwoDigits(text, secondHundredths / kHundredthsPerSecond);
  text += decimalMark;
  appendTwoDigits(text, secondHundredths % kHundredthsPerSecond);
  text += '"';
  return text;
}

}  // namespace tolvane
