#pragma once

// Runs the built tolvane-calc (or the copy the environment's
// TOLVANE_CALC_PATH names) as a child process, with the C locale, feeding it
// standard input and collecting its output and exit status.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::cli::testing {

struct ProcessRun {
  std::vector<std::string> args;
  std::string input{};
  // When set, standard output goes to this file instead of being collected.
  std::string stdoutFile{};
  // The child's ends of its standard input and output pipes are made
  // non-blocking, and its output pipe as small as the system allows, so it
  // meets EAGAIN on both.
  bool nonBlocking = false;
  // NAME=VALUE entries of the child's environment beside LC_ALL=C, its only
  // one otherwise.
  std::vector<std::string> environment{};
};

struct ProcessResult {
  int status;  // the exit status, or 128 + the signal that ended the child
  std::string out;
  std::string err;
};

ProcessResult runCalc(const ProcessRun& run);

// A running tolvane-calc that is talked to a line at a time, as a co-process
// is: write some input, wait for an answer, write more.
class CalcProcess {
 public:
  // Starts the program with `run.args`; `run.input` is not used.
  explicit CalcProcess(const ProcessRun& run);
  ~CalcProcess();
  CalcProcess(const CalcProcess&) = delete;
  CalcProcess& operator=(const CalcProcess&) = delete;

  // Writes all of `text` to the program's standard input, which stays open.
  void write(std::string_view text);
  // The next line of standard output with its newline, once the program has
  // written it; what there is (maybe nothing) if its output ends first or no
  // whole line comes within 10 seconds, so a program that keeps its answers
  // fails the test instead of hanging it.
  std::string readLine();
  // Feeds `input`, closes standard input, collects the rest of both outputs
  // and waits for the exit.
  ProcessResult finish(std::string_view input = {});

 private:
  pid_t child_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::string outText_;  // read from standard output but not yet handed out
  std::string errText_;
};

}  // namespace tolvane::cli::testing
