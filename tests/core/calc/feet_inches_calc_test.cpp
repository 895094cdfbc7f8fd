#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc_driver.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

struct FeetPairCase {
  const char* name;
  Known first;
  Known second;
  // Texts of Angle, Arc, Radius, Chord, Versine after the Calc.
  std::vector<std::string> boxes;
};

void PrintTo(const FeetPairCase& c, std::ostream* os) {
  *os << c.name;
}

// A session in feet-inches text, as the window after a click on its button.
class FeetInchesCalc : public test::CalcTest, public ::testing::WithParamInterface<FeetPairCase> {
 protected:
  FeetInchesCalc() { host.setFeetInches(true); }
};

TEST_P(FeetInchesCalc, ReadsAndShowsLengthsAsFeetInches) {
  const FeetPairCase& c = GetParam();
  solve(c.first, c.second);
  EXPECT_TRUE(host.messages().empty());
  std::size_t i = 0;
  for (Quantity q : kAllQuantities) {
    EXPECT_EQ(host.box(q), c.boxes.at(i++)) << quantityName(q);
  }
}

// One arc of a quarter turn, entered through each pair with the angle or the
// arc; the lengths typed are the ones the arc-and-angle solve shows.
INSTANTIATE_TEST_SUITE_P(
    DirectPairs, FeetInchesCalc,
    ::testing::Values(
        FeetPairCase{"arcAngle",
                     {Q::Arc, "100-10 5/16"},
                     {Q::Angle, "90"},
                     {"  90.00000", "100-10 5/16", "64-2 1/2", "90-9 21/32", "18-9 11/16"}},
        FeetPairCase{"arcRadius",
                     {Q::Arc, "100-10 5/16"},
                     {Q::Radius, "64-2 1/2"},
                     {"  90.00104", "100-10 5/16", "64-2 1/2", "90-9 21/32", "18-9 11/16"}},
        FeetPairCase{"radiusAngle",
                     {Q::Radius, "64-2 1/2"},
                     {Q::Angle, "90"},
                     {"  90.00000", "100-10 5/16", "64-2 1/2", "90-9 21/32", "18-9 11/16"}},
        FeetPairCase{"versineAngle",
                     {Q::Versine, "18-9 11/16"},
                     {Q::Angle, "90"},
                     {"  90.00000", "100-10 3/8", "64-2 17/32", "90-9 23/32", "18-9 11/16"}},
        FeetPairCase{"chordAngle",
                     {Q::Chord, "90-9 21/32"},
                     {Q::Angle, "90"},
                     {"  90.00000", "100-10 5/16", "64-2 1/2", "90-9 21/32", "18-9 11/16"}},
        // The angle is decimal text in this format too.
        FeetPairCase{"decimalAngle",
                     {Q::Arc, "10-0"},
                     {Q::Angle, "22.5"},
                     {"  22.50000", "10-0", "25-5 9/16", "9-11 7/32", "0-5 7/8"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FeetInchesCalc, StoresTheReadingItself) {
  solve({Q::Arc, "100-10 5/16"}, {Q::Angle, "90"});
  EXPECT_EQ(calc.store().Arc(), Real48(100.859375L));
  EXPECT_EQ(calc.FeetValue(), calc.store().Arc());
  EXPECT_EQ(calc.FeetText(), "18-9 11/16");  // the versine is written last
}

TEST_F(FeetInchesCalc, AnAngleInFeetInchesReadsAsZero) {
  solve({Q::Arc, "10-0"}, {Q::Angle, "45-0"});
  EXPECT_EQ(host.messages(), std::vector<std::string>{"Input a valid Arc and Angle."});
  EXPECT_EQ(host.box(Q::Angle), "   0.00000");
  EXPECT_EQ(host.box(Q::Arc), "10-0");
}

TEST_F(FeetInchesCalc, ARejectionShowsTheValuesReadAndTheOthersAsTheyWere) {
  solve({Q::Arc, "100-10 5/16"}, {Q::Angle, "90"});
  solve({Q::Radius, "abc"}, {Q::Angle, "45"});
  EXPECT_EQ(host.messages(), std::vector<std::string>{"Enter the Radius."});
  EXPECT_EQ(host.box(Q::Radius), "0-0");
  EXPECT_EQ(host.box(Q::Angle), "  45.00000");
  EXPECT_EQ(host.box(Q::Arc), "100-10 5/16");
  EXPECT_EQ(host.box(Q::Chord), "90-9 21/32");
  EXPECT_EQ(host.box(Q::Versine), "18-9 11/16");
}

// A length too large to store ends the Calc before anything is stored or shown.
TEST_F(FeetInchesCalc, AnOverflowLeavesStoreCellAndBoxesAlone) {
  solve({Q::Arc, "100-10 5/16"}, {Q::Angle, "90"});
  const QuantityStore before = calc.store();
  const Real48 cellBefore = calc.FeetValue();
  const auto boxes = host.boxes();

  host.box(Q::Radius) = "1e39-0";
  calc.selection().tick(Q::Arc, false);
  calc.selection().tick(Q::Radius, true);
  try {
    calc.calculate(host);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
  EXPECT_EQ(calc.store().Radius(), before.Radius());
  EXPECT_EQ(calc.store().Angle(), before.Angle());
  EXPECT_EQ(calc.FeetValue(), cellBefore);
  for (Quantity q : {Q::Angle, Q::Arc, Q::Chord, Q::Versine}) {
    EXPECT_EQ(host.box(q), boxes[q]) << quantityName(q);
  }
  EXPECT_EQ(host.box(Q::Radius), "1e39-0");
}

}  // namespace
}  // namespace tolvane
