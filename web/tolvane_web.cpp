// The web page's way into the core: one session of the calculator, as the
// window keeps it, driven by the page's script through a few C functions. The
// actions (Calc, a tick, a switch …) answer the session's state as a record of
// numbers and texts (see state()), which the script reads straight from the
// module's memory; the rest answer JSON or plain text that the script only
// shows. Every text comes from the same functions the window and tolvane-calc
// use.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_host.h"
#include "calc/calculator.h"
#include "calc/chain_layout.h"
#include "calc/curve_solve.h"
#include "calc/directed_curve.h"
#include "calc/exchange_files.h"
#include "calc/format_switch.h"
#include "calc/layout_model.h"
#include "calc/layout_picture.h"
#include "calc/layout_report.h"
#include "calc/layout_sheet.h"
#include "calc/layout_table.h"
#include "calc/road_placement.h"
#include "calc/route_report.h"
#include "calc/selection.h"
#include "calc/through_solve.h"
#include "formats/angle_text.h"
#include "formats/svg_picture.h"
#include "formats/table_text.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/precision.h"
#include "solver/known_pairs.h"
#include "solver/quantity.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {
namespace {

// The five boxes as the page last sent them, the format chosen, and the
// messages the last action showed.
class PageHost : public CalcHost {
 public:
  [[nodiscard]] std::string boxText(Quantity q) const override { return boxes_[q]; }
  // The same, with no copy, for the state record.
  [[nodiscard]] const std::string& box(Quantity q) const noexcept { return boxes_[q]; }
  void setBoxText(Quantity q, const std::string& text) override { boxes_[q] = text; }
  [[nodiscard]] bool feetInchesChosen() const override { return feetInches_; }
  void showMessage(std::string_view text) override { messages_.emplace_back(text); }

  void setFeetInches(bool feetInches) noexcept { feetInches_ = feetInches; }
  const std::vector<std::string>& messages() const noexcept { return messages_; }
  void clearMessages() noexcept { messages_.clear(); }

 private:
  PerQuantity<std::string> boxes_;
  bool feetInches_ = false;
  std::vector<std::string> messages_;
};

struct Session {
  explicit Session(char mark) : calc(mark) {}
  Calculator calc;
  PageHost host;
  std::optional<QuantityStore> solvedArc;
  GivenKnowns given;  // the new knowns the arc was solved from, shown as given
  Precision precision;
  LayoutModel layout;  // the tabs, as the Layout window keeps them
  std::string fault;   // the fault report of the last action, "" if none
  // Where the Stations tab lays the curve: the PI's N,E, the back bearing, the
  // turn and the offsets as typed ("" for none), and the last curve through
  // three points, whose points place it while it is the arc shown.
  std::string piAt, bearing, offsets;
  Turn turn = Turn::Right;
  std::optional<ThroughSolve> through;
  // The last curve from two bearings, while it is the arc shown, and its back
  // bearing as typed: with a PI, the Stations tab lays it by them.
  std::optional<DirectedCurve> directed;
  std::string directedBack;
  LayoutTableView roadView;     // the Stations tab's table with the road laid on it
  std::string exchangeProblem;  // why the last file for another tool was not made
  // The arcs typed after the arc shown (tv_chain), and the chain they make
  // with it, made anew for each answer.
  std::vector<std::string> chainTexts;
  std::vector<ChainArcRequest> chainNext;
  std::optional<ChainSolve> chain;
  ChainLayout chainShown;
  LayoutTableView chainRefused;
};

Session* session = nullptr;
std::string answer;  // what the last call returns; it lives until the next one
std::string record;  // the state the last action returns, its memory kept for the next

// The browser's decimal mark as localeDecimalMark() takes the locale's: one
// byte below 0x80, or "." otherwise.
char markOf(const char* browserMark) {
  if (browserMark && browserMark[0] != '\0' && browserMark[1] == '\0' &&
      static_cast<unsigned char>(browserMark[0]) < 0x80) {
    return browserMark[0];
  }
  return '.';
}

// How the layout writes its texts: the boxes' format at the chosen precision.
TextStyle style() {
  return {session->host.feetInchesChosen(), session->calc.DecimalMark(), session->precision};
}

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void appendKey(std::string& out, const char* key) {
  if (out.back() != '{' && out.back() != '[') out += ',';
  appendJsonString(out, key);
  out += ':';
}

void appendField(std::string& out, const char* key, std::string_view text) {
  appendKey(out, key);
  appendJsonString(out, text);
}

// Not for texts: a const char* would take the bool overload.
void appendField(std::string& out, const char* key, const char* text) = delete;

void appendField(std::string& out, const char* key, bool value) {
  appendKey(out, key);
  out += value ? "true" : "false";
}

void appendField(std::string& out, const char* key, std::size_t value) {
  appendKey(out, key);
  out += std::to_string(value);
}

template <typename Texts>
void appendStrings(std::string& out, const char* key, const Texts& texts) {
  appendKey(out, key);
  out += '[';
  bool first = true;
  for (const auto& text : texts) {
    if (!first) out += ',';
    first = false;
    appendJsonString(out, text);
  }
  out += ']';
}

// A Calc's layout, made when something first reads it rather than on every
// Calc: a run of Calcs leaves the layout as one show of the last arc does,
// with every step box at its default if any of them brought a new arc. No
// style changes within a run: a switch shows what is pending first.
struct PendingShow {
  bool pending = false;
  bool newArc = false;
  // The last Calc's arc, knowns and style.
  QuantityStore arc;
  GivenKnowns given;
  TextStyle style;
};
PendingShow pendingShow;

// The layout of the Calcs since the last read, now.
void settle() {
  if (!pendingShow.pending) return;
  pendingShow.pending = false;
  LayoutModel& layout = session->layout;
  const PendingShow& last = pendingShow;
  // The run brought a new arc but ends on the one shown: no arc for a moment,
  // so that the show gives the steps their defaults as the run's shows did.
  if (last.newArc && layout.arc() && sameArc(*layout.arc(), last.arc)) {
    layout.show(std::nullopt, last.given, last.style);
  }
  layout.show(last.arc, last.given, last.style);
}

// For a call that answers no state: a fault there shows the layout as made so far.
void settleQuietly() {
  try {
    settle();
  } catch (const std::exception&) {
  }
}

// The layout follows the arc, format, precision and given knowns as the
// Layout window does.
void followArc() {
  Session& s = *session;
  settle();
  if (s.solvedArc) s.layout.show(s.solvedArc, s.given, style());
}

// The same after a Calc, left for the first read of the layout.
void followArcLater() {
  const Session& s = *session;
  if (!s.solvedArc) return;
  const std::optional<QuantityStore> before =
      pendingShow.pending ? std::optional<QuantityStore>(pendingShow.arc) : s.layout.arc();
  const bool changed = !before || !sameArc(*before, *s.solvedArc);
  pendingShow.newArc = (pendingShow.pending && pendingShow.newArc) || changed;
  pendingShow.pending = true;
  pendingShow.arc = *s.solvedArc;
  pendingShow.given = s.given;
  pendingShow.style = style();
}

// What the user is shown of one call: it starts with no message and no fault.
void startCall() {
  session->fault.clear();
  session->host.clearMessages();
}

// Runs one step as the window's handlers run: a fault ends it where it
// happens, and the first fault's report is what the user is shown.
template <typename Action>
void run(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    if (session->fault.empty()) session->fault = faultReport(error);
  }
}

