/*
 * Turns a solved chain of arcs and the typed contents of its tabs into what is shown: titled rows
 * for the arcs, a table or a message for each tab, and rows for the chain as a whole. A refused
 * chain keeps its arc sections but gets no tabs. Otherwise the tabs are worked out first, because
 * the closing section gathers the road rows they produce. Further functions solve a chain that
 * continues an already solved first arc, and write the tables as CSV or with lines between setups.
 */
#include "calc/chain_layout.h"

#include "calc/calculator.h"
#include "calc/curve_solve.h"
#include "calc/road_texts.h"
#include "calc/route_report.h"
#include "calc/table_step.h"
#include "formats/angle_text.h"
#include "formats/grid_text.h"
#include "formats/station_text.h"
#include "numeric/arithmetic_fault.h"

#include <cstdint>
#include <utility>

namespace tolvane {

namespace {

// A whole number as base-10^9 limbs, least significant first.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimb = 1000000000;

// Limbs stay below 10^9, so a product plus carry fits 64 bits. Doubling the single limb 600000000
// leaves 200000000 and carries 1 into a new limb.
void multiply(Limbs& n, std::uint32_t by) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n) {
    const std::uint64_t product = std::uint64_t{limb} * by + carry;
    limb = static_cast<std::uint32_t>(product % kLimb);
    carry = product / kLimb;
  }
  while (carry > 0) {
    n.push_back(static_cast<std::uint32_t>(carry % kLimb));
    carry /= kLimb;
  }
}

