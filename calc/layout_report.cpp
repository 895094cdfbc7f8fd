/*
 * Turns the curve data solved from a store into named texts in a fixed row order, which callers
 * copy by position; lengths follow the style's feet-and-inches choice, areas and degrees are
 * decimals, and only the angle is written as DMS.
 */
#include "calc/layout_report.h"

#include "solver/curve_data.h"

namespace tolvane {

std::array<NamedText, kCurveDataRows> curveDataRows(const QuantityStore& store, TextStyle style) {
  const CurveData data = curveData(store);
  const char mark = style.decimalMark;
  const Precision precision = style.precision;
  return {{
      {"Tangent", lengthOrDash(data.tangent, style.feetInches, mark, precision)},
      {"External", lengthOrDash(data.external, style.feetInches, mark, precision)},
      {"Segment area", decimalOrDash(data.segmentArea, mark, precision)},
      {"Sector area", decimalOrDash(data.sectorArea, mark, precision)},
      {"Degree (arc)", decimalOrDash(data.degreeOfArc, mark, precision)},
      {"Degree (chord)", decimalOrDash(data.degreeOfChord, mark, precision)},
      {"Angle (DMS)", dmsOrDash(data.angle, mark)},
  }};
}

}  // namespace tolvane
