#include "calc/table_step.h"

#include <cmath>
#include <optional>

#include "calc/calculator.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "formats/table_text.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/extended.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

using Code = StepFault::Code;

// The round steps from one unit up: these times each power of ten.
constexpr long double kRoundFactors[] = {1, 2, 2.5L, 5};
// Below a foot in feet and inches, in inches: whole inches, then halves
// down to the 32nds that the text shows.
constexpr long double kInchSteps[] = {6, 3, 2, 1, 0.5L, 0.25L, 0.125L, 0.0625L, 0.03125L};
constexpr long double kSmallestDecimalStep = 0.00001L;

// How far a is from target > 0 by ratio: at least 1. Plain quotients, not
// logarithms, so that every platform's choice is the same.
Extended ratioFrom(Extended target, Extended a) {
  return a > target ? a / target : target / a;
}

// Of the two, the one nearer to `target` by ratio.
Extended nearer(Extended target, Extended a, Extended b) {
  return ratioFrom(target, a) <= ratioFrom(target, b) ? a : b;
}

// The largest power of ten at or below target > 0: 10^-k as 1 / 10^k, each
// 10^k exact up to 10^27.
Extended powerOfTenBelow(Extended target) {
  Extended power = 1;
  if (target >= 1) {
    while (power * 10 <= target) power *= 10;
    return power;
  }
  while (1 / power > target) power *= 10;
  return 1 / power;
}

Extended roundStep(Extended target, Extended smallest) {
  Extended best = smallest;
  if (!(target > smallest)) return best;
  const Extended power = powerOfTenBelow(target);
  for (const long double factor : kRoundFactors) best = nearer(target, best, factor * power);
  return nearer(target, best, 10 * power);
}

Extended roundFeetStep(Extended target) {
  if (target >= 1) return roundStep(target, 1);
  Extended best = 1;
  for (const long double inches : kInchSteps) best = nearer(target, best, inches / Extended(12));
  return best;
}

// A blank text is an empty box, which reads as 0; any other must hold a
// number where the reading looks for one.
bool isNumberText(std::string_view text, TextStyle style) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return true;
  return style.feetInches ? hasFeetInchesNumber(text, style.decimalMark)
                          : parseDecimal(text, style.decimalMark).has_value();
}

// Decimal text that is none, but that the Feet and Inches format reads whole:
// "10-6", "5/16", "10 5/16". One too large to store is feet-inches text too.
bool isFeetInchesText(std::string_view text, TextStyle style) {
  if (style.feetInches) return false;
  try {
    return readFeetInchesText(text, style.decimalMark).wholeText;
  } catch (const ArithmeticFault&) {
    return true;
  }
}

Real48 readLength(std::string_view text, TextStyle style) {
  return style.feetInches ? readFeetInches(text, style.decimalMark)
                          : Real48(ReadDecimal(text, style.decimalMark));
}

// Read as 0 only because it is below the smallest Real48. Feet-inches text
// of one piece is read as decimal feet, so the same test tells it.
bool belowSmallest(std::string_view text, TextStyle style) {
  return ReadDecimal(text, style.decimalMark) > 0;
}

}  // namespace

Real48 finestStep(TextStyle style) {
  return smallestStep(style.precision, style.feetInches);
}

Result<Real48, StepFault> readStep(std::string_view text, TextStyle style) {
  if (text.size() > kBoxTextLimit) {
    return fail(StepFault{Code::TooLong, text.size(), kBoxTextLimit});
  }
  if (!isNumberText(text, style)) {
    return fail(StepFault{isFeetInchesText(text, style) ? Code::FeetInchesText : Code::NotANumber});
  }
  std::optional<Real48> step;
  try {
    step = readLength(text, style);
  } catch (const ArithmeticFault&) {
    return fail(StepFault{Code::TooLarge});
  }
  if (step->isZero() && belowSmallest(text, style)) return fail(StepFault{Code::TooSmall});
  if (!(step->value() > 0)) return fail(StepFault{Code::NotPositive});
  const Real48 finest = finestStep(style);
  if (step->value() < finest.value()) return fail(StepFault{Code::TooFine, 0, 0, finest});
  return *step;
}

Real48 defaultStep(const QuantityStore& store, LayoutTable table, bool feetInches) {
  const Extended length = x87::fabs(describe(table).stepLength(arcShape(store)));
  if (!(length > 0) || !x87::isfinite(length)) return Real48(1.0L);
  const Extended tenth = length / 10;
  const Extended step = feetInches ? roundFeetStep(tenth) : roundStep(tenth, kSmallestDecimalStep);
  // As the box will read it back: whole inches are no exact binary fractions.
  const std::optional<Real48> fitted = fitReal48(step);
  if (!fitted) return Real48(1.0L);
  const std::string text = stepText(*fitted, {feetInches, '.'});
  return feetInches ? readFeetInches(text) : Real48(ReadDecimal(text));
}

Result<Real48, IntervalFault> readInterval(std::string_view text, char decimalMark) {
  const std::optional<long double> value = parseDecimal(text, decimalMark);
  if (!value) return fail(IntervalFault{IntervalFault::Code::NotANumber});
  const std::optional<Real48> stored = fitReal48(*value);
  if (!stored) return fail(IntervalFault{IntervalFault::Code::TooLarge});
  if (!(stored->value() > 0)) return fail(IntervalFault{IntervalFault::Code::NotPositive});
  return *stored;
}

std::string stepText(Real48 step, TextStyle style) {
  return std::string(withoutLeadingBlanks(
      lengthOrDash(step, style.feetInches, style.decimalMark, style.precision)));
}

std::string stepFaultMessage(const StepFault& fault, TextStyle style) {
  switch (fault.code) {
    case Code::TooLong:
      return "The step is longer than the " + std::to_string(fault.limit) +
             " characters a box holds.";
    case Code::NotANumber:
      return "The step is not a number.";
    case Code::FeetInchesText:
      return "Feet-inches text needs the Feet and Inches format.";
    case Code::TooLarge:
      return "The step is too large to store.";
    case Code::TooSmall:
      return "The step is too small to store.";
    case Code::NotPositive:
      return "The step must be a length above 0.";
    case Code::TooFine:
      break;
  }
  return "The step must be at least " + stepText(fault.finest, style) +
         ", the finest step the table shows.";
}

}  // namespace tolvane
