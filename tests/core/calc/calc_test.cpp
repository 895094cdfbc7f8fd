#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "calc_driver.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/checked_math.h"

namespace tolvane {
namespace {

using Q = Quantity;

class Calc : public test::CalcTest {};

TEST_F(Calc, NoPairMeansNothingIsReadAndTheStoreIsShownAgain) {
  for (Quantity third : {Q::Radius, Q::Chord}) {
    test::CalcSession s;
    s.solve({Q::Arc, "10"}, {Q::Angle, "90"});
    s.calc.selection().tick(third, true);  // three ticked: no pair
    s.host.box(Q::Arc) = "20";
    s.host.box(Q::Angle) = "typed";
    s.calc.calculate(s.host);
    EXPECT_EQ(s.host.box(Q::Arc), "  10.00000");
    EXPECT_EQ(s.host.box(Q::Angle), "  90.00000");
    EXPECT_TRUE(s.host.messages().empty());
  }
  host.box(Q::Arc) = "7";
  calc.calculate(host);  // nothing ticked
  EXPECT_EQ(host.box(Q::Arc), "   0.00000");
}

// The outcome says whether the store now holds a solved arc; the boxes and
// messages are those of the same Calc.
TEST_F(Calc, TellsWhetherItSolved) {
  struct Case {
    test::Known first, second;
    CalcOutcome outcome;
    std::size_t messages;
  };
  const Case cases[] = {
      {{Q::Arc, "10"}, {Q::Angle, "90"}, CalcOutcome::Solved, 0},
      {{Q::Chord, "9"}, {Q::Radius, "10"}, CalcOutcome::Solved, 0},
      // An arc of 0 gives zeros without a word: solved, if no arc to draw.
      {{Q::Arc, "0"}, {Q::Radius, "5"}, CalcOutcome::Solved, 0},
      {{Q::Radius, ""}, {Q::Angle, "45"}, CalcOutcome::Rejected, 1},
      {{Q::Versine, "1"}, {Q::Angle, "400"}, CalcOutcome::Rejected, 1},
      {{Q::Arc, "10"}, {Q::Versine, "5"}, CalcOutcome::Rejected, 1},
  };
  for (const Case& c : cases) {
    test::CalcSession s;
    EXPECT_EQ(s.solve(c.first, c.second), c.outcome) << c.first.text << " " << c.second.text;
    EXPECT_EQ(s.host.messages().size(), c.messages);
  }
  EXPECT_EQ(calc.calculate(host), CalcOutcome::NoPair);
  calc.selection().tick(Q::Arc, true);
  calc.selection().tick(Q::Angle, true);
  calc.selection().tick(Q::Chord, true);
  EXPECT_EQ(calc.calculate(host), CalcOutcome::NoPair);
}

TEST_F(Calc, ARejectionShowsTheValuesReadAndTheOthersAsTheyWere) {
  solve({Q::Arc, "10"}, {Q::Angle, "90"});
  solve({Q::Radius, ""}, {Q::Angle, "45"});
  EXPECT_EQ(host.messages(), std::vector<std::string>{"Enter the Radius."});
  EXPECT_EQ(host.box(Q::Radius), "   0.00000");
  EXPECT_EQ(host.box(Q::Angle), "  45.00000");
  EXPECT_EQ(host.box(Q::Arc), "  10.00000");
  EXPECT_EQ(host.box(Q::Chord), "   9.00316");
  EXPECT_EQ(host.box(Q::Versine), "   1.86462");
}

TEST_F(Calc, AFaultEndsTheOperationAndLeavesTheBoxesAlone) {
  solve({Q::Arc, "10"}, {Q::Angle, "90"});
  const QuantityStore before = calc.store();

  // The arc cannot be stored: nothing changes.
  host.box(Q::Arc) = "1e39";
  try {
    calc.calculate(host);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
  EXPECT_EQ(calc.store().Arc(), before.Arc());
  EXPECT_EQ(host.box(Q::Arc), "1e39");

  // The radius of a tiny angle cannot be stored: arc and angle are, the boxes
  // keep their texts, and the next display shows the new values.
  host.box(Q::Arc) = "10";
  host.box(Q::Angle) = "1e-38";
  EXPECT_THROW(calc.calculate(host), ArithmeticFault);
  EXPECT_EQ(calc.store().Angle(), Real48(1e-38L));
  EXPECT_EQ(calc.store().Radius(), before.Radius());
  EXPECT_EQ(host.box(Q::Angle), "1e-38");
  EXPECT_EQ(host.box(Q::Radius), "   6.36620");
}

// A value too large to store ends the Calc where it is read: by then the
// first value of the pair is stored and the second is not.
TEST_F(Calc, ReadsTheTwoValuesOfEachPairInItsOrder) {
  const struct {
    bool feetInches;
    Quantity first;
    Quantity second;
  } orders[] = {
      {false, Q::Arc, Q::Angle},     {false, Q::Arc, Q::Radius},    {false, Q::Radius, Q::Angle},
      {false, Q::Arc, Q::Versine},   {false, Q::Versine, Q::Angle}, {false, Q::Radius, Q::Versine},
      {false, Q::Arc, Q::Chord},     {false, Q::Chord, Q::Angle},   {false, Q::Radius, Q::Chord},
      {false, Q::Versine, Q::Chord}, {true, Q::Arc, Q::Angle},      {true, Q::Arc, Q::Radius},
      {true, Q::Radius, Q::Angle},   {true, Q::Arc, Q::Versine},    {true, Q::Versine, Q::Angle},
      {true, Q::Radius, Q::Versine}, {true, Q::Arc, Q::Chord},      {true, Q::Chord, Q::Angle},
      {true, Q::Chord, Q::Radius},   {true, Q::Versine, Q::Chord},
  };
  for (const auto& order : orders) {
    test::CalcSession s;
    for (Quantity q : kAllQuantities) s.calc.store()[q] = Real48(3.0L);
    s.host.setFeetInches(order.feetInches);
    EXPECT_THROW(s.solve({order.first, "7"}, {order.second, "1e39"}), ArithmeticFault);
    const std::string pair = std::string(quantityName(order.first)) + " then " +
                             quantityName(order.second) + (order.feetInches ? " in feet" : "");
    EXPECT_EQ(s.calc.store()[order.first], Real48(7.0L)) << pair;
    EXPECT_EQ(s.calc.store()[order.second], Real48(3.0L)) << pair;
  }
}

// Every case rejects the inputs that would reach 0 / 0 or the square root of
// a negative number, so no Calc raises an invalid operation: its report is
// held here, where it is raised.
TEST(ArithmeticFault, EachCheckedOperationRaisesItsOwnReport) {
  const struct {
    const char* operation;
    Extended (*run)();
    FaultKind kind;
    const char* report;
  } cases[] = {
      {"1 / 0", [] { return divide(1, 0); }, FaultKind::DivisionByZero,
       "Floating point division by zero"},
      {"0 / 0", [] { return divide(0, 0); }, FaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"sqrt(-1)", [] { return squareRoot(-1); }, FaultKind::InvalidOperation,
       "Invalid floating point operation"},
  };
  for (const auto& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.operation << " raised nothing";
    } catch (const ArithmeticFault& fault) {
      EXPECT_EQ(fault.kind(), c.kind) << c.operation;
      EXPECT_STREQ(fault.what(), c.report) << c.operation;
    }
  }
}

TEST_F(Calc, ReadsBackWhatItWroteWithACommaMark) {
  test::CalcSession comma(',');
  comma.solve({Q::Arc, "10"}, {Q::Angle, "90"});
  EXPECT_EQ(comma.host.box(Q::Radius), "   6,36620");
  comma.calc.calculate(comma.host);  // the shown texts are read again
  EXPECT_TRUE(comma.host.messages().empty());
  EXPECT_EQ(comma.host.box(Q::Arc), "  10,00000");
  EXPECT_EQ(comma.host.box(Q::Chord), "   9,00316");
}

// A box holds 255 characters: "10" at characters 254 and 255 is read, at 256
// and 257 it is cut off.
TEST_F(Calc, ReadsNoMoreThanTheBoxHolds) {
  solve({Q::Arc, std::string(255, ' ') + "10"}, {Q::Angle, "90"});
  EXPECT_EQ(host.messages(), std::vector<std::string>{"Input a valid Arc and Angle."});
  solve({Q::Arc, std::string(253, ' ') + "10"}, {Q::Angle, "90"});
  EXPECT_EQ(host.box(Q::Arc), "  10.00000");
  EXPECT_EQ(host.messages().size(), 1u);
}

}  // namespace
}  // namespace tolvane
