#pragma once

// What the Layout window lists for a solved arc, worked out here so that the
// window only moves text: the five quantities and the curve data, the step of
// each table with its default and its reading, the table or the reason there
// is none, the values the main window copies, and the name a saved file gets.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_host.h"
#include "calc/layout_report.h"
#include "formats/table_text.h"
#include "numeric/real48.h"
#include "solver/quantity_store.h"

namespace tolvane {

inline constexpr std::size_t kLayoutDataRows = 5 + kCurveDataRows;

// The five quantities in the window's order (Angle, Arc, Radius, Chord,
// Versine) as their boxes show them, then the seven rows of curve data, as
// tolvane-calc --more writes them.
[[nodiscard]] std::array<NamedText, kLayoutDataRows> layoutDataRows(const QuantityStore& store,
                                                                    TextStyle style);

enum class LayoutTable { Ordinates, Stakeout };

// The column titles the window shows and copies; the CSV keeps the command
// line's names (layout_report.h).
inline constexpr std::array<const char*, 2> kOrdinateTitles = {"Offset", "Ordinate"};
inline constexpr std::array<const char*, 6> kStakeoutTitles = {
    "Arc", "Deflection", "Deflection (DMS)", "Chord", "Tangent x", "Tangent y"};

// A step of about a tenth of the chord (ordinates) or of the arc (stakeout),
// the round number nearest to it (by ratio) in the chosen format. In decimal:
// 1, 2, 2.5 or 5 times a power of ten, from 0.00001 (five decimals) up. In
// feet and inches: the same from 1 foot up, and below it 6, 3, 2 or 1 inches or
// 1/2 down to 1/32 inch. A length of 0 gets a step of 1.
//   Arc 10, Angle 90: ordinates 1 (chord 9.00316), stakeout 1 (arc 10)
//   Radius 100, Angle 30, feet: ordinates 5-0 (chord 51.76381), stakeout 5-0
//   Chord 3.3: 0.25 in decimal, 0-3 in feet and inches
[[nodiscard]] Real48 defaultStep(const QuantityStore& store, LayoutTable table, bool feetInches);

// The step as its box shows it: "1.00000", "0-3".
[[nodiscard]] std::string stepText(Real48 step, TextStyle style);

// A table ready to show: the step read from its box, and the table under its
// titles, or the message that stands in its place.
struct LayoutTableView {
  std::optional<Real48> step;  // the step read, if it is one
  TextTable table;             // empty when there is a message
  std::string message;         // "" when there is a table
};

// Reads the step as a length box reads its text (decimal with the style's mark
// or ".", or feet-inches) and builds the table for the solved arc:
//   "The step must be a length above 0." (not a number, 0 or below)
//   "The step is too large to store."
//   "The step gives more than 100000 rows."
//   "Ordinates need an arc of at most 180 degrees."
//   "The arc is too long to lay out."
[[nodiscard]] LayoutTableView layoutTable(const QuantityStore& store, LayoutTable table,
                                          std::string_view stepText, TextStyle style);

// The table at that step as tolvane-calc --csv writes it, with "." as the mark.
[[nodiscard]] std::string layoutCsv(const QuantityStore& store, LayoutTable table, Real48 step,
                                    bool feetInches);

// The five boxes as the host shows them, one line each in the window's order,
// the name and the text without its leading blanks separated by a tab:
//   "Angle\t90.00000\nArc\t10.00000\nRadius\t6.36620\nChord\t9.00316\nVersine\t1.86462\n"
[[nodiscard]] std::string copiedValues(const CalcHost& host);

// The name a saved file of the arc starts with: the radius in decimal with
// five places and the angle without trailing zeros, "." as the mark whatever
// the format, then the extension.
//   Arc 10, Angle 90, "csv" -> "arc-r6.36620-a90.csv"
//   Radius 10, Angle 22.5, "svg" -> "arc-r10.00000-a22.5.svg"
[[nodiscard]] std::string layoutFileName(const QuantityStore& store, std::string_view extension);

}  // namespace tolvane
