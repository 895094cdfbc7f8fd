#include "cli/layout_options.h"

#include <string>

#include "calc/calculator.h"
#include "cli/quoted_text.h"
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

Reason stepReason(std::string_view text, const char* what) {
  Reason reason{"the step "};
  appendQuoted(reason.text, text);
  reason.text += what;
  return reason;
}

// As the Calc reads a length box, with the faults a box would raise turned
// into reasons: the step is checked before anything is solved.
Parsed<Real48> readStep(std::string_view text, bool feetInches, char decimalMark) {
  if (text.size() > kBoxTextLimit) {
    return Reason{"the step is " + std::to_string(text.size()) +
                  " characters long; a box holds at most " + std::to_string(kBoxTextLimit)};
  }
  // Any length reads alike; the chord stands for them.
  if (isNotANumber({Quantity::Chord, text}, feetInches, decimalMark)) {
    return stepReason(text, " is not a number");
  }
  Real48 step;
  try {
    step = feetInches ? readFeetInches(text) : Real48(ReadDecimal(text, decimalMark));
  } catch (const ArithmeticFault&) {
    return stepReason(text, " is too large to store");
  }
  const TableCheck check = checkStep(step);
  if (check != TableCheck::Ok) return Reason{tableCheckReason(check)};
  return step;
}

}  // namespace

bool isLayoutOption(std::string_view option) noexcept {
  return option == "--more" || option == "--csv" || takesArgument(option);
}

bool takesArgument(std::string_view option) noexcept {
  return option == "--ordinates" || option == "--stakeout" || option == "--svg" ||
         option == "--size";
}

Parsed<LayoutOptions> withLayoutOption(LayoutOptions options, std::string_view option,
                                       const char* argument) {
  if (option == "--more") {
    options.curveData = true;
  } else if (option == "--csv") {
    options.csv = true;
  } else if (option == "--svg") {
    if (argument == nullptr || *argument == '\0') return Reason{"--svg needs a FILE"};
    if (options.svgFile != nullptr) return Reason{"one picture at a time: --svg FILE, once"};
    options.svgFile = argument;
  } else if (option == "--size") {
    if (argument == nullptr) return Reason{"--size needs WxH"};
    if (!options.sizeText.empty()) return Reason{"one size at a time: --size WxH, once"};
    options.sizeText = argument;
    if (options.sizeText.empty()) return Reason{"--size needs WxH"};
  } else {
    if (argument == nullptr) return Reason{std::string(option) + " needs a STEP"};
    if (options.table != LayoutTable::None) {
      return Reason{"one table at a time: --ordinates or --stakeout, once"};
    }
    options.table = option == "--ordinates" ? LayoutTable::Ordinates : LayoutTable::Stakeout;
    options.stepText = argument;
  }
  return options;
}

Parsed<LayoutOptions> checkLayoutOptions(LayoutOptions options, bool batch, bool feetInches,
                                         char decimalMark) {
  if (batch && options.table != LayoutTable::None) {
    return Reason{std::string(tableOption(options.table)) + " cannot be used with --batch"};
  }
  if (batch && options.svgFile != nullptr) return Reason{"--svg cannot be used with --batch"};
  if (!options.sizeText.empty()) {
    if (batch) return Reason{"--size cannot be used with --batch"};
    if (options.svgFile == nullptr) return Reason{"--size needs --svg FILE"};
    const Parsed<PictureSize> size = readPictureSize(options.sizeText);
    if (!size) return Reason{size.reason()};
    options.pictureSize = *size;
  }
  if (options.csv && options.table == LayoutTable::None) {
    return Reason{"--csv needs --ordinates or --stakeout"};
  }
  if (options.csv && options.curveData) return Reason{"--csv prints the table alone, not --more"};
  if (options.table == LayoutTable::None) return options;
  const Parsed<Real48> step = readStep(options.stepText, feetInches, decimalMark);
  if (!step) return Reason{step.reason()};
  options.step = *step;
  return options;
}

}  // namespace tolvane::cli
