// Decimal texts of chosen decimals against texts worked out from the exact
// stored values with Python's fractions module, independently of the writer
// (tests/core/formats/precision_expected.py): rounded once, halves away from zero, at
// the Nth decimal or the 12th significant digit, whichever comes first.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "numeric/precision.h"

namespace tolvane {
namespace {

// One value, the number of decimals asked for and the exact text expected, padding included.
struct PrecisionCase {
  // Becomes part of the test's name through caseName, so it must be unique in the table and made
  // of letters, digits and underscores only, as googletest requires.
  const char* name;
  // The value before it is stored. The parameterized test passes it through Real48 first, so the
  // expected text belongs to the nearest stored value and not to the literal.
  long double value;
  int decimals;
  const char* text;
};

// googletest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the bytes of the struct.
void PrintTo(const PrecisionCase& c, std::ostream* os) {
  *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<PrecisionCase>& info) {
  return info.param.name;
}

// The plain TEST cases below share this name but take no parameter. The table's cases run under
// the prefix StoredValues, which keeps the two groups apart.
class DecimalsChosen : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(DecimalsChosen, ShowTheHeldDigitsOfTheStoredValue) {
  const PrecisionCase& c = GetParam();
  // Storing rounds to 40 significant bits, and this decides some texts. 1234567.891234567 is held
  // in steps of 2^-19 and becomes 1234567.8912353515625, whose twelfth digit rounds up to give
  // 1234567.89124, where the literal would give 1234567.89123.
  const long double stored = Real48(c.value).value();
  EXPECT_EQ(FormatDecimal(stored, '.', Precision{c.decimals}), c.text);
}

// A text is right-aligned in 5 + N columns for N decimals, and a longer one runs over without
// being cut. Digits past the twelfth significant one are written as zeros, as in
// 1234567890120.00000000. A value that rounds to zero loses its minus sign, so -0.4 without
// decimals is "    0". The under and over pairs lie on either side of a rounding half, as close as
// the stored values allow, and would show a second rounding.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, DecimalsChosen,
    ::testing::ValuesIn(std::vector<PrecisionCase>{
        {"zeroDecimals0", 0L, 0, "    0"},
        {"zeroDecimals1", 0L, 1, "   0.0"},
        {"zeroDecimals8", 0L, 8, "   0.00000000"},
        {"zeroDecimals12", 0L, 12, "   0.000000000000"},
        {"tinyDecimals0", 1e-30L, 0, "    0"},
        {"tinyDecimals1", 1e-30L, 1, "   0.0"},
        {"tinyDecimals8", 1e-30L, 8, "   0.00000000"},
        {"tinyDecimals12", 1e-30L, 12, "   0.000000000000"},
        {"tinyNegativeDecimals0", -1e-30L, 0, "    0"},
        {"tinyNegativeDecimals12", -1e-30L, 12, "   0.000000000000"},
        {"hugeDecimals0", 1e30L, 0, " 1E30"},
        {"hugeDecimals1", 1e30L, 1, "  1E30"},
        {"hugeDecimals8", 1e30L, 8, "         1E30"},
        {"hugeDecimals12", 1e30L, 12, "             1E30"},
        {"hugeNegativeDecimals0", -1e30L, 0, "-1E30"},
        {"hugeNegativeDecimals12", -1e30L, 12, "            -1E30"},
        {"largestStoredDecimals0", 0x1.fffffffffep126L, 0, "1.7014118346E38"},
        {"largestStoredDecimals12", 0x1.fffffffffep126L, 12, "  1.7014118346E38"},
        {"oneE20Decimals0", 1e20L, 0, "9.99999999999E19"},
        {"oneE20Decimals1", 1e20L, 1, "9.99999999999E19"},
        {"oneE20Decimals8", 1e20L, 8, "9.99999999999E19"},
        {"oneE20Decimals12", 1e20L, 12, " 9.99999999999E19"},
        {"oneE17Decimals0", 1e17L, 0, "100000000000000000"},
        {"oneE17Decimals12", 1e17L, 12, "100000000000000000.000000000000"},
        {"thirteenDigitsDecimals0", 1234567890123.456789L, 0, "1234567890120"},
        {"thirteenDigitsDecimals1", 1234567890123.456789L, 1, "1234567890120.0"},
        {"thirteenDigitsDecimals8", 1234567890123.456789L, 8, "1234567890120.00000000"},
        {"elevenNinesDecimals0", 99999999999.875L, 0, "100000000000"},
        {"elevenNinesDecimals1", 99999999999.875L, 1, "99999999999.9"},
        {"elevenNinesDecimals8", 99999999999.875L, 8, "99999999999.90000000"},
        {"oneDecimals0", 1L, 0, "    1"},
        {"oneDecimals1", 1L, 1, "   1.0"},
        {"oneDecimals8", 1L, 8, "   1.00000000"},
        {"oneDecimals12", 1L, 12, "   1.000000000000"},
        {"tenthDecimals0", 0.1L, 0, "    0"},
        {"tenthDecimals1", 0.1L, 1, "   0.1"},
        {"tenthDecimals8", 0.1L, 8, "   0.10000000"},
        {"tenthDecimals12", 0.1L, 12, "   0.100000000000"},
        {"sourceDecimals0", 0.063460604L, 0, "    0"},
        {"sourceDecimals1", 0.063460604L, 1, "   0.1"},
        {"sourceDecimals8", 0.063460604L, 8, "   0.06346060"},
        {"sourceDecimals12", 0.063460604L, 12, "   0.063460604000"},
        {"halfDecimals0", 0.5L, 0, "    1"},
        {"twoAndAHalfDecimals0", 2.5L, 0, "    3"},
        {"twoAndAHalfDecimals1", 2.5L, 1, "   2.5"},
        {"minusTwoAndAHalfDecimals0", -2.5L, 0, "   -3"},
        {"minusFourTenthsDecimals0", -0.4L, 0, "    0"},
        {"quarterDecimals0", 0.25L, 0, "    0"},
        {"quarterDecimals1", 0.25L, 1, "   0.3"},
        {"minusQuarterDecimals1", -0.25L, 1, "  -0.3"},
        {"thirtyFiveHundredthsDecimals1", 0.35L, 1, "   0.3"},
        {"minusFourHundredthsDecimals1", -0.04L, 1, "   0.0"},
        {"twoToMinus9Decimals8", 0.001953125L, 8, "   0.00195313"},
        {"microArcDecimals8", 1e-6L, 8, "   0.00000100"},
        {"microArcDecimals12", 1e-6L, 12, "   0.000001000000"},
        {"twoToMinus13Decimals12", 0.0001220703125L, 12, "   0.000122070313"},
        {"unitAt12Decimals12", 1e-12L, 12, "   0.000000000001"},
        {"sevenDigitsDecimals1", 1234567.891234567L, 1, "1234567.9"},
        {"sevenDigitsDecimals8", 1234567.891234567L, 8, "1234567.89124000"},
        {"sevenDigitsDecimals12", 1234567.891234567L, 12, "1234567.891240000000"},
        {"sixDigitsDecimals8", 123456.789L, 8, "123456.78900000"},
        {"sixDigitsDecimals12", 123456.789L, 12, "123456.789000000000"},
        {"minusSixDigitsDecimals12", -123456.789L, 12, "-123456.789000000000"},
        {"underHalfAt0", 0x1.fffffffffe000p-2L, 0, "    0"},          // |0.5| - 4.55e-13
        {"overHalfAt0", 0x1.0000000002000p-1L, 0, "    1"},           // |0.5| + 9.09e-13
        {"minusUnderHalfAt0", -0x1.fffffffffe000p-2L, 0, "    0"},    // |-0.5| - 4.55e-13
        {"minusOverHalfAt0", -0x1.0000000002000p-1L, 0, "   -1"},     // |-0.5| + 9.09e-13
        {"underHalfAt1", 0x1.9999999998000p-5L, 1, "   0.0"},         // |0.05| - 4.55e-14
        {"overHalfAt1", 0x1.999999999c000p-5L, 1, "   0.1"},          // |0.05| + 6.82e-14
        {"minusUnderHalfAt1", -0x1.9999999998000p-5L, 1, "   0.0"},   // |-0.05| - 4.55e-14
        {"minusOverHalfAt1", -0x1.999999999c000p-5L, 1, "  -0.1"},    // |-0.05| + 6.82e-14
        {"underHalfAt8", 0x1.0000001578000p+0L, 8, "   1.00000000"},  // |1.000000005| - 1.42e-12
        {"overHalfAt8", 0x1.000000157a000p+0L, 8, "   1.00000001"},   // |1.000000005| + 4.02e-13
        {"underHalfAt12", 0x1.19799812de000p-41L, 12,
         "   0.000000000000"},  // |0.0000000000005| - 2.6e-25
        {"overHalfAt12", 0x1.19799812e0000p-41L, 12,
         "   0.000000000001"},  // |0.0000000000005| + 5.67e-25
        {"underTwelfthDecimalHalf", 0x1.948b0f907e000p-7L, 12,
         "   0.012345678901"},  // |0.0123456789015| - 3.37e-15
        {"overTwelfthDecimalHalf", 0x1.948b0f9082000p-7L, 12,
         "   0.012345678902"},  // |0.0123456789015| + 2.5e-14
        {"underHeldDigitHalf", 0x1.3c0ca428c6000p+0L, 12,
         "   1.234567890120"},  // |1.234567890125| - 1.2e-12
        {"overHeldDigitHalf", 0x1.3c0ca428c8000p+0L, 12,
         "   1.234567890130"},  // |1.234567890125| + 6.18e-13
    }),
    caseName);

// Extended values no Real48 holds, either side of the E form's start: the
// rounded magnitude decides it, as in the window.
TEST(DecimalsChosen, TakeTheExponentFormFromARoundedTenToThe18th) {
  // The first value and the third are neighbours in a 64-bit significand, 1/16 apart. Rounded to
  // twelve digits, the lower one drops to 999999999999000000 and stays in plain form, while the
  // upper one is exactly a half, goes up to 10^18 and takes the E form.
  const PrecisionCase cases[] = {
      {"justBelowE18Decimals0", 999999999999499999.9375L, 0, "999999999999000000"},
      {"justBelowE18Decimals12", 999999999999499999.9375L, 12, "999999999999000000.000000000000"},
      {"roundsToE18Decimals0", 999999999999500000.0L, 0, " 1E18"},
      {"roundsToE18Decimals12", 999999999999500000.0L, 12, "             1E18"},
  };
  for (const PrecisionCase& c : cases) {
    // The value goes in directly, since passing it through Real48 would round both neighbours to
    // the same number.
    EXPECT_EQ(FormatDecimal(c.value, '.', Precision{c.decimals}), c.text) << c.name;
  }
}

TEST(DecimalsChosen, WriteTheMarkOnlyBeforeDecimals) {
  // The mark changes nothing but the separator: three decimals still fill 5 + 3 = 8 columns.
  EXPECT_EQ(FormatDecimal(12.5L, ',', Precision{3}), "  12,500");
  EXPECT_EQ(FormatDecimal(12.5L, ',', Precision{0}), "   13");
  // The E form keeps all its held digits whatever the number of decimals, which then sets only the
  // least width, here 7 columns that the text exceeds.
  EXPECT_EQ(FormatDecimal(Real48(1e20L).value(), ',', Precision{2}), "9,99999999999E19");
  // Values that are no finite number are padded to the same columns as numbers, 5 here and 17 with
  // twelve decimals.
  EXPECT_EQ(FormatDecimal(NAN, '.', Precision{0}), "  NAN");
  EXPECT_EQ(FormatDecimal(-INFINITY, '.', Precision{12}), "             -INF");
}

// Every text of 11 significant digits comes back from the store as typed
// (numeric/precision.h): read, stored and written with as many decimals.
TEST(DecimalsChosen, GiveBackEveryTypedTextOfElevenDigits) {
  // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
  std::mt19937_64 random(2312);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 100000; ++i) {
    const int integerDigits = 1 + static_cast<int>(random() % 11);
    // Together the integer digits and the decimals make eleven, from 1 + 10 to 11 + 0.
    const int decimals = 11 - integerDigits;
    // The first digit is never 0. A leading zero would not be significant, and the writer would
    // not give it back.
    std::string typed(1, static_cast<char>('1' + random() % 9));
    for (int d = 1; d < 11; ++d) {
      // With eleven integer digits the loop ends before this is true, so no point is typed, just
      // as none is written for zero decimals.
      if (d == integerDigits) typed += '.';
      typed += static_cast<char>('0' + digit(random));
    }
    // Stored values lie at most 2^-39 of their size apart, about 1.8e-12, while numbers of eleven
    // digits differ by at least 1e-11 of theirs. The typed text is therefore the nearest one to
    // the stored value.
    const long double stored = Real48(ReadDecimal(typed)).value();
    // The padding is removed first, since the typed text has none.
    ASSERT_EQ(withoutLeadingBlanks(FormatDecimal(stored, '.', Precision{decimals})), typed);
  }
}

