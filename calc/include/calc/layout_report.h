#pragma once

// The curve data of a solved arc as the command line and the window show it:
// where the solver's values (curve_data.h) meet their texts
// (formats/table_text.h), and the style every layout text is written in.
//
// Lengths are written in the chosen format (decimal, or feet-inches text),
// areas and angles always as decimal text, "-" for a value that is not
// defined or does not fit a Real48.

#include <array>
#include <cstddef>
#include <string>

#include "formats/table_text.h"
#include "numeric/precision.h"
#include "solver/quantity_store.h"

namespace tolvane {

// How a front writes values: the format, the decimal mark, and how finely
// (Precision{} is the main window's five decimals and 1/32 inch).
struct TextStyle {
  bool feetInches = false;
  char decimalMark = '.';
  Precision precision{};
};

struct NamedText {
  const char* name;
  std::string text;
};

inline constexpr std::size_t kCurveDataRows = 7;
// The widest name, "Degree (chord)".
inline constexpr std::size_t kCurveDataNameColumns = 14;

// The seven rows in their order: Tangent, External, Segment area, Sector area,
// Degree (arc), Degree (chord), Angle (DMS). Each text is padded as a box
// shows it (decimal text in ten columns, "-" too; feet-inches and DMS texts
// unpadded). Arc 10, Angle 90:
//   {"Tangent", "   6.36620"} ... {"Degree (chord)", "         -"},
//   {"Angle (DMS)", "90°00'00.00\""}
[[nodiscard]] std::array<NamedText, kCurveDataRows> curveDataRows(const QuantityStore& store,
                                                                  TextStyle style);

}  // namespace tolvane
