#include "calc/layout_report.h"

#include "solver/curve_data.h"

namespace tolvane {

std::array<NamedText, kCurveDataRows> curveDataRows(const QuantityStore& store, TextStyle style) {
  const CurveData data = curveData(store);
  const char mark = style.decimalMark;
  return {{
      {"Tangent", lengthOrDash(data.tangent, style.feetInches, mark)},
      {"External", lengthOrDash(data.external, style.feetInches, mark)},
      {"Segment area", decimalOrDash(data.segmentArea, mark)},
      {"Sector area", decimalOrDash(data.sectorArea, mark)},
      {"Degree (arc)", decimalOrDash(data.degreeOfArc, mark)},
      {"Degree (chord)", decimalOrDash(data.degreeOfChord, mark)},
      {"Angle (DMS)", dmsOrDash(data.angle, mark)},
  }};
}

}  // namespace tolvane
