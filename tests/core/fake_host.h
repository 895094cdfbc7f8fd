#pragma once

// A CalcHost made of five strings, a format flag and a list of the messages
// shown, for driving the Calc operation without a window.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_host.h"
#include "calc/calculator.h"

namespace tolvane::test {

class FakeHost : public CalcHost {
 public:
  FakeHost() {
    for (Quantity q : kAllQuantities) boxes[q] = "   0.00000";
  }

  std::string boxText(Quantity q) const override { return boxes.at(q); }
  void setBoxText(Quantity q, const std::string& text) override { boxes[q] = text; }
  bool feetInchesChosen() const override { return feetInches; }
  void showMessage(std::string_view text) override { messages.emplace_back(text); }

  std::map<Quantity, std::string> boxes;
  bool feetInches = false;
  std::vector<std::string> messages;
};

struct Known {
  Quantity quantity;
  std::string text;
};

// Ticks exactly the two known quantities, types their texts and presses Calc.
inline void solve(Calculator& calc, FakeHost& host, const Known& first, const Known& second) {
  for (Quantity q : kAllQuantities) calc.selection().tick(q, false);
  for (const Known& k : {first, second}) {
    calc.selection().tick(k.quantity, true);
    host.boxes[k.quantity] = k.text;
  }
  calc.calculate(host);
}

}  // namespace tolvane::test
