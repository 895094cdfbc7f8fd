// Convert2 on any Real48 bit pattern: it writes a text a box can hold, and
// for 0 <= x < 32768 feet that text reads back through Convert1 to within
// 1/64 inch of x and is written again unchanged.

#include <cmath>
#include <string>

#include "calc/calculator.h"
#include "fuzz_input.h"

namespace {

using tolvane::Calculator;
using tolvane::Real48;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

// Half of the 1/32-inch step, in feet, and the Real48 roundings of the inches
// and of the value read back: a few units in the last of the 40 bits of 32768.
constexpr long double kHalfStep = 1.0L / 64 / 12;
const long double kRoundingSlack = std::ldexp(1.0L, 15 - 39) * 4;

void checkReadsBack(Calculator& calc, Real48 feet, const std::string& text) {
  const long double x = feet.value();
  const Real48 back = calc.Convert1(text);
  if (!(std::fabs(back.value() - x) <= kHalfStep + kRoundingSlack)) {
    fail(show(x) + " feet is written \"" + text + "\", which reads back as " + show(back.value()));
  }
  const std::string again = calc.Convert2(back);
  if (again != text) fail(show(x) + " feet is written \"" + text + "\", then \"" + again + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Real48::Bytes bytes{};
  for (std::size_t i = 0; i < bytes.size() && i < size; ++i) bytes[i] = data[i];
  const Real48 feet = Real48::fromBytes(bytes);

  Calculator calc;
  const std::string text = calc.Convert2(feet);
  if (text.empty() || text.size() > tolvane::kBoxTextLimit) {
    fail(show(feet.value()) + " feet is written \"" + text + "\"");
  }
  if (feet.value() >= 0 && feet.value() < 32768) checkReadsBack(calc, feet, text);
  return 0;
}