// Limbs below the top one are padded to nine digits, or their leading zeros would vanish: {5, 1}
// is 1000000005, not 15. `n` must hold at least one limb.
std::string digitsOf(const Limbs& n) {
  std::string text = std::to_string(n.back());
  for (std::size_t i = n.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(n[i]);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

// Empty text counts as blank; a tab or other white space does not.
bool blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string clipped(std::string_view text) {
  return std::string(text.substr(0, std::min(text.size(), kBoxTextLimit)));
}

// The N,E of the point the station names (the PC's or the PI's), the back
// bearing and the turn; nothing for a blank N,E.
Result<std::optional<RouteFrame>, std::string> chainFrame(const TabState& tab, char decimalMark,
                                                          bool& quadrant) {
  const std::string at = clipped(tab.piAt);
  // With no N,E the bearing is not read at all, so a faulty bearing goes unreported until a point
  // is typed.
  if (blank(at)) return std::optional<RouteFrame>();
  const bool pc = tab.given == StationGiven::Pc;
  const Result<NorthEast, GridTextProblem> point = readNorthEast(at, decimalMark);
  if (!point) {
    if (point.error() == GridTextProblem::TooLarge) {
      return fail(std::string(pc ? "The PC's N,E is too large to store."
                                 : "The PI's N,E is too large to store."));
    }
    return fail(std::string(pc ? "The PC's N,E is not two numbers: 1000,1000."
                               : "The PI's N,E is not two numbers: 5000,3000."));
  }
  const Result<Bearing, BearingProblem> bearing = readBearing(clipped(tab.bearing), decimalMark);
  if (!bearing) return fail(bearingMessage(bearing.error()));
  // Written only once both texts have been read; on the other paths the caller's value stands.
  quadrant = bearing->quadrant;
  return std::optional<RouteFrame>(
      RouteFrame{{point->north, point->east}, bearing->azimuth, tab.turn});
}

ChainTabView ordinatesOf(const ChainSolve& chain, const TabState& tab, TextStyle style) {
  ChainTabView shown;
  const Result<Real48, StepFault> step = readStep(clipped(tab.step.text), style);
  if (!step) {
    shown.view.message = stepFaultMessage(step.error(), style);
    return shown;
  }
  // Kept before the table is tried, so the view has the step even when the table fails.
  shown.view.step = *step;
  Result<TextTable, TableFault> table =
      chainOrdinateTable(chain, *step, style, ColumnNames::Titles);
  if (!table) {
    shown.view.message = tableFaultMessage(table.error());
    return shown;
  }
  shown.view.table = std::move(*table);
  return shown;
}

ChainTabView stationsOf(const ChainSolve& chain, const TabState& tab, TextStyle style,
                        std::optional<PlacedChain>& placedOut) {
  ChainTabView shown;
  // Station, interval and N,E are all read before any fault is reported. The message then names
  // the first fault in a fixed order: station, N,E and bearing, the placing's refusal, interval,
  // route problem, table.
  const Result<Station, StationProblem> station =
      readStation(clipped(tab.station), style.decimalMark);
  const Result<Real48, IntervalFault> interval =
      readInterval(clipped(tab.step.text), style.decimalMark);
  if (interval) shown.view.step = *interval;
  bool quadrant = false;
  const Result<std::optional<RouteFrame>, std::string> frame =
      chainFrame(tab, style.decimalMark, quadrant);
  // Set apart from the message, so a fault in the N,E or bearing is recorded even when the
  // station's own message takes its place.
  if (!frame) shown.roadProblem = frame.error();
  if (!station) {
    shown.view.message = stationMessage(station.error());
    return shown;
  }
  if (!frame) {
    shown.view.message = frame.error();
    return shown;
  }
  ChainRoad road;
  road.given = tab.given;
  road.station = station->value;
  road.form = station->form;
  road.frame = *frame;
  road.atPc = tab.given == StationGiven::Pc;
  road.quadrant = quadrant;
  PlacedChain placed = placeChain(chain, road);
  // The road rows and the placed chain do not depend on the interval, so they are handed over
  // before it is checked: a bad interval costs the table but not these.
  shown.roadRows = chainRouteLines(chain, placed, style);
  placedOut = placed;
  if (placed.refusal) {
    shown.view.message = chainRefusalMessage(chain, {*placed.refusal});
    return shown;
  }
  if (!interval) {
    shown.view.message = intervalMessage(interval.error());
    return shown;
  }
  if (placed.problem) {
    shown.view.message = routeProblemMessage(*placed.problem);
    return shown;
  }
  Result<ChainStationsTable, TableFault> table =
      chainStationsTable(chain, placed, *interval, style, ColumnNames::Titles);
  if (!table) {
    shown.view.message = stationsFaultMessage(table.error());
    return shown;
  }
  shown.view.table = std::move(table->table);
  shown.setups = std::move(table->setups);
  return shown;
}

// What stops the chain, in one sentence: the fault, a text an arc could
// not read ("Arc 2: ..."), then the chain's refusal.
std::string refusalOf(const ChainSolve& chain, const std::vector<ChainArcRequest>& next) {
  if (chain.status == CurveStatus::Fault) return faultReport(chain.fault ? chain.fault : "");
  // The first arc was solved already; the others are next's, in order.
  for (std::size_t i = 1; i < chain.solves.size() && i <= next.size(); ++i) {
    const CurveSolve& solve = chain.solves[i];
    const CurveRequest& typed = next[i - 1].curve;
    for (const auto& [entry, reading] :
         {std::pair{typed.first, solve.first}, std::pair{typed.second, solve.second}}) {
      if (reading && reading->problem) {
        return "Arc " + std::to_string(i + 1) + ": " +
               knownTextMessage(entry.known, *reading->problem);
      }
    }
  }
  if (chain.status == CurveStatus::Rejected && chain.refusal) {
    return chainRefusalMessage(chain, *chain.refusal);
  }
  // Empty means nothing stops the chain; chainLayout goes on to the tabs on that sign.
  return {};
}

}  // namespace

// Writes the value without rounding: a binary fraction always ends in decimal, since 1 / 2^k is
// 5^k / 10^k. For 0.5 the significand is 2^39 and the power -40; 2^39 * 5^40 is a 5 followed by 39
// zeros, and a point 40 places from the right gives 0.5.
std::string exactDecimalText(Real48 value) {
  const Real48::Bytes& bytes = value.bytes();
  if (bytes[0] == 0) return "0";
  std::uint64_t significand = 0;
  for (std::size_t i = 5; i >= 1; --i) significand = (significand << 8) | bytes[i];
  // The top bit of the 40 holds the sign in storage, while the number's leading 1 is implied;
  // clearing and then setting that bit swaps one for the other.
  significand = (significand & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{1} << 39);
  // value = significand * 2^power
  const int power = static_cast<int>(bytes[0]) - 129 - 39;
  Limbs n{static_cast<std::uint32_t>(significand % kLimb),
          static_cast<std::uint32_t>(significand / kLimb)};
  if (n.back() == 0) n.pop_back();
  for (int i = 0; i < power; ++i) multiply(n, 2);
  // Below 1: significand * 5^k / 10^k.
  const std::size_t places = power < 0 ? static_cast<std::size_t>(-power) : 0;
  for (std::size_t i = 0; i < places; ++i) multiply(n, 5);
  std::string digits = digitsOf(n);
  // Makes sure at least one digit is left in front of the point.
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string text = digits;
  // Zeros are trimmed only behind a point, so a whole number keeps its own: 10.000 loses its
  // zeros, then the point, and stays 10.
  if (places > 0) {
    text.insert(text.size() - places, 1, '.');
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return (bytes[5] & 0x80) ? "-" + text : text;
}

bool chainArcTyped(const ChainArcRequest& arc) noexcept {
  return !blank(arc.curve.first.text) && !blank(arc.curve.second.text);
}

ChainSolve solveChainAfter(const QuantityStore& first, const GivenKnowns& given,
                           const std::vector<ChainArcRequest>& next, TextStyle style) {
  // The first arc goes in again as text, because solveChain takes requests as typed. All its
  // digits are written so that this step rounds nothing.
  const std::string radius = exactDecimalText(first.Radius());
  const std::string angle = exactDecimalText(first.Angle());
  std::vector<ChainArcRequest> request;
  request.reserve(next.size() + 1);
  request.push_back({{{Known::Radius, radius}, {Known::Angle, angle}}});
  request.insert(request.end(), next.begin(), next.end());
  ChainSolve chain = solveChain(request, style);
  // The first arc as it was solved: its arc, chord and versine as stored, and
  // the tangent and external from its own knowns.
  if (!chain.solves.empty()) {
    // Either list can be empty, so each is tested before its front is replaced.
    chain.solves.front().store = first;
    chain.solves.front().given = given;
  }
  if (!chain.arcs.empty()) chain.arcs.front().store = first;
  return chain;
}

ChainLayout chainLayout(const ChainSolve& chain, const std::vector<ChainArcRequest>& next,
                        const std::vector<TabState>& tabs, TextStyle style) {
  ChainLayout shown;
  shown.refusal = refusalOf(chain, next);
  // Every arc that solved, a refused chain's too: they show what was read.
  for (std::size_t i = 0; i < chain.arcs.size(); ++i) {
    std::string title = "Arc " + std::to_string(i + 1);
    // Joint i - 1 lies between this arc and the one before it.
    if (i > 0) title += ", from the " + chainJointName(chain, i - 1);
    shown.sections.push_back({std::move(title), chainArcRows(chain, i, style)});
  }
  if (!shown.refusal.empty()) return shown;
  for (const TabState& tab : tabs) {
    switch (tab.table) {
      case LayoutTable::Ordinates:
        shown.tabs.push_back(ordinatesOf(chain, tab, style));
        break;
      case LayoutTable::Stations:
        shown.tabs.push_back(stationsOf(chain, tab, style, shown.placed));
        break;
      default: {
        // A hidden view holds the place, so shown.tabs[i] still answers to tabs[i].
        ChainTabView none;
        none.shown = false;
        shown.tabs.push_back(std::move(none));
      }
    }
  }
  ChainDataSection whole{"The chain", chainDataRows(chain, style)};
  for (const ChainTabView& tab : shown.tabs) {
    whole.rows.insert(whole.rows.end(), tab.roadRows.begin(), tab.roadRows.end());
  }
  shown.sections.push_back(std::move(whole));
  return shown;
}

// Expects setups in rising order of firstRow, since `next` only moves forward. Setups that start
// at the same row each get a line. With starts at 0 and 4, a table of 6 rows becomes 8.
TextTable withSetupLines(const TextTable& table, const std::vector<ChainSetup>& setups) {
  TextTable lined;
  lined.header = table.header;
  const std::size_t columns = table.columns();
  std::size_t next = 0;
  for (std::size_t row = 0; row < table.rows(); ++row) {
    while (next < setups.size() && setups[next].firstRow == row) {
      lined.cells.push_back(chainSetupLine(setups[next++]));
      // Cells are one flat list, so the line is filled up to a full row; a shortfall would shift
      // each cell after it. The table must have at least one column.
      lined.cells.insert(lined.cells.end(), columns - 1, std::string());
    }
    const std::string* cells = table.row(row);
    lined.cells.insert(lined.cells.end(), cells, cells + columns);
  }
  return lined;
}

std::string chainCsv(const ChainSolve& chain, const PlacedChain& placed, LayoutTable table,
                     Real48 step, TextStyle style) {
  // A decimal comma would clash with the comma between cells. `style` is a copy, so the caller's
  // stays as it was.
  style.decimalMark = '.';
  if (table == LayoutTable::Ordinates) {
    const Result<TextTable, TableFault> rows =
        chainOrdinateTable(chain, step, style, ColumnNames::CsvNames);
    return rows ? tableText(*rows, TableForm::Csv) : std::string();
  }
  if (table != LayoutTable::Stations) return {};
  const Result<ChainStationsTable, TableFault> stations =
      chainStationsTable(chain, placed, step, style, ColumnNames::CsvNames);
  // The loop below starts from setups[0], so an empty list has to leave here.
  if (!stations || stations->setups.empty()) return {};
  TextTable csv;
  csv.header.push_back("setup");
  csv.header.insert(csv.header.end(), stations->table.header.begin(), stations->table.header.end());
  std::size_t setup = 0;
  for (std::size_t row = 0; row < stations->table.rows(); ++row) {
    // Moves on to the last setup that starts at or before this row: with starts at 0 and 4, rows 0
    // to 3 carry the first setup's point and later rows the second's.
    while (setup + 1 < stations->setups.size() && stations->setups[setup + 1].firstRow <= row) {
      ++setup;
    }
    csv.cells.push_back(stations->setups[setup].point);
    const std::string* cells = stations->table.row(row);
    csv.cells.insert(csv.cells.end(), cells, cells + stations->table.columns());
  }
  return tableText(csv, TableForm::Csv);
}

}  // namespace tolvane
