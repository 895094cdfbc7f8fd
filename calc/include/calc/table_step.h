#pragma once

// The step of a layout table: read from its text, for the window's Step box
// and the command line's STEP alike, with what was wrong when it is no step;
// its default for an arc; and its text as the box shows it.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/layout_report.h"
#include "calc/layout_table.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

namespace tolvane {

struct StepFault {
  enum class Code {
    TooLong,  // length: the text's; limit: what a box holds (kBoxTextLimit)
    NotANumber,
    FeetInchesText,  // no number in decimal, but whole feet-inches text: "10-6"
    TooLarge,        // to store
    TooSmall,        // to store, and above 0
    NotPositive,     // 0 or below, or blank
    TooFine,         // finest: the finest step the table shows
  };
  Code code;
  std::size_t length = 0;
  std::size_t limit = 0;
  Real48 finest{};
};

// The finest step the tables show apart, one last place of their lengths in
// the style's precision: 0.00001 in decimal (0.001 with 3 decimals chosen),
// 1/32 inch in feet and inches (1/16 with a fraction of 16).
[[nodiscard]] Real48 finestStep(TextStyle style);

// Reads the step as a length box reads its text (decimal with the style's mark
// or ".", or feet-inches with that mark), checked in this order: at most 255
// characters, a number (a blank text is an empty box, 0; in decimal,
// feet-inches text is told from other text that is none), storable, above
// 0, and no finer than finestStep. Whether it gives too many rows is known only
// from the arc.
//   "2,5" with ',' -> 2.5   "1-1,5" feet with ',' -> 1.125   "abc" -> NotANumber
//   "1e-39" -> TooSmall     "0.000001" -> TooFine (finest 0.00001)
//   "10-6" in decimal -> FeetInchesText   "100-abc" in decimal -> NotANumber
[[nodiscard]] Result<Real48, StepFault> readStep(std::string_view text, TextStyle style);

// A step of about a tenth of the chord (ordinates) or of the arc (stakeout),
// the round number nearest to it (by ratio) in the chosen format. In decimal:
// 1, 2, 2.5 or 5 times a power of ten, from 0.00001 (five decimals) up. In
// feet and inches: the same from 1 foot up, and below it 6, 3, 2 or 1 inches or
// 1/2 down to 1/32 inch. A length of 0 gets a step of 1.
//   Arc 10, Angle 90: ordinates 1 (chord 9.00316), stakeout 1 (arc 10)
//   Radius 100, Angle 30, feet: ordinates 5-0 (chord 51.76381), stakeout 5-0
//   Chord 3.3: 0.25 in decimal, 0-3 in feet and inches
[[nodiscard]] Real48 defaultStep(const QuantityStore& store, LayoutTable table, bool feetInches);

// The interval of the stations table (layout_table.h), a length of station:
// one decimal number with the decimal mark or ".", also in feet and inches
// (stations are decimal), stored as a Real48 and above 0.
//   "20" -> 20   "2,5" with ',' -> 2.5   "5-0" -> NotANumber   "0" -> NotPositive
struct IntervalFault {
  enum class Code { NotANumber, TooLarge, NotPositive };
  Code code;
};
[[nodiscard]] Result<Real48, IntervalFault> readInterval(std::string_view text, char decimalMark);

// The step as its box shows it: "1.00000", "0-3".
[[nodiscard]] std::string stepText(Real48 step, TextStyle style);

// The window's words for a step that is no step; the finest step is named as
// the box would show it:
//   "The step is longer than the 255 characters a box holds."
//   "The step is not a number."
//   "Feet-inches text needs the Feet and Inches format."
//   "The step is too large to store."   "The step is too small to store."
//   "The step must be a length above 0."
//   "The step must be at least 0.00001, the finest step the table shows."
[[nodiscard]] std::string stepFaultMessage(const StepFault& fault, TextStyle style);

}  // namespace tolvane
