// readStation on any text a box can hold: a station below 10^13 units in
// magnitude or a reason; and the text stationText writes for it reads back to
// the same text in the same form.

#include <cmath>
#include <string>

#include "formats/station_text.h"
#include "fuzz_input.h"

namespace {

using tolvane::Station;
using tolvane::StationProblem;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tolvane::fuzz::boxText(data, size));
  for (char mark : {'.', ','}) {
    const tolvane::Result<Station, StationProblem> station = tolvane::readStation(text, mark);
    if (!station) continue;
    if (!(std::fabs(station->value.value()) < 1e13L)) {
      fail("\"" + text + "\" reads as the station " + show(station->value.value()));
    }
    const std::string written = tolvane::stationText(station->value, station->form, mark);
    const tolvane::Result<Station, StationProblem> back = tolvane::readStation(written, mark);
    if (!back || back->form.style != station->form.style ||
        tolvane::stationText(back->value, station->form, mark) != written) {
      fail("\"" + text + "\" is written \"" + written + "\", which does not read back");
    }
  }
  return 0;
}
