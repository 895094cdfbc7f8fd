/*
 * Reads --landxml, --points, --points-order and --first-point, checks them against each other and
 * words what was wrong with them. withExchangeOption takes one option with its argument and
 * returns the updated copy or a UsageError; checkExchangeOptions comes after all options are read,
 * since --points may follow the options that depend on it. The errors carry only a code and the
 * texts involved, and exchangeReason turns them into one line. What `text` and `option` hold
 * differs from code to code, so the place that makes an error and its case there must change
 * together.
 */
#include "cli/exchange_options.h"

#include "cli/quoted_text.h"

namespace tolvane::cli {

namespace {

std::string quotedText(std::string_view text) {
  std::string out;
  appendQuoted(out, text);
  return out;
}

// A FILE, as --svg takes it: not empty, and not an option left without its
// FILE ("./-name" names such a file).
Parsed<const char*> fileArgument(std::string_view option, const char* argument) {
  if (argument == nullptr || *argument == '\0') {
    return fail(UsageError{UsageCode::ExchangeNeedsArgument, std::string(option)});
  }
  if (argument[0] == '-' && argument[1] != '\0') {
    // The fields are filled by position: the argument goes first as `text`, the option's name last
    // as `option`, and those between are fillers this code's message does not read. A change in
    // the order of UsageError's members must be followed here.
    return fail(UsageError{UsageCode::ExchangeFileLikeOption,
                           argument,
                           0,
                           Known::Angle,
                           {},
                           {},
                           Known::Angle,
                           false,
                           std::string(option)});
  }
  return argument;
}

// N: decimal digits alone, 1 up to kMostFirstPoint.
std::optional<std::int64_t> readFirstPoint(std::string_view text) noexcept {
  // At most nine digits, leading zeros counted, so the value stays at or below 999999999 and the
  // sum below cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // "120" goes 1, 12, 120; "007" gives 7. A sign, a space or a decimal point has already ended
    // the reading.
    value = value * 10 + (c - '0');
  }
  // Zero in any spelling, such as "000", is refused here.
  if (value < 1) return std::nullopt;
  return value;
}

UsageError twice(std::string_view option) {
  return UsageError{UsageCode::ExchangeOptionTwice, std::string(option)};
}

}  // namespace

bool isExchangeOption(std::string_view option) noexcept {
  return option == "--landxml" || option == "--points" || option == "--points-order" ||
         option == "--first-point";
}

// The caller asks isExchangeOption first: a name that matches none of the others is handled as
// --first-point.
Parsed<ExchangeOptions> withExchangeOption(ExchangeOptions options, std::string_view option,
                                           const char* argument) {
  if (option == "--landxml" || option == "--points") {
    const char*& file = option == "--landxml" ? options.landXmlFile : options.pointsFile;
    // A repeated file option is reported as such even when its second argument is missing or
    // empty; for the other two options the missing argument is reported first.
    if (file != nullptr) return fail(twice(option));
    const Parsed<const char*> given = fileArgument(option, argument);
    if (!given) return fail(given.error());
    file = *given;
    return options;
  }
  if (argument == nullptr || *argument == '\0') {
    return fail(UsageError{UsageCode::ExchangeNeedsArgument, std::string(option)});
  }
  const std::string_view text = argument;
  if (option == "--points-order") {
    if (options.order) return fail(twice(option));
    if (text == "PNEZD") {
      options.order = PointsOrder::Pnezd;
    } else if (text == "PENZD") {
      options.order = PointsOrder::Penzd;
    } else {
      return fail(UsageError{UsageCode::NotAPointsOrder, std::string(text)});
    }
  } else {
    if (options.firstPoint) return fail(twice(option));
    // A failed reading leaves this empty, which is what the next line tests; the copy is then
    // dropped in favour of the error.
    options.firstPoint = readFirstPoint(text);
    if (!options.firstPoint) return fail(UsageError{UsageCode::NotAFirstPoint, std::string(text)});
  }
  return options;
}

Parsed<ExchangeOptions> checkExchangeOptions(ExchangeOptions options, bool batch) {
  if (batch) {
    // The first option given, in this order, is the one named in the error.
    for (const auto& [given, option] :
         {std::pair{options.landXmlFile != nullptr, "--landxml"},
          std::pair{options.pointsFile != nullptr, "--points"},
          std::pair{options.order.has_value(), "--points-order"},
          std::pair{options.firstPoint.has_value(), "--first-point"}}) {
      if (given) return fail(UsageError{UsageCode::NotInBatch, option});
    }
  }
  // Order and first point describe the points file alone, so --landxml does not satisfy them:
  // "--landxml a.xml --first-point 5" is refused with ExchangeNeedsFile.
  for (const auto& [given, option] : {std::pair{options.order.has_value(), "--points-order"},
                                      std::pair{options.firstPoint.has_value(), "--first-point"}}) {
    if (given && options.pointsFile == nullptr) {
      return fail(UsageError{UsageCode::ExchangeNeedsFile,
                             option,
                             0,
                             Known::Angle,
                             {},
                             {},
                             Known::Angle,
                             false,
                             "--points"});
    }
  }
  return options;
}

// Gives an empty string for a code that is not among these cases, so a caller can tell that the
// wording lies elsewhere.
std::string exchangeReason(const UsageError& error) {
  switch (error.code) {
    // Here `text` is the option's name, and the two options that take no FILE need their own
    // wording.
    case UsageCode::ExchangeNeedsArgument: {
      if (error.text == "--points-order") return "--points-order needs PNEZD or PENZD";
      if (error.text == "--first-point") return "--first-point needs N";
      return error.text + " needs a FILE";
    }
    case UsageCode::ExchangeOptionTwice: {
      if (error.text == "--points-order") return "one --points-order, once";
      if (error.text == "--first-point") return "one --first-point, once";
      return "one " + error.text + " FILE, once";
    }
    case UsageCode::ExchangeFileLikeOption:
      // Here `text` is the argument and `option` the option's name: for "-a.xml" the advice is to
      // write "./-a.xml", which no longer begins with "-".
      return error.option + " FILE " + quotedText(error.text) + " begins with \"-\"; write " +
             quotedText("./" + error.text) + " for a file of that name";
    // The other way round from the case above: `text` is the option that was given, `option` the
    // one it needs.
    case UsageCode::ExchangeNeedsFile:
      return error.text + " needs " + error.option + " FILE";
    case UsageCode::NotAPointsOrder:
      return "the points order " + quotedText(error.text) + " is not PNEZD or PENZD";
    case UsageCode::NotAFirstPoint:
      return "the first point " + quotedText(error.text) + " is not a whole number from 1 to " +
             std::to_string(kMostFirstPoint);
    case UsageCode::BothOnStandardOutput:
      return error.text + " and " + error.option + " both write to standard output";
    default:
      break;
  }
  return {};
}

// `option` opens the sentence, so the same refusal serves whichever option asked for the
// coordinates.
std::string exchangeRefusalReason(ExchangeRefusal refusal, std::string_view option) {
  switch (refusal) {
    case ExchangeRefusal::NoCoordinates:
      break;
  }
  return std::string(option) +
         " needs the curve's coordinates: give --pi-at N,E (or --pc-at N,E) with --bearing and "
         "--turn, or --through three times";
}

}  // namespace tolvane::cli
