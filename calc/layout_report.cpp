/*
 * Turns the curve data of an arc into labelled texts, and reads and checks the degree base that
 * part of those data rests on. A typed base passes through readDegreeBase, and
 * degreeBaseFaultMessage words its fault; a style without a base falls back to the standard one.
 * curveDataRows computes all values in one call and then only formats them.
 */
#include "calc/layout_report.h"

#include "formats/decimal_text.h"
#include "numeric/real48_fit.h"
#include "solver/curve_data.h"
#include "solver/known_pairs.h"

namespace tolvane {

Extended degreeBaseOf(const TextStyle& style) noexcept {
  return style.degreeBase ? style.degreeBase->value() : Extended(kStandardDegreeBase);
}

Result<Real48, DegreeBaseFault> readDegreeBase(std::string_view text, char decimalMark) {
  using Code = DegreeBaseFault::Code;
  const std::optional<long double> value = parseDecimal(text, decimalMark);
  if (!value) return fail(DegreeBaseFault{Code::NotANumber});
  const std::optional<Real48> stored = fitReal48(*value);
  if (!stored) return fail(DegreeBaseFault{Code::TooLarge});
  // A number above 0 that is stored as zero gets its own fault. The test has to stand before the
  // next one, which would report the same number as not above 0.
  if (stored->isZero() && *value > 0) return fail(DegreeBaseFault{Code::TooSmall});
  if (!(stored->value() > 0)) return fail(DegreeBaseFault{Code::NotPositive});
  return *stored;
}

std::string degreeBaseFaultMessage(DegreeBaseFault fault) {
  switch (fault.code) {
    case DegreeBaseFault::Code::NotANumber:
      return "The degree base is not a number.";
    case DegreeBaseFault::Code::TooLarge:
      return "The degree base is too large to store.";
    case DegreeBaseFault::Code::TooSmall:
      return "The degree base is too small to store.";
    case DegreeBaseFault::Code::NotPositive:
      break;
  }
  return "The degree base must be a length above 0.";
}

std::optional<NamedText> degreeBaseRow(const TextStyle& style) {
  // A base equal to the standard one gets no row, even when the style sets it.
  if (!style.degreeBase || style.degreeBase->value() == kStandardDegreeBase) return std::nullopt;
  return NamedText{"Degree base",
                   decimalOrDash(*style.degreeBase, style.decimalMark, style.precision)};
}

std::array<NamedText, kCurveDataRows> curveDataRows(const QuantityStore& store, TextStyle style) {
  const CurveData data = curveData(store, degreeBaseOf(style));
  const char mark = style.decimalMark;
  const Precision precision = style.precision;
  // Only the tangent and the external follow the feet-inches style. Areas and degrees stay
  // decimal, and the DMS text takes no precision.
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
