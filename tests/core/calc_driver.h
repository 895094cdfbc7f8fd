#pragma once

// Driving the Calc operation without a window: tick two quantities, type their
// texts into a MemoryHost and press Calc.

#include <string>

#include "calc/calculator.h"
#include "calc/memory_host.h"

namespace tolvane::test {

struct Known {
  Quantity quantity;
  std::string text;
};

// Ticks exactly the two known quantities, types their texts and presses Calc.
inline void solve(Calculator& calc, MemoryHost& host, const Known& first, const Known& second) {
  for (Quantity q : kAllQuantities) calc.selection().tick(q, false);
  for (const Known& k : {first, second}) {
    calc.selection().tick(k.quantity, true);
    host.box(k.quantity) = k.text;
  }
  calc.calculate(host);
}

}  // namespace tolvane::test
