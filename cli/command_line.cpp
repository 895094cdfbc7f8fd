/*
 * Turns the argument vector into a checked Command, and builds the usage, version and help texts.
 * parseCommandLine first reads the arguments in order, with takeOption filling a ReadArguments and
 * operands going to the arc being read. checkOptions then tests the options together, and last the
 * operands are read for a chain, a batch, a curve set by directions or points, or a plain pair.
 * Each step hands on a new value or the first UsageError, which ends the parse. The help takes its
 * option items and table names from description lists, so a new entry there shows up in the text.
 */
#include "cli/command_line.h"

#include "calc/layout_table.h"
#include "cli/options.h"
#include "solver/layout_tables.h"
#include "tolvane_version.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::cli {

namespace {

// "--ordinates STEP or --stakeout STEP": the tables off a road or, with
// `onRoad`, the ones on it.
std::vector<std::string> tableForms(bool onRoad) {
  // buildUsage joins the forms off a road with "or" to explain TABLE; roadTables puts the ones on
  // a road in brackets.
  std::vector<std::string> forms;
  for (const TableDescription& table : layoutTables()) {
    if (table.onRoad() == onRoad) {
      forms.push_back(std::string("--") + table.option + " " + table.stepName);
    }
  }
  return forms;
}

// " [--interval LENGTH [--csv]]": each table on a road, as the usage offers it.
std::string roadTables() {
  std::string text;
  for (const std::string& form : tableForms(true)) text += " [" + form + " [--csv]]";
  return text;
}

std::string buildUsage() {
  return "usage: tolvane-calc [--feet] [--more] [--major] [TABLE] [--svg FILE [--size WxH]] "
         "NAME=VALUE NAME=VALUE\n"
         "       tolvane-calc [--feet] [--major] TABLE --csv [--svg FILE [--size WxH]] NAME=VALUE "
         "NAME=VALUE\n"
         "       tolvane-calc [--feet] ROAD" +
         roadTables() +
         " NAME=VALUE NAME=VALUE\n"
         "       tolvane-calc [--feet] [--pc STATION" +
         roadTables() +
         "] --through N,E --through N,E --through N,E\n"
         "       tolvane-calc [--feet] [--more] [--major] --batch\n"
         "       tolvane-calc --help | --version\n"
         "TABLE is " +
         listWithOr(tableForms(false)) +
         "\n"
         "ROAD is --pc STATION or --pi STATION, --pi-at N,E --bearing AZIMUTH --turn left|right,\n"
         "or both\n"
         "Each form but the last takes --decimals N and, with --feet, --fraction D\n";
}

// Each option of the section: "  --feet     read and show ..." when its name
// leaves room, else the name on a line of its own.
std::string optionItems(HelpSection section) {
  // The name shares the first line of its help only if it leaves a space before column 13. "
  // --feet" has 8 characters and stays, while "  --decimals N" has 14 and goes on its own line,
  // leaving `name` empty for wrapped.
  constexpr std::size_t kHelpIndent = 13;
  std::string items;
  for (const OptionDescription& option : optionDescriptions()) {
    if (option.section != section) continue;
    std::string name = "  " + option.name;
    if (!option.argument.empty()) name += " " + option.argument;
    if (name.size() + 1 >= kHelpIndent) {
      items += name + "\n";
      name.clear();
    }
    items += wrapped(option.help, kHelpIndent, name);
  }
  return items;
}

// The NAMEs of the knowns `keep` picks, in the order of kAllKnowns: those
// beyond the five, those that fix the radius alone, the angles.
std::vector<std::string> knownsWhere(bool (*keep)(Known)) {
  std::vector<std::string> names;
  for (Known known : kAllKnowns) {
    // knownNames is indexed by the enumerator's value, so its order must follow that of Known.
    if (keep(known)) names.push_back(knownNames()[static_cast<std::size_t>(known)]);
  }
  return names;
}

// The literal lines are broken by hand, while wrapped lays out the paragraph on STEP, whose row
// limit comes from kMaxTableRows.
std::string solveHelp() {
  return "\n"
         "Solves a circular arc from two of its five quantities and prints all five.\n"
         "\n"
         "NAME is angle, arc, radius, chord or versine (any case), or one of the road's\n"
         "knowns below; name two different ones. VALUE is the text as typed into that\n"
         "quantity's box, at most 255 characters: a decimal number, or with --feet\n"
         "feet-inches text for the lengths (\"100-10 5/16\"). The angle is decimal\n"
         "degrees or DMS, never feet-inches. A value that is not a number reads as 0,\n"
         "as in the window; one solve warns about it, and about feet-inches text read\n"
         "only in part.\n"
         "\n" +
         optionItems(HelpSection::Solve) + "\n" +
         wrapped("STEP is a length, read as VALUE is; it must be above 0 and give at most " +
                     std::to_string(kMaxTableRows) +
                     " rows. One table at a time, for one solve only; --more may go with it, "
                     "--csv may not. Lengths are shown in the chosen format, areas and angles in "
                     "decimal.",
                 0) +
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
}

// "station, arc, ... (and northing, easting)": the CSV columns of a table on
// a road, those of its points in brackets.
std::string csvColumns(const TableDescription& table) {
  std::vector<std::string> names;
  std::string points;
  for (std::size_t i = 0; i < table.columnCount; ++i) {
    // The point columns are the last pointColumns ones. With five columns, two of them for points,
    // indices 0 to 2 go to `names`, while 3 and 4 build a text such as " (and northing, easting",
    // which the return closes with a bracket.
    if (i < table.columnCount - table.pointColumns) {
      names.push_back(table.columns[i].csvName);
    } else {
      points += std::string(points.empty() ? " (and " : ", ") + table.columns[i].csvName;
    }
  }
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text + (points.empty() ? "" : points + ")");
}

std::string roadHelp() {
  // Each table on a road adds a sentence that ends in a full stop and a space, so the fixed text
  // joined to `tables` further down runs on in the same paragraph. The title is put in lower case,
  // A to Z only, since it stands inside a sentence.
  std::string tables;
  for (const TableDescription& table : layoutTables()) {
    if (!table.onRoad()) continue;
    std::string title = table.title;
    for (char& c : title) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    tables += std::string("With --") + table.option + ", --csv prints the " + title +
              " alone: " + csvColumns(table) +
              (table.lineColumns != nullptr ? ", then two for each --offset" : "") + ". ";
  }
  return "\n" +
         wrapped(
             "Curves on a road: NAME may also be " +
                 listWithOr(knownsWhere([](Known k) { return !storedQuantity(k); })) +
                 " (degree-arc is the angle that 100 units of arc subtend, degree-chord the "
                 "angle that a 100-unit chord subtends). Any two different names that fix "
                 "one arc are solved; " +
                 listWithAnd(knownsWhere(givesRadius)) +
                 " each fix the radius, so two of them are refused. Tangent and external need "
                 "an angle below 180 degrees. Where two arcs fit the pair (tangent and "
                 "versine) the flatter is given. An angle (" +
                 [] {
                   // Each name ends in a comma and a space, so the list runs straight on into "the
                   // bearing".
                   std::string angles;
                   for (const std::string& name : knownsWhere(isAngle)) angles += name + ", ";
                   return angles;
                 }() +
                 "the bearing) is decimal degrees or degrees, minutes and seconds: "
                 "45°49'45\", 45°49'45.5\", 45°49', 45d49m45s or 45d49.5m. A value given "
                 "shows as given in its row, every other value to all its digits.",
             0) +
         "\n" + optionItems(HelpSection::Road) + "\n" +
         wrapped(tables +
                     "A PI, its points and bearings need an angle below 180 degrees, stations "
                     "one below 360.",
                 0) +
         "\n" +
         wrapped(
             "Chains of arcs: NAME=VALUE NAME=VALUE, then for each next arc --compound "
             "(the same way) or --reverse (the other way) and its own NAME=VALUE "
             "NAME=VALUE. Each arc's rows come under its heading; --more adds the "
             "chain's total angle, whole length and, for two arcs the same way, T1 and T2. "
             "The stations table runs arc by arc, each from its own start, and says where "
             "the instrument moves (with --csv, a first column setup names it).",
             0) +
         "\n"
         "Examples:\n"
         "  tolvane-calc --more degree-arc=7d09m43.1s angle=45d49m45s\n"
         "  tolvane-calc --pc 50+84.98 --interval 100 degree-arc=7d09m43.1s angle=45d49m45s\n"
         "  tolvane-calc --pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing 45 \\\n"
         "               --turn right radius=300 angle=38d15m20s\n"
         "  tolvane-calc --pi 1+234.567 --interval 20 --turn right --offset -3.5,3.5 \\\n"
         "               radius=300 angle=38d15m20s\n"
         "  tolvane-calc --through 1000,1000 --through 1100,1180 --through 1050,1350\n"
         "  tolvane-calc --major radius=5729.58 chord=1000\n"
         "  tolvane-calc --bearing N45d00m00sE --ahead-bearing S80d30m00sE radius=500\n"
         "  tolvane-calc --pc-at 4926.4275,2926.4275 --pi-at 5000,3000 \\\n"
         "               --pt-at 5012.21942,3103.3272\n"
         "  tolvane-calc --more radius=800 angle=30 --compound radius=400 angle=20\n"
         "  tolvane-calc --pc 0+00 --pc-at 1000,1000 --bearing 0 --turn right \\\n"
         "               radius=500 angle=25 --reverse radius=300 angle=25\n";
}

}  // namespace

