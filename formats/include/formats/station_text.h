#pragma once

// Stations, the distance along a road as plans write it: "50+84.98" is 50
// stations of 100 units and 84.98 (US), "1+234.567" is 1 km and 234.567 m
// (metric chainage), or a plain number of units. A station is written back in
// the form it was read in.

#include <string>
#include <string_view>

#include "numeric/real48.h"
#include "numeric/result.h"

namespace tolvane {

enum class StationStyle {
  Hundreds,   // 50+84.98: two digits after the "+", written with two decimals
  Thousands,  // 1+234.567: three digits after the "+", written with three decimals
  Plain,      // 5084.98: written with the decimals it was read with, 2 to 5
};

struct StationForm {
  StationStyle style = StationStyle::Plain;
  int decimals = 2;
};

struct Station {
  Real48 value;  // in units, as stored
  StationForm form;
};

enum class StationProblem {
  Blank,
  NotAStation,      // no station text and no number
  DigitsAfterPlus,  // not two or three digits between the "+" and the point
  TooLarge,         // 10^13 units or more, which no text of it holds
};

// Leading and trailing spaces are skipped. An optional "-", whole stations
// (one digit or more), "+", two or three digits, and optionally a point ("."
// or the decimal mark) with decimals; or a plain decimal number as
// ReadDecimal reads it. The value is the number the digits make without the
// "+", read once and stored as a Real48; "-1+50.00" is -150.
//   readStation("50+84.98") -> 5084.98, Hundreds
//   readStation("1+234.567") -> 1234.567, Thousands
//   readStation("1234.5") -> 1234.5, Plain with 2 decimals
//   readStation("50+8.5") -> DigitsAfterPlus
[[nodiscard]] Result<Station, StationProblem> readStation(std::string_view text,
                                                          char decimalMark = '.') noexcept;

// The value in its form, rounded to the form's decimals with halves away from
// zero; a negative station has a leading "-" unless it rounds to 0. A value of
// 10^13 units or more has no text and gives "-".
//   stationText(5723.15322, Hundreds) -> "57+23.15"
//   stationText(1130.51977, Thousands) -> "1+130.520"
//   stationText(99.999, Hundreds) -> "1+00.00"   stationText(-54.3, Hundreds) -> "-0+54.30"
[[nodiscard]] std::string stationText(Real48 value, StationForm form, char decimalMark = '.');

}  // namespace tolvane
