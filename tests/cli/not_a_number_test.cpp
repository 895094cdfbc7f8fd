// Which values one solve warns about: those its box reads as 0 only because
// they are not numbers.

#include <gtest/gtest.h>

#include <string>

#include "cli/solve.h"

namespace tolvane::cli {
namespace {

struct ValueCase {
  Quantity quantity;
  const char* text;
  bool feetInches;
  char decimalMark;
  bool notANumber;
};

TEST(IsNotANumber, FollowsHowTheBoxReadsTheText) {
  const ValueCase cases[] = {
      // Decimal text: one whole number, as the box reads it.
      {Quantity::Arc, "abc", false, '.', true},
      {Quantity::Arc, "12.5 ", false, '.', true},
      {Quantity::Arc, "12,5", false, '.', true},
      {Quantity::Arc, "12,5", false, ',', false},
      {Quantity::Arc, "1e5000", false, '.', true},
      {Quantity::Arc, "100-10 5/16", false, '.', true},
      {Quantity::Arc, "  1e3", false, '.', false},
      {Quantity::Arc, ".", false, '.', false},
      {Quantity::Arc, "-0", false, '.', false},
      {Quantity::Arc, "1e-4000", false, '.', false},
      // A blank value is an empty box.
      {Quantity::Arc, "", false, '.', false},
      {Quantity::Arc, "   ", false, '.', false},
      {Quantity::Arc, "", true, '.', false},
      {Quantity::Arc, "  ", true, '.', false},
      // The angle is decimal text even with feet-inches.
      {Quantity::Angle, "10-0", true, '.', true},
      {Quantity::Angle, "45", true, '.', false},
      // Feet-inches: a number when any piece is one.
      {Quantity::Radius, "abc", true, '.', true},
      {Quantity::Radius, "x-y z/w", true, '.', true},
      {Quantity::Radius, "-", true, '.', true},
      {Quantity::Radius, "12,5", true, '.', true},
      {Quantity::Radius, "12,5", true, ',', false},
      {Quantity::Radius, "100-abc", true, '.', false},
      {Quantity::Radius, "-5", true, '.', false},
      {Quantity::Radius, "5/0", true, '.', false},
      {Quantity::Radius, "0-0", true, '.', false},
      {Quantity::Radius, "100-10 5/16", true, '.', false},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(isNotANumber({c.quantity, c.text}, c.feetInches, c.decimalMark), c.notANumber)
        << '"' << c.text << "\" feet-inches " << c.feetInches << " mark " << c.decimalMark;
  }
}

}  // namespace
}  // namespace tolvane::cli
