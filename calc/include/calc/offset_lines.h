#pragma once

// The lines beside a curve on a road (curbs, edges of pavement) as they are
// typed and shown: a list of offsets, each a decimal length, negative to the
// left and positive to the right of the direction of stationing. The
// stations table (layout_table.h) gives each line its columns.
//
// A front reads the text, and once the arc is solved asks for the lines:
//   auto offsets = readOffsets("-3.5,3.5", mark);          // -3.5, 3.5
//   auto lines = offsetLines(store, *offsets, Turn::Right);  // radii 303.5, 296.5
//   road.offsetLines = *lines;   // then layoutTableRows(..., &road)

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_report.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/route_stations.h"

namespace tolvane {

// More lines than a cross-section has (curb, gutter, sidewalk and right of way
// on both sides) make a table no one reads.
inline constexpr std::size_t kMaxOffsets = 20;

struct OffsetTextFault {
  enum class Code {
    Blank,       // no offset at all
    NotANumber,  // text: the item
    TooLarge,    // text: the item, which does not fit a Real48
    Twice,       // text: the second item of an offset already given
    TooMany,     // more than kMaxOffsets
  };
  Code code;
  std::string text{};
};

// Offsets separated by commas, with optional spaces about them; each a
// decimal number read as ReadDecimal reads a whole text, with "." as the
// point and also the decimal mark unless that is the comma (as an N,E is
// read), stored as a Real48. Decimal in either format, as the interval and
// the stations are: a road's plans give offsets in decimal feet or metres.
// The same offset twice is refused, since a second column of the same line
// says nothing and the repeat is most likely a sign or a digit mistyped.
//   "-3.5,3.5" -> -3.5, 3.5   " 12 , -7.25" -> 12, -7.25   "3.5,3.50" -> Twice "3.50"
//   "3.5;4" -> NotANumber "3.5;4"   "" -> Blank
[[nodiscard]] Result<std::vector<Real48>, OffsetTextFault> readOffsets(std::string_view text,
                                                                       char decimalMark = '.');

// An offset as its columns and messages name it: the fewest decimals that
// store as it, up to twelve, with the decimal mark; "-3.5", "12", "0,125".
[[nodiscard]] std::string offsetText(Real48 offset, char decimalMark = '.');

// The window's words for offsets that cannot be read:
//   "There is no offset."   "The offset \"abc\" is not a number."
//   "The offset \"1e39\" is too large to store."
//   "The offset \"3.50\" is given twice."   "Give at most 20 offsets."
[[nodiscard]] std::string offsetTextMessage(const OffsetTextFault& fault);

// An offset that reaches or passes the centre of the curve, in one sentence
// naming it, the centre's side and distance in the chosen format:
//   "The offset 300 reaches the centre of the curve, 300.00000 to the right."
//   "The offset -400 passes the centre of the curve, 300.00000 to the left."
[[nodiscard]] std::string offsetProblemMessage(const OffsetProblem& problem,
                                               const std::vector<Real48>& offsets, Real48 radius,
                                               Turn turn, TextStyle style);

}  // namespace tolvane
