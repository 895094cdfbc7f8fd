#pragma once

// What the program was asked to do, read from its arguments:
//   tolvane-calc [--feet] NAME=VALUE NAME=VALUE
//   tolvane-calc [--feet] --batch
//   tolvane-calc --help | --version

#include <string>

#include "cli/solve_request.h"

namespace tolvane::cli {

enum class Mode { Solve, Batch, Help, Version, UsageError };

struct Command {
  Mode mode = Mode::Solve;
  bool feetInches = false;
  SolveRequest request{};  // for Solve; its texts point into the arguments
  std::string reason;      // for UsageError, one line
};

// Options may stand anywhere before "--", which ends them: every argument
// after it is an operand. --help and --version must be the only argument. An
// unknown option ends the reading; the NAME=VALUE operands are checked in
// order once all options are read, and only then their count.
Command parseCommandLine(int argc, const char* const argv[]);

// The three forms, each on its own line.
extern const char kUsageText[];
// The usage, what each part means and an example of each form.
std::string helpText();
// "Version 2.02\n", the version the build was made from.
std::string versionText();

}  // namespace tolvane::cli
