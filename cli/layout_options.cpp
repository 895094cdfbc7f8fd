/*
 * Collects the options for curve data, picture and table, then judges them together.
 * withLayoutOption takes one option at a time and refuses only what it can see by itself, a
 * missing argument or a repeat. checkLayoutOptions has to run after the last option, because
 * options may come in any order, and it turns the kept size and step texts into values. The list
 * from layoutTables() decides which table options are recognised and how they are named in
 * messages.
 */
#include "cli/layout_options.h"

#include <utility>
#include <vector>

#include "cli/quoted_text.h"

namespace tolvane::cli {

namespace {

std::string optionOf(const TableDescription& table) {
  return std::string("--") + table.option;
}

// A table on a road is asked for among the road's options (route_options.h),
// which read its interval.
const TableDescription* tableOf(std::string_view option) noexcept {
  // This test also guards the substr(2) below, which would throw for an option shorter than two
  // characters.
  if (option.substr(0, 2) != "--") return nullptr;
  for (const TableDescription& table : layoutTables()) {
    if (!table.onRoad() && option.substr(2) == table.option) return &table;
  }
  return nullptr;
}

std::string quotedStepReason(std::string_view text, const char* what) {
  std::string reason = "the step ";
  appendQuoted(reason, text);
  reason += what;
  return reason;
}

}  // namespace

bool isLayoutOption(std::string_view option) noexcept {
  return option == "--more" || option == "--csv" || takesArgument(option);
}

bool takesArgument(std::string_view option) noexcept {
  return option == "--svg" || option == "--size" || tableOf(option) != nullptr;
}

// With `onRoad` the road's tables are listed too; without it, only those that tableOf finds.
std::string tableOptions(bool onRoad) {
  std::vector<std::string> options;
  for (const TableDescription& table : layoutTables()) {
    if (onRoad || !table.onRoad()) options.push_back(optionOf(table));
  }
  std::string names;
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The last name is joined with " or ", the others with ", ": of three options, i = 1 gives ",
    // " and i = 2 gives " or ", so "--a, --b or --c".
    if (i > 0) names += i + 1 == options.size() ? " or " : ", ";
    names += options[i];
  }
  return names;
}

// Expects an option that isLayoutOption accepts: any other falls to the last branch, where tableOf
// gives null and the table stays unset. `argument` is null when nothing follows the option, and
// svgFile keeps the pointer itself, so the text must outlive the options.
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
  } else if (option == "--size") {
    if (argument == nullptr) return fail(UsageError{UsageCode::NeedsSize});
    if (!options.sizeText.empty()) return fail(UsageError{UsageCode::OneSize});
    options.sizeText = argument;
    // An empty size text stands for "no --size given" in the repeat test above and in
    // checkLayoutOptions, so an empty argument has to be refused here or it would pass unnoticed.
    if (options.sizeText.empty()) return fail(UsageError{UsageCode::NeedsSize});
  } else {
    if (argument == nullptr) return fail(UsageError{UsageCode::NeedsStep, std::string(option)});
    if (options.table != nullptr) return fail(UsageError{UsageCode::OneTable});
    options.table = tableOf(option);
    // Kept unread, even when empty: readStep needs the style, which is known only once all options
    // are in.
    options.stepText = argument;
  }
  return options;
}

Parsed<LayoutOptions> checkLayoutOptions(LayoutOptions options, bool batch, TextStyle style) {
  if (batch && options.table != nullptr) {
    return fail(UsageError{UsageCode::NotInBatch, optionOf(*options.table)});
  }
  if (batch && options.svgFile != nullptr) return fail(UsageError{UsageCode::NotInBatch, "--svg"});
  if (!options.sizeText.empty()) {
    if (batch) return fail(UsageError{UsageCode::NotInBatch, "--size"});
    if (options.svgFile == nullptr) return fail(UsageError{UsageCode::SizeNeedsPicture});
    const Parsed<PictureSize> size = readPictureSize(options.sizeText);
    if (!size) return fail(size.error());
    options.pictureSize = *size;
  }
  // A batch with --csv always ends here, since a batch with a table was refused above.
  if (options.csv && options.table == nullptr) return fail(UsageError{UsageCode::CsvNeedsTable});
  if (options.csv && options.curveData) return fail(UsageError{UsageCode::CsvAlone});
  // A table on a road has its interval read with the road's options.
  if (options.table == nullptr || options.table->onRoad()) return options;
  const Result<Real48, StepFault> step = readStep(options.stepText, style);
  if (!step) {
    // The text, the fault and the style travel together because stepReason needs all three to word
    // the error.
    UsageError error{UsageCode::BadStep, std::string(options.stepText)};
    error.step = step.error();
    error.style = style;
    return fail(std::move(error));
  }
  options.step = *step;
  return options;
}

std::string stepReason(const StepFault& fault, std::string_view text, TextStyle style) {
  switch (fault.code) {
    case StepFault::Code::TooLong:
      return "the step is " + std::to_string(fault.length) +
             " characters long; a box holds at most " + std::to_string(fault.limit);
    case StepFault::Code::NotANumber:
      return quotedStepReason(text, " is not a number");
    case StepFault::Code::FeetInchesText:
      return quotedStepReason(text, " is feet-inches text, which needs --feet");
    case StepFault::Code::TooLarge:
      return quotedStepReason(text, " is too large to store");
    case StepFault::Code::TooSmall:
      return quotedStepReason(text, " is too small to store");
    case StepFault::Code::NotPositive:
      return "the step must be above 0";
    case StepFault::Code::TooFine:
      // Leaves the switch for the sentence below it, which also gives the function a return on
      // every path.
      break;
  }
  return "the step must be at least " + stepText(fault.finest, style) +
         ", the finest step the table shows";
}

}  // namespace tolvane::cli
