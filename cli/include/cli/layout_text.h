#pragma once

// What the layout options add to the output of a solve: the curve data as
// rows under the five boxes or as fields of a batch line, and a layout table
// aligned for reading or as CSV (the texts are the core's, layout_report.h).

#include <string>
#include <string_view>

#include "calc/layout_report.h"
#include "calc/memory_host.h"
#include "cli/layout_options.h"
#include "cli/solve.h"
#include "solver/layout_tables.h"
#include "solver/quantity_store.h"

namespace tolvane::cli {

// The seven fields --more adds to an "ok" batch line, in the rows' order, each
// after a tab and without its leading blanks; "-" where a value is not defined.
//   Arc 10, Angle 90: "\t6.36620\t2.63697\t11.56675\t31.83099\t900.00000\t-\t90°00'00.00\""
void appendCurveDataFields(std::string& out, const QuantityStore& store, TextStyle style);
// The seven empty fields of any other line.
inline constexpr std::string_view kNoCurveDataFields = "\t\t\t\t\t\t\t";

struct SolveOutput {
  std::string text;  // for standard output
  // Ok, or why the table asked for is missing: a step that gives too many
  // rows (isStepCheck), or an arc it cannot be laid out for.
  TableCheck table;
};

// What a solve that did not fault prints. An arc solved: the five rows, with
// --more the seven rows of curve data under them (the name column widened to
// the longest name), then an empty line and the table with its header row,
// aligned. With --csv the table alone, with "." as the decimal mark. A table
// that cannot be built leaves the rest as it is, or nothing with --csv or when
// the step is at fault. A solve rejected: the five rows, and nothing with
// --csv; its store is no arc to lay out.
[[nodiscard]] SolveOutput solveOutput(const LayoutOptions& layout, const SolveResult& result,
                                      const MemoryHost& host, char decimalMark);

}  // namespace tolvane::cli