const std::string& usageText() {
  // Built on the first call and kept, so the reference returned stays good for later calls.
  static const std::string usage = buildUsage();
  return usage;
}

std::string versionText() {
  return std::string("Version ") + kVersion + "\n";
}

std::string helpText() {
  return usageText() + solveHelp() + roadHelp();
}

namespace {

// An arc after the first of a chain: the option that started it and its
// NAME=VALUE.
struct NextArc {
  // The views point into the argument strings and copy nothing, so those strings must outlive this
  // and ReadArguments.
  std::string_view option;
  std::vector<std::string_view> operands;
};

// The options as the arguments give them, before they are checked together.
struct ReadArguments {
  // Precision stays apart from the command until checkOptions turns it into a Precision. The other
  // option groups sit in the command already, not yet checked against each other.
  Command command;
  PrecisionOptions precision;
  std::vector<std::string_view> operands;  // the first arc's
  std::vector<NextArc> nextArcs;
};

// Takes the option `arg` (argv[i]) into `read`, with the argument after it
// for an option that takes one; `i` moves past what was taken.
Parsed<bool> takeOption(std::string_view arg, int argc, const char* const argv[], int& i,
                        ReadArguments& read) {
  Command& command = read.command;
  // An option missing from the descriptions fails here, so the last branch below is for one that
  // has a description but no branch of its own.
  if (findOption(arg) == nullptr)
    return fail(UsageError{UsageCode::UnknownOption, std::string(arg)});
  if (arg == "--feet") {
    command.feetInches = true;
  } else if (arg == "--batch") {
    command.mode = Mode::Batch;
  } else if (isRouteOption(arg)) {
    // `i` moves on only when there is an argument to take; at the end of the arguments
    // withRouteOption gets null instead. The argument is taken even if it begins with '-', as in
    // "--offset -3.5,3.5".
    const char* argument = routeTakesArgument(arg) && i + 1 < argc ? argv[++i] : nullptr;
    const Parsed<RouteOptions> route = withRouteOption(command.route, arg, argument);
    if (!route) return fail(route.error());
    command.route = *route;
  } else if (isLayoutOption(arg)) {
    const char* argument = takesArgument(arg) && i + 1 < argc ? argv[++i] : nullptr;
    // Most likely an option that left --svg without its FILE; "./-name"
    // names such a file.
    if (arg == "--svg" && argument != nullptr && argument[0] == '-' && argument[1] != '\0') {
      // A lone "-" passes the test above; "--svg --size" does not.
      return fail(UsageError{UsageCode::FileLikeOption, argument});
    }
    const Parsed<LayoutOptions> layout = withLayoutOption(command.layout, arg, argument);
    if (!layout) return fail(layout.error());
    command.layout = *layout;
  } else if (isExchangeOption(arg)) {
    const char* argument = i + 1 < argc ? argv[++i] : nullptr;
    const Parsed<ExchangeOptions> exchange = withExchangeOption(command.exchange, arg, argument);
    if (!exchange) return fail(exchange.error());
    command.exchange = *exchange;
  } else if (isDxfOption(arg)) {
    const char* argument = i + 1 < argc ? argv[++i] : nullptr;
    const Parsed<DxfOptions> dxf = withDxfOption(command.dxf, arg, argument);
    if (!dxf) return fail(dxf.error());
    command.dxf = *dxf;
  } else if (isPrecisionOption(arg)) {
    const char* argument = i + 1 < argc ? argv[++i] : nullptr;
    const Parsed<PrecisionOptions> chosen = withPrecisionOption(read.precision, arg, argument);
    if (!chosen) return fail(chosen.error());
    read.precision = *chosen;
  } else if (arg == "--compound" || arg == "--reverse") {
    // Opens an arc with no operands yet; readArguments adds those that follow to it, until the
    // next such option opens another.
    read.nextArcs.push_back({arg, {}});
  } else if (arg == "--help" || arg == "--version") {
    // The program's name and this option make two, so "--feet --help", which makes three, is
    // refused.
    if (argc != 2) return fail(UsageError{UsageCode::StandsAlone, std::string(arg)});
    command.mode = arg == "--help" ? Mode::Help : Mode::Version;
  } else {
    return fail(UsageError{UsageCode::UnknownOption, std::string(arg)});
  }
  return true;
}

// Reads every argument: the options into the command, the rest as operands.
// --help and --version end the reading.
Parsed<ReadArguments> readArguments(int argc, const char* const argv[]) {
  ReadArguments read;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A lone "-" or an empty argument is an operand, and after "--" so is whatever follows,
    // "--reverse" included, so no further arc can start there. Operands go to the latest arc:
    // "radius=800 angle=30 --compound radius=400 angle=20" leaves two in `operands` and two in
    // nextArcs[0].
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      (read.nextArcs.empty() ? read.operands : read.nextArcs.back().operands).push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else {
      const Parsed<bool> taken = takeOption(arg, argc, argv, i, read);
      if (!taken) return fail(taken.error());
      // Help and version return before the options are checked together, and parseCommandLine
      // passes them on in the same way.
      if (read.command.mode == Mode::Help || read.command.mode == Mode::Version) return read;
    }
  }
  return read;
}

