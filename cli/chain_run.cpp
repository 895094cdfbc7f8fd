/*
 * Solves a chain of arcs for the command line and gathers what is to be printed: output, errors
 * and exit status, in one ChainRun. runChain goes from solving to placing the chain on its road,
 * then to the rows of each arc and of the chain, and last to the table. A fault, or a refusal of
 * the chain or its PI, returns early with no output. Stations or points that cannot be placed, or
 * a table that cannot be made, set status 1 but take nothing out of the output. Reading warnings
 * come first in the errors.
 */
#include "cli/chain_run.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "calc/chain_layout.h"
#include "calc/route_report.h"
#include "cli/result_text.h"
#include "cli/route_run.h"
#include "cli/route_words.h"
#include "numeric/arithmetic_fault.h"

namespace tolvane::cli {

namespace {

// The window's sentence as a clause of the command line's: its first letter
// in lower case unless the word is a name ("Radius"), and no full stop.
std::string asClause(std::string sentence) {
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  // The whole first word is compared, so "A chord" is lowered but "Angle" is not, although it
  // begins with a listed word. The full stop is gone by now, which lets a sentence of one word
  // match too.
  const std::size_t space = sentence.find(' ');
  const std::string first = sentence.substr(0, space);
  static const char* const kLowered[] = {"Enter", "Invalid", "No", "The", "Give", "A"};
  for (const char* word : kLowered) {
    if (first == word && !sentence.empty()) {
      sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
      break;
    }
  }
  return sentence;
}

ChainRoad roadOf(const RouteOptions& route) {
  ChainRoad road;
  road.given = route.given;
  road.station = route.station.value;
  road.form = route.station.form;
  road.quadrant = route.bearing.quadrant;
  if (route.placesPoints()) {
    // A PC position wins over a PI position when the route has both; without a turn given, the
    // frame turns to the right.
    road.atPc = route.pcAtText.has_value();
    const NorthEast& at = road.atPc ? route.pcAt : route.piAt;
    road.frame =
        RouteFrame{{at.north, at.east}, route.bearing.azimuth, route.turn.value_or(Turn::Right)};
  }
  return road;
}

void appendLines(std::string& out, const std::vector<ChainLine>& lines, std::size_t columns) {
  for (const ChainLine& line : lines) appendNamedLine(out, line.name, line.text, columns);
}

std::string arcHeading(const ChainSolve& chain, std::size_t arc) {
  std::string heading = "Arc " + std::to_string(arc + 1);
  // A link tells how an arc joins the one before it, so the first arc shows none. Index 1 with
  // ChainLink::Same gives "Arc 2 (compound)".
  if (arc > 0) heading += chain.arcs[arc].link == ChainLink::Same ? " (compound)" : " (reverse)";
  return heading;
}

// The stations table with a line before each setup's rows.
std::string stationsText(const ChainStationsTable& stations) {
  // The header line is not counted, so `row` is the index of a data row. One setup at most is
  // matched per row, which needs the setups in rising order of firstRow, no two the same: with
  // firstRow 0 and 4, their lines land before the first and the fifth data row.
  const std::string aligned = tableText(stations.table, TableForm::Aligned);
  std::string out;
  std::size_t row = 0;
  std::size_t setup = 0;
  std::size_t start = 0;
  bool header = true;
  while (start < aligned.size()) {
    const std::size_t end = aligned.find('\n', start);
    const std::size_t stop = end == std::string::npos ? aligned.size() : end + 1;
    if (!header) {
      if (setup < stations.setups.size() && stations.setups[setup].firstRow == row) {
        out += chainSetupLine(stations.setups[setup]) + "\n";
        ++setup;
      }
      ++row;
    }
    out.append(aligned, start, stop - start);
    header = false;
    start = stop;
  }
  return out;
}

// The table asked for, or why there is none (on standard error).
void addTable(ChainRun& run, const Command& command, const PlacedChain& placed, TextStyle style) {
  const LayoutOptions& layout = command.layout;
  if (layout.table == nullptr) return;
  TextStyle tableStyle = style;
  // A comma as decimal mark would clash with the commas between CSV fields.
  if (layout.csv) tableStyle.decimalMark = '.';
  const ColumnNames names = ColumnNames::CsvNames;
  // The CSV is the window's and the page's (chainCsv); a table it could not
  // make is made again here for the reason.
  std::string text =
      layout.csv ? chainCsv(run.chain, placed, layout.table->table, layout.step, tableStyle) : "";
  std::optional<TableFault> fault;
  if (!text.empty()) {
    // The CSV made.
  } else if (layout.table->table == LayoutTable::Stations) {
    const Result<ChainStationsTable, TableFault> table =
        chainStationsTable(run.chain, placed, layout.step, tableStyle, names);
    if (!table) {
      fault = table.error();
    } else if (!layout.csv) {
      text = stationsText(*table);
    }
  } else {
    const Result<TextTable, TableFault> table =
        chainOrdinateTable(run.chain, layout.step, tableStyle, names);
    if (!table) {
      fault = table.error();
    } else if (!layout.csv) {
      text = tableText(*table, TableForm::Aligned);
    }
  }
  // A refused table adds nothing to run.out, so what is there by now stays.
  if (fault) {
    run.status = 1;
    run.errors += "tolvane-calc: ";
    run.errors += fault->code == TableFault::Code::ArcPastHalfTurn
                      ? "ordinates need a chain that runs ever forward along its long chord "
                        "(every tangent within 90 degrees of it)"
                      : asClause(tableFaultMessage(*fault));
    run.errors += '\n';
    return;
  }
  // With --csv no rows came before, so the table starts the output without a blank line.
  if (!layout.csv) run.out += '\n';
  run.out += text;
}

}  // namespace

std::string chainRefusalText(const ChainSolve& chain, const ChainRefusal& refusal) {
  const std::string arc = "arc " + std::to_string(refusal.arc + 1);
  switch (refusal.code) {
    case ChainProblem::ArcRejected:
      // The solve at this index may be absent or carry no rejection; the reason is added only when
      // there is one.
      if (refusal.arc < chain.solves.size() && chain.solves[refusal.arc].rejection) {
        return arc + " gives no arc: " +
               asClause(pairRejectionText(*chain.solves[refusal.arc].rejection));
      }
      return arc + " gives no arc";
    case ChainProblem::ZeroLength:
      return arc + " has no length";
    case ChainProblem::FullTurn:
      return "the arcs turn 360 degrees or more together";
    case ChainProblem::NoSinglePi:
      return "only two arcs turning the same way, below 180 degrees together, have one PI: "
             "place the chain from its PC with --pc and --pc-at";
    case ChainProblem::TooFewArcs:
      return "a chain takes two arcs or more";
    case ChainProblem::MajorArc:
      break;
  }
  return arc + " cannot be a major arc in a chain";
}

ChainRun runChain(const Command& command, char decimalMark) {
  const TextStyle style{command.feetInches, decimalMark, command.precision,
                        command.route.degreeBase};
  ChainRun run{solveChain(command.chain, style), std::nullopt, {}, {}, 0};
  const ChainSolve& chain = run.chain;
  // Each warning names its arc.
  const std::string program = "tolvane-calc: ";
  // Lines that start with the program's name get the arc put in after it: for the second arc,
  // "tolvane-calc: X" becomes "tolvane-calc: arc 2: X".
  for (std::size_t i = 0; i < chain.solves.size(); ++i) {
    const std::string warnings =
        readingWarnings(command.chain[i].curve, chain.solves[i], decimalMark, command.feetInches);
    for (std::size_t at = 0; at < warnings.size();) {
      const std::size_t end = warnings.find('\n', at);
      std::string line = warnings.substr(at, end - at);
      if (line.rfind(program, 0) == 0) {
        line.insert(program.size(), "arc " + std::to_string(i + 1) + ": ");
      }
      run.errors += line + "\n";
      at = end == std::string::npos ? warnings.size() : end + 1;
    }
  }
  if (chain.status == CurveStatus::Fault) {
    run.errors += faultReport(chain.fault) + "\n";
    run.status = 2;
    return run;
  }
  if (chain.status == CurveStatus::Rejected) {
    run.errors += "tolvane-calc: " + chainRefusalText(chain, *chain.refusal) + "\n";
    run.status = 1;
    return run;
  }

  const RouteOptions& route = command.route;
  const bool onRoad = route.placesStations() || route.placesPoints();
  const bool more = command.layout.curveData || onRoad;
  const PlacedChain placed = placeChain(chain, roadOf(route));
  // A PI asked of a chain with none is refused as the chain itself is.
  if (placed.refusal) {
    run.errors += "tolvane-calc: " + chainRefusalText(chain, ChainRefusal{*placed.refusal}) + "\n";
    run.status = 1;
    return run;
  }
  // Set only past the returns above, so an empty run.placed means the run ended at a fault or
  // refusal. It may still carry a problem, handled below.
  run.placed = placed;
  std::vector<std::vector<ChainLine>> arcRows;
  for (std::size_t i = 0; i < chain.arcs.size(); ++i) {
    std::vector<ChainLine> rows = chainArcRows(chain, i, style);
    // The min keeps resize from adding blank lines when there are fewer than five rows.
    if (!more) rows.resize(std::min<std::size_t>(rows.size(), 5));
    arcRows.push_back(std::move(rows));
  }
  std::vector<ChainLine> chainRows;
  if (more) {
    chainRows = chainDataRows(chain, style);
    const std::vector<ChainLine> lines = chainRouteLines(chain, placed, style);
    chainRows.insert(chainRows.end(), lines.begin(), lines.end());
  }
  // One name width serves all the rows, so the values line up across the arcs and the chain's own
  // section; a name longer than the preset width widens it.
  std::size_t columns = more ? kCurveDataNameColumns : kBoxNameColumns;
  for (const std::vector<ChainLine>& rows : arcRows) {
    for (const ChainLine& row : rows) columns = std::max(columns, row.name.size());
  }
  for (const ChainLine& row : chainRows) columns = std::max(columns, row.name.size());

  // As for one arc: the rows, and what stopped the stations or points.
  const bool refusedPlace = placed.problem.has_value();
  if (refusedPlace) {
    run.errors += routeProblemMessage(*placed.problem) + "\n";
    run.status = 1;
  }
  // With --csv the rows are left out, so the output holds the table alone.
  if (!command.layout.csv) {
    for (std::size_t i = 0; i < arcRows.size(); ++i) {
      if (i > 0) run.out += '\n';
      run.out += arcHeading(chain, i) + "\n";
      appendLines(run.out, arcRows[i], columns);
    }
    if (more) {
      run.out += "\nChain\n";
      appendLines(run.out, chainRows, columns);
    }
  }
  if (!refusedPlace) addTable(run, command, placed, style);
  return run;
}

}  // namespace tolvane::cli
