#include "cli/solve_request.h"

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

}  // namespace

bool quantityNamed(std::string_view name, Quantity& quantity) noexcept {
  static constexpr struct {
    std::string_view name;
    Quantity quantity;
  } kNames[] = {{"angle", Quantity::Angle},
                {"arc", Quantity::Arc},
                {"radius", Quantity::Radius},
                {"chord", Quantity::Chord},
                {"versine", Quantity::Versine}};
  for (const auto& entry : kNames) {
    if (equalsIgnoringCase(name, entry.name)) {
      quantity = entry.quantity;
      return true;
    }
  }
  return false;
}

bool parseKnown(std::string_view field, KnownText& known, std::string& reason) {
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) {
    reason = "expected NAME=VALUE, got \"";
    reason.append(field);
    reason += '"';
    return false;
  }
  const std::string_view name = field.substr(0, equals);
  if (!quantityNamed(name, known.quantity)) {
    reason = "unknown name \"";
    reason.append(name);
    reason += "\" (names: angle, arc, radius, chord, versine)";
    return false;
  }
  known.text = field.substr(equals + 1);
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
