// tolvane-calc: the window's Calc operation from a terminal, one solve from
// the arguments or a batch from standard input.

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calc/chain_exchange.h"
#include "calc/dxf_file.h"
#include "calc/exchange_curve.h"
#include "calc/layout_picture.h"
#include "calc/route_report.h"
#include "calc/table_step.h"
#include "calc/whole_file.h"
#include "cli/batch.h"
#include "cli/chain_run.h"
#include "cli/command_line.h"
#include "cli/dxf_options.h"
#include "cli/exchange_options.h"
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

// Where the picture goes, and which of the files for other tools go to
// standard output, in place of the rows.
struct Outputs {
  Picture picture = Picture::None;
  bool landXmlOut = false;
  bool pointsOut = false;
  bool dxfOut = false;
  bool templateOut = false;

  [[nodiscard]] bool replaceRows() const noexcept {
    return picture == Picture::ToStandardOutput || landXmlOut || pointsOut || dxfOut || templateOut;
  }
};

// One solve from the arguments: what was asked, where the picture goes, and
// what each step found, for the steps after it.
struct SolvePlan {
  const Command& command;
  char decimalMark;
  Outputs outputs;
  MemoryHost host;
  SolveResult result{};
  std::optional<tolvane::CurveSolve> curve{};        // for a request of the curve solve
  std::optional<tolvane::DirectedCurve> directed{};  // for a curve from its directions
  std::optional<tolvane::ThroughSolve> through{};    // for --through
  SolveOutput output{};
};

// "--landxml \"-\"": an option and the FILE it writes to standard output.
std::string optionWithFile(const char* option, const char* file) {
  std::string text = std::string(option) + " ";
  appendQuoted(text, file);
  return text;
}