// The precision, the road's and the layout options, checked together.
Parsed<Command> checkOptions(Command command, const PrecisionOptions& precision, char decimalMark) {
  // The order of the checks counts. Precision comes first because the layout check takes it. The
  // route check hands back a layout too, which must replace command.layout before
  // checkLayoutOptions sees it. The exchange options are settled before the DXF check, which is
  // told which of their files is asked for.
  const Parsed<Precision> chosen = checkPrecisionOptions(precision, command.feetInches);
  if (!chosen) return fail(chosen.error());
  command.precision = *chosen;

  const Parsed<CheckedOptions> routed =
      checkRouteOptions(command.route, command.layout, command.mode == Mode::Batch, decimalMark);
  if (!routed) return fail(routed.error());
  command.route = routed->route;
  command.layout = routed->layout;

  const Parsed<LayoutOptions> layout =
      checkLayoutOptions(command.layout, command.mode == Mode::Batch,
                         {command.feetInches, decimalMark, command.precision});
  if (!layout) return fail(layout.error());
  command.layout = *layout;

  const Parsed<ExchangeOptions> exchange =
      checkExchangeOptions(command.exchange, command.mode == Mode::Batch);
  if (!exchange) return fail(exchange.error());
  command.exchange = *exchange;

  // The option that checkDxfOptions is told about; with both files set, --landxml is the one
  // passed.
  const char* curveFile = command.exchange.landXmlFile != nullptr  ? "--landxml"
                          : command.exchange.pointsFile != nullptr ? "--points"
                                                                   : nullptr;
  const Parsed<DxfOptions> dxf =
      checkDxfOptions(command.dxf, command.mode == Mode::Batch, curveFile);
  if (!dxf) return fail(dxf.error());
  command.dxf = *dxf;
  // The curve unit comes with the DXF options and is copied to the exchange ones, so this must
  // follow the DXF check.
  command.exchange.unit = command.dxf.curveUnit;
  return command;
}

