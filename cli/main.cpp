// tolvane-calc: the window's Calc operation from a terminal, one solve from
// the arguments or a batch from standard input.

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "calc/layout_picture.h"
#include "calc/whole_file.h"
#include "cli/batch.h"
#include "cli/chain_run.h"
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
using tolvane::Real48;

// The exit statuses --help lists; the last two are sysexits.h's EX_USAGE and
// EX_IOERR.
enum class Exit : int {
  Ok = 0,
  Rejected = 1,  // the window's message, or no such table for the arc
  Fault = 2,     // an arithmetic fault
  Usage = 64,
  InputOutput = 74,
};

Exit ioError(const char* what, int error) {
  FdSink(STDERR_FILENO)
      .write(std::string("tolvane-calc: ") + what + ": " + std::strerror(error) + "\n");
  return Exit::InputOutput;
}

Exit usageError(const UsageError& error) {
  FdSink(STDERR_FILENO).write("tolvane-calc: " + usageReason(error) + "\n" + usageText());
  return Exit::Usage;
}

Exit writeOut(const std::string& text) {
  FdSink out(STDOUT_FILENO);
  return out.write(text) ? Exit::Ok : ioError("write error", out.error());
}

enum class Picture { None, ToFile, ToStandardOutput };

// One solve from the arguments: what was asked, where the picture goes, and
// what each step found, for the steps after it.
struct SolvePlan {
  const Command& command;
  char decimalMark;
  Picture picture;
  MemoryHost host;
  SolveResult result{};
  std::optional<tolvane::CurveSolve> curve{};        // for a request of the curve solve
  std::optional<tolvane::DirectedCurve> directed{};  // for a curve from its directions
  std::optional<tolvane::ThroughSolve> through{};    // for --through
  SolveOutput output{};
};

// Standard output takes the picture in place of the rows, so it cannot take
// the CSV too.
Parsed<Picture> wherePictureGoes(const Command& command) {
  const char* file = command.layout.svgFile;
  if (file == nullptr) return Picture::None;
  if (!isStandardOutput(file)) return Picture::ToFile;
  if (command.layout.csv) return tolvane::fail(UsageError{UsageCode::TwoOnStandardOutput, file});
  return Picture::ToStandardOutput;
}

// The window's Calc, or the curve solve for the road's knowns, DMS angles,
// the major arc and a placed curve (route_run.h).
void solve(SolvePlan& plan) {
  const Command& command = plan.command;
  if (command.route.passesThrough()) {
    plan.through = solveThroughFromStart(command.route.through, plan.decimalMark, plan.host);
    plan.result = resultOf(*plan.through);
    return;
  }
  if (!command.curveSolve) {
    plan.result = solveFromStart(command.request, plan.decimalMark, plan.host);
    return;
  }
  if (command.route.givesAngle()) {
    plan.directed = solveDirectedFromStart(command, plan.decimalMark, plan.host);
    plan.curve = plan.directed->solve;
    plan.result = resultOf(*plan.curve);
    if (plan.directed->refusal) plan.result.status = SolveStatus::Message;
    return;
  }
  plan.curve =
      solveCurveFromStart(command.curve, plan.decimalMark, plan.host, command.route.degreeBase);
  plan.result = resultOf(*plan.curve);
}

// The window reads such values without a word; here the user is told. A
// fault in the first read leaves the second unread, and then it was not read
// as anything.
void warnAboutReadings(const SolvePlan& plan) {
  const bool feetInches = plan.command.feetInches;
  if (plan.through) return;  // N,E texts are read whole or refused
  if (plan.curve) {
    const std::string warnings =
        readingWarnings(plan.command.curve, *plan.curve, plan.decimalMark, feetInches);
    if (!warnings.empty()) FdSink(STDERR_FILENO).write(warnings);
    return;
  }
  std::string warnings;
  for (const KnownText& known : {plan.command.request.first, plan.command.request.second}) {
    if (!plan.host.wasRead(known.quantity)) continue;
    if (isNotANumber(known, feetInches, plan.decimalMark)) {
      warnings += "tolvane-calc: ";
      appendNotANumberWarning(warnings, known);
      warnings += '\n';
    } else if (const std::optional<Real48> partly =
                   partlyReadLength(known, feetInches, plan.decimalMark)) {
      warnings += "tolvane-calc: ";
      appendPartlyReadWarning(warnings, known, *partly);
      warnings += '\n';
    }
  }
  if (!warnings.empty()) FdSink(STDERR_FILENO).write(warnings);
}

// The window's message, or the fault's report.
void reportSolve(const SolvePlan& plan) {
  std::string report;
  if (plan.result.status == SolveStatus::Fault) {
    appendFaultReport(report, plan.result.fault);
  } else {
    appendMessages(report, plan.host);
  }
  if (!report.empty()) FdSink(STDERR_FILENO).write(report + "\n");
}

Exit statusOf(const SolvePlan& plan) {
  const bool rejected = plan.result.status == SolveStatus::Message || !plan.output.message.empty();
  return rejected ? Exit::Rejected : Exit::Ok;
}

