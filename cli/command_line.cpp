#include "cli/command_line.h"

#include "cli/quoted_text.h"
#include "tolvane_version.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::cli {

const char kUsageText[] =
    "usage: tolvane-calc [--feet] NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] --batch\n"
    "       tolvane-calc --help | --version\n";

namespace {

const char kHelpDetails[] =
    "\n"
    "Solves a circular arc from two of its five quantities and prints all five.\n"
    "\n"
    "NAME is angle, arc, radius, chord or versine (any case); name two different\n"
    "ones. VALUE is the text as typed into that quantity's box, at most 255\n"
    "characters: a decimal number, or with --feet feet-inches text for the four\n"
    "lengths (\"100-10 5/16\"). The angle is always decimal degrees. A value that\n"
    "is not a number reads as 0, as in the window; one solve warns about it.\n"
    "\n"
    "  --feet     read and show lengths as feet-inches text\n"
    "  --batch    solve each line of standard input, NAME=VALUE<tab>NAME=VALUE, and\n"
    "             write one line for each: status (ok, message, fault or usage),\n"
    "             Angle, Arc, Radius, Chord, Versine and the message, tab-separated;\n"
    "             the lines so far are written whenever the input pauses\n"
    "  --         end the options: every argument after it is NAME=VALUE\n"
    "  --help     show this help\n"
    "  --version  show the version\n"
    "\n"
    "Exit status: 0 solved, 1 the input was rejected (the message is on standard\n"
    "error), 2 arithmetic fault, 64 usage error, 74 read or write error. A batch\n"
    "exits with 0 once every line is read.\n"
    "\n"
    "Examples:\n"
    "  tolvane-calc arc=10 angle=90\n"
    "  tolvane-calc --feet arc=\"100-10 5/16\" angle=90\n"
    "  printf 'arc=10\\tangle=90\\nchord=9\\tangle=45\\n' | tolvane-calc --batch\n";

Command usageError(std::string reason) {
  Command command;
  command.mode = Mode::UsageError;
  command.reason = std::move(reason);
  return command;
}

}  // namespace

std::string versionText() {
  return std::string("Version ") + kVersion + "\n";
}

std::string helpText() {
  return std::string(kUsageText) + kHelpDetails;
}

Command parseCommandLine(int argc, const char* const argv[]) {
  Command command;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--feet") {
      command.feetInches = true;
    } else if (arg == "--batch") {
      command.mode = Mode::Batch;
    } else if (arg == "--help" || arg == "--version") {
      if (argc != 2) return usageError(std::string(arg) + " takes no other arguments");
      command.mode = arg == "--help" ? Mode::Help : Mode::Version;
      return command;
    } else {
      std::string reason = "unknown option ";
      appendQuoted(reason, arg);
      return usageError(std::move(reason));
    }
  }

  std::string reason;
  for (std::string_view operand : operands) {
    KnownText known;
    if (!parseKnown(operand, known, reason)) return usageError(std::move(reason));
  }
  if (command.mode == Mode::Batch) {
    if (!operands.empty()) return usageError("--batch reads its solves from standard input only");
    return command;
  }
  if (operands.size() != 2) {
    return usageError("expected two NAME=VALUE, got " + std::to_string(operands.size()));
  }
  if (!parseRequest(operands[0], operands[1], command.request, reason)) {
    return usageError(std::move(reason));
  }
  return command;
}

}  // namespace tolvane::cli
