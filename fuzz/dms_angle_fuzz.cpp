// readAngle on any text a box can hold, with "." and "," as the mark: it gives
// a finite angle or a reason; a decimal number reads as ReadDecimal reads it,
// and with a degree sign after it as the same angle; and the DMS text a table
// writes for an angle reads back to within the half hundredth of a second it
// was rounded to.

#include <cmath>
#include <optional>
#include <string>

#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "fuzz_input.h"
#include "numeric/real48_fit.h"

namespace {

using tolvane::AngleReading;
using tolvane::AngleTextProblem;
using tolvane::Real48;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

// Below this many degrees the DMS text is written (and hundredths of a second
// are still within the extended precision of the angle).
constexpr long double kWritten = 1e9L;

void checkRoundTrip(long double degrees, char mark) {
  const std::optional<Real48> angle = tolvane::fitReal48(degrees);
  if (!angle || !(std::fabs(angle->value()) < kWritten)) return;
  // A table's DMS cell, as the stations table writes each deflection.
  const std::string text = tolvane::dmsOrDash(*angle, mark);
  const auto back = tolvane::readAngle(text, mark);
  if (!back) fail("\"" + text + "\", written for " + show(angle->value()) + ", is not read");
  const long double allowed = 0.5L / 360000 * (1 + 1e-9L) + std::fabs(angle->value()) * 1e-18L;
  if (!(std::fabs(back->degrees - angle->value()) <= allowed)) {
    fail("\"" + text + "\" reads back as " + show(back->degrees) + ", written for " +
         show(angle->value()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tolvane::fuzz::boxText(data, size));
  for (char mark : {'.', ','}) {
    const tolvane::Result<AngleReading, AngleTextProblem> angle = tolvane::readAngle(text, mark);
    if (!angle) continue;
    if (!tolvane::x87::isfinite(angle->degrees))
      fail("\"" + text + "\" reads as " + show(angle->degrees));
    const std::optional<long double> decimal = tolvane::parseDecimal(text, mark);
    if (decimal && (angle->dms || *decimal != angle->degrees)) {
      fail("\"" + text + "\" is decimal text, read as " + show(angle->degrees));
    }
    if (decimal) {
      const tolvane::Result<AngleReading, AngleTextProblem> degrees =
          tolvane::readAngle(text + "\u00B0", mark);
      if (!degrees || !degrees->dms || degrees->degrees != *decimal) {
        fail("\"" + text + "\u00B0\" is not the angle \"" + text + "\" is");
      }
    }
    checkRoundTrip(angle->degrees, mark);
  }
  return 0;
}
