/*
 * Turns the program's arguments into one checked Command, or into the usage error that stopped the
 * reading, and builds the help and version texts. The parser works in two stages: a single pass
 * over the arguments collects options and sets operands aside, then the collected options are
 * checked against each other before the operands are parsed. Each check writes its result back
 * into the Command, and later checks read it from there, so their order matters. The first failure
 * is returned at once, which makes that order also decide which error a user sees when there are
 * several.
 */
#include "cli/command_line.h"

#include "tolvane_version.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::cli {

// The header declares this array extern, which gives it external linkage although it is const;
// without that declaration in view it would be private to this file.
const char kUsageText[] =
    "usage: tolvane-calc [--feet] [--more] [--major] [TABLE] [--svg FILE [--size WxH]] "
    "NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] [--major] TABLE --csv [--svg FILE [--size WxH]] NAME=VALUE "
    "NAME=VALUE\n"
    "       tolvane-calc [--feet] ROAD [--interval LENGTH [--csv]] NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] [--more] [--major] --batch\n"
    "       tolvane-calc --help | --version\n"
    "TABLE is --ordinates STEP or --stakeout STEP\n"
    "ROAD is --pc STATION or --pi STATION, --pi-at N,E --bearing AZIMUTH --turn left|right,\n"
    "or both\n"
    "Each form but the last takes --decimals N and, with --feet, --fraction D\n";

namespace {

// The leading newline leaves an empty line after the usage text that helpText puts before it.
// Limits such as 0 to 12 decimals or 100000 rows are plain text here, so a change to the checks
// has to be repeated by hand. Backslashes in the printf example are doubled so that the reader
// sees \t and \n as typed in a shell.
const char kHelpDetails[] =
    "\n"
    "Solves a circular arc from two of its five quantities and prints all five.\n"
    "\n"
    "NAME is angle, arc, radius, chord or versine (any case), or one of the road's\n"
    "knowns below; name two different ones. VALUE is the text as typed into that\n"
    "quantity's box, at most 255 characters: a decimal number, or with --feet\n"
    "feet-inches text for the lengths (\"100-10 5/16\"). The angle is decimal\n"
    "degrees or DMS, never feet-inches. A value that is not a number reads as 0,\n"
    "as in the window; one solve warns about it, and about feet-inches text read\n"
    "only in part.\n"
    "\n"
    "  --feet     read and show lengths as feet-inches text\n"
    "  --decimals N\n"
    "             write decimal texts with N decimals (0 to 12) instead of 5, and no\n"
    "             digit past the 12 significant ones a stored value holds (zeros in\n"
    "             their places); angles in DMS keep hundredths of a second\n"
    "  --fraction D\n"
    "             with --feet, write lengths to 1/D inch (D is 2, 4, 8, 16, 32 or\n"
    "             64) instead of 1/32, halves going to the even step\n"
    "  --more     print the curve data after the five quantities: Tangent,\n"
    "             External, Segment area, Sector area, Degree (arc), Degree (chord)\n"
    "             and Angle (DMS), \"-\" where a value is not defined\n"
    "  --ordinates STEP\n"
    "             print the five, an empty line and a table of ordinates: the arc's\n"
    "             height above its chord every STEP along the chord from one end,\n"
    "             and at the far end (for an arc of at most 180 degrees)\n"
    "  --stakeout STEP\n"
    "             print the five, an empty line and a table of stations every STEP\n"
    "             along the arc and at its end: the deflection from the start\n"
    "             tangent in degrees and in DMS, the chord from the start, and the\n"
    "             offsets along the start tangent (tangent_x) and off it (tangent_y)\n"
    "  --csv      print the table alone, as CSV (RFC 4180) with \".\" as the decimal\n"
    "             mark\n"
    "  --svg FILE\n"
    "             also write the drawing of the solved arc to FILE as an SVG picture\n"
    "             of 800 x 500: the arc to scale with its chord, radii, versine and\n"
    "             centre, each labelled, as the window's Layout draws it (only when\n"
    "             the run succeeds); FILE \"-\" is standard output, where the picture\n"
    "             is written in place of the rows, and a file whose name begins\n"
    "             with \"-\" is given as ./-name\n"
    "  --size WxH\n"
    "             with --svg, the picture's width and height in whole pixels, each\n"
    "             from 100 to 10000, laid out as the window lays out its drawing\n"
    "  --batch    solve each line of standard input, NAME=VALUE<tab>NAME=VALUE, and\n"
    "             write one line for each: status (ok, message, fault or usage),\n"
    "             Angle, Arc, Radius, Chord, Versine and the message, tab-separated,\n"
    "             and with --more the seven values of curve data (empty fields\n"
    "             unless ok); the lines so far are written whenever the input pauses\n"
    "  --         end the options: every argument after it is NAME=VALUE\n"
    "  --help     show this help\n"
    "  --version  show the version\n"
    "\n"
    "STEP is a length, read as VALUE is; it must be above 0 and give at most\n"
    "100000 rows. One table at a time, for one solve only; --more may go with it,\n"
    "--csv may not. Lengths are shown in the chosen format, areas and angles in\n"
    "decimal.\n"
    "\n"
    "Exit status: 0 solved, 1 the input was rejected or the arc has no such table\n"
    "(the message is on standard error), 2 arithmetic fault, 64 usage error, 74\n"
    "read or write error. A batch exits with 0 once every line is read.\n"
    "\n"
    "Examples:\n"
    "  tolvane-calc arc=10 angle=90\n"
    "  tolvane-calc --feet arc=\"100-10 5/16\" angle=90\n"
    "  tolvane-calc --decimals 9 arc=1 angle=45\n"
    "  tolvane-calc --feet --fraction 16 arc=\"100-10 5/16\" angle=90\n"
    "  tolvane-calc --more --stakeout 2.5 arc=10 angle=90\n"
    "  tolvane-calc --ordinates 1 --csv arc=10 angle=90 > ordinates.csv\n"
    "  tolvane-calc --svg arc.svg arc=10 angle=90\n"
    "  tolvane-calc --svg arc.svg --size 1200x750 arc=10 angle=90\n"
    "  printf 'arc=10\\tangle=90\\nchord=9\\tangle=45\\n' | tolvane-calc --batch\n";

}  // namespace

