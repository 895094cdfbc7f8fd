// ReadDecimal on any text a box can hold: the result is finite and, where
// strtold reads the same text, the same correctly rounded value; and the text
// FormatDecimal writes for a value Real48 can hold reads back to the same five
// decimals.

#include <cmath>
#include <cstdlib>
#include <string>

#include "formats/decimal_text.h"
#include "fuzz_input.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/real48.h"

namespace {

using tolvane::ArithmeticFault;
using tolvane::FormatDecimal;
using tolvane::ReadDecimal;
using tolvane::Real48;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

const long double kLargestReal48 = Real48::fromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).value();

// Written, read back and written again, a value gives the same text, and the
// value read lies within half a unit of the fifth decimal (and the cut to 18
// digits) of the value written.
void checkRoundTrip(long double value, char mark) {
  const std::string text = FormatDecimal(value, mark);
  const long double back = ReadDecimal(text, mark);
  if (FormatDecimal(back, mark) != text) {
    fail("\"" + text + "\" reads back as " + show(back) + ", written \"" +
         FormatDecimal(back, mark) + "\"");
  }
  const long double tolerance = 5e-6L * (1 + 1e-9L) + std::fabs(value) * 1e-17L;
  if (!(std::fabs(back - value) <= tolerance)) {
    fail(show(value) + " written \"" + text + "\" reads back as " + show(back));
  }
}

// A text that ReadDecimal takes with "." as the point and no "$" exponent is
// one that strtold reads in full, and both round correctly.
void checkAgainstStrtold(const std::string& text, long double value) {
  if (value == 0 || text.find('$') != std::string::npos) return;
  char* end = nullptr;
  // To 64 bits where long double is wider: a text within 2^-113 of a tie
  // of 64 bits is a case of its own (decimal_text_test.cpp).
  const long double expected = tolvane::Extended(std::strtold(text.c_str(), &end));
  if (*end != '\0' || expected != value) {
    fail("\"" + text + "\" reads as " + show(value) + ", strtold gives " + show(expected));
  }
}

void checkStored(long double value, char mark) {
  try {
    checkRoundTrip(Real48(value).value(), mark);
  } catch (const ArithmeticFault&) {
    if (std::fabs(value) <= kLargestReal48) fail(show(value) + " could not be stored");
    return;
  }
  if (std::fabs(value) <= kLargestReal48) checkRoundTrip(value, mark);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tolvane::fuzz::boxText(data, size));
  for (char mark : {'.', ','}) {
    const long double value = ReadDecimal(text, mark);
    if (!std::isfinite(value)) fail("\"" + text + "\" reads as " + show(value));
    if (mark == '.' || text.find(',') == std::string::npos) checkAgainstStrtold(text, value);
    checkStored(value, mark);
  }
  return 0;
}
