#include "cli/layout_options.h"

#include <string>

#include "calc/calculator.h"
#include "cli/solve.h"
#include "formats/decimal_text.h"
#include "formats/feet_inches.h"
#include "numeric/arithmetic_fault.h"
#include "solver/layout_tables.h"

namespace tolvane::cli {

namespace {

const char* tableOption(LayoutTable table) noexcept {
  return table == LayoutTable::Ordinates ? "--ordinates" : "--stakeout";
}

// As the Calc reads a length box, with the faults a box would raise turned
// into reasons: the step is checked before anything is solved.
Parsed<Real48> readStep(std::string_view text, bool feetInches, char decimalMark) {
  if (text.size() > kBoxTextLimit) {
    return fail(UsageError{UsageCode::StepTooLong, {}, text.size()});
  }
  // Any length reads alike; the chord stands for them.
  if (isNotANumber({Quantity::Chord, text}, feetInches, decimalMark)) {
    return fail(UsageError{UsageCode::StepNotANumber, std::string(text)});
  }
  Real48 step;
  try {
    step = feetInches ? readFeetInches(text) : Real48(ReadDecimal(text, decimalMark));
  } catch (const ArithmeticFault&) {
    return fail(UsageError{UsageCode::StepTooLarge, std::string(text)});
  }
  const TableCheck check = checkStep(step);
  if (check != TableCheck::Ok) return fail(UsageError{UsageCode::StepRefused, {}, 0, {}, check});
  return step;
}

}  // namespace

bool isLayoutOption(std::string_view option) noexcept {
  return option == "--more" || option == "--csv" || takesArgument(option);
}

bool takesArgument(std::string_view option) noexcept {
  return option == "--ordinates" || option == "--stakeout" || option == "--svg";
}

Parsed<LayoutOptions> withLayoutOption(LayoutOptions options, std::string_view option,
                                       const char* argument) {
  if (option == "--more") {
    options.curveData = true;
  } else if (option == "--csv") {
    options.csv = true;
  } else if (option == "--svg") {
    if (argument == nullptr || *argument == '\0') return fail(UsageError{UsageCode::NeedsFile});
    if (options.svgFile != nullptr) return fail(UsageError{UsageCode::OnePicture});
    options.svgFile = argument;
  } else {
    if (argument == nullptr) return fail(UsageError{UsageCode::NeedsStep, std::string(option)});
    if (options.table != LayoutTable::None) {
      return fail(UsageError{UsageCode::OneTable});
    }
    options.table = option == "--ordinates" ? LayoutTable::Ordinates : LayoutTable::Stakeout;
    options.stepText = argument;
  }
  return options;
}

Parsed<LayoutOptions> checkLayoutOptions(LayoutOptions options, bool batch, bool feetInches,
                                         char decimalMark) {
  if (batch && options.table != LayoutTable::None) {
    return fail(UsageError{UsageCode::NotInBatch, tableOption(options.table)});
  }
  if (batch && options.svgFile != nullptr) return fail(UsageError{UsageCode::NotInBatch, "--svg"});
  if (options.csv && options.table == LayoutTable::None) {
    return fail(UsageError{UsageCode::CsvNeedsTable});
  }
  if (options.csv && options.curveData) return fail(UsageError{UsageCode::CsvAlone});
  if (options.table == LayoutTable::None) return options;
  const Parsed<Real48> step = readStep(options.stepText, feetInches, decimalMark);
  if (!step) return fail(step.error());
  options.step = *step;
  return options;
}

}  // namespace tolvane::cli
