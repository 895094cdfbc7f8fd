#include "numeric/precision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>

#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/extended_bits.h"

namespace tolvane {
namespace {

TEST(Precision, TakesDecimalsFromZeroToTwelveAndTheSixFractions) {
  for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
    const Result<Precision, PrecisionError> chosen = withDecimals({}, decimals);
    ASSERT_TRUE(chosen) << decimals;
    EXPECT_EQ(chosen->decimals, decimals);
    EXPECT_EQ(chosen->fraction, kWindowFraction);
  }
  for (int fraction : kInchFractions) {
    const Result<Precision, PrecisionError> chosen = withFraction({}, fraction);
    ASSERT_TRUE(chosen) << fraction;
    EXPECT_EQ(chosen->fraction, fraction);
    EXPECT_FALSE(chosen->decimals.has_value());
  }
  // Each choice keeps the other.
  EXPECT_EQ(*withFraction(*withDecimals({}, 3), 16), (Precision{3, 16}));
  EXPECT_EQ(*withDecimals(*withFraction({}, 64), 0), (Precision{0, 64}));
}

TEST(Precision, RefusesWhatIsNotOnOffer) {
  for (int decimals : {-1, 13, 100}) {
    const Result<Precision, PrecisionError> chosen = withDecimals({}, decimals);
    ASSERT_FALSE(chosen) << decimals;
    EXPECT_EQ(chosen.error(), PrecisionError::DecimalsOutOfRange);
  }
  for (int fraction : {-32, 0, 1, 3, 5, 12, 100, 128}) {
    const Result<Precision, PrecisionError> chosen = withFraction({}, fraction);
    ASSERT_FALSE(chosen) << fraction;
    EXPECT_EQ(chosen.error(), PrecisionError::FractionNotOffered);
  }
}

// A front's two choices, the Decimals box's "Standard" (-1) among them; what is
// not on offer (a setting from elsewhere) leaves the standard texts.
TEST(Precision, ChosenByAFrontKeepsTheStandardForWhatIsNotOnOffer) {
  EXPECT_EQ(chosenPrecision(-1, 16), (Precision{std::nullopt, 16}));
  EXPECT_EQ(chosenPrecision(12, 64), (Precision{12, 64}));
  EXPECT_EQ(chosenPrecision(13, 5), Precision{});
}

TEST(Precision, TheWindowsIsFiveDecimalsOfEighteenDigitsAndThirtySeconds) {
  const Precision window{};
  EXPECT_EQ(window.shownDecimals(), 5);
  EXPECT_EQ(window.shownDigits(), 18);
  EXPECT_EQ(window.fraction, 32);
  EXPECT_EQ(Precision{5}.shownDigits(), kHeldDigits);
  EXPECT_NE(Precision{5}, window);  // five decimals chosen: the held digits only
}

// The extended value just below x > 0, one unit of its 64-bit significand
// down, whatever format long double has.
long double nextBelow(long double x) {
  ExtendedBits bits = extendedBits(x);
  if (bits.significand == std::uint64_t{1} << 63) {
    bits.significand = ~std::uint64_t{0};
    --bits.signAndExponent;
  } else {
    --bits.significand;
  }
  return fromExtendedBits(bits);
}

long double nextAbove(long double x) {
  ExtendedBits bits = extendedBits(x);
  if (bits.significand == ~std::uint64_t{0}) {
    bits.significand = std::uint64_t{1} << 63;
    ++bits.signAndExponent;
  } else {
    ++bits.significand;
  }
  return fromExtendedBits(bits);
}

TEST(DecimalExponent, IsTheFirstDigitsPowerOfTenExactly) {
  // Whole powers of ten are exact up to 10^27: each and the value just below.
  long double power = 1;
  for (int k = 0; k <= 27; ++k, power *= 10) {
    EXPECT_EQ(decimalExponent(power), k);
    EXPECT_EQ(decimalExponent(nextBelow(power)), k - 1) << k;
    EXPECT_EQ(decimalExponent(power * 9.99L), k) << k;
  }
  // The extended value nearest 10^-k lies above 10^-k for these k, below it
  // for the others (tests/core/formats/precision_expected.py, exact fractions).
  const int above[] = {-12, -11, -10, -8, -6, -4, -1};
  for (int k = -19; k <= -1; ++k) {
    // The text's nearest extended value: ReadDecimal rounds once to 64 bits,
    // where strtold may round to another format's width.
    const long double nearest = ReadDecimal("1e" + std::to_string(k));
    const bool isAbove = std::find(std::begin(above), std::end(above), k) != std::end(above);
    EXPECT_EQ(decimalExponent(nearest), isAbove ? k : k - 1) << k;
    const long double other = isAbove ? nextBelow(nearest) : nextAbove(nearest);
    EXPECT_EQ(decimalExponent(other), isAbove ? k - 1 : k) << k;
  }
  EXPECT_EQ(decimalExponent(0x1p-64L), -20);
  EXPECT_EQ(decimalExponent(0x1.fffffffffep126L), 38);
}

struct StepCase {
  const char* name;
  Precision precision;
  bool feetInches;
  long double largest;
  const char* stepText;  // read as its box reads it
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class SmallestStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SmallestStep, IsOneUnitOfTheLastPlaceShownAsItsTextIsStored) {
  const StepCase& c = GetParam();
  const Real48 expected =
      c.feetInches ? readFeetInches(c.stepText) : Real48(ReadDecimal(c.stepText));
  EXPECT_EQ(smallestStep(c.precision, c.feetInches, Real48(c.largest)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Precisions, SmallestStep,
    ::testing::Values(StepCase{"window", {}, false, 0, "0.00001"},
                      StepCase{"decimals0", {0}, false, 0, "1"},
                      StepCase{"decimals3", {3}, false, 0, "0.001"},
                      StepCase{"decimals12", {12}, false, 0, "0.000000000001"},
                      StepCase{"decimals3Negative", {3}, false, -5e8L, "0.001"},
                      // From 10^(12 - N) on, fewer decimals are held.
                      StepCase{"decimals3UpTo999e6", {3}, false, 999999999, "0.001"},
                      StepCase{"decimals3UpTo1e9", {3}, false, 1e9L, "0.01"},
                      StepCase{"decimals3UpTo1e10", {3}, false, 1e10L, "0.1"},
                      StepCase{"decimals12UpTo1000", {12}, false, 1000, "0.00000001"},
                      // 1e20 is stored just below 10^20, as 99999999999948619776.
                      StepCase{"decimals0UpTo1e20", {0}, false, 1e20L, "100000000"},
                      StepCase{"windowUpTo1e12", {}, false, 1e12L, "0.00001"},
                      StepCase{"windowUpTo1e15", {}, false, 1e15L, "0.01"},
                      StepCase{"windowFeet", {}, true, 0, "0-0 1/32"},
                      StepCase{"halfInch", {std::nullopt, 2}, true, 0, "0-0 1/2"},
                      StepCase{"sixteenth", {3, 16}, true, 1e6L, "0-0 1/16"},
                      StepCase{"sixtyFourth", {std::nullopt, 64}, true, 0, "0-0 1/64"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SmallestStep, SeparatesTheTextsOfTwoStationsOneStepApart) {
  for (int decimals : {0, 3, 8, 12}) {
    const Precision precision{decimals};
    for (long double largest : {0.5L, 7.25L, 1234.5678L, 98765432.1L, 1e13L}) {
      const Real48 step = smallestStep(precision, false, Real48(largest));
      const Real48 below(largest - step.value());
      EXPECT_NE(FormatDecimal(largest, '.', precision),
                FormatDecimal(below.value(), '.', precision))
          << decimals << " " << static_cast<double>(largest);
    }
  }
}

}  // namespace
}  // namespace tolvane
