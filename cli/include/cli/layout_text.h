#pragma once

// What the layout options add to the output of a solve: the curve data as
// rows under the five boxes or as fields of a batch line, and a layout table
// aligned for reading or as CSV (calc/layout_table.h), written as its rows
// are made.

#include <optional>
#include <string>
#include <string_view>

#include "calc/exchange_curve.h"
#include "calc/layout_report.h"
#include "calc/layout_table.h"
#include "calc/memory_host.h"
#include "cli/byte_stream.h"
#include "cli/layout_options.h"
#include "cli/parsed.h"
#include "cli/solve.h"
#include "formats/table_text.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"

namespace tolvane::cli {

// The seven fields --more adds to an "ok" batch line, in the rows' order, each
// after a tab and without its leading blanks; "-" where a value is not defined.
// The tangent and the external are worked out from the pair where `given`
// has them.
//   Arc 10, Angle 90: "\t6.36620\t2.63697\t11.56675\t31.83099\t900.00000\t-\t90°00'00.00\""
// The curve data's rows as lines of `nameColumns`, the given knowns as given,
// with the degree base's line after the degrees of curve where it is not 100.
void appendCurveDataLines(std::string& out, const QuantityStore& store, const GivenKnowns& given,
                          const TextStyle& style, std::size_t nameColumns);

void appendCurveDataFields(std::string& out, const QuantityStore& store, const GivenKnowns& given,
                           TextStyle style);
// The seven empty fields of any other line.
inline constexpr std::string_view kNoCurveDataFields = "\t\t\t\t\t\t\t";

// What a solve that did not fault prints, in this order: `text`, then the
// table, if any.
struct SolveOutput {
  std::string text;  // for standard output
  std::optional<LayoutTableRows> table;
  TableForm form = TableForm::Aligned;
  // Why the table asked for is missing: a usage error for a step that gives
  // too many rows (nothing is printed then), or a message about the arc (for
  // standard error, a line or more, and the run does not succeed).
  std::optional<UsageError> usage;
  std::string message;
  // The curve as the files for other tools describe it, where --dxf asks for
  // it and the curve was placed.
  std::optional<ExchangeCurve> exchange{};
};

// An arc solved: the five rows, with --more the seven rows of curve data under
// them (the name column widened to the longest name), then an empty line and
// the table with its header row, aligned. With --csv the table alone, with
// "." as the decimal mark. A table that cannot be built leaves the rest as it
// is, or nothing with --csv. A solve rejected: the five rows, and nothing with
// --csv; its store is no arc to lay out. The degrees of curve are on
// `degreeBase` (nothing: 100).
[[nodiscard]] SolveOutput solveOutput(const LayoutOptions& layout, const SolveResult& result,
                                      const MemoryHost& host, char decimalMark,
                                      std::optional<Real48> degreeBase = std::nullopt);

// The table the layout options ask for (there is one) into `output`: its rows
// to be written (aligned, or CSV with "." as the mark, under the CSV names),
// or the usage error for a step that gives too many rows, or the message
// about the arc added to any message before it. A table on a road is planned
// with `road`.
void addLayoutTable(SolveOutput& output, const LayoutOptions& layout, const QuantityStore& store,
                    TextStyle style, const TableRoad* road = nullptr);

// Writes the output's text and then its table, a block at a time; false when
// the sink failed.
bool writeSolveOutput(ByteSink& sink, SolveOutput& output);

}  // namespace tolvane::cli
