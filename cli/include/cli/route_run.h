#pragma once

// The curve solve as the command line runs it: one solve with its stations,
// points and table, written to standard output and error; or one batch line.

#include <string>

#include "calc/curve_solve.h"
#include "calc/layout_report.h"
#include "cli/command_line.h"

namespace tolvane::cli {

// Solves the command's curve request and writes what it gives, as one solve
// of the five does: the warnings and the message or fault report on standard
// error, then the five rows; the curve data (with --more, or whenever the
// curve is placed) with the given knowns as given; the stations, points and
// bearings; and after an empty line the table. With --csv the table alone.
// Returns the exit status: 0 solved, 1 refused (or no stations, points or
// table for this arc), 2 fault, 64 an interval or step giving too many rows,
// 74 a file or the output that cannot be written.
[[nodiscard]] int solveCurveOnce(const Command& command, char decimalMark);

// One batch line of the curve solve, as appendBatchLine writes one of the five:
// status, the five box texts, the message, and with `curveData` the seven
// fields of curve data, the given knowns as given.
void appendCurveBatchLine(std::string& out, const CurveRequest& request, TextStyle style,
                          bool curveData);

}  // namespace tolvane::cli
