#pragma once

// The curve solve (calc/curve_solve.h) as the command line runs it: one solve
// in the steps of a solve of the five (main.cpp), with the curve's stations,
// points and table; or one batch line.

#include <optional>
#include <string>

#include "calc/curve_solve.h"
#include "calc/directed_curve.h"
#include "calc/layout_report.h"
#include "calc/memory_host.h"
#include "calc/through_solve.h"
#include "cli/command_line.h"
#include "cli/layout_text.h"
#include "cli/solve.h"

namespace tolvane::cli {

// Solves the request from a fresh store, reading its texts in `host`'s format
// and precision, a degree of curve on `degreeBase` (nothing: 100); `host`
// (cleared first) then shows the five boxes as the window writes the store,
// and the refusal as the message the window shows.
[[nodiscard]] CurveSolve solveCurveFromStart(const CurveRequest& request, char decimalMark,
                                             MemoryHost& host,
                                             std::optional<Real48> degreeBase = std::nullopt);

// The solve as a solve of the five ends: Ok, Message (refused) or Fault.
[[nodiscard]] SolveResult resultOf(const CurveSolve& solve) noexcept;

// What was read of each text the user should hear of, a line each with the
// program's name: a text read as 0 (not a number, minutes or seconds of 60 or
// more) and, with --feet, a length read only in part. A text left unread by a
// fault in the first is not mentioned.
[[nodiscard]] std::string readingWarnings(const CurveRequest& request, const CurveSolve& solve,
                                          char decimalMark, bool feetInches);

// What a curve solve that did not fault prints, as solveOutput gives a solve
// of the five: the five rows; the curve data (with --more, or whenever the
// curve is placed) with the given knowns as given; the stations, points and
// bearings; after an empty line the table asked for, the stations' with
// --interval. With --csv the table alone. A curve that cannot be placed, or
// has no such table, leaves the rest as it is and says why in the message.
// A curve from its directions (`directed`) adds the lines of what they gave
// before the stations and is placed by the back tangent and turn they give.
[[nodiscard]] SolveOutput curveOutput(const Command& command, const CurveSolve& solve,
                                      const MemoryHost& host, char decimalMark,
                                      const DirectedCurve* directed = nullptr);

// The curve from its two bearings and one known, or from the three points, as
// solveCurveFromStart solves a pair: `host` shows the five boxes, or the
// directions' refusal as its message (and no boxes).
[[nodiscard]] DirectedCurve solveDirectedFromStart(const Command& command, char decimalMark,
                                                   MemoryHost& host);

// The curve through the three points of --through, from a fresh store:
// `host` (cleared first) shows the five boxes, and a refusal as the command
// line words it, after the program's name.
[[nodiscard]] ThroughSolve solveThroughFromStart(const ThroughPoints& points, char decimalMark,
                                                 MemoryHost& host);

// The solve as a solve of the five ends: Ok, Message (refused) or Fault.
[[nodiscard]] SolveResult resultOf(const ThroughSolve& solve) noexcept;

// What a solved curve through three points prints: the five rows, the curve
// data, the stations (with --pc) and points and bearings, then any table, as
// curveOutput gives them; nothing for a refusal or a fault.
[[nodiscard]] SolveOutput throughOutput(const Command& command, const ThroughSolve& solve,
                                        const MemoryHost& host, char decimalMark);

// One batch line of the curve solve, as appendBatchLine writes one of the five:
// status, the five box texts, the message, and with `curveData` the seven
// fields of curve data, the given knowns as given.
void appendCurveBatchLine(std::string& out, const CurveRequest& request, TextStyle style,
                          bool curveData);

}  // namespace tolvane::cli
