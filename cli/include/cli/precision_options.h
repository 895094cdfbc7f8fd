#pragma once

// The options that choose how finely the texts are written:
//   --decimals N  decimal texts with N decimals, 0 to kMaxDecimals, and no
//                 digit past the kHeldDigits significant ones a stored value holds
//   --fraction D  feet-inches texts to 1/D inch, D one of kInchFractions;
//                 with --feet only
// Each at most once; without them the texts are the window's.

#include <string_view>

#include "cli/parsed.h"
#include "numeric/precision.h"

namespace tolvane::cli {

struct PrecisionOptions {
  Precision precision{};
  bool fractionGiven = false;
};

// Whether `option` is one of the two; both take the next argument.
[[nodiscard]] bool isPrecisionOption(std::string_view option) noexcept;

// `options` with one more taken in; `argument` is the argument after it, or
// nullptr when there is none. N and D are whole numbers in decimal digits.
//   --decimals 13 -> "--decimals takes N from 0 to 12, not \"13\""
//   --fraction 5  -> "--fraction takes D of 2, 4, 8, 16, 32 or 64, not \"5\""
Parsed<PrecisionOptions> withPrecisionOption(PrecisionOptions options, std::string_view option,
                                             const char* argument);

// The precision chosen, once every argument is read: --fraction needs --feet.
Parsed<Precision> checkPrecisionOptions(const PrecisionOptions& options, bool feetInches);

}  // namespace tolvane::cli