// The tab of that index, or the first for one out of range.
std::size_t tabOf(int table) {
  const std::size_t index = table > 0 ? static_cast<std::size_t>(table) : 0;
  return index < session->layout.tabs().size() ? index : 0;
}

Known knownOf(int known) {
  const std::size_t index = known > 0 ? static_cast<std::size_t>(known) : 0;
  return kAllKnowns[index < kKnownCount ? index : 0];
}

// The curve through three points, while it is the arc shown; a Calc or an
// other-knowns solve since has stored another.
const ThroughSolve* throughShown() {
  const Session& s = *session;
  if (!s.through || !s.solvedArc) return nullptr;
  for (const Quantity q : kAllQuantities) {
    if (!(s.through->store[q] == (*s.solvedArc)[q])) return nullptr;
  }
  return &*s.through;
}

// The Stations tab's boxes; with a PI, a curve from two bearings is laid by
// its own back bearing and turn, not the tab's.
RoadTexts roadTexts() {
  const Session& s = *session;
  if (s.directed && !s.piAt.empty()) {
    return {s.piAt, s.directedBack, s.offsets, s.directed->deflection.turn};
  }
  return {s.piAt, s.bearing, s.offsets, s.turn};
}

// The road as the Stations tab lays it, from its boxes or from the three points.
PlacedRoad placedRoad() {
  const Session& s = *session;
  if (const ThroughSolve* through = throughShown()) {
    return placeThroughRoad(*through, s.offsets, style());
  }
  return placeRoad(*s.solvedArc, s.given, roadTexts(), style());
}

// A tab's table as the page shows it: the Stations tab's with the road laid
// on it (from the PC at the first point, for a curve through three points),
// the others as the layout holds them. The road's problem stands in the
// table's place, as tolvane-calc prints no table for a curve it cannot place.
// Made anew for each call only where there is a road: a Calc's layout copies no table.
const LayoutTableView& viewOf(std::size_t index, PlacedRoad* placed = nullptr) {
  Session& s = *session;
  const TabState& tab = s.layout.tab(index);
  if (!s.solvedArc || !describe(tab.table).onRoad()) return tab.view;
  const ThroughSolve* through = throughShown();
  const bool laid = through || roadTexts().laysRoad();
  if (!laid) return tab.view;
  PlacedRoad road = placedRoad();
  LayoutTableView view = through ? stationsTable(*s.solvedArc, StationGiven::Pc, tab.station,
                                                 tab.step.text, style(), s.given)
                                 : tab.view;
  if (!road.problem.empty()) {
    if (view.message.empty()) {
      view.table = {};
      view.message = road.problem;
    }
  } else {
    view = placedStationsTable(*s.solvedArc, view, road.points, road.lines, style());
  }
  if (placed) *placed = std::move(road);
  s.roadView = std::move(view);
  return s.roadView;
}

