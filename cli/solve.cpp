/*
 * Runs one calculation on a cleared host with a new calculator, and checks how the input texts
 * were read. The checks are separate from the solve and change neither host nor store.
 */
#include "cli/solve.h"

#include "calc/calculator.h"
#include "calc/curve_solve.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane::cli {

SolveResult solveFromStart(const SolveRequest& request, char decimalMark, MemoryHost& host) {
  host.clear();
  Calculator calc(decimalMark);
  // Both ticks and texts must be in place before calculate runs.
  for (const KnownText& known : {request.first, request.second}) {
    calc.selection().tick(known.quantity, true);
    host.box(known.quantity).assign(known.text);
  }
  try {
    calc.calculate(host);
  } catch (const ArithmeticFault& fault) {
    return {SolveStatus::Fault, fault.what(), calc.store()};
  }
  // The host was cleared at the start, so any message here comes from this calculation.
  if (!host.messages().empty()) return {SolveStatus::Message, nullptr, calc.store()};
  return {SolveStatus::Ok, nullptr, calc.store(),
          givenOfPairCode(calc.store(), calc.selection().PairCode())};
}

bool isNotANumber(const KnownText& known, bool feetInches, char decimalMark) {
  // A blank text is not reported as a bad number.
  if (known.text.find_first_not_of(' ') == std::string_view::npos) return false;
  // Angles are checked as decimals even with feet-inches on.
  if (feetInches && known.quantity != Quantity::Angle)
    return !hasFeetInchesNumber(known.text, decimalMark);
  return !parseDecimal(known.text, decimalMark);
}

std::optional<Real48> partlyReadLength(const KnownText& known, bool feetInches, char decimalMark) {
  // A text without a number is left to isNotANumber, so the two checks never both report it.
  if (!feetInches || known.quantity == Quantity::Angle ||
      isNotANumber(known, feetInches, decimalMark)) {
    return std::nullopt;
  }
  try {
    const FeetInchesRead read = readFeetInchesText(known.text, decimalMark);
    if (!read.wholeText) return read.length;
  } catch (const ArithmeticFault&) {
    // The solve reports the fault.
  }
  return std::nullopt;
}

}  // namespace tolvane::cli
