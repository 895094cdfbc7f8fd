// readBearing on any text a box can hold: an azimuth from 0 up to 360 or a
// reason; and the text bearingText writes for it, as an azimuth or as a
// quadrant bearing, reads back to the same text.

#include <string>

#include "formats/angle_text.h"
#include "fuzz_input.h"

namespace {

using tolvane::Bearing;
using tolvane::BearingProblem;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tolvane::fuzz::boxText(data, size));
  for (char mark : {'.', ','}) {
    const tolvane::Result<Bearing, BearingProblem> bearing = tolvane::readBearing(text, mark);
    if (!bearing) continue;
    const long double azimuth = bearing->azimuth.value();
    if (!(azimuth >= 0 && azimuth < 360)) fail("\"" + text + "\" reads as " + show(azimuth));
    for (bool quadrant : {false, true}) {
      const std::string written = tolvane::bearingText(bearing->azimuth, quadrant, mark);
      const tolvane::Result<Bearing, BearingProblem> back = tolvane::readBearing(written, mark);
      if (!back || back->quadrant != quadrant ||
          tolvane::bearingText(back->azimuth, quadrant, mark) != written) {
        fail("\"" + text + "\" is written \"" + written + "\", which does not read back");
      }
    }
  }
  return 0;
}
