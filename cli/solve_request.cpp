/*
 * Turns two name=value words into a request for two different quantities; the first error found
 * ends the parsing. Values are cut out and measured but not read as numbers. The request holds
 * views into the words, which must outlive it.
 */
#include "cli/solve_request.h"

#include "calc/calculator.h"

namespace tolvane::cli {

namespace {

// Changes ASCII letters only, whatever the locale.
char lowered(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// In the order of the quantities; each is a whole literal, so data() ends in NUL.
constexpr std::string_view kNames[] = {"angle", "arc", "radius", "chord", "versine"};

}  // namespace

// Only the first argument is lowered, so the second must already be lower case: "ARC" matches
// "arc" but not "Arc".
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) noexcept {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lowered(text[i]) != lowerCase[i]) return false;
  }
  return true;
}

std::optional<Quantity> quantityNamed(std::string_view name) noexcept {
  for (Quantity q : kAllQuantities) {
    if (equalsIgnoringCase(name, kNames[indexOf(q)])) return q;
  }
  return std::nullopt;
}

const char* nameOnCommandLine(Quantity q) noexcept {
  return kNames[indexOf(q)].data();
}

Parsed<KnownText> parseKnown(std::string_view field) {
  // The first '=' divides the field: "arc=1=2" has the value "1=2". Blanks are kept, so "arc =1"
  // fails as an unknown name.
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) {
    return fail(UsageError{UsageCode::NotNameValue, std::string(field)});
  }
  const std::string_view name = field.substr(0, equals);
  const std::optional<Quantity> quantity = quantityNamed(name);
  if (!quantity) return fail(UsageError{UsageCode::UnknownName, std::string(name)});
  const KnownText known{*quantity, field.substr(equals + 1)};
  // The window's box takes no more; a longer value would be cut unseen.
  if (known.text.size() > kBoxTextLimit) {
    return fail(
        UsageError{UsageCode::ValueTooLong, {}, known.text.size(), knownOf(known.quantity)});
  }
  return known;
}

Parsed<SolveRequest> parseRequest(std::string_view first, std::string_view second) {
  const Parsed<KnownText> firstKnown = parseKnown(first);
  if (!firstKnown) return fail(firstKnown.error());
  const Parsed<KnownText> secondKnown = parseKnown(second);
  if (!secondKnown) return fail(secondKnown.error());
  // Compares quantities, not spellings, so "Arc=1" with "ARC=2" is refused too.
  if (firstKnown->quantity == secondKnown->quantity) {
    return fail(UsageError{UsageCode::NameTwice, {}, 0, knownOf(firstKnown->quantity)});
  }
  return SolveRequest{*firstKnown, *secondKnown};
}

}  // namespace tolvane::cli
