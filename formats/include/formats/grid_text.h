#pragma once

// A point on the survey's grid as it is typed: its northing and its easting,
// "5000.000,3000.000".

#include <string_view>

#include "numeric/real48.h"
#include "numeric/result.h"

namespace tolvane {

struct NorthEast {
  Real48 north;
  Real48 east;
};

enum class GridTextProblem {
  Blank,
  NoComma,     // not two numbers separated by a comma
  NotANumber,  // the northing or the easting is not a decimal number
  TooLarge,    // one of them does not fit a Real48
};

// Two decimal numbers, the northing first, separated by one comma with
// optional spaces around it; each is read as ReadDecimal reads a whole text,
// with "." as the point, and also the decimal mark unless that is the comma,
// then stored as a Real48.
//   readNorthEast("5000.000,3000.000") -> N 5000, E 3000
//   readNorthEast(" 12.5 , -3") -> N 12.5, E -3    readNorthEast("12.5") -> NoComma
[[nodiscard]] Result<NorthEast, GridTextProblem> readNorthEast(std::string_view text,
                                                               char decimalMark = '.') noexcept;

}  // namespace tolvane