// The one known of two bearings, or none of the three points: the request's
// second, the first standing for the angle the directions give.
Parsed<Command> readDirectedOperands(Command command,
                                     const std::vector<std::string_view>& operands) {
  // knownsTaken sets how many operands fit. Where it is 0, an operand given anyway is refused as
  // NoKnownWithPoints; otherwise a wrong count is OneKnownWithBearings. The count goes along in
  // the error.
  const std::size_t taken = command.route.knownsTaken();
  if (operands.size() != taken) {
    const UsageCode code =
        taken == 0 ? UsageCode::NoKnownWithPoints : UsageCode::OneKnownWithBearings;
    return fail(UsageError{code, {}, operands.size()});
  }
  if (command.route.major) return fail(UsageError{UsageCode::MajorNeedsChord});
  // Both knowns start as an angle with empty text, holding the place of what the directions give.
  // With two bearings the single operand, say radius=500, replaces the second. Another angle there
  // is refused, since the bearings already fix the angle and the size of the arc would stay open.
  command.curve = CurveRequest{{Known::Angle, {}}, {Known::Angle, {}}, ArcChoice::Minor};
  if (taken == 1) {
    const Parsed<KnownEntry> known = parseCurveKnown(operands[0]);
    if (!known) return fail(known.error());
    if (known->known == Known::Angle) return fail(UsageError{UsageCode::AngleWithBearings});
    command.curve.second = *known;
  }
  command.curveSolve = true;
  return command;
}

