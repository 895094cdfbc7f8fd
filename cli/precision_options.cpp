/*
 * Collects --decimals and --fraction into a PrecisionOptions, one option per call, and then checks
 * them against the feet-inches setting. withPrecisionOption works on its own copy and returns it,
 * so a failure leaves the caller's options as they were. checkPrecisionOptions is a separate last
 * step, which lets --fraction and --feet come in either order.
 */
#include "cli/precision_options.h"

#include <string>

namespace tolvane::cli {

namespace {

// A whole number written in decimal digits only, or -1; more than three
// digits are beyond every choice.
int wholeNumber(std::string_view text) noexcept {
  // The cap on length also keeps value at 999 or less, so the sum below cannot overflow.
  if (text.empty() || text.size() > 3) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool isPrecisionOption(std::string_view option) noexcept {
  return option == "--decimals" || option == "--fraction";
}

Parsed<PrecisionOptions> withPrecisionOption(PrecisionOptions options, std::string_view option,
                                             const char* argument) {
  const bool decimals = option == "--decimals";
  if (argument == nullptr) return fail(UsageError{UsageCode::NeedsPrecision, std::string(option)});
  if (decimals ? options.precision.decimals.has_value() : options.fractionGiven) {
    return fail(UsageError{UsageCode::PrecisionTwice, std::string(option)});
  }
  // Text that is no number becomes -1 and is judged by withDecimals or withFraction like any other
  // number.
  const int number = wholeNumber(argument);
  if (decimals) {
    const Result<Precision, PrecisionError> chosen = withDecimals(options.precision, number);
    if (!chosen) return fail(UsageError{UsageCode::DecimalsNotOffered, argument});
    options.precision = *chosen;
  } else {
    const Result<Precision, PrecisionError> chosen = withFraction(options.precision, number);
    if (!chosen) return fail(UsageError{UsageCode::FractionNotOffered, argument});
    options.precision = *chosen;
    // Remembered apart from the precision itself, both to refuse a second --fraction and for
    // checkPrecisionOptions.
    options.fractionGiven = true;
  }
  return options;
}

Parsed<Precision> checkPrecisionOptions(const PrecisionOptions& options, bool feetInches) {
  if (options.fractionGiven && !feetInches) return fail(UsageError{UsageCode::FractionNeedsFeet});
  return options.precision;
}

}  // namespace tolvane::cli
