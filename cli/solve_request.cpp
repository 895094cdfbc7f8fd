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

bool quantityNamed(std::string_view name, Quantity& quantity) noexcept {
  for (Quantity q : kAllQuantities) {
    if (equalsIgnoringCase(name, kNames[static_cast<std::size_t>(q)])) {
      quantity = q;
      return true;
    }
  }
  return false;
}

const char* nameOnCommandLine(Quantity q) noexcept {
  return kNames[static_cast<std::size_t>(q)].data();
}

bool parseKnown(std::string_view field, KnownText& known, std::string& reason) {
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) {
    reason = "expected NAME=VALUE, got ";
    appendQuoted(reason, field);
    return false;
  }
  const std::string_view name = field.substr(0, equals);
  if (!quantityNamed(name, known.quantity)) {
    reason = "unknown name ";
    appendQuoted(reason, name);
    reason += " (names: angle, arc, radius, chord, versine)";
    return false;
  }
  known.text = field.substr(equals + 1);
  // The window's box takes no more; a longer value would be cut unseen.
  if (known.text.size() > kBoxTextLimit) {
    reason = "the ";
    reason += nameOnCommandLine(known.quantity);
    reason += " value is " + std::to_string(known.text.size()) +
              " characters long; a box holds at most " + std::to_string(kBoxTextLimit);
    return false;
  }
  return true;
}

bool parseRequest(std::string_view first, std::string_view second, SolveRequest& request,
                  std::string& reason) {
  if (!parseKnown(first, request.first, reason) || !parseKnown(second, request.second, reason)) {
    return false;
  }
  if (request.first.quantity == request.second.quantity) {
    reason = "the name \"";
    reason += quantityName(request.first.quantity);
    reason += "\" is given twice";
    return false;
  }
  return true;
}

}  // namespace tolvane::cli