// The NAME=VALUE operands, each checked in order, then their count and the
// request they make.
Parsed<Command> readOperands(Command command, const std::vector<std::string_view>& operands,
                             char decimalMark) {
  // The operands are read before any test of mode or count, so a misspelt name is reported ahead
  // of a wrong number of operands. The results are dropped here, and the pair is parsed again
  // below.
  for (std::string_view operand : operands) {
    const Parsed<KnownEntry> known = parseCurveKnown(operand);
    if (!known) return fail(known.error());
  }
  if (command.mode == Mode::Batch) {
    if (!operands.empty()) return fail(UsageError{UsageCode::BatchOperands});
    return command;
  }
  // The three points fix the curve: no known is left to give.
  if (command.route.passesThrough()) {
    if (!operands.empty()) return fail(UsageError{UsageCode::ThroughConflict, "NAME=VALUE"});
    // The command goes back with neither curve nor request filled in; its route says that three
    // points fix the curve.
    return command;
  }
  if (command.route.givesAngle()) return readDirectedOperands(command, operands);
  if (operands.size() != 2) {
    return fail(UsageError{UsageCode::OperandCount, {}, operands.size()});
  }
  const Parsed<CurveRequest> curve =
      parseCurveRequest(operands[0], operands[1], command.route.choice());
  if (!curve) return fail(curve.error());
  command.curve = *curve;
  // Picks the solver. A curve solve uses command.curve, and the return below then leaves
  // command.request unset; otherwise the same two operands are parsed again as a SolveRequest. A
  // DXF curve file forces the curve solve even for a pair that takesCurveSolve declines.
  command.curveSolve =
      takesCurveSolve(*curve, command.route, decimalMark) || command.dxf.curveFile != nullptr;
  if (command.curveSolve) return command;
  const Parsed<SolveRequest> request = parseRequest(operands[0], operands[1]);
  if (!request) return fail(request.error());
  command.request = *request;
  return command;
}

