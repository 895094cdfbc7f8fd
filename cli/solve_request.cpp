#include "cli/solve_request.h"

#include "calc/calculator.h"
#include "cli/quoted_text.h"

namespace tolvane::cli {

namespace {

char lowered(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) noexcept {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lowered(text[i]) != lowerCase[i]) return false;
  }
  return true;
}

// In the order of the quantities; each is a whole literal, so data() ends in NUL.
constexpr std::string_view kNames[] = {"angle", "arc", "radius", "chord", "versine"};

}  // namespace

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
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) {
    Reason reason{"expected NAME=VALUE, got "};
    appendQuoted(reason.text, field);
    return reason;
  }
  const std::string_view name = field.substr(0, equals);
  const std::optional<Quantity> quantity = quantityNamed(name);
  if (!quantity) {
    Reason reason{"unknown name "};
    appendQuoted(reason.text, name);
    reason.text += " (names: angle, arc, radius, chord, versine)";
    return reason;
  }
  const KnownText known{*quantity, field.substr(equals + 1)};
  // The window's box takes no more; a longer value would be cut unseen.
  if (known.text.size() > kBoxTextLimit) {
    return Reason{std::string("the ") + nameOnCommandLine(known.quantity) + " value is " +
                  std::to_string(known.text.size()) + " characters long; a box holds at most " +
                  std::to_string(kBoxTextLimit)};
  }
  return known;
}

Parsed<SolveRequest> parseRequest(std::string_view first, std::string_view second) {
  const Parsed<KnownText> firstKnown = parseKnown(first);
  if (!firstKnown) return Reason{firstKnown.reason()};
  const Parsed<KnownText> secondKnown = parseKnown(second);
  if (!secondKnown) return Reason{secondKnown.reason()};
  if (firstKnown->quantity == secondKnown->quantity) {
    return Reason{std::string("the name \"") + quantityName(firstKnown->quantity) +
                  "\" is given twice"};
  }
  return SolveRequest{*firstKnown, *secondKnown};
}

}  // namespace tolvane::cli
