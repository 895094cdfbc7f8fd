#pragma once

// One solve from the start state: a fresh store, the two named quantities
// ticked with their texts in their boxes, then the window's Calc operation.

#include <optional>

#include "calc/memory_host.h"
#include "cli/solve_request.h"
#include "numeric/real48.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"

namespace tolvane::cli {

enum class SolveStatus {
  Ok,       // the boxes hold the results
  Message,  // a case rejected the input; the boxes show what was stored
  Fault,    // an arithmetic fault ended the Calc; the boxes are not to be shown
};

struct SolveResult {
  SolveStatus status;
  const char* fault;    // the fault's text without the full stop, for Fault only
  QuantityStore store;  // what the Calc stored: the solved arc when Ok
  // The curve data's rows worked out from the pair solved, when Ok.
  GivenKnowns given{};
};

// `host` gives the format and receives the boxes and messages; it is cleared
// first.
[[nodiscard]] SolveResult solveFromStart(const SolveRequest& request, char decimalMark,
                                         MemoryHost& host);

// Whether the box of `known` reads its text as 0 only because the text is not
// a number. A blank value (empty or spaces only) is an empty box and is not
// counted. The angle, and a length without feet-inches, must be one whole
// decimal number ("1e3" and "." are; "abc", "12.5 " and, with the "." mark,
// "12,5" are not); a feet-inches length is not a number when none of its
// pieces is one ("abc", "x-y"; "100-abc" reads as 100 and is a number).
[[nodiscard]] bool isNotANumber(const KnownText& known, bool feetInches, char decimalMark);

// The length a feet-inches value was read as when the reading used only part
// of its text (formats/feet_inches.h): "2.5e-3" reads as 0-3. Nothing for the
// angle, a decimal length, a whole feet-inches text, one that is not a number
// at all, and one whose reading faults.
[[nodiscard]] std::optional<Real48> partlyReadLength(const KnownText& known, bool feetInches,
                                                     char decimalMark);

}  // namespace tolvane::cli