// The option a chain cannot take, if any: the major arc, the curve from its
// directions or three points, lines beside it and the stakeout along one arc.
std::optional<std::string> notInChain(const Command& command) {
  // The first conflict found is the one named, so with both --major and --through given the
  // message speaks of --major.
  const RouteOptions& route = command.route;
  if (route.major) return "--major";
  if (route.passesThrough()) return "--through";
  if (route.aheadBearingText) return "--ahead-bearing";
  if (route.ptAtText) return "--pt-at";
  if (route.offsetText) return "--offset";
  if (command.dxf.templateFile != nullptr) return "--dxf-template";
  if (command.layout.table != nullptr && command.layout.table->table == LayoutTable::Stakeout) {
    return std::string("--") + command.layout.table->option;
  }
  return std::nullopt;
}

// The chain's arcs, each two NAME=VALUE checked as one arc's are.
Parsed<Command> readChainOperands(Command command, const ReadArguments& read) {
  // read.nextArcs must hold at least one arc, as parseCommandLine makes sure; the first of them
  // gives the option named in the message.
  if (command.mode == Mode::Batch) {
    return fail(UsageError{UsageCode::NotInBatch, std::string(read.nextArcs.front().option)});
  }
  if (const std::optional<std::string> option = notInChain(command)) {
    return fail(UsageError{UsageCode::NotWithChain, *option});
  }
  // The pointers refer to the operand lists inside `read`, so nothing is copied. The first arc has
  // none before it, so its ChainLink::Same joins it to nothing.
  std::vector<std::pair<ChainLink, const std::vector<std::string_view>*>> arcs{
      {ChainLink::Same, &read.operands}};
  for (const NextArc& next : read.nextArcs) {
    arcs.emplace_back(next.option == "--reverse" ? ChainLink::Other : ChainLink::Same,
                      &next.operands);
  }
  // The operands of all the arcs are read before the count of any arc is tested, in the same order
  // as readOperands does for a single arc.
  for (const auto& [link, operands] : arcs) {
    for (std::string_view operand : *operands) {
      const Parsed<KnownEntry> known = parseCurveKnown(operand);
      if (!known) return fail(known.error());
    }
  }
  // Arcs are numbered from 1 in the message: "radius=800 --compound radius=400 angle=20" reports
  // arc 1 with a count of 1. On success the arcs are in command.chain, while command.curve and
  // command.request stay as they were.
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const std::vector<std::string_view>& operands = *arcs[i].second;
    if (operands.size() != 2) {
      return fail(UsageError{UsageCode::ChainArcOperands, std::to_string(i + 1), operands.size()});
    }
    const Parsed<CurveRequest> curve =
        parseCurveRequest(operands[0], operands[1], ArcChoice::Minor);
    if (!curve) return fail(curve.error());
    command.chain.push_back({*curve, arcs[i].first});
  }
  return command;
}

}  // namespace

// Options are checked before operands, so a conflict between options is the one reported when an
// operand is wrong too. One --compound or --reverse is enough to make the command a chain, and the
// first arc's operands are then read with the others and not by readOperands.
Parsed<Command> parseCommandLine(int argc, const char* const argv[], char decimalMark) {
  const Parsed<ReadArguments> read = readArguments(argc, argv);
  if (!read) return fail(read.error());
  if (read->command.mode == Mode::Help || read->command.mode == Mode::Version) {
    return read->command;
  }
  const Parsed<Command> checked = checkOptions(read->command, read->precision, decimalMark);
  if (!checked) return fail(checked.error());
  if (!read->nextArcs.empty()) return readChainOperands(*checked, *read);
  return readOperands(*checked, read->operands, decimalMark);
}

}  // namespace tolvane::cli
