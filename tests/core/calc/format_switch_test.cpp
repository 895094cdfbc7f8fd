#include "calc/format_switch.h"

#include <gtest/gtest.h>

#include <string>

#include "calc_driver.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane {
namespace {

using Q = Quantity;

// The window's radio buttons: the host shows the format the switch chose.
void chooseFeetInches(Calculator& calc, MemoryHost& host) {
  host.setFeetInches(true);
  switchToFeetInches(calc, host);
}

void chooseDecimal(Calculator& calc, MemoryHost& host) {
  host.setFeetInches(false);
  switchToDecimal(calc, host);
}

class FormatSwitch : public test::CalcTest {};

TEST_F(FormatSwitch, FromTheStartShowsZeroFeetAndLeavesTheAngle) {
  chooseFeetInches(calc, host);
  for (Quantity q : {Q::Arc, Q::Chord, Q::Radius, Q::Versine}) {
    EXPECT_EQ(host.box(q), "0-0") << quantityName(q);
  }
  EXPECT_EQ(host.box(Q::Angle), "   0.00000");
}

// The lengths come from the boxes: what was not shown is gone, and the next
// switch back shows the same five decimals.
TEST_F(FormatSwitch, TakesTheLengthsAsShown) {
  solve({Q::Arc, "12.3456789"}, {Q::Angle, "90"});
  ASSERT_EQ(host.box(Q::Arc), "  12.34568");
  const Real48 angle = calc.store().Angle();

  chooseFeetInches(calc, host);
  EXPECT_EQ(calc.store().Arc(), Real48(12.34568L));
  EXPECT_EQ(host.box(Q::Arc), "12-4 5/32");
  EXPECT_EQ(host.box(Q::Radius), "7-10 5/16");
  EXPECT_EQ(calc.store().Angle(), angle);
  EXPECT_EQ(host.box(Q::Angle), "  90.00000");

  chooseDecimal(calc, host);
  EXPECT_EQ(host.box(Q::Arc), "  12.34568");
  EXPECT_EQ(calc.store().Arc(), Real48(12.34568L));
  EXPECT_EQ(host.box(Q::Radius), "   7.85950");
}

TEST_F(FormatSwitch, ReadsTypedTextAsDecimal) {
  solve({Q::Arc, "10"}, {Q::Angle, "90"});
  host.box(Q::Radius) = "5";
  host.box(Q::Arc) = "10-6";
  chooseFeetInches(calc, host);
  EXPECT_EQ(calc.store().Radius(), Real48(5.0L));
  EXPECT_EQ(host.box(Q::Radius), "5-0");
  EXPECT_TRUE(calc.store().Arc().isZero());
  EXPECT_EQ(host.box(Q::Arc), "0-0");
}

TEST_F(FormatSwitch, ToDecimalDropsTypedFeetInches) {
  host.setFeetInches(true);
  solve({Q::Arc, "100-10 5/16"}, {Q::Angle, "90"});
  host.box(Q::Arc) = "10-6";
  chooseDecimal(calc, host);
  EXPECT_EQ(calc.store().Arc(), Real48(100.859375L));
  EXPECT_EQ(host.box(Q::Arc), " 100.85938");
}

// Arc, chord, radius, versine in turn: a chord too large to store stops the
// switch with the arc converted and the radius and versine untouched.
TEST_F(FormatSwitch, AnOverflowStopsAtThatLength) {
  solve({Q::Arc, "10"}, {Q::Angle, "90"});
  const QuantityStore before = calc.store();
  host.box(Q::Chord) = "1e39";
  host.box(Q::Versine) = "7";
  host.setFeetInches(true);
  try {
    switchToFeetInches(calc, host);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_EQ(fault.kind(), FaultKind::Overflow);
  }
  EXPECT_EQ(host.box(Q::Arc), "10-0");
  EXPECT_EQ(host.box(Q::Chord), "1e39");
  EXPECT_EQ(calc.store().Chord(), before.Chord());
  EXPECT_EQ(host.box(Q::Radius), "   6.36620");
  EXPECT_EQ(calc.store().Radius(), before.Radius());
  EXPECT_EQ(host.box(Q::Versine), "7");
  EXPECT_EQ(calc.store().Versine(), before.Versine());
}

// Results shown with a comma read back, so the switch keeps them.
TEST_F(FormatSwitch, ReadsTheDecimalMarkItWrote) {
  test::CalcSession comma(',');
  comma.solve({Q::Arc, "10"}, {Q::Angle, "90"});
  ASSERT_EQ(comma.host.box(Q::Radius), "   6,36620");
  chooseFeetInches(comma.calc, comma.host);
  EXPECT_EQ(comma.calc.store().Radius(), Real48(6.3662L));
  EXPECT_EQ(comma.host.box(Q::Arc), "10-0");
  EXPECT_EQ(comma.host.box(Q::Radius), "6-4 13/32");
  EXPECT_EQ(comma.host.box(Q::Chord), "9-0 1/32");
  EXPECT_EQ(comma.host.box(Q::Versine), "1-10 3/8");
  chooseDecimal(comma.calc, comma.host);
  EXPECT_EQ(comma.host.box(Q::Radius), "   6,36620");
}

}  // namespace
}  // namespace tolvane
