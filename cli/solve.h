#pragma once

// One solve from the start state: a fresh store, the two named quantities
// ticked with their texts in their boxes, then the window's Calc operation.

#include "cli/solve_request.h"
#include "cli/string_host.h"

namespace tolvane::cli {

enum class SolveStatus {
  Ok,       // the boxes hold the results
  Message,  // a case rejected the input; the boxes show what was stored
  Fault,    // an arithmetic fault ended the Calc; the boxes are not to be shown
};

struct SolveResult {
  SolveStatus status;
  const char* fault;  // the fault's text without the full stop, for Fault only
};

// `host` gives the format and receives the boxes and messages; it is cleared
// first.
SolveResult solveFromStart(const SolveRequest& request, char decimalMark, StringHost& host);

}  // namespace tolvane::cli
