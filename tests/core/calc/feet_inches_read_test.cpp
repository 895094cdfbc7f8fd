#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  // The sum in extended precision, before it is stored.
  long double feet;
  bool overflows;
  // Each piece takes "." and this mark as its decimal point, as a decimal box does.
  char decimalMark = '.';
  // Whether the reading used every character (readFeetInchesText).
  bool whole = true;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class FeetInchesReading : public ::testing::TestWithParam<ReadCase> {};

// Each call goes through Convert1, whose cell starts at a value no text below
// gives, so a fault that leaves it alone shows.
TEST_P(FeetInchesReading, GivesDecimalFeetOrOverflows) {
  const ReadCase& c = GetParam();
  Calculator calc(c.decimalMark);
  calc.FeetValue() = Real48(-7.0L);
  if (c.overflows) {
    try {
      calc.Convert1(c.text);
      FAIL() << "no fault";
    } catch (const ArithmeticFault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
    EXPECT_EQ(calc.FeetValue(), Real48(-7.0L));
  } else {
    EXPECT_EQ(calc.Convert1(c.text), Real48(c.feet));
    EXPECT_EQ(calc.FeetValue(), Real48(c.feet));
    const FeetInchesRead read = readFeetInchesText(c.text, c.decimalMark);
    EXPECT_EQ(read.length, Real48(c.feet));
    EXPECT_EQ(read.wholeText, c.whole);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FeetInchesReading,
    ::testing::Values(
        ReadCase{"feetInchesFraction", "100-10 5/16", 100.859375L, false},
        ReadCase{"feetOnly", "100", 100, false},
        ReadCase{"feetInches", "100-10", 10.0L / 12 + 100, false},
        ReadCase{"feetAndDash", "100-", 100, false},
        ReadCase{"inchesAndFraction", "10 5/16", 10.3125L / 12, false},
        ReadCase{"fractionOnly", "5/16", 0.3125L / 12, false},
        ReadCase{"leadingDashIsInches", "-5", 5.0L / 12, false}, ReadCase{"empty", "", 0, false},
        ReadCase{"notANumber", "abc", 0, false, '.', false},
        ReadCase{"zeroDenominator", "1-2 3/0", 2.0L / 12 + 1, false, '.', false},
        ReadCase{"noSpaceBeforeFraction", "100-5/16", 100, false, '.', false},
        ReadCase{"twoSpaces", "100-10  5/16", 100.859375L, false},
        ReadCase{"trailingSpaceDropsFraction", "100-10 5/16 ", 10.0L / 12 + 100, false, '.', false},
        ReadCase{"trailingSpaceMakesInches", "100 ", 100.0L / 12, false, '.', false},
        ReadCase{"leadingSpaceBeforeDash", " 100-10 5/16", 100, false, '.', false},
        ReadCase{"spacedDash", "100 - 10", 0, false, '.', false},
        ReadCase{"secondDashIsMinus", "5--3", 4.75L, false},
        ReadCase{"negativeNumerator", "1-2 -3/4", 2.0L / 12 + 1, false, '.', false},
        ReadCase{"fractionAboveOne", "3-4 33/32", (4 + 33.0L / 32) / 12 + 3, false},
        ReadCase{"twelveInches", "0-12", 1, false}, ReadCase{"decimalFeet", "1.5-6", 2, false},
        ReadCase{"commaInches", "1-1,5", 1.5L / 12 + 1, false, ','},
        ReadCase{"commaEverywhere", "1,5-0,5 1,5/3", 1.0L / 12 + 1.5L, false, ','},
        ReadCase{"pointWithCommaMark", "1.5-6", 2, false, ','},
        ReadCase{"commaWithPointMark", "1-1,5", 1, false, '.', false},
        ReadCase{"feetAndFraction", "5- 1/2", 0.5L / 12 + 5, false},
        ReadCase{"feetTooLarge", "1e39", 0, true},
        ReadCase{"denominatorTooLarge", "1-2 3/1e39", 0, true},
        ReadCase{"fractionTooLarge", "1-2 1e38/1e-38", 0, true},
        ReadCase{"sumTooLarge", "1.7e38-1e38", 0, true},
        // Beyond the extended range the piece is not a number at all.
        ReadCase{"pieceBeyondExtended", "1e5000-6", 0.5L, false, '.', false},
        // The exponent's minus is the dash: "2.5e" is feet that are no number.
        ReadCase{"exponentWithMinus", "2.5e-3", 0.25L, false, '.', false},
        ReadCase{"thirdPieceLost", "1-2-3", 1, false, '.', false},
        ReadCase{"leadingSpaceLosesInches", " 1-2", 1, false, '.', false},
        ReadCase{"twoSlashes", "1/2/3", 0, false, '.', false}),
    [](const auto& row) { return std::string(row.param.name); });

// The pieces and the fraction are held as stored values before they are
// added, so a reading is not the nearest value to the exact sum.
TEST(FeetInchesReading, HoldsThePiecesAndTheFractionAsStoredValues) {
  const long double feet = Real48(1.1L).value();
  EXPECT_EQ(readFeetInches("1.1-12"), Real48(feet + 1));
  EXPECT_NE(Real48(feet + 1), Real48(2.1L));

  const long double fraction = Real48(1.0L / 3).value();
  EXPECT_EQ(readFeetInches("0-0 1/3"), Real48(fraction / 12));
  EXPECT_NE(Real48(fraction / 12), Real48((1.0L / 3) / 12));
}

}  // namespace
}  // namespace tolvane
