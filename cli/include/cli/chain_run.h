#pragma once

// A chain of arcs (--compound, --reverse) from the command line: solved,
// placed and tabled by calc/chain_solve.h, and worded here. Every arc's five
// rows under its heading ("Arc 2 (compound)"), with --more or a road its curve
// data, then the chain's rows and what was placed, then the table asked for.

#include <optional>
#include <string>

#include "calc/chain_solve.h"
#include "cli/command_line.h"

namespace tolvane::cli {

struct ChainRun {
  ChainSolve chain;
  std::optional<PlacedChain> placed;  // where the chain was placed, unless it was refused
  std::string out;                    // the rows and the table, or the table alone with --csv
  std::string errors;                 // each warning, refusal or fault report on its own line
  // 0 placed and tabled, 1 refused (the chain, its place or its table), 2 a fault.
  int status = 0;
};

// Solves and words the chain the command holds (command.chain not empty).
[[nodiscard]] ChainRun runChain(const Command& command, char decimalMark);

// A refusal without the program's name, lower case and without a full stop:
//   "arc 2 has no length"   "the arcs turn 360 degrees or more together"
[[nodiscard]] std::string chainRefusalText(const ChainSolve& chain, const ChainRefusal& refusal);

}  // namespace tolvane::cli
