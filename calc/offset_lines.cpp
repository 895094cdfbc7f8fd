/*
 * Turns a typed, comma-separated list of offsets into Real48 values, and turns offsets and their
 * problems back into sentences for the user. readOffsets stops at the first item it cannot accept
 * and returns a code, mostly with that item's text, which offsetTextMessage words. Problems found
 * later, when the offsets are laid against a curve, come to offsetProblemMessage with the list
 * they index.
 */
#include "calc/offset_lines.h"

#include <optional>

#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "numeric/real48_fit.h"
#include "numeric/typed_decimal.h"

namespace tolvane {

namespace {

using Code = OffsetTextFault::Code;

// Strips spaces alone, so a tab stays part of the item. The result is a view into the caller's
// text and lives no longer than it.
std::string_view trimmed(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

Result<std::vector<Real48>, OffsetTextFault> readOffsets(std::string_view text, char decimalMark) {
  if (trimmed(text).empty()) return fail(OffsetTextFault{Code::Blank});
  // With a comma as the decimal mark the comma could not tell two offsets apart.
  const char mark = decimalMark == ',' ? '.' : decimalMark;
  std::vector<Real48> offsets;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // The last item has no comma after it, so npos is passed on as the length and takes the rest.
    // A trailing comma, as in "5,", leaves an empty last item, which fails as NotANumber.
    const std::string_view item =
        trimmed(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    // Checked before the item is parsed: one item past the limit gives TooMany even if it is no
    // number.
    if (offsets.size() == kMaxOffsets) return fail(OffsetTextFault{Code::TooMany});
    const std::optional<long double> value = parseDecimal(item, mark);
    if (!value || item.empty()) return fail(OffsetTextFault{Code::NotANumber, std::string(item)});
    const std::optional<Real48> offset = fitReal48(*value);
    if (!offset) return fail(OffsetTextFault{Code::TooLarge, std::string(item)});
    // Compares stored values, not texts, so "5" and "5.0" count as the same offset.
    for (const Real48 given : offsets) {
      if (given.value() == offset->value()) {
        return fail(OffsetTextFault{Code::Twice, std::string(item)});
      }
    }
    offsets.push_back(*offset);
    if (comma == std::string_view::npos) return offsets;
    start = comma + 1;
  }
}

// Finds the fewest decimals whose text reads back as the same Real48. 12.5 fails with none, since
// a whole number comes back, and passes with one, giving "12.5". The trial text uses '.' whatever
// mark the result will have.
std::string offsetText(Real48 offset, char decimalMark) {
  const Extended typed = typedDecimal(offset);
  Precision precision;
  for (int decimals = 0; decimals < kMaxDecimals; ++decimals) {
    precision.decimals = decimals;
    const std::string text = FormatDecimal(typed, '.', precision);
    if (Real48(ReadDecimal(withoutLeadingBlanks(text))) == offset) {
      return std::string(withoutLeadingBlanks(FormatDecimal(typed, decimalMark, precision)));
    }
  }
  // No shorter text read back exactly, so the longest one is used without a test.
  precision.decimals = kMaxDecimals;
  return std::string(withoutLeadingBlanks(FormatDecimal(typed, decimalMark, precision)));
}

std::string offsetTextMessage(const OffsetTextFault& fault) {
  switch (fault.code) {
    case Code::Blank:
      return "There is no offset.";
    case Code::NotANumber:
      return "The offset " + quoted(fault.text) + " is not a number.";
    case Code::TooLarge:
      return "The offset " + quoted(fault.text) + " is too large to store.";
    case Code::Twice:
      return "The offset " + quoted(fault.text) + " is given twice.";
    case Code::TooMany:
      break;
  }
  return "Give at most " + std::to_string(kMaxOffsets) + " offsets.";
}

std::string offsetProblemMessage(const OffsetProblem& problem, const std::vector<Real48>& offsets,
                                 Real48 radius, Turn turn, TextStyle style) {
  // An index outside the list falls back to a default Real48 rather than reading past the end.
  const Real48 offset = problem.index < offsets.size() ? offsets[problem.index] : Real48();
  const char* reach = problem.code == OffsetProblem::Code::ReachesCentre ? " reaches" : " passes";
  return "The offset " + offsetText(offset, style.decimalMark) + reach +
         " the centre of the curve, " +
         std::string(withoutLeadingBlanks(
             lengthOrDash(radius, style.feetInches, style.decimalMark, style.precision))) +
         (turn == Turn::Right ? " to the right." : " to the left.");
}

}  // namespace tolvane
