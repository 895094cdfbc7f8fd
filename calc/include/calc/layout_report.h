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
#include <optional>
#include <string>
#include <string_view>

#include "formats/table_text.h"
#include "numeric/precision.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

namespace tolvane {

// How a front reads and writes values: the format, the decimal mark, how
// finely (Precision{} is the main window's five decimals and 1/32 inch), and
// the length a degree of curve is measured on, for the knowns read and the
// curve data written alike (nothing: kStandardDegreeBase, 100; read one with
// readDegreeBase).
struct TextStyle {
  bool feetInches = false;
  char decimalMark = '.';
  Precision precision{};
  std::optional<Real48> degreeBase{};
};

struct NamedText {
  const char* name;
  std::string text;
};

// The style's degree base: its own, or 100.
[[nodiscard]] Extended degreeBaseOf(const TextStyle& style) noexcept;

// The degree base as typed: one decimal number with the style's decimal mark
// or ".", in either format (as the stations' interval is read: a base is a
// station's length, and stations are decimal), stored as a Real48 and above 0.
//   "20" -> 20   "0,5" with ',' -> 0.5   "abc" -> NotANumber   "-20" -> NotPositive
struct DegreeBaseFault {
  enum class Code { NotANumber, TooLarge, TooSmall, NotPositive };  // TooSmall: above 0
  Code code;
};
[[nodiscard]] Result<Real48, DegreeBaseFault> readDegreeBase(std::string_view text,
                                                             char decimalMark);

// The window's words for a base that is none:
//   "The degree base is not a number."   "The degree base is too large to store."
//   "The degree base is too small to store."   "The degree base must be a length above 0."
[[nodiscard]] std::string degreeBaseFaultMessage(DegreeBaseFault fault);

// The line that says which base the degrees of curve are on, shown after the
// curve data's rows (after "Degree (chord)") where the base is not 100: the
// rows keep their names, and a text read without the base would be taken for
// one on 100. Base 20: {"Degree base", "  20.00000"}; nothing for 100.
[[nodiscard]] std::optional<NamedText> degreeBaseRow(const TextStyle& style);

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
