#pragma once

// Runs the built tolvane-calc as a child process, with the C locale, feeding
// it standard input and collecting its output and exit status.

#include <string>
#include <vector>

namespace tolvane::cli::testing {

struct ProcessRun {
  std::vector<std::string> args;
  std::string input{};
  // When set, standard output goes to this file instead of being collected.
  std::string stdoutFile{};
};

struct ProcessResult {
  int status;  // the exit status, or 128 + the signal that ended the child
  std::string out;
  std::string err;
};

ProcessResult runCalc(const ProcessRun& run);

}  // namespace tolvane::cli::testing