std::string versionText() {
  return std::string("Version ") + kVersion + "\n";
}

// The first operand is made a std::string because two char arrays cannot be joined with +.
std::string helpText() {
  return std::string(kUsageText) + kHelpDetails + kRouteHelp;
}

// Views and pointers into argv are kept in the returned Command, so the argument strings must
// outlive it.
Parsed<Command> parseCommandLine(int argc, const char* const argv[], char decimalMark) {
  Command command;
  // Holds the precision options as collected; command.precision is set only once they have been
  // checked together with --feet.
  PrecisionOptions precision;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An empty argument and a lone "-" count as operands and are left for the operand parser to
    // judge. After "--" everything lands here, even "--help" or a second "--".
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--feet") {
      command.feetInches = true;
    } else if (arg == "--batch") {
      command.mode = Mode::Batch;
    } else if (isRouteOption(arg)) {
      // The index moves on only when the option takes an argument and one is left, so an option at
      // the very end passes nullptr. The next argument is taken even if it looks like an option
      // itself.
      const char* argument = routeTakesArgument(arg) && i + 1 < argc ? argv[++i] : nullptr;
      const Parsed<RouteOptions> route = withRouteOption(command.route, arg, argument);
      if (!route) return fail(route.error());
      command.route = *route;
    } else if (isLayoutOption(arg)) {
      const char* argument = takesArgument(arg) && i + 1 < argc ? argv[++i] : nullptr;
      // Most likely an option that left --svg without its FILE; "./-name"
      // names such a file.
      if (arg == "--svg" && argument != nullptr && argument[0] == '-' && argument[1] != '\0') {
        return fail(UsageError{UsageCode::FileLikeOption, argument});
      }
      const Parsed<LayoutOptions> layout = withLayoutOption(command.layout, arg, argument);
      if (!layout) return fail(layout.error());
      command.layout = *layout;
    } else if (isPrecisionOption(arg)) {
      const char* argument = i + 1 < argc ? argv[++i] : nullptr;
      const Parsed<PrecisionOptions> chosen = withPrecisionOption(precision, arg, argument);
      if (!chosen) return fail(chosen.error());
      precision = *chosen;
    } else if (arg == "--help" || arg == "--version") {
      // Testing argc catches company on either side: both "--feet --help" and "--help --feet"
      // fail. The early return matters too, since with no operands the count check below would
      // reject the command.
      if (argc != 2) return fail(UsageError{UsageCode::StandsAlone, std::string(arg)});
      command.mode = arg == "--help" ? Mode::Help : Mode::Version;
      return command;
    } else {
      return fail(UsageError{UsageCode::UnknownOption, std::string(arg)});
    }
  }

  // Waits for the end of the loop because --feet may come after --fraction, as in "--fraction 16
  // --feet".
  const Parsed<Precision> chosen = checkPrecisionOptions(precision, command.feetInches);
  if (!chosen) return fail(chosen.error());
  command.precision = *chosen;

  // Runs before the layout check and hands back the layout as well as the route, since a table on
  // a road's interval is settled here. The layout check must start from that updated layout.
  const Parsed<CheckedOptions> routed =
      checkRouteOptions(command.route, command.layout, command.mode == Mode::Batch, decimalMark);
  if (!routed) return fail(routed.error());
  command.route = routed->route;
  command.layout = routed->layout;

  // The style passed in needs command.precision, already set above, because STEP is judged against
  // what the precision can show.
  const Parsed<LayoutOptions> layout =
      checkLayoutOptions(command.layout, command.mode == Mode::Batch,
                         {command.feetInches, decimalMark, command.precision});
  if (!layout) return fail(layout.error());
  command.layout = *layout;

  // Parsed only for the error; the values are dropped. This way a malformed operand is reported
  // ahead of a wrong count, and in batch mode ahead of the complaint that operands were given at
  // all.
  for (std::string_view operand : operands) {
    const Parsed<KnownEntry> known = parseCurveKnown(operand);
    if (!known) return fail(known.error());
  }
  if (command.mode == Mode::Batch) {
    if (!operands.empty()) return fail(UsageError{UsageCode::BatchOperands});
    return command;
  }
  // The count travels with the error so the message can name it: three operands give a count of 3.
  if (operands.size() != 2) {
    return fail(UsageError{UsageCode::OperandCount, {}, operands.size()});
  }
  const Parsed<CurveRequest> curve =
      parseCurveRequest(operands[0], operands[1], command.route.choice());
  if (!curve) return fail(curve.error());
  command.curve = *curve;
  // Decides which of the two requests the caller is to solve. The curve request is stored either
  // way, but the plain request stays at its default when this is true.
  command.curveSolve = takesCurveSolve(*curve, command.route, decimalMark);
  if (command.curveSolve) return command;
  // Reads the same two operands again, now for the window's own Calc, which can still reject them.
  const Parsed<SolveRequest> request = parseRequest(operands[0], operands[1]);
  if (!request) return fail(request.error());
  command.request = *request;
  return command;
}

}  // namespace tolvane::cli