// Only a run that succeeds draws, and it draws before the rows are printed,
// so that a file that cannot be written stops the output.
Exit drawPicture(const SolvePlan& plan) {
  const tolvane::TextStyle style{plan.command.feetInches, plan.decimalMark, plan.command.precision,
                                 plan.command.route.degreeBase};
  switch (plan.picture) {
    case Picture::None:
      return Exit::Ok;
    case Picture::ToStandardOutput:
      return writeOut(tolvane::layoutSvg(plan.result.store, style,
                                         plan.command.layout.pictureSize.width,
                                         plan.command.layout.pictureSize.height));
    case Picture::ToFile:
      break;
  }
  const char* file = plan.command.layout.svgFile;
  const tolvane::Result<void, tolvane::SaveError> saved =
      writeSvgFile(file, plan.result.store, style, plan.command.layout.pictureSize);
  if (saved) return Exit::Ok;
  std::string what = "cannot write ";
  appendQuoted(what, file);
  return ioError(what.c_str(), saved.error().error);
}

// Why the table is missing, and the rows, unless the picture took their place;
// the table is written as its rows are made.
Exit printRows(SolvePlan& plan) {
  if (!plan.output.message.empty()) FdSink(STDERR_FILENO).write(plan.output.message + "\n");
  if (plan.picture == Picture::ToStandardOutput) return Exit::Ok;
  FdSink out(STDOUT_FILENO);
  return writeSolveOutput(out, plan.output) ? Exit::Ok : ioError("write error", out.error());
}

// A chain of arcs: its rows, or in their place its picture, which only a run
// that succeeds draws, before the rows.
Exit solveChainOnce(const Command& command, char decimalMark, Picture picture) {
  const ChainRun run = runChain(command, decimalMark);
  if (!run.errors.empty()) FdSink(STDERR_FILENO).write(run.errors);
  if (run.status == 2) return Exit::Fault;
  const Exit status = run.status == 0 ? Exit::Ok : Exit::Rejected;
  if (status == Exit::Ok && picture != Picture::None) {
    const tolvane::TextStyle style{command.feetInches, decimalMark, command.precision,
                                   command.route.degreeBase};
    const std::string svg = tolvane::chainSvg(run.chain, style, command.layout.pictureSize.width,
                                              command.layout.pictureSize.height);
    if (picture == Picture::ToStandardOutput) return writeOut(svg);
    const char* file = command.layout.svgFile;
    const tolvane::Result<void, tolvane::SaveError> saved = tolvane::writeWholeFile(file, svg);
    if (!saved) {
      std::string what = "cannot write ";
      appendQuoted(what, file);
      return ioError(what.c_str(), saved.error().error);
    }
  }
  if (picture == Picture::ToStandardOutput) return status;
  const Exit printed = writeOut(run.out);
  return printed != Exit::Ok ? printed : status;
}

Exit solveOnce(const Command& command, char decimalMark) {
  const Parsed<Picture> picture = wherePictureGoes(command);
  if (!picture) return usageError(picture.error());
  if (!command.chain.empty()) return solveChainOnce(command, decimalMark, *picture);
  SolvePlan plan{command, decimalMark, *picture, MemoryHost(command.feetInches, command.precision)};
  solve(plan);
  warnAboutReadings(plan);
  reportSolve(plan);
  if (plan.result.status == SolveStatus::Fault) return Exit::Fault;

  if (plan.directed && plan.directed->refusal) return Exit::Rejected;
  const tolvane::DirectedCurve* directed = plan.directed ? &*plan.directed : nullptr;
  if (plan.through) {
    plan.output = throughOutput(command, *plan.through, plan.host, decimalMark);
  } else if (plan.curve) {
    plan.output = curveOutput(command, *plan.curve, plan.host, decimalMark, directed);
  } else {
    plan.output =
        solveOutput(command.layout, plan.result, plan.host, decimalMark, command.route.degreeBase);
  }
  if (plan.output.usage) return usageError(*plan.output.usage);
  const Exit status = statusOf(plan);
  if (status == Exit::Ok) {
    const Exit drawn = drawPicture(plan);
    if (drawn != Exit::Ok) return drawn;
  }
  const Exit printed = printRows(plan);
  return printed != Exit::Ok ? printed : status;
}

Exit solveBatch(const Command& command, char decimalMark) {
  FdSource in(STDIN_FILENO);
  FdSink out(STDOUT_FILENO);
  BatchSolver solver(command.feetInches, decimalMark, command.layout.curveData, command.precision,
                     command.route.choice(), command.route.degreeBase);
  switch (runBatch(in, out, solver)) {
    case BatchEnd::AllRead:
      return Exit::Ok;
    case BatchEnd::ReadFailed:
      return ioError("read error", in.error());
    case BatchEnd::WriteFailed:
      break;
  }
  return ioError("write error", out.error());
}

Exit run(int argc, char* argv[]) {
  const char decimalMark = tolvane::localeDecimalMark();
  const Parsed<Command> command = parseCommandLine(argc, argv, decimalMark);
  if (!command) return usageError(command.error());
  switch (command->mode) {
    case Mode::Help:
      return writeOut(helpText());
    case Mode::Version:
      return writeOut(versionText());
    case Mode::Batch:
      return solveBatch(*command, decimalMark);
    case Mode::Solve:
      break;
  }
  return solveOnce(*command, decimalMark);
}

}  // namespace

int main(int argc, char* argv[]) {
  return static_cast<int>(run(argc, argv));
}
