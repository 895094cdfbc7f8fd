// readNorthEast on any text a box can hold: two stored values or a reason;
// each value is the one ReadDecimal reads from its side of the comma.

#include <string>
#include <string_view>

#include "formats/decimal_text.h"
#include "formats/grid_text.h"
#include "fuzz_input.h"

namespace {

using tolvane::GridTextProblem;
using tolvane::NorthEast;
using tolvane::Real48;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tolvane::fuzz::boxText(data, size));
  const tolvane::Result<NorthEast, GridTextProblem> point = tolvane::readNorthEast(text);
  if (!point) return 0;
  const std::size_t comma = text.find(',');
  const Real48 north(tolvane::ReadDecimal(trimmed(std::string_view(text).substr(0, comma))));
  const Real48 east(tolvane::ReadDecimal(trimmed(std::string_view(text).substr(comma + 1))));
  if (point->north != north || point->east != east) {
    fail("\"" + text + "\" reads as N " + show(point->north.value()) + " E " +
         show(point->east.value()));
  }
  return 0;
}
