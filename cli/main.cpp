// tolvane-calc: the window's Calc operation from a terminal, one solve from
// the arguments or a batch from standard input.

#include <unistd.h>

#include <cstring>
#include <string>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/fd_stream.h"
#include "cli/layout_text.h"
#include "cli/quoted_text.h"
#include "cli/result_text.h"
#include "cli/route_run.h"
#include "cli/solve.h"
#include "cli/svg_file.h"
#include "formats/decimal_mark.h"

namespace {

using namespace tolvane::cli;
using tolvane::MemoryHost;
using tolvane::TableCheck;

// sysexits.h: EX_USAGE and EX_IOERR.
constexpr int kUsageStatus = 64;
constexpr int kInputOutputStatus = 74;

int ioError(const char* what, int error) {
  FdSink(STDERR_FILENO)
      .write(std::string("tolvane-calc: ") + what + ": " + std::strerror(error) + "\n");
  return kInputOutputStatus;
}

int usageError(const std::string& reason) {
  FdSink(STDERR_FILENO).write("tolvane-calc: " + reason + "\n" + kUsageText);
  return kUsageStatus;
}

int writeOut(const std::string& text) {
  FdSink out(STDOUT_FILENO);
  return out.write(text) ? 0 : ioError("write error", out.error());
}

int solveOnce(const Command& command, char decimalMark) {
  MemoryHost host(command.feetInches);
  const SolveResult result = solveFromStart(command.request, decimalMark, host);
  // The window reads such a value as 0 without a word; here the user is told.
  // A fault in the first read leaves the second unread, and then it was not
  // "read as 0".
  std::string warnings;
  for (const KnownText& known : {command.request.first, command.request.second}) {
    if (host.wasRead(known.quantity) && isNotANumber(known, command.feetInches, decimalMark)) {
      warnings += "tolvane-calc: ";
      appendNotANumberWarning(warnings, known);
      warnings += '\n';
    }
  }
  if (!warnings.empty()) FdSink(STDERR_FILENO).write(warnings);
  std::string report;
  if (result.status == SolveStatus::Fault) {
    appendFaultReport(report, result.fault);
  } else {
    appendMessages(report, host);
  }
  if (!report.empty()) FdSink(STDERR_FILENO).write(report + "\n");
  if (result.status == SolveStatus::Fault) return 2;

  const SolveOutput output = solveOutput(command.layout, result, host, decimalMark);
  if (isStepCheck(output.table)) return usageError(tableCheckReason(output.table));
  // The picture goes first: a file that cannot be written stops the output.
  if (command.layout.svgFile != nullptr && result.status == SolveStatus::Ok) {
    const int error =
        writeSvgFile(command.layout.svgFile, result.store, {command.feetInches, decimalMark});
    if (error != 0) {
      std::string what = "cannot write ";
      appendQuoted(what, command.layout.svgFile);
      return ioError(what.c_str(), error);
    }
  }
  if (output.table != TableCheck::Ok) {
    FdSink(STDERR_FILENO).write(std::string(tableCheckReason(output.table)) + "\n");
  }
  const int written = writeOut(output.text);
  if (written != 0) return written;
  return result.status == SolveStatus::Message || output.table != TableCheck::Ok ? 1 : 0;
}

int solveBatch(const Command& command, char decimalMark) {
  FdSource in(STDIN_FILENO);
  FdSink out(STDOUT_FILENO);
  BatchSolver solver(command.feetInches, decimalMark, command.layout.curveData,
                     command.route.choice());
  switch (runBatch(in, out, solver)) {
    case BatchEnd::AllRead:
      return 0;
    case BatchEnd::ReadFailed:
      return ioError("read error", in.error());
    case BatchEnd::WriteFailed:
      break;
  }
  return ioError("write error", out.error());
}

}  // namespace

int main(int argc, char* argv[]) {
  const char decimalMark = tolvane::localeDecimalMark();
  const Command command = parseCommandLine(argc, argv, decimalMark);
  switch (command.mode) {
    case Mode::Help:
      return writeOut(helpText());
    case Mode::Version:
      return writeOut(versionText());
    case Mode::UsageError:
      return usageError(command.reason);
    case Mode::Batch:
      return solveBatch(command, decimalMark);
    case Mode::Solve:
      break;
  }
  if (command.curveSolve) return solveCurveOnce(command, decimalMark);
  return solveOnce(command, decimalMark);
}
