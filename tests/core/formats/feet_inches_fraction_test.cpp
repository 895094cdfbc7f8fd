// Feet-inches texts to 1/D inch. The table's texts are worked out from the
// exact stored lengths with Python's fractions module, independently of the
// writer (tests/core/formats/precision_expected.py): the inches' rest rounded to 1/D,
// halves to the even step, then the carries into the inch and the foot.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "formats/feet_inches.h"
#include "numeric/precision.h"

namespace tolvane {
namespace {

// Checks how a length in feet is written as feet-inches text at a chosen inch fraction. In the
// table, a typed text or a plain number becomes a stored Real48, and the writer's text is compared
// with the row's. The round trip goes the other way: it builds the texts itself, reads them, and
// writes them back at the same and at finer fractions. A third test ties the default precision to
// the one-argument writer.
struct FractionCase {
  const char* name;
  const char* typed;  // read as a length box reads it, or nullptr for `feet`
  long double feet;   // stored before it is written
  // Denominator of the smallest step: 16 means sixteenths of an inch. The text may show a smaller
  // one, as 2/16 is written 1/8.
  int fraction;
  const char* text;
};

// googletest finds this through the namespace of its argument, so it has to stay beside
// FractionCase; without it a failing row is printed as raw bytes.
void PrintTo(const FractionCase& c, std::ostream* os) {
  *os << c.name;
}

Precision toFraction(int fraction) {
  Precision precision;
  precision.fraction = fraction;
  return precision;
}

// The plain TESTs below share this name but not the fixture: the rows run under the suite name
// Lengths/FeetInchesToAFraction.
class FeetInchesToAFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FeetInchesToAFraction, RoundsToTheNearestStepHalvesToEven) {
  const FractionCase& c = GetParam();
  // The writer gets the stored length, not the typed one. 13-6 13/32 is 6.5 sixteenths past the
  // inch as typed, but a twelfth of it has no exact binary form, so the row expects 7/16 and not
  // the even 6/16.
  const Real48 length = c.typed != nullptr ? readFeetInches(c.typed) : Real48(c.feet);
  EXPECT_EQ(writeFeetInches(length, toFraction(c.fraction)), c.text);
}

// Exact ties: 0-0 3/32 is 1/128 foot, 1.5 sixteenths, and goes to 2/16, written 1/8. Carries:
// 5.999 feet leave 11.988 inches, 15.8 sixteenths past 11, which round to 16 and so to 12 inches,
// giving 6-0; in sixty-fourths 63.2 rounds to 63 and nothing carries. A negative length that
// rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FeetInchesToAFraction,
    ::testing::ValuesIn(std::vector<FractionCase>{
        {"typed13_6_13_32Fraction2", "13-6 13/32", 0, 2, "13-6 1/2"},
        {"typed13_6_13_32Fraction16", "13-6 13/32", 0, 16, "13-6 7/16"},
        {"typed13_6_13_32Fraction64", "13-6 13/32", 0, 64, "13-6 13/32"},
        {"typed0_9_53_64Fraction2", "0-9 53/64", 0, 2, "0-10"},
        {"typed0_9_53_64Fraction16", "0-9 53/64", 0, 16, "0-9 13/16"},
        {"typed0_9_53_64Fraction64", "0-9 53/64", 0, 64, "0-9 53/64"},
        {"typed100_10_5_16Fraction2", "100-10 5/16", 0, 2, "100-10 1/2"},
        {"typed100_10_5_16Fraction16", "100-10 5/16", 0, 16, "100-10 5/16"},
        {"typed100_10_5_16Fraction64", "100-10 5/16", 0, 64, "100-10 5/16"},
        {"typedQuarterInchFraction2", "0-0 1/4", 0, 2, "0-0"},
        {"typedQuarterInchFraction16", "0-0 1/4", 0, 16, "0-0 1/4"},
        {"typedQuarterInchFraction64", "0-0 1/4", 0, 64, "0-0 1/4"},
        {"typedThreeQuarterInchFraction2", "0-0 3/4", 0, 2, "0-1"},
        {"typedThreeQuarterInchFraction16", "0-0 3/4", 0, 16, "0-0 3/4"},
        {"typedThreeQuarterInchFraction64", "0-0 3/4", 0, 64, "0-0 3/4"},
        {"typedThirtySecondFraction2", "0-0 1/32", 0, 2, "0-0"},
        {"typedThirtySecondFraction16", "0-0 1/32", 0, 16, "0-0"},
        {"typedThirtySecondFraction64", "0-0 1/32", 0, 64, "0-0 1/32"},
        {"typedThreeThirtySecondsFraction2", "0-0 3/32", 0, 2, "0-0"},
        {"typedThreeThirtySecondsFraction16", "0-0 3/32", 0, 16, "0-0 1/8"},
        {"typedThreeThirtySecondsFraction64", "0-0 3/32", 0, 64, "0-0 3/32"},
        {"typedHalfASixtyFourthFraction2", "0-0 1/128", 0, 2, "0-0"},
        {"typedHalfASixtyFourthFraction16", "0-0 1/128", 0, 16, "0-0"},
        {"typedHalfASixtyFourthFraction64", "0-0 1/128", 0, 64, "0-0"},
        {"typedThreeHalvesOfASixtyFourthFraction2", "0-0 3/128", 0, 2, "0-0"},
        {"typedThreeHalvesOfASixtyFourthFraction16", "0-0 3/128", 0, 16, "0-0"},
        {"typedThreeHalvesOfASixtyFourthFraction64", "0-0 3/128", 0, 64, "0-0 1/32"},
        {"almostAFootFraction2", nullptr, 5.999L, 2, "6-0"},
        {"almostAFootFraction16", nullptr, 5.999L, 16, "6-0"},
        {"almostAFootFraction64", nullptr, 5.999L, 64, "5-11 63/64"},
        {"almostSixFeetFraction2", nullptr, 5.9999L, 2, "6-0"},
        {"almostSixFeetFraction16", nullptr, 5.9999L, 16, "6-0"},
        {"almostSixFeetFraction64", nullptr, 5.9999L, 64, "6-0"},
        {"negativeFraction2", nullptr, -2.01L, 2, "-2-0"},
        {"negativeFraction16", nullptr, -2.01L, 16, "-2-0 1/8"},
        {"negativeFraction64", nullptr, -2.01L, 64, "-2-0 1/8"},
        {"tinyNegativeFraction2", nullptr, -0.0001L, 2, "0-0"},
        {"tinyNegativeFraction16", nullptr, -0.0001L, 16, "0-0"},
        {"tinyNegativeFraction64", nullptr, -0.0001L, 64, "0-0"},
        {"largeFeetFraction2", nullptr, 4294967295 + 255.0L / 256, 2, "4294967296-0"},
        {"largeFeetFraction16", nullptr, 4294967295 + 255.0L / 256, 16, "4294967295-11 15/16"},
        {"largeFeetFraction64", nullptr, 4294967295 + 255.0L / 256, 64, "4294967295-11 61/64"},
        {"largestStoredFraction2", nullptr, 0x1.fffffffffep126L, 2,
         "170141183460314489226776631181521715200-0"},
        {"largestStoredFraction16", nullptr, 0x1.fffffffffep126L, 16,
         "170141183460314489226776631181521715200-0"},
        {"largestStoredFraction64", nullptr, 0x1.fffffffffep126L, 64,
         "170141183460314489226776631181521715200-0"},
    }),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FeetInchesToAFraction, ThirtySecondsAreTheWindowsTexts) {
  // 7/256 foot is 0.328125 inch, or 10.5 thirty-seconds, an exact tie; 5.999 carries into the next
  // foot.
  for (long double feet : {0.0L, 1.0L / 384, 100.859375L, 5.999L, 7.0L / 256, -2.01L, 32767.5L}) {
    EXPECT_EQ(writeFeetInches(Real48(feet), Precision{}), writeFeetInches(Real48(feet)));
    // The three decimals chosen here must not change a feet-inches text.
    EXPECT_EQ(writeFeetInches(Real48(feet), Precision{3, 32}), writeFeetInches(Real48(feet)));
  }
}

