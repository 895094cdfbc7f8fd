/*
 * Reads a station, typed with or without a "+", into one stored value and the form it was typed
 * in, and writes a value back in such a form. Reading trims the text and looks for a "+" after its
 * first character: with one, the digit groups are checked and joined into a single number; without
 * one, parseDecimal gets the text whole. Both ways end in the same range check. Writing first
 * turns the value into a whole count of its last decimal place, so rounding happens once and the
 * digits come from integer division.
 */
#include "formats/station_text.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/decimal_text.h"
#include "numeric/fixed_places.h"

namespace tolvane {

namespace {

constexpr int kFewestPlainDecimals = 2;

bool isDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

// Cuts the space character and no other; a text of nothing else gives an empty view, which
// readStation reports as Blank.
std::string_view trimmed(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A pos at the end of the text gives 0, so callers may ask about the place just after a "+" or a
// point that ends it.
std::size_t digitsFrom(std::string_view text, std::size_t pos) noexcept {
  std::size_t end = pos;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - pos;
}

// The limit holds for the value as stored: 9999999999999.99 stores as 10^13.
Result<Station, StationProblem> stored(long double value, StationForm form) noexcept {
  // The comparison is negated so that a NaN fails too. The loose bound comes first to keep numbers
  // too large for a Real48 away from the conversion below.
  if (!(std::fabs(value) < 2 * kLargestFixedValue)) return fail(StationProblem::TooLarge);
  const Real48 station(value);
  if (!(std::fabs(station.value()) < kLargestFixedValue)) return fail(StationProblem::TooLarge);
  return Station{station, form};
}

// "50+84.98": the digits either side of the "+" make one number, 5084.98.
Result<Station, StationProblem> readPlus(std::string_view text, std::size_t plus,
                                         char decimalMark) noexcept {
  const std::size_t start = text[0] == '-' ? 1 : 0;
  // At least one digit and nothing else may stand before the "+": "-+50" and "1.5+00" are refused
  // here.
  if (plus == start || digitsFrom(text, start) != plus - start) {
    return fail(StationProblem::NotAStation);
  }
  const std::size_t after = digitsFrom(text, plus + 1);
  std::size_t end = plus + 1 + after;
  if (end < text.size() && (text[end] == '.' || text[end] == decimalMark)) {
    end += 1 + digitsFrom(text, end + 1);
  } else if (end < text.size() && !isDigit(text[end])) {
    return fail(StationProblem::NotAStation);
  }
  if (end != text.size()) return fail(StationProblem::NotAStation);
  // Judged after the shape, so "50+8x" is NotAStation while "50+8" is DigitsAfterPlus.
  if (after != 2 && after != 3) return fail(StationProblem::DigitsAfterPlus);
  // Joining the digits lets the sign cover both groups: "-1+50.00" becomes "-150.00", where adding
  // the parts would give -100 + 50 = -50.
  std::string digits(text.substr(0, plus));
  digits += text.substr(plus + 1);
  const std::optional<long double> value = parseDecimal(digits, decimalMark);
  if (!value) return fail(StationProblem::NotAStation);
  const StationForm form =
      after == 2 ? StationForm{StationStyle::Hundreds, 2} : StationForm{StationStyle::Thousands, 3};
  return stored(*value, form);
}

// The decimals a plain number was written with, after its point and before
// any exponent.
int plainDecimals(std::string_view text, char decimalMark) noexcept {
  const std::size_t point = text.find_first_of(std::string{'.', decimalMark});
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(digitsFrom(text, point + 1));
  if (decimals < kFewestPlainDecimals) return kFewestPlainDecimals;
  return decimals > kMostFixedPlaces ? kMostFixedPlaces : decimals;
}

// Pads with zeros on the left, 5 in width 2 giving "05"; a number longer than the width is written
// whole.
void appendDigits(std::string& out, std::uint64_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

Result<Station, StationProblem> readStation(std::string_view text, char decimalMark) noexcept {
  const std::string_view station = trimmed(text);
  if (station.empty()) return fail(StationProblem::Blank);
  // The search skips the first character, so "+50" is handed on as a plain number.
  const std::size_t plus = station.find('+', 1);
  if (plus != std::string_view::npos) return readPlus(station, plus, decimalMark);
  const std::optional<long double> value = parseDecimal(station, decimalMark);
  if (!value) return fail(StationProblem::NotAStation);
  return stored(*value, {StationStyle::Plain, plainDecimals(station, decimalMark)});
}

std::string stationText(Real48 value, StationForm form, char decimalMark) {
  const std::optional<std::int64_t> count = fixedPlaces(value.value(), form.decimals);
  if (!count) return "-";
  const std::uint64_t magnitude =
      *count < 0 ? static_cast<std::uint64_t>(-*count) : static_cast<std::uint64_t>(*count);
  std::uint64_t scale = 1;
  for (int i = 0; i < form.decimals; ++i) scale *= 10;
  // A count of 572315 with scale 100 gives 5723 units, split into 57 and 23, and the remainder 15
  // as decimals. Carries are already in the count: 99.999 counts as 10000, so units is 100 and the
  // text "1+00.00".
  const std::uint64_t units = magnitude / scale;

  std::string text;
  // The sign is taken from the rounded count, so -0.001 with two decimals has none, and it is
  // written apart from the units because -54.3 has 0 whole stations.
  if (*count < 0) text += '-';
  switch (form.style) {
    case StationStyle::Hundreds:
      text += std::to_string(units / 100) + '+';
      appendDigits(text, units % 100, 2);
      break;
    case StationStyle::Thousands:
      text += std::to_string(units / 1000) + '+';
      appendDigits(text, units % 1000, 3);
      break;
    case StationStyle::Plain:
      text += std::to_string(units);
      break;
  }
  if (form.decimals > 0) {
    text += decimalMark;
    appendDigits(text, magnitude % scale, static_cast<std::size_t>(form.decimals));
  }
  return text;
}

}  // namespace tolvane
