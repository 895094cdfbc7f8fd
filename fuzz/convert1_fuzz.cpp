// Convert1 on any text a box can hold: it gives a finite length or the
// overflow fault, and a fault leaves FeetValue as it was. A text without a
// dash, a space or a slash is feet alone, read as decimal text.

#include <cmath>
#include <string>

#include "calc/calculator.h"
#include "formats/decimal_text.h"
#include "fuzz_input.h"
#include "numeric/arithmetic_fault.h"

namespace {

using tolvane::ArithmeticFault;
using tolvane::Calculator;
using tolvane::FaultKind;
using tolvane::Real48;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

void checkPlainFeet(const std::string& text, Real48 feet) {
  if (text.find_first_of("- /") != std::string::npos) return;
  const Real48 expected(tolvane::ReadDecimal(text));
  if (feet != expected) {
    fail("\"" + text + "\" reads as " + show(feet.value()) + " feet, not " +
         show(expected.value()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tolvane::fuzz::boxText(data, size));
  Calculator calc;
  const Real48 previous(-7.25L);
  calc.FeetValue() = previous;
  try {
    const Real48 feet = calc.Convert1(text);
    if (!tolvane::x87::isfinite(feet.value()) || feet.bytes() != calc.FeetValue().bytes()) {
      fail("\"" + text + "\" gives " + show(feet.value()));
    }
    checkPlainFeet(text, feet);
  } catch (const ArithmeticFault& fault) {
    if (fault.kind() != FaultKind::Overflow) fail("\"" + text + "\" raises " + fault.what());
    if (calc.FeetValue().bytes() != previous.bytes()) fail("\"" + text + "\" changed FeetValue");
  }
  return 0;
}
