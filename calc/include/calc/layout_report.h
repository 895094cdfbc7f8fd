#pragma once

// The curve data and the layout tables of a solved arc as the command line and
// the window show them: where the solver's values (curve_data.h,
// layout_tables.h) meet their texts (formats/table_text.h).
//
// Lengths are written in the chosen format (decimal, or feet-inches text),
// areas and angles always as decimal text, "-" for a value that is not
// defined or does not fit a Real48.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "formats/table_text.h"
#include "numeric/precision.h"
#include "solver/layout_tables.h"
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

// The column names, the header row of both the aligned and the CSV table.
inline constexpr std::array<const char*, 2> kOrdinateColumns = {"offset", "ordinate"};
inline constexpr std::array<const char*, 6> kStakeoutColumns = {
    "arc", "deflection", "deflection_dms", "chord", "tangent_x", "tangent_y"};

// The rows' texts under their header, without leading blanks; the deflection
// is written twice, as decimal degrees and in degrees, minutes and seconds.
// alignedText() of these is the table for reading.
[[nodiscard]] TextTable ordinateTexts(const std::vector<OrdinateRow>& rows, TextStyle style);
[[nodiscard]] TextTable stakeoutTexts(const std::vector<StakeoutRow>& rows, TextStyle style);

// The tables as CSV (formats/table_text.h): "." as the decimal mark whatever
// the locale's, lengths in the chosen format, values in the precision.
[[nodiscard]] std::string ordinateCsv(const std::vector<OrdinateRow>& rows, bool feetInches,
                                      Precision precision = {});
[[nodiscard]] std::string stakeoutCsv(const std::vector<StakeoutRow>& rows, bool feetInches,
                                      Precision precision = {});

}  // namespace tolvane
