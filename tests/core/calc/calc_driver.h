#pragma once

// Driving the Calc operation without a window: tick two quantities, type their
// texts into a MemoryHost and press Calc.

#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"
#include "calc/memory_host.h"

namespace tolvane::test {

struct Known {
  Quantity quantity;
  std::string text;
};

// Ticks exactly the two known quantities, types their texts and presses Calc.
inline CalcOutcome solve(Calculator& calc, MemoryHost& host, const Known& first,
                         const Known& second) {
  for (Quantity q : kAllQuantities) calc.selection().tick(q, false);
  for (const Known& k : {first, second}) {
    calc.selection().tick(k.quantity, true);
    host.box(k.quantity) = k.text;
  }
  return calc.calculate(host);
}

// A calculator and its boxes as the window starts, in the decimal format: what
// a Calc test sets up, afresh for each case of a loop.
struct CalcSession {
  explicit CalcSession(char mark = '.') noexcept : calc(mark) {}

  CalcOutcome solve(const Known& first, const Known& second) {
    return test::solve(calc, host, first, second);
  }

  Calculator calc;
  MemoryHost host;
};

// A TEST_F on one session.
class CalcTest : public ::testing::Test, protected CalcSession {};

}  // namespace tolvane::test