// Without chosen decimals the text is the window's, whatever the fraction.
TEST(DecimalsChosen, NotChosenWriteTheWindowsText) {
  std::mt19937_64 random(1987);
  std::uniform_real_distribution<long double> magnitude(-8, 25);
  // The exponent is drawn evenly, so the values run from those that show as zero, through plain
  // numbers, to those in E form.
  for (int i = 0; i < 20000; ++i) {
    long double value = std::pow(10.0L, magnitude(random));
    if (random() % 2) value = -value;
    ASSERT_EQ(FormatDecimal(value, ',', Precision{}), FormatDecimal(value, ','));
    // The second member alone must leave decimal texts as they are; only an engaged first member
    // chooses decimals.
    ASSERT_EQ(FormatDecimal(value, '.', Precision{std::nullopt, 16}), FormatDecimal(value));
  }
  const auto window =
      MetricFormat(Real48(90.0L), Real48(10.0L), Real48(0.0L), Real48(-1.5L), Real48(1e20L));
  EXPECT_EQ(MetricFormat(Real48(90.0L), Real48(10.0L), Real48(0.0L), Real48(-1.5L), Real48(1e20L),
                         '.', Precision{}),
            window);
  // The chosen precision has to reach the texts of all five arguments, including the one in E
  // form, which it leaves unchanged.
  const auto chosen = MetricFormat(Real48(90.0L), Real48(10.0L), Real48(0.0L), Real48(-1.5L),
                                   Real48(1e20L), '.', Precision{2});
  EXPECT_EQ(chosen[0], "  90.00");
  EXPECT_EQ(chosen[3], "  -1.50");
  EXPECT_EQ(chosen[4], "9.99999999999E19");
}

TEST(DecimalsChosen, PadADashToTheirColumns) {
  // A missing value takes the columns that a number would have, 5 and 17 here, so that table
  // columns stay aligned.
  EXPECT_EQ(decimalOrDash(std::nullopt, '.', Precision{0}), "    -");
  EXPECT_EQ(decimalOrDash(std::nullopt, '.', Precision{12}), "                -");
  EXPECT_EQ(decimalOrDash(Real48(2.5L), '.', Precision{1}), "   2.5");
  EXPECT_EQ(lengthOrDash(Real48(2.5L), false, '.', Precision{0}), "    3");
  // In feet and inches 2.5 is 2-6. The zero decimals do not round it to 3 feet, as they do on the
  // line before.
  EXPECT_EQ(lengthOrDash(Real48(2.5L), true, '.', Precision{0, 2}), "2-6");
  // With no decimals chosen the width is that of the window's five-decimal text, 5 + 5 = 10.
  EXPECT_EQ(decimalColumns(Precision{}), 10u);
  EXPECT_EQ(decimalColumns(Precision{12}), 17u);
}

}  // namespace
}  // namespace tolvane
