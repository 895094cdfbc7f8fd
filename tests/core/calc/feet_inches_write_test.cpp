#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"
#include "formats/feet_inches.h"

namespace tolvane {
namespace {

struct WriteCase {
  const char* name;
  long double feet;  // stored (rounded) before it is written
  std::string text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

class FeetInchesWriting : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FeetInchesWriting, WritesTheNearestThirtySecondOfAnInch) {
  const WriteCase& c = GetParam();
  Calculator calc;
  EXPECT_EQ(calc.Convert2(Real48(c.feet)), c.text);
  EXPECT_EQ(calc.FeetText(), c.text);
}

constexpr long double kLargest = 0x1.fffffffffep126L;  // the largest stored value

INSTANTIATE_TEST_SUITE_P(
    Lengths, FeetInchesWriting,
    ::testing::Values(
        WriteCase{"zero", 0, "0-0"}, WriteCase{"oneFoot", 1, "1-0"},
        WriteCase{"twelveFeet", 12, "12-0"}, WriteCase{"oneInch", 1.0L / 12, "0-1"},
        WriteCase{"halfInch", 1.0L / 24, "0-0 1/2"},
        WriteCase{"thirtySecond", 1.0L / 384, "0-0 1/32"},
        WriteCase{"reduced", 100.859375L, "100-10 5/16"}, WriteCase{"halfFoot", 100.5L, "100-6"},
        // Exact halves of a 32nd go to the even neighbour.
        WriteCase{"halfUpToTwo", 1.0L / 256, "0-0 1/16"},
        WriteCase{"halfDownToFour", 3.0L / 256, "0-0 1/8"},
        WriteCase{"halfUpToEight", 5.0L / 256, "0-0 1/4"},
        WriteCase{"halfDownToTen", 7.0L / 256, "0-0 5/16"},
        // The same halves on the largest whole feet that still hold 1/256 foot.
        WriteCase{"largeHalfDownToThirty", 4294967295 + 255.0L / 256, "4294967295-11 15/16"},
        WriteCase{"largeHalfUpToTwentyEight", 4294967295 + 253.0L / 256, "4294967295-11 7/8"},
        // "0-9 53/64" as read: its inches are stored as exactly 9 53/64, a half
        // of a 32nd, which goes to the even 26/32.
        WriteCase{"typedSixtyFourths", (9 + 53.0L / 64) / 12, "0-9 13/16"},
        WriteCase{"thirtyOneThirtySeconds", 5 + 11.98L / 12, "5-11 31/32"},
        WriteCase{"fractionCarriesIntoInch", 5 + 10.99L / 12, "5-11"},
        WriteCase{"inchCarriesIntoFoot", 5.999L, "6-0"},
        WriteCase{"carryToHundred", 99.9999L, "100-0"},
        WriteCase{"largestShortFeet", 32767.5L, "32767-6"},
        // Past 32767 feet the count is written in full.
        WriteCase{"carryPastShortFeet", 32767.9999L, "32768-0"},
        WriteCase{"wideFeet", 40000.5L, "40000-6"},
        WriteCase{"trillionFeet", 1e12L, "1000000000000-0"},
        WriteCase{"largest", kLargest, "170141183460314489226776631181521715200-0"},
        // A negative length is a minus sign and the text of its magnitude.
        WriteCase{"negative", -5.5L, "-5-6"}, WriteCase{"negativeFraction", -2.01L, "-2-0 1/8"},
        WriteCase{"negativeCarry", -5.999L, "-6-0"},
        WriteCase{"negativeUnderAnInch", -3.0L / 384, "-0-0 3/32"},
        WriteCase{"tinyNegative", -0.001L, "0-0"}, WriteCase{"smallestNegative", -0x1p-128L, "0-0"},
        WriteCase{"largestNegative", -kLargest, "-170141183460314489226776631181521715200-0"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tolvane
