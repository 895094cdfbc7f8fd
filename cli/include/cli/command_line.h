#pragma once

// What the program was asked to do, read from its arguments:
//   tolvane-calc [--feet] [--more] [--major] [TABLE] [--svg FILE [--size WxH]]
//                NAME=VALUE NAME=VALUE
//   tolvane-calc [--feet] [--major] TABLE --csv [--svg FILE [--size WxH]]
//                NAME=VALUE NAME=VALUE
//   tolvane-calc [--feet] ROAD [--interval LENGTH [--csv]] NAME=VALUE NAME=VALUE
//   tolvane-calc [--feet] [--more] [--major] --batch
//   tolvane-calc --help | --version
// where TABLE is --ordinates STEP or --stakeout STEP (layout_options.h) and
// ROAD the station and grid options of route_options.h; each form but the
// last takes --decimals N and, with --feet, --fraction D (precision_options.h).

#include <string>
#include <vector>

#include "calc/chain_solve.h"
#include "calc/curve_solve.h"
#include "cli/dxf_options.h"
#include "cli/exchange_options.h"
#include "cli/layout_options.h"
#include "cli/precision_options.h"
#include "cli/route_options.h"
#include "cli/solve_request.h"

namespace tolvane::cli {

enum class Mode { Solve, Batch, Help, Version };

struct Command {
  Mode mode = Mode::Solve;
  bool feetInches = false;
  SolveRequest request{};  // for Solve; its texts point into the arguments
  LayoutOptions layout{};
  Precision precision{};  // the window's unless --decimals or --fraction
  // The knowns and the road: with curveSolve the request is `curve`, solved by
  // route_run.h; otherwise `request`, by the window's Calc.
  RouteOptions route{};
  CurveRequest curve{};
  bool curveSolve = false;
  ExchangeOptions exchange{};  // the files for other tools
  // A chain of arcs (--compound, --reverse): every arc, the first too; empty
  // for one arc, which takes the roads above.
  std::vector<ChainArcRequest> chain{};
  DxfOptions dxf{};  // --dxf takes the curve solve, which places the curve
};

// Options may stand anywhere before "--", which ends them: every argument
// after it is an operand. --help and --version must be the only argument. An
// unknown option ends the reading; the NAME=VALUE operands are checked in
// order once all options are read, and only then their count; the layout
// options are checked together before them, and STEP is read with
// `decimalMark` as a length box reads it. A FILE that begins with "-" is not
// taken for one (it is an option left without its FILE), unless it is "-"
// itself, standard output.
[[nodiscard]] Parsed<Command> parseCommandLine(int argc, const char* const argv[],
                                               char decimalMark);

// The forms, each on its own line, and what TABLE stands for (the tables'
// options from calc/layout_table.h).
[[nodiscard]] const std::string& usageText();
// The usage, what each part means, every option (options.h) and an example of
// each form.
[[nodiscard]] std::string helpText();
// "Version 2.02\n", the version the build was made from.
[[nodiscard]] std::string versionText();

}  // namespace tolvane::cli
