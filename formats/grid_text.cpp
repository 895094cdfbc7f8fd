/*
 * Turns one "north, east" text into a stored pair: trim, split at the single comma, parse both
 * halves, then fit both to Real48. The first failing step decides the problem reported, and no
 * half result is returned.
 */
#include "formats/grid_text.h"

#include <optional>

#include "formats/decimal_text.h"
#include "numeric/real48_fit.h"

namespace tolvane {

namespace {

// Strips spaces only; a tab stays in the text.
std::string_view trimmed(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

Result<NorthEast, GridTextProblem> readNorthEast(std::string_view text, char decimalMark) noexcept {
  const std::string_view whole = trimmed(text);
  if (whole.empty()) return fail(GridTextProblem::Blank);
  const std::size_t comma = whole.find(',');
  // A second comma fails too: "1,2,3" gives NoComma.
  if (comma == std::string_view::npos || whole.find(',', comma + 1) != std::string_view::npos) {
    return fail(GridTextProblem::NoComma);
  }
  // With a comma as the decimal mark the comma could not tell the two apart.
  const char mark = decimalMark == ',' ? '.' : decimalMark;
  // parseDecimal takes no trailing space, so "12.5 , 7" reads only because each half is trimmed
  // again.
  const std::optional<long double> north = parseDecimal(trimmed(whole.substr(0, comma)), mark);
  const std::optional<long double> east = parseDecimal(trimmed(whole.substr(comma + 1)), mark);
  if (!north || !east) return fail(GridTextProblem::NotANumber);
  const std::optional<Real48> storedNorth = fitReal48(*north);
  const std::optional<Real48> storedEast = fitReal48(*east);
  if (!storedNorth || !storedEast) return fail(GridTextProblem::TooLarge);
  return NorthEast{*storedNorth, *storedEast};
}

}  // namespace tolvane