// The whole feet the round trip is tried on: every one below 100, and some far
// beyond the 16-bit count of the window's first writer.
std::vector<long> roundTripFeet() {
  std::vector<long> feet;
  for (long f = 0; f < 100; ++f) feet.push_back(f);
  // At 100000000 feet the 40-bit significand leaves 13 bits after the point, so storing errs by at
  // most 1/16384 foot, well inside half of 1/64 inch (1/1536 foot).
  for (long f : {1000L, 32767L, 32768L, 1000000L, 16777216L, 100000000L}) feet.push_back(f);
  return feet;
}

// Every text F-I N/D written to 1/D inch (I from 0 to 11, N/D each step of
// 1/D in lowest terms) reads back to F + (I + N/D) / 12, and that length
// writes as the same text to 1/D and to every finer fraction.
TEST(FeetInchesToAFraction, EveryTextReadsBackAndWritesAgain) {
  int failures = 0;
  // The innermost loop takes the entries from coarse on as the finer ones, so kInchFractions has
  // to run from coarsest to finest.
  for (std::size_t coarse = 0; coarse < kInchFractions.size(); ++coarse) {
    const int fraction = kInchFractions[coarse];
    for (long feet : roundTripFeet()) {
      for (int inches = 0; inches < 12; ++inches) {
        for (int steps = 0; steps < fraction; ++steps) {
          int numerator = steps;
          int denominator = fraction;
          // Halving is enough because the denominators are powers of two: 12/16 becomes 6/8, then
          // 3/4. Without the zero check, a numerator of 0 would loop forever.
          while (numerator != 0 && numerator % 2 == 0) {
            numerator /= 2;
            denominator /= 2;
          }
          std::string text = std::to_string(feet) + "-" + std::to_string(inches);
          if (numerator != 0) {
            text += " " + std::to_string(numerator) + "/" + std::to_string(denominator);
          }
          const Real48 read = readFeetInches(text);
          // The sum is rounded to a Real48 once, at the end: 3-4 1/2 is 4.5 / 12 + 3 = 3.375.
          const Real48 expected((inches + static_cast<long double>(steps) / fraction) / 12 + feet);
          // The count rises only on a mismatch, and both checks share it, so at most ten messages
          // are printed while the total still reaches the last check.
          if (read != expected && ++failures <= 10) {
            ADD_FAILURE() << '"' << text << "\" reads as " << static_cast<double>(read.value());
          }
          for (std::size_t finer = coarse; finer < kInchFractions.size(); ++finer) {
            const std::string again = writeFeetInches(read, toFraction(kInchFractions[finer]));
            if (again != text && ++failures <= 10) {
              ADD_FAILURE() << '"' << text << "\" writes to 1/" << kInchFractions[finer] << " as \""
                            << again << '"';
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace tolvane
