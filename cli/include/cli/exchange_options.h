#pragma once

// The options that write the placed curve for other tools
// (calc/exchange_curve.h):
//   --landxml FILE            the curve as LandXML 1.2
//   --points FILE             the stations' points as CSV for a data collector
//   --points-order PNEZD|PENZD  the order of the point file's fields
//   --first-point N           the first point's number
// Each once, only for one solve; the last two only with --points. FILE "-" is
// standard output. The unit of the lengths is --unit's (dxf_options.h), which
// the DXF files take too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/exchange_curve.h"
#include "cli/parsed.h"

namespace tolvane::cli {

// The most a first point's number may be: nine digits, which every data
// collector's point number holds.
inline constexpr std::int64_t kMostFirstPoint = 999999999;

struct ExchangeOptions {
  const char* landXmlFile = nullptr;       // as given; points into the arguments
  const char* pointsFile = nullptr;        // as given; points into the arguments
  std::optional<LengthUnit> unit;          // --unit's; nothing: as the lengths imply
  std::optional<PointsOrder> order;        // nothing: PNEZD
  std::optional<std::int64_t> firstPoint;  // nothing: 1

  [[nodiscard]] bool writesAny() const noexcept {
    return landXmlFile != nullptr || pointsFile != nullptr;
  }
};

// Whether `option` is one of the options above; each takes an argument.
[[nodiscard]] bool isExchangeOption(std::string_view option) noexcept;

// `options` with one more option taken in, `argument` the one after it
// (nullptr when there is none). An option given again, an empty FILE or one
// that begins with "-" (but "-" itself), and an order or number that is none
// are usage errors.
Parsed<ExchangeOptions> withExchangeOption(ExchangeOptions options, std::string_view option,
                                           const char* argument);

// Checks the options together once every argument is read.
Parsed<ExchangeOptions> checkExchangeOptions(ExchangeOptions options, bool batch);

// The reasons for the codes above, worded for the command line, "" for
// another code:
//   "--landxml needs a FILE"   "one --points FILE, once"
//   "the first point \"0\" is not a whole number from 1 to 999999999"
[[nodiscard]] std::string exchangeReason(const UsageError& error);

// A file the curve cannot give, worded for the command line after the
// option that asked for it:
//   "--points needs the curve's coordinates: give --pi-at N,E (or --pc-at N,E) with
//    --bearing and --turn, or --through three times"
[[nodiscard]] std::string exchangeRefusalReason(ExchangeRefusal refusal, std::string_view option);

}  // namespace tolvane::cli