// Standard output takes one of the picture and the files in place of the
// rows, so it cannot take two of them, nor any of them and the CSV.
Parsed<Outputs> whereOutputsGo(const Command& command) {
  Outputs outputs;
  std::vector<std::string> taking;
  if (const char* file = command.layout.svgFile) {
    outputs.picture = Picture::ToFile;
    if (isStandardOutput(file)) {
      if (command.layout.csv) {
        return tolvane::fail(UsageError{UsageCode::TwoOnStandardOutput, file});
      }
      outputs.picture = Picture::ToStandardOutput;
      taking.push_back(optionWithFile("--svg", file));
    }
  }
  const ExchangeOptions& exchange = command.exchange;
  if (exchange.landXmlFile != nullptr && isStandardOutput(exchange.landXmlFile)) {
    outputs.landXmlOut = true;
    taking.push_back(optionWithFile("--landxml", exchange.landXmlFile));
  }
  if (exchange.pointsFile != nullptr && isStandardOutput(exchange.pointsFile)) {
    outputs.pointsOut = true;
    taking.push_back(optionWithFile("--points", exchange.pointsFile));
  }
  const DxfOptions& dxf = command.dxf;
  if (dxf.curveFile != nullptr && isStandardOutput(dxf.curveFile)) {
    outputs.dxfOut = true;
    taking.push_back(optionWithFile("--dxf", dxf.curveFile));
  }
  if (dxf.templateFile != nullptr && isStandardOutput(dxf.templateFile)) {
    outputs.templateOut = true;
    taking.push_back(optionWithFile("--dxf-template", dxf.templateFile));
  }
  if (command.layout.csv && !taking.empty()) taking.emplace_back("--csv");
  if (taking.size() > 1) {
    UsageError error{UsageCode::BothOnStandardOutput, taking[0]};
    error.option = taking[1];
    return tolvane::fail(error);
  }
  return outputs;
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
  switch (plan.outputs.picture) {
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
  if (plan.outputs.replaceRows()) return Exit::Ok;
  FdSink out(STDOUT_FILENO);
  return writeSolveOutput(out, plan.output) ? Exit::Ok : ioError("write error", out.error());
}

// A file for other tools as text, or why the curve cannot give it, worded.
struct ExchangeText {
  const char* option;
  const char* file;
  bool toStandardOutput;
  std::string text;
  std::string refusal;  // "" when the text is the file
};

template <typename Refusal, typename Words>
ExchangeText exchangeText(const char* option, const char* file, bool toStandardOutput,
                          const tolvane::Result<std::string, Refusal>& made, Words words) {
  if (!made) return {option, file, toStandardOutput, {}, words(made.error())};
  return {option, file, toStandardOutput, *made, {}};
}

// The Ordinates tab's step the full-size template marks: the one given, else
// its default.
Real48 templateStep(const Command& command, const tolvane::QuantityStore& store) {
  const bool ordinates = command.layout.table != nullptr &&
                         command.layout.table->table == tolvane::LayoutTable::Ordinates;
  return ordinates
             ? command.layout.step
             : tolvane::defaultStep(store, tolvane::LayoutTable::Ordinates, command.feetInches);
}

// The curve's description, made where a file is to be written from it.
using ExchangeCurveResult = tolvane::Result<tolvane::ExchangeCurve, tolvane::RouteProblem>;

bool writesCurveFiles(const Command& command) noexcept {
  return command.exchange.writesAny() || command.dxf.curveFile != nullptr;
}

// The style and unit the files for other tools are written in: "." whatever
// the locale, the lengths' unit as chosen or as the stations' form implies.
tolvane::TextStyle exchangeStyle(const Command& command) {
  return {command.feetInches, '.', command.precision, command.route.degreeBase};
}

tolvane::LengthUnit exchangeUnit(const Command& command, tolvane::StationForm form) {
  return command.exchange.unit.value_or(tolvane::impliedLengthUnit(command.feetInches, form));
}

// The files for other tools of a run that succeeded, from its curve (one arc
// or a chain: `curve`, made where writesCurveFiles) and one arc's full-size
// template (`templateArc`), each made before any is written, so that a
// refusal writes none of them. A refusal is a rejection: the rows are still
// printed.
Exit writeExchangeFiles(const Command& command, const Outputs& outputs,
                        const std::optional<ExchangeCurveResult>& curve,
                        const tolvane::QuantityStore* templateArc) {
  const ExchangeOptions& options = command.exchange;
  const DxfOptions& dxf = command.dxf;
  const tolvane::TextStyle style = exchangeStyle(command);
  std::vector<ExchangeText> files;
  if (curve) {
    if (!*curve) {
      FdSink(STDERR_FILENO).write(tolvane::routeProblemMessage(curve->error()) + "\n");
      return Exit::Rejected;
    }
    const tolvane::ExchangeCurve& made = **curve;
    const auto refused = [](const char* option) {
      return [option](tolvane::ExchangeRefusal refusal) {
        return exchangeRefusalReason(refusal, option);
      };
    };
    if (options.landXmlFile != nullptr) {
      files.push_back(exchangeText("--landxml", options.landXmlFile, outputs.landXmlOut,
                                   tolvane::landXmlFile(made, tolvane::exchangeClock()),
                                   refused("--landxml")));
    }
    if (options.pointsFile != nullptr) {
      files.push_back(exchangeText(
          "--points", options.pointsFile, outputs.pointsOut,
          tolvane::pointsFile(made, options.order.value_or(tolvane::PointsOrder::Pnezd),
                              options.firstPoint.value_or(1)),
          refused("--points")));
    }
    if (dxf.curveFile != nullptr) {
      files.push_back(exchangeText("--dxf", dxf.curveFile, outputs.dxfOut, tolvane::dxfFile(made),
                                   dxfRefusalReason));
    }
  }
  if (dxf.templateFile != nullptr && templateArc != nullptr) {
    files.push_back(exchangeText("--dxf-template", dxf.templateFile, outputs.templateOut,
                                 tolvane::dxfTemplateFile(*templateArc, style, dxf.templateUnit,
                                                          templateStep(command, *templateArc)),
                                 dxfRefusalReason));
  }
  for (const ExchangeText& file : files) {
    if (file.refusal.empty()) continue;
    FdSink(STDERR_FILENO).write("tolvane-calc: " + file.refusal + "\n");
    return Exit::Rejected;
  }
  for (const ExchangeText& file : files) {
    if (file.toStandardOutput) {
      const Exit written = writeOut(file.text);
      if (written != Exit::Ok) return written;
      continue;
    }
    const tolvane::Result<void, tolvane::SaveError> saved =
        tolvane::writeWholeFile(file.file, file.text);
    if (saved) continue;
    std::string what = "cannot write ";
    appendQuoted(what, file.file);
    return ioError(what.c_str(), saved.error().error);
  }
  return Exit::Ok;
}

// One arc's files: the curve from its store and knowns on its road, and its
// template.
Exit writeArcExchangeFiles(const SolvePlan& plan) {
  const Command& command = plan.command;
  if (!command.exchange.writesAny() && !command.dxf.any()) return Exit::Ok;
  tolvane::QuantityStore store = plan.result.store;
  tolvane::GivenKnowns given{};
  if (plan.through) {
    store = plan.through->store;
    given = plan.through->given;
  } else if (plan.curve) {
    store = plan.curve->store;
    given = plan.curve->given;
  }
  std::optional<ExchangeCurveResult> curve;
  if (writesCurveFiles(command)) {
    const tolvane::ExchangeRoad road = plan.output.road.value_or(tolvane::ExchangeRoad{});
    curve = tolvane::exchangeCurve(store, given, road, exchangeUnit(command, road.form),
                                   exchangeStyle(command));
  }
  return writeExchangeFiles(command, plan.outputs, curve, &store);
}

// A chain's files: its arcs as placed, its stations table's rows at the
// interval. A chain takes no --dxf-template (command_line.cpp).
Exit writeChainExchangeFiles(const Command& command, const Outputs& outputs, const ChainRun& run) {
  if (!writesCurveFiles(command) || !run.placed) return Exit::Ok;
  const LayoutOptions& layout = command.layout;
  std::optional<Real48> interval;
  if (layout.table != nullptr && layout.table->onRoad()) interval = layout.step;
  return writeExchangeFiles(
      command, outputs,
      tolvane::chainExchangeCurve(run.chain, *run.placed, interval,
                                  exchangeUnit(command, run.placed->form), exchangeStyle(command),
                                  command.route.turn.value_or(tolvane::Turn::Right)),
      nullptr);
}

// A chain of arcs: its rows, or in their place its picture or a file for
// other tools; only a run that succeeds draws and writes them, before the rows.
Exit solveChainOnce(const Command& command, char decimalMark, const Outputs& outputs) {
  const Picture picture = outputs.picture;
  const ChainRun run = runChain(command, decimalMark);
  if (!run.errors.empty()) FdSink(STDERR_FILENO).write(run.errors);
  if (run.status == 2) return Exit::Fault;
  const Exit status = run.status == 0 ? Exit::Ok : Exit::Rejected;
  if (status == Exit::Ok && picture != Picture::None) {
    const tolvane::TextStyle style{command.feetInches, decimalMark, command.precision,
                                   command.route.degreeBase};
    const std::string svg = tolvane::chainSvg(run.chain, style, command.layout.pictureSize.width,
                                              command.layout.pictureSize.height);
    if (picture == Picture::ToStandardOutput) {
      const Exit drawn = writeOut(svg);
      if (drawn != Exit::Ok) return drawn;
    } else {
      const char* file = command.layout.svgFile;
      const tolvane::Result<void, tolvane::SaveError> saved = tolvane::writeWholeFile(file, svg);
      if (!saved) {
        std::string what = "cannot write ";
        appendQuoted(what, file);
        return ioError(what.c_str(), saved.error().error);
      }
    }
  }
  Exit written = status;
  if (status == Exit::Ok) {
    written = writeChainExchangeFiles(command, outputs, run);
    if (written == Exit::InputOutput) return written;
  }
  if (outputs.replaceRows()) return written;
  const Exit printed = writeOut(run.out);
  return printed != Exit::Ok ? printed : written;
}

Exit solveOnce(const Command& command, char decimalMark) {
  const Parsed<Outputs> outputs = whereOutputsGo(command);
  if (!outputs) return usageError(outputs.error());
  if (!command.chain.empty()) return solveChainOnce(command, decimalMark, *outputs);
  SolvePlan plan{command, decimalMark, *outputs, MemoryHost(command.feetInches, command.precision)};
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
  Exit status = statusOf(plan);
  if (status == Exit::Ok) {
    const Exit drawn = drawPicture(plan);
    if (drawn != Exit::Ok) return drawn;
    status = writeArcExchangeFiles(plan);
    if (status == Exit::InputOutput) return status;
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