// The road's stations, points and bearings, as --more lists them after the curve data.
std::vector<NamedText> roadLines() {
  const Session& s = *session;
  std::vector<NamedText> lines;
  // The turn the two bearings give comes first, with or without a road.
  if (s.directed) lines = directionLines(*s.directed, style());
  for (std::size_t t = 0; t < s.layout.tabs().size(); ++t) {
    if (!describe(s.layout.tab(t).table).onRoad()) continue;
    PlacedRoad road;
    const LayoutTableView& view = viewOf(t, &road);
    RouteTexts texts;
    if (view.road) {
      texts.stations = view.road->stations;
      texts.form = view.road->form;
    }
    texts.points = road.points;
    texts.quadrant = road.quadrant;
    if (s.directed) texts.directions = directionLines(*s.directed, style());
    if (texts.stations || texts.points) lines = routeLines(texts, style());
  }
  return lines;
}

// The chain of the arc shown and the arcs typed after it, with its tabs from
// the layout's boxes and the Stations tab's road; none without an arc typed.
// The tabs as the page shows them, the road's boxes on the Stations tab.
std::vector<TabState> shownTabs() {
  const Session& s = *session;
  std::vector<TabState> tabs = s.layout.tabs();
  for (TabState& tab : tabs) {
    if (!describe(tab.table).onRoad()) continue;
    tab.piAt = s.piAt;
    tab.bearing = s.bearing;
    tab.turn = s.turn;
  }
  return tabs;
}

const ChainLayout* chainNow() {
  settleQuietly();
  Session& s = *session;
  s.chain.reset();
  if (!s.solvedArc || s.chainNext.empty()) return nullptr;
  s.chain = solveChainAfter(*s.solvedArc, s.given, s.chainNext, style());
  s.chainShown = chainLayout(*s.chain, s.chainNext, shownTabs(), style());
  s.chainRefused = {};
  s.chainRefused.message = s.chainShown.refusal;
  return &s.chainShown;
}

// A tab of the chain: its table, or the refusal in its place.
const LayoutTableView& chainViewOf(const ChainLayout& chain, std::size_t index) {
  if (!chain.refusal.empty() || index >= chain.tabs.size()) return session->chainRefused;
  return chain.tabs[index].view;
}

// Named texts as [name, text] pairs, each text without its leading blanks or,
// for the road's lines, as it is.
template <typename Rows>
void appendRows(std::string& out, const char* key, const Rows& rows, bool asIs = false) {
  appendKey(out, key);
  out += '[';
  for (const auto& row : rows) {
    if (out.back() != '[') out += ',';
    out += '[';
    appendJsonString(out, row.name);
    out += ',';
    appendJsonString(out, asIs ? std::string_view(row.text) : withoutLeadingBlanks(row.text));
    out += ']';
  }
  out += ']';
}

// The word at byte `at` of the record, little-endian as WebAssembly's memory.
void putWord(std::size_t at, std::uint32_t word) noexcept {
  std::memcpy(&record[at], &word, sizeof word);
}

// The boxes, the ticks, Calc's state and what the last action reported, as
// the page reads it after every action: 32-bit words, then the texts' UTF-8
// bytes one after another, in a buffer that keeps its memory from call to
// call, so that a Calc writes no JSON and the page parses none. The buffer
// is the module's heap's, so the words are aligned for the page to read.
//   word 0  the ticked boxes, bit i for the i-th quantity of kAllQuantities
//   word 1  1: Calc may be pressed, 2: feet and inches, 4: an arc is solved
//   word 2  the layout's decimals (-1 for the standard texts), as an int32
//   word 3  its inch fraction
//   word 4  M, the number of messages
//   then the byte length of each of the 7 + M texts: the five boxes, the
//   fault report ("" if none), the values as copied, and each message.
const char* state() {
  const Session& s = *session;
  const std::vector<std::string>& messages = s.host.messages();
  constexpr std::size_t kHeadWords = 5;
  const std::size_t texts = kQuantityCount + 2 + messages.size();
  record.assign((kHeadWords + texts) * sizeof(std::uint32_t), '\0');
  std::uint32_t ticked = 0;
  for (const Quantity q : kAllQuantities) {
    if (s.calc.selection().isTicked(q)) ticked |= 1U << indexOf(q);
  }
  const Selection& sel = s.calc.selection();
  std::uint32_t flags = 0;
  if (CalcButAct(sel.ArcOn(), sel.AngleOn(), sel.RadiusOn(), sel.VersineOn(), sel.ChordOn())) {
    flags |= 1U;
  }
  if (s.host.feetInchesChosen()) flags |= 2U;
  if (s.solvedArc) flags |= 4U;
  putWord(0, ticked);
  putWord(4, flags);
  putWord(8, static_cast<std::uint32_t>(s.precision.decimals.value_or(-1)));
  putWord(12, static_cast<std::uint32_t>(s.precision.fraction));
  putWord(16, static_cast<std::uint32_t>(messages.size()));
  std::size_t next = kHeadWords * sizeof(std::uint32_t);
  const auto add = [&next](std::string_view text) {
    putWord(next, static_cast<std::uint32_t>(text.size()));
    next += sizeof(std::uint32_t);
    record += text;
  };
  for (const Quantity q : kAllQuantities) add(withoutLeadingBlanks(s.host.box(q)));
  add(s.fault);
  add(copiedValues(s.host));
  for (const std::string& message : messages) add(message);
  return record.data();
}

}  // namespace
}  // namespace tolvane

