#include "cli/precision_options.h"

#include <string>

#include "cli/quoted_text.h"

namespace tolvane::cli {

namespace {

// A whole number written in decimal digits only, or -1; more than three
// digits are beyond every choice.
int wholeNumber(std::string_view text) noexcept {
  if (text.empty() || text.size() > 3) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

Reason notOnOffer(const char* what, std::string_view text) {
  Reason reason{what};
  reason.text += ", not ";
  appendQuoted(reason.text, text);
  return reason;
}

}  // namespace

bool isPrecisionOption(std::string_view option) noexcept {
  return option == "--decimals" || option == "--fraction";
}

Parsed<PrecisionOptions> withPrecisionOption(PrecisionOptions options, std::string_view option,
                                             const char* argument) {
  const bool decimals = option == "--decimals";
  if (argument == nullptr)
    return Reason{std::string(option) + (decimals ? " needs N" : " needs D")};
  if (decimals ? options.precision.decimals.has_value() : options.fractionGiven) {
    return Reason{std::string(option) + " may be given once"};
  }
  const int number = wholeNumber(argument);
  if (decimals) {
    const Result<Precision, PrecisionError> chosen = withDecimals(options.precision, number);
    if (!chosen) return notOnOffer("--decimals takes N from 0 to 12", argument);
    options.precision = *chosen;
  } else {
    const Result<Precision, PrecisionError> chosen = withFraction(options.precision, number);
    if (!chosen) return notOnOffer("--fraction takes D of 2, 4, 8, 16, 32 or 64", argument);
    options.precision = *chosen;
    options.fractionGiven = true;
  }
  return options;
}

Parsed<Precision> checkPrecisionOptions(const PrecisionOptions& options, bool feetInches) {
  if (options.fractionGiven && !feetInches) return Reason{"--fraction needs --feet"};
  return options.precision;
}

}  // namespace tolvane::cli
