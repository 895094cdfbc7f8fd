#pragma once

// One solve as the command line and the batch lines name it: two different
// quantities, each written NAME=VALUE, the value being the text typed into
// that quantity's box.
//   "arc=10" -> Arc, "10"      "Radius=100-10 5/16" -> Radius, "100-10 5/16"

#include <optional>
#include <string_view>

#include "cli/parsed.h"
#include "solver/quantity.h"

namespace tolvane::cli {

struct KnownText {
  Quantity quantity;
  std::string_view text;  // points into the field it was read from
};

struct SolveRequest {
  KnownText first;
  KnownText second;
};

// Whether `text` is `lowerCase` in any case of its ASCII letters: "Arc", "arc".
[[nodiscard]] bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) noexcept;

// "angle", "arc", "radius", "chord" or "versine" in any case; nothing otherwise.
[[nodiscard]] std::optional<Quantity> quantityNamed(std::string_view name) noexcept;

// The name as the command line writes it: "angle", "arc", ... "versine".
[[nodiscard]] const char* nameOnCommandLine(Quantity q) noexcept;

// Reads one NAME=VALUE field; the value is everything after the first "=" and
// may be at most as long as a box's text (255 characters, counted in bytes).
// The error says what is wrong with the field:
//   parseKnown("arc=10") -> {Arc, "10"}
//   parseKnown("sagitta=2") -> UnknownName "sagitta"
Parsed<KnownText> parseKnown(std::string_view field);

// Reads two fields into a request; the two names must differ.
Parsed<SolveRequest> parseRequest(std::string_view first, std::string_view second);

}  // namespace tolvane::cli