using namespace tolvane;

extern "C" {

// What the page builds its controls from, the same for every session: the
// five quantities' names in the boxes' order and how long a box's text may be,
// the knowns the other-knowns form offers (whether each is an angle, which reads
// degrees, minutes and seconds), the layout's tables in the order of the
// Layout window's tabs, the precision choices with their captions, and what
// the layout says before the first arc.
EMSCRIPTEN_KEEPALIVE const char* tv_describe() {
  answer = "{";
  std::array<std::string_view, kQuantityCount> names;
  for (const Quantity q : kAllQuantities) names[indexOf(q)] = quantityName(q);
  appendStrings(answer, "names", names);
  appendField(answer, "boxLimit", kBoxTextLimit);
  appendKey(answer, "knowns");
  answer += '[';
  for (const Known known : kAllKnowns) {
    if (answer.back() != '[') answer += ',';
    answer += '{';
    appendField(answer, "name", std::string_view(knownName(known)));
    appendField(answer, "angle", isAngle(known));
    answer += '}';
  }
  answer += ']';
  appendKey(answer, "tables");
  answer += '[';
  for (const TableDescription& table : layoutTables()) {
    if (answer.back() != '[') answer += ',';
    answer += '{';
    appendField(answer, "title", std::string_view(table.title));
    appendField(answer, "onRoad", table.onRoad());
    answer += '}';
  }
  answer += ']';
  // Each choice as [value, caption], the standard decimals (-1) first.
  const auto appendChoice = [](int value, const std::string& caption) {
    if (answer.back() != '[') answer += ',';
    answer += '[' + std::to_string(value) + ',';
    appendJsonString(answer, caption);
    answer += ']';
  };
  appendKey(answer, "decimalChoices");
  answer += '[';
  appendChoice(kStandardDecimals, decimalsChoiceCaption(kStandardDecimals));
  for (int d = 0; d <= kMaxDecimals; ++d) appendChoice(d, decimalsChoiceCaption(d));
  answer += ']';
  appendKey(answer, "fractionChoices");
  answer += '[';
  for (const int fraction : kInchFractions) appendChoice(fraction, fractionChoiceCaption(fraction));
  answer += ']';
  appendField(answer, "noArc", std::string_view(kNoArcMessage));
  // The files for other tools by their buttons' words, the points' orders
  // and the full-size template's units, each in the order the binding takes.
  appendKey(answer, "exchangeFiles");
  answer += '[';
  for (const ExchangeFileDescription& file : exchangeFiles()) {
    if (answer.back() != '[') answer += ',';
    answer += '{';
    appendField(answer, "title", std::string_view(file.title));
    appendField(answer, "control", std::string_view(file.controlName));
    appendField(answer, "type", std::string_view(file.mediaType));
    answer += '}';
  }
  answer += ']';
  std::vector<std::string_view> orders;
  for (const PointsOrder order : kPointsOrders) orders.emplace_back(pointsOrderName(order));
  appendStrings(answer, "pointsOrders", orders);
  std::vector<std::string_view> units;
  for (const FullSizeUnit unit : kFullSizeUnits) units.emplace_back(unitSymbol(unit));
  appendStrings(answer, "templateUnits", units);
  appendField(answer, "mostChainArcs", kMostChainArcs);
  answer += '}';
  return answer.c_str();
}

// A new session with the browser's decimal mark and the layout's precision
// as the page remembers it, as the window opens: nothing ticked, decimal text,
// every box 0.
EMSCRIPTEN_KEEPALIVE const char* tv_start(const char* browserMark, int decimals, int fraction) {
  delete session;
  session = new Session(markOf(browserMark));
  pendingShow = {};
  session->precision = chosenPrecision(decimals, fraction);
  startCall();
  run([] { session->calc.MetricFormat(session->host); });
  return state();
}

// What a box holds now, as the user left it; read by the next Calc or switch.
EMSCRIPTEN_KEEPALIVE void tv_set_box(int quantity, const char* text) {
  session->host.setBoxText(kAllQuantities[quantity], text);
}

// The five boxes as they show now, for the clipboard: "Angle\t90.00000\n"...
EMSCRIPTEN_KEEPALIVE const char* tv_values() {
  answer = copiedValues(session->host);
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tv_tick(int quantity, int ticked) {
  startCall();
  session->calc.selection().tick(kAllQuantities[quantity], ticked != 0);
  return state();
}

EMSCRIPTEN_KEEPALIVE const char* tv_calc() {
  startCall();
  run([] {
    if (session->calc.calculate(session->host) == CalcOutcome::Solved) {
      session->solvedArc = session->calc.store();
      session->directed.reset();
      session->given = givenOfPairCode(session->calc.store(), session->calc.selection().PairCode());
    }
  });
  if (session->fault.empty()) run([] { followArcLater(); });
  return state();
}

// Whether the pair of knowns fits an arc above 180 degrees as well as one below.
EMSCRIPTEN_KEEPALIVE int tv_has_major(int first, int second) {
  return hasMajorArc(knownOf(first), knownOf(second)) ? 1 : 0;
}

// Any two knowns, each read as tolvane-calc reads it (an angle also in
// degrees, minutes and seconds), solved as one arc: the boxes show it and the
// layout follows it, as after a Calc. A text that cannot be read, or a pair
// that fits no arc, is said in the window's words, and the arc shown stays.
EMSCRIPTEN_KEEPALIVE const char* tv_solve_knowns(int first, const char* firstText, int second,
                                                 const char* secondText, int major) {
  startCall();
  const CurveRequest request{{knownOf(first), firstText},
                             {knownOf(second), secondText},
                             major != 0 ? ArcChoice::Major : ArcChoice::Minor};
  const CurveSolve solve =
      solveCurve(request, {session->host.feetInchesChosen(), session->calc.DecimalMark()});
  if (solve.status == CurveStatus::Fault) {
    session->fault = faultReport(solve.fault);
    return state();
  }
  for (const auto& [entry, reading] :
       {std::pair{request.first, solve.first}, std::pair{request.second, solve.second}}) {
    if (reading && reading->problem) {
      session->host.showMessage(knownTextMessage(entry.known, *reading->problem));
      return state();
    }
  }
  if (solve.status == CurveStatus::Rejected) {
    session->host.showMessage(pairRejectionMessage(*solve.rejection));
    return state();
  }
  session->calc.store() = solve.store;
  session->solvedArc = solve.store;
  session->given = solve.given;
  session->directed.reset();
  run([] { session->calc.showStored(session->host); });
  if (session->fault.empty()) run([] { followArc(); });
  return state();
}

// The curve whose angle two bearings give (azimuths or quadrant bearings, as
// --bearing and --ahead-bearing take them) with one other known, solved as
// tolvane-calc solves it: the boxes show it, the layout follows it and lists
// the turn after the curve data. A bearing or known that cannot be read, or
// bearings that give no curve, are said in the window's words, and the arc
// shown stays.
EMSCRIPTEN_KEEPALIVE const char* tv_bearings(const char* back, const char* ahead, int other,
                                             const char* otherText) {
  startCall();
  const char mark = session->calc.DecimalMark();
  const Result<Bearing, BearingProblem> backBearing = readBearing(back, mark);
  if (!backBearing) {
    session->host.showMessage(bearingMessage(backBearing.error(), BearingRole::Back));
    return state();
  }
  const Result<Bearing, BearingProblem> aheadBearing = readBearing(ahead, mark);
  if (!aheadBearing) {
    session->host.showMessage(bearingMessage(aheadBearing.error(), BearingRole::Ahead));
    return state();
  }
  const KnownEntry entry{knownOf(other), otherText};
  const DirectedCurve curve = solveDirectedCurve(
      {backBearing->azimuth, aheadBearing->azimuth, std::nullopt, std::nullopt}, entry, style());
  if (curve.refusal) {
    session->host.showMessage(directionRefusalMessage(*curve.refusal, style()));
    return state();
  }
  const CurveSolve& solve = curve.solve;
  if (solve.status == CurveStatus::Fault) {
    session->fault = faultReport(solve.fault);
    return state();
  }
  if (solve.second && solve.second->problem) {
    session->host.showMessage(knownTextMessage(entry.known, *solve.second->problem));
    return state();
  }
  if (solve.status == CurveStatus::Rejected) {
    session->host.showMessage(pairRejectionMessage(*solve.rejection));
    return state();
  }
  session->calc.store() = solve.store;
  session->solvedArc = solve.store;
  session->given = solve.given;
  session->directed = curve;
  session->directedBack = back;
  run([] { session->calc.showStored(session->host); });
  if (session->fault.empty()) run([] { followArc(); });
  return state();
}

// The curve through three N,E texts, solved as tolvane-calc --through solves
// it: the boxes show it and the layout follows it, its PC at the first point.
// A text that cannot be read or points that fit no arc are said in the
// window's words, and the arc shown stays.
EMSCRIPTEN_KEEPALIVE const char* tv_through(const char* first, const char* second,
                                            const char* third) {
  startCall();
  const Result<ThroughPoints, ThroughTextFault> points =
      readThroughPoints({first, second, third}, session->calc.DecimalMark());
  if (!points) {
    session->host.showMessage(throughTextMessage(points.error()));
    return state();
  }
  const ThroughSolve solve = solveThrough(*points);
  if (solve.status == CurveStatus::Fault) {
    session->fault = faultReport(solve.fault);
    return state();
  }
  if (solve.status == CurveStatus::Rejected) {
    session->host.showMessage(throughProblemMessage(*solve.rejection));
    return state();
  }
  session->calc.store() = solve.store;
  session->solvedArc = solve.store;
  session->given = solve.given;
  session->through = solve;
  session->directed.reset();
  run([] { session->calc.showStored(session->host); });
  if (session->fault.empty()) run([] { followArc(); });
  return state();
}

// Where the Stations tab lays the curve: the PI's N,E and the back bearing
// (both "" for no points), the turn (0 right, 1 left) and the offsets ("" for
// none), as --pi-at, --bearing, --turn and --offset take them. A text that
// cannot be read, or an offset that reaches the centre, stands in the table's
// place in the window's words, and with `tell` is the message too.
EMSCRIPTEN_KEEPALIVE const char* tv_road(const char* piAt, const char* bearing, int turn,
                                         const char* offsets, int tell) {
  startCall();
  run([] { settle(); });
  Session& s = *session;
  s.piAt = piAt;
  s.bearing = bearing;
  s.turn = turn == 1 ? Turn::Left : Turn::Right;
  s.offsets = offsets;
  if (s.solvedArc && tell != 0) {
    run([] {
      // A chain is placed as the chain's Stations tab places it.
      if (const ChainLayout* chain = chainNow()) {
        for (const ChainTabView& tab : chain->tabs) {
          if (!tab.roadProblem.empty()) session->host.showMessage(tab.roadProblem);
        }
        return;
      }
      PlacedRoad road;
      for (std::size_t t = 0; t < session->layout.tabs().size(); ++t) {
        if (describe(session->layout.tab(t).table).onRoad()) (void)viewOf(t, &road);
      }
      if (!road.problem.empty()) session->host.showMessage(road.problem);
    });
  }
  return state();
}

// The format switch: the boxes re-shown in the chosen format, and the layout
// following, also after a fault halfway through the switch.
EMSCRIPTEN_KEEPALIVE const char* tv_format(int feetInches) {
  startCall();
  run([] { settle(); });
  session->host.setFeetInches(feetInches != 0);
  run([feetInches] {
    if (feetInches) {
      switchToFeetInches(session->calc, session->host);
    } else {
      switchToDecimal(session->calc, session->host);
    }
  });
  run([] { followArc(); });
  return state();
}

// The layout's precision, as the Layout window's Decimals and Fraction
// choices: decimals -1 for the standard texts.
EMSCRIPTEN_KEEPALIVE const char* tv_precision(int decimals, int fraction) {
  startCall();
  run([] { settle(); });
  session->precision = chosenPrecision(decimals, fraction);
  run([] { followArc(); });
  return state();
}

// A step taken from its box (on Enter or on leaving it), and its table anew.
EMSCRIPTEN_KEEPALIVE const char* tv_step(int table, const char* text) {
  startCall();
  run([] { settle(); });
  run([table, text] { session->layout.typeStep(tabOf(table), text); });
  return state();
}

// The station a table on a road starts from, the PC's (0) or the PI's (1).
EMSCRIPTEN_KEEPALIVE const char* tv_station(int table, int given, const char* text) {
  startCall();
  run([] { settle(); });
  run([table, given, text] {
    session->layout.chooseRoad(tabOf(table), given == 1 ? StationGiven::Pi : StationGiven::Pc,
                               text);
  });
  return state();
}

// The arcs after the arc shown, as the page's list holds them: records split
// by "\x1e", each five fields split by "\x1f": the way (0 the same, 1 the
// other), the first known's index in the knowns' list, its text, the second's
// index and its text. The rows count up to the first not typed.
EMSCRIPTEN_KEEPALIVE const char* tv_chain(const char* arcs) {
  startCall();
  Session& s = *session;
  std::vector<std::vector<std::string>> records;
  std::string_view rest = arcs ? arcs : "";
  while (!rest.empty() && records.size() + 1 < kMostChainArcs) {
    const std::size_t end = std::min(rest.find('\x1e'), rest.size());
    std::string_view arc = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    std::vector<std::string> fields;
    while (fields.size() < 5) {
      const std::size_t cut = std::min(arc.find('\x1f'), arc.size());
      fields.emplace_back(arc.substr(0, cut));
      arc.remove_prefix(std::min(cut + 1, arc.size()));
    }
    records.push_back(std::move(fields));
  }
  s.chainTexts.clear();
  s.chainNext.clear();
  // Every text first: the requests hold views of them.
  s.chainTexts.reserve(2 * records.size());
  for (const auto& fields : records) {
    s.chainTexts.push_back(fields[2]);
    s.chainTexts.push_back(fields[4]);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& fields = records[i];
    const ChainArcRequest request{
        {{knownOf(std::atoi(fields[1].c_str())), s.chainTexts[2 * i]},
         {knownOf(std::atoi(fields[3].c_str())), s.chainTexts[2 * i + 1]}},
        fields[0] == "1" ? ChainLink::Other : ChainLink::Same};
    if (!chainArcTyped(request)) break;
    s.chainNext.push_back(request);
  }
  return state();
}

// The layout of the last arc solved: the five quantities and the curve data
// at the chosen precision, and each table with its step, its first `rowLimit`
// rows and how many there are in all.
EMSCRIPTEN_KEEPALIVE const char* tv_layout(int rowLimit) {
  Session& s = *session;
  settleQuietly();
  answer = "{";
  appendField(answer, "arc", s.solvedArc.has_value());
  if (s.solvedArc) {
    appendRows(answer, "curveData", layoutDataRows(*s.solvedArc, s.given, style()));
    appendRows(answer, "roadLines", roadLines(), true);
    const ChainLayout* chain = nullptr;
    run([&chain] { chain = chainNow(); });
    if (chain) {
      appendKey(answer, "chain");
      answer += '{';
      appendField(answer, "refusal", chain->refusal);
      appendField(answer, "offsetsNote", std::string_view(kChainTakesNoOffsets));
      appendKey(answer, "sections");
      answer += '[';
      for (const ChainDataSection& section : chain->sections) {
        if (answer.back() != '[') answer += ',';
        answer += '{';
        appendField(answer, "title", section.title);
        appendRows(answer, "rows", section.rows);
        answer += '}';
      }
      answer += "]}";
    }
    appendField(answer, "throughShown", throughShown() != nullptr);
    // A chain's files are named after all its arcs.
    appendField(answer, "svgName",
                chain ? chainFileName(s.chain->arcs, "svg") : layoutFileName(*s.solvedArc, "svg"));
    std::vector<std::string> exchangeNames;
    for (const ExchangeFileDescription& file : exchangeFiles()) {
      exchangeNames.push_back(chain ? exchangeFileName(s.chain->arcs, file.file)
                                    : exchangeFileName(s.solvedArc, file.file));
    }
    appendStrings(answer, "exchangeNames", exchangeNames);
    appendKey(answer, "tables");
    answer += '[';
    const std::size_t limit = rowLimit > 0 ? static_cast<std::size_t>(rowLimit) : 0;
    for (std::size_t t = 0; t < s.layout.tabs().size(); ++t) {
      const TabState& tab = s.layout.tab(t);
      const LayoutTableView& view = chain ? chainViewOf(*chain, t) : viewOf(t);
      if (answer.back() != '[') answer += ',';
      answer += '{';
      if (chain) {
        const bool shown =
            !chain->refusal.empty() || t >= chain->tabs.size() || chain->tabs[t].shown;
        appendField(answer, "shown", shown);
        appendKey(answer, "setups");
        answer += '[';
        if (chain->refusal.empty() && t < chain->tabs.size()) {
          for (const ChainSetup& setup : chain->tabs[t].setups) {
            if (answer.back() != '[') answer += ',';
            answer += '[' + std::to_string(setup.firstRow) + ',';
            appendJsonString(answer, chainSetupLine(setup));
            answer += ']';
          }
        }
        answer += ']';
      }
      const TextTable& table = view.table;
      appendField(answer, "csvName",
                  chain ? chainCsvFileName(s.chain->arcs, tab.table)
                        : layoutCsvFileName(*s.solvedArc, tab.table));
      appendField(answer, "step", tab.step.text);
      appendField(answer, "given", static_cast<std::size_t>(tab.given == StationGiven::Pi));
      appendField(answer, "station", tab.station);
      appendField(answer, "message", view.message);
      appendStrings(answer, "header", table.header);
      appendField(answer, "rows", table.rows());
      const std::size_t shownRows = table.rows() < limit ? table.rows() : limit;
      appendKey(answer, "cells");
      answer += '[';
      for (std::size_t i = 0; i < shownRows * table.columns(); ++i) {
        if (i > 0) answer += ',';
        appendJsonString(answer, table.cells[i]);
      }
      answer += "]}";
    }
    answer += ']';
  }
  answer += '}';
  return answer.c_str();
}

// The drawing fitted to the page's width x height pixels, with its labels at
// the page's font size and none below leastFontSize, as {"svg": …, "leftOut":
// […]}: the labels that had no room, for the page to name; "" before the
// first arc.
EMSCRIPTEN_KEEPALIVE const char* tv_drawing(double width, double height, double fontSize,
                                            double leastFontSize) {
  answer.clear();
  if (session->solvedArc) {
    TextMetrics metrics = estimatedMetrics(fontSize);
    metrics.leastFontSize = leastFontSize;
    const ChainLayout* chain = chainNow();
    VectorPicture picture;
    picture.width = width;
    picture.height = height;
    if (!chain) {
      picture = layoutPicture(*session->solvedArc, style(), width, height, metrics);
    } else if (chain->refusal.empty()) {
      picture = chainLayoutPicture(*session->chain, style(), width, height, metrics);
    }
    std::vector<std::string> drawn;
    for (const VectorLabel& label : picture.labels) {
      std::string text = label.text;
      std::replace(text.begin(), text.end(), '\n', ' ');
      drawn.push_back(std::move(text));
    }
    std::vector<std::string> leftOut;
    // Only a drawn arc has labels to leave out; "No arc to draw." is its own.
    if (!picture.curves.empty() && !chain) {
      for (const std::string& text : pictureLabelTexts(*session->solvedArc, style())) {
        if (std::find(drawn.begin(), drawn.end(), text) == drawn.end()) leftOut.push_back(text);
      }
    }
    const std::string svg = svgText(picture);
    answer = "{";
    appendField(answer, "svg", svg);
    appendStrings(answer, "leftOut", leftOut);
    answer += '}';
  }
  return answer.c_str();
}

// The drawing as tolvane-calc --svg writes it, for the file the page saves.
EMSCRIPTEN_KEEPALIVE const char* tv_saved_svg() {
  answer.clear();
  const ChainLayout* chain = chainNow();
  if (chain) {
    if (chain->refusal.empty()) answer = chainSvg(*session->chain, style());
  } else if (session->solvedArc) {
    answer = layoutSvg(*session->solvedArc, style());
  }
  return answer.c_str();
}

// The table of the tab for the clipboard, cells separated by tabs; "" with none.
EMSCRIPTEN_KEEPALIVE const char* tv_table_text(int table) {
  settleQuietly();
  if (const ChainLayout* chain = chainNow()) {
    const std::size_t t = tabOf(table);
    answer = chain->refusal.empty() && t < chain->tabs.size()
                 ? tableText(withSetupLines(chain->tabs[t].view.table, chain->tabs[t].setups),
                             TableForm::TabSeparated)
                 : std::string();
    return answer.c_str();
  }
  answer = tableText(viewOf(tabOf(table)).table, TableForm::TabSeparated);
  return answer.c_str();
}

// The table as tolvane-calc --csv writes it; "" where the tab shows a message.
EMSCRIPTEN_KEEPALIVE const char* tv_table_csv(int table) {
  settleQuietly();
  const TabState& tab = session->layout.tab(tabOf(table));
  answer.clear();
  if (const ChainLayout* chain = chainNow()) {
    const LayoutTableView& shown = chainViewOf(*chain, tabOf(table));
    if (shown.step && shown.message.empty()) {
      answer = chainCsv(*session->chain, chain->placed.value_or(PlacedChain{}), tab.table,
                        *shown.step, style());
    }
    return answer.c_str();
  }
  const LayoutTableView& view = viewOf(tabOf(table));
  if (session->solvedArc && view.step && view.message.empty()) {
    const TableRoad* road = view.road ? &*view.road : nullptr;
    run([&tab, &view, road] {
      answer = layoutCsv(*session->solvedArc, tab.table, *view.step,
                         session->host.feetInchesChosen(), road, session->precision);
    });
  }
  return answer.c_str();
}

// The file for another tool (exchangeFiles' order) from the layout as the
// page shows it, its points in that order (kPointsOrders), the full-size
// template in that unit (kFullSizeUnits), dated by the browser's clock; ""
// where there is none, and tv_exchange_problem says why.
EMSCRIPTEN_KEEPALIVE const char* tv_exchange_file(int file, int order, int unit, double clock) {
  startCall();
  settleQuietly();
  Session& s = *session;
  answer.clear();
  s.exchangeProblem = kNoArcMessage;
  if (!s.solvedArc || file < 0 || file >= static_cast<int>(exchangeFiles().size())) {
    return answer.c_str();
  }
  std::size_t stations = 0;
  std::size_t ordinates = 0;
  for (std::size_t t = 0; t < s.layout.tabs().size(); ++t) {
    if (s.layout.tab(t).table == LayoutTable::Stations) stations = t;
    if (s.layout.tab(t).table == LayoutTable::Ordinates) ordinates = t;
  }
  ExchangeChoices choices;
  if (order == 1) choices.order = PointsOrder::Penzd;
  if (unit > 0 && unit < static_cast<int>(std::size(kFullSizeUnits))) {
    choices.templateUnit = kFullSizeUnits[unit];
  }
  choices.clock = clock > 0 && clock < 1e15 ? static_cast<std::int64_t>(clock) : 0;
  s.exchangeProblem.clear();
  run([&] {
    if (const ChainLayout* chain = chainNow()) {
      Result<std::string, ExchangeFileRefused> made =
          chainLayoutExchangeFile(*s.chain, *chain, shownTabs(), style(),
                                  exchangeFiles()[static_cast<std::size_t>(file)].file, choices);
      if (made) {
        answer = std::move(*made);
      } else {
        s.exchangeProblem = made.error().message;
      }
      return;
    }
    const LayoutTableView& stationsView = viewOf(stations);
    const ExchangeLayout layout{*s.solvedArc, s.given, style(),
                                stationsView, s.turn,  viewOf(ordinates).step};
    Result<std::string, ExchangeFileRefused> made =
        exchangeFile(layout, exchangeFiles()[static_cast<std::size_t>(file)].file, choices);
    if (made) {
      answer = std::move(*made);
    } else {
      s.exchangeProblem = made.error().message;
    }
  });
  if (!s.fault.empty()) s.exchangeProblem = s.fault;
  return answer.c_str();
}

// Why the last tv_exchange_file gave no file, in the page's words.
EMSCRIPTEN_KEEPALIVE const char* tv_exchange_problem() {
  return session->exchangeProblem.c_str();
}

}  // extern "C"
