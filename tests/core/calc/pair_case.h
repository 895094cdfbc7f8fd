#pragma once

// One row of a table of Calc cases: the two known quantities as typed, the
// five box texts after Calc and the messages shown.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc_driver.h"

namespace tolvane::test {

struct CalcCase {
  const char* name;
  Known first;
  Known second;
  // Texts of Angle, Arc, Radius, Chord, Versine after the Calc.
  std::vector<std::string> boxes;
  std::vector<std::string> messages;
};

inline void PrintTo(const CalcCase& c, std::ostream* os) {
  *os << c.name;
}

inline std::string pairCaseName(const ::testing::TestParamInfo<CalcCase>& info) {
  return info.param.name;
}

// Presses Calc on a fresh calculator with the row's two texts, in the decimal
// format, and checks the messages and every box.
inline void expectCalcShows(const CalcCase& c) {
  CalcSession s;
  s.solve(c.first, c.second);
  EXPECT_EQ(s.host.messages(), c.messages);
  std::size_t i = 0;
  for (Quantity q : kAllQuantities) {
    EXPECT_EQ(s.host.box(q), c.boxes.at(i++)) << quantityName(q);
  }
}

}  // namespace tolvane::test
