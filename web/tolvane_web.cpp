// The web page's way into the core: one session of the calculator, as the
// window keeps it, driven by the page's script through a few C functions. Each
// returns JSON text that the script only shows; every text in it comes from the
// same functions the window and tolvane-calc use.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_host.h"
#include "calc/calculator.h"
#include "calc/format_switch.h"
#include "calc/layout_picture.h"
#include "calc/layout_report.h"
#include "calc/layout_sheet.h"
#include "calc/selection.h"
#include "formats/svg_picture.h"
#include "formats/table_text.h"
#include "solver/quantity.h"
#include "solver/quantity_store.h"

namespace tolvane {
namespace {

// The five boxes as the page last sent them, the format chosen, and the
// messages the last action showed.
class PageHost : public CalcHost {
 public:
  [[nodiscard]] std::string boxText(Quantity q) const override { return boxes_[q]; }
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

// Whether two stores hold the same arc, byte for byte, as the Layout window
// tells a new arc from the one it shows.
bool sameArc(const QuantityStore& a, const QuantityStore& b) {
  for (const Quantity q : kAllQuantities) {
    if (a[q].bytes() != b[q].bytes()) return false;
  }
  return true;
}

// One step box and what it shows, as the Layout window keeps each of its tabs.
struct TablePage {
  LayoutTable kind;
  std::string stepText;
  bool stepTyped = false;
  LayoutTableView shown;
};

struct Session {
  explicit Session(char mark) : calc(mark) {}
  Calculator calc;
  PageHost host;
  std::optional<QuantityStore> solvedArc;
  std::array<TablePage, 2> tables{
      {{LayoutTable::Ordinates, {}, false, {}}, {LayoutTable::Stakeout, {}, false, {}}}};
  // The arc and format the tables were last made for.
  std::optional<QuantityStore> shownArc;
  bool shownFeetInches = false;
  std::string fault;  // the fault report of the last action, "" if none
};

Session* session = nullptr;
std::string answer;  // what the last call returns; it lives until the next one

// The browser's decimal mark as localeDecimalMark() takes the locale's: one
// byte below 0x80, or "." otherwise.
char markOf(const char* browserMark) {
  if (browserMark && browserMark[0] != '\0' && browserMark[1] == '\0' &&
      static_cast<unsigned char>(browserMark[0]) < 0x80) {
    return browserMark[0];
  }
  return '.';
}

TextStyle style() {
  return {session->host.feetInchesChosen(), session->calc.DecimalMark()};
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

// The Layout window's follow of a new arc or format: a new arc, or a step
// never typed, gets the default step; a typed one is shown in the new format.
void followArc() {
  Session& s = *session;
  const bool feetInches = s.host.feetInchesChosen();
  if (!s.solvedArc) return;
  const bool newArc = !s.shownArc || !sameArc(*s.shownArc, *s.solvedArc);
  const bool newFormat = feetInches != s.shownFeetInches;
  if (!newArc && !newFormat) return;
  for (TablePage& page : s.tables) {
    if (newArc || (newFormat && !page.stepTyped)) {
      page.stepText = stepText(defaultStep(*s.solvedArc, page.kind, feetInches), style());
      page.stepTyped = false;
    } else if (page.shown.step) {
      page.stepText = stepText(*page.shown.step, style());
    }
    page.shown = layoutTable(*s.solvedArc, page.kind, page.stepText, style());
  }
  s.shownArc = s.solvedArc;
  s.shownFeetInches = feetInches;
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
    if (session->fault.empty()) session->fault = std::string(error.what()) + '.';
  }
}

TablePage& pageOf(int table) {
  return session->tables[table == 1 ? 1 : 0];
}

// The boxes, the ticks, Calc's state and what the last action reported.
const char* state() {
  const Session& s = *session;
  answer = "{";
  std::array<std::string, kQuantityCount> names;
  std::array<std::string, kQuantityCount> boxes;
  std::array<std::string, kQuantityCount> ticked;
  for (const Quantity q : kAllQuantities) {
    names[indexOf(q)] = quantityName(q);
    boxes[indexOf(q)] = withoutLeadingBlanks(s.host.boxText(q));
  }
  appendStrings(answer, "names", names);
  appendStrings(answer, "boxes", boxes);
  appendKey(answer, "ticked");
  answer += '[';
  for (const Quantity q : kAllQuantities) {
    if (q != Quantity::Angle) answer += ',';
    answer += s.calc.selection().isTicked(q) ? "true" : "false";
  }
  answer += ']';
  const Selection& sel = s.calc.selection();
  appendField(
      answer, "calc",
      CalcButAct(sel.ArcOn(), sel.AngleOn(), sel.RadiusOn(), sel.VersineOn(), sel.ChordOn()));
  appendField(answer, "feetInches", s.host.feetInchesChosen());
  appendField(answer, "mark", std::string(1, s.calc.DecimalMark()));
  appendField(answer, "boxLimit", kBoxTextLimit);
  appendStrings(answer, "messages", s.host.messages());
  appendField(answer, "fault", s.fault);
  appendField(answer, "arc", s.solvedArc.has_value());
  appendField(answer, "values", copiedValues(s.host));
  answer += '}';
  return answer.c_str();
}

}  // namespace
}  // namespace tolvane

using namespace tolvane;

extern "C" {

// A new session with the browser's decimal mark, as the window opens: nothing
// ticked, decimal text, every box 0.
EMSCRIPTEN_KEEPALIVE const char* tv_start(const char* browserMark) {
  delete session;
  session = new Session(markOf(browserMark));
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
    }
  });
  if (session->fault.empty()) run([] { followArc(); });
  return state();
}

// The format switch: the boxes re-shown in the chosen format, and the layout
// following, also after a fault halfway through the switch.
EMSCRIPTEN_KEEPALIVE const char* tv_format(int feetInches) {
  startCall();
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

// A step taken from its box (on Enter or on leaving it), and its table anew.
EMSCRIPTEN_KEEPALIVE const char* tv_step(int table, const char* text) {
  startCall();
  TablePage& page = pageOf(table);
  page.stepText = text;
  page.stepTyped = true;
  if (session->solvedArc) {
    run([&page] {
      page.shown = layoutTable(*session->solvedArc, page.kind, page.stepText, style());
    });
  }
  return state();
}

// The layout of the last arc solved: the curve data, and each table with its
// step, its first `rowLimit` rows and how many there are in all.
EMSCRIPTEN_KEEPALIVE const char* tv_layout(int rowLimit) {
  Session& s = *session;
  answer = "{";
  appendField(answer, "arc", s.solvedArc.has_value());
  if (s.solvedArc) {
    appendKey(answer, "curveData");
    answer += '[';
    for (const NamedText& row : curveDataRows(*s.solvedArc, style())) {
      if (answer.back() != '[') answer += ',';
      const std::array<std::string_view, 2> pair = {row.name, withoutLeadingBlanks(row.text)};
      answer += '[';
      appendJsonString(answer, pair[0]);
      answer += ',';
      appendJsonString(answer, pair[1]);
      answer += ']';
    }
    answer += ']';
    appendField(answer, "svgName", layoutFileName(*s.solvedArc, "svg"));
    appendField(answer, "csvName", layoutFileName(*s.solvedArc, "csv"));
    appendKey(answer, "tables");
    answer += '[';
    const std::size_t limit = rowLimit > 0 ? static_cast<std::size_t>(rowLimit) : 0;
    for (const TablePage& page : s.tables) {
      if (answer.back() != '[') answer += ',';
      answer += '{';
      const TextTable& table = page.shown.table;
      appendField(answer, "step", page.stepText);
      appendField(answer, "message", page.shown.message);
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
// the page's font size; "" before the first arc.
EMSCRIPTEN_KEEPALIVE const char* tv_drawing(double width, double height, double fontSize) {
  answer.clear();
  if (session->solvedArc) {
    answer = svgText(
        layoutPicture(*session->solvedArc, style(), width, height, estimatedMetrics(fontSize)));
  }
  return answer.c_str();
}

// The drawing as tolvane-calc --svg writes it, for the file the page saves.
EMSCRIPTEN_KEEPALIVE const char* tv_saved_svg() {
  answer.clear();
  if (session->solvedArc) answer = layoutSvg(*session->solvedArc, style());
  return answer.c_str();
}

// The table of the tab for the clipboard, cells separated by tabs; "" with none.
EMSCRIPTEN_KEEPALIVE const char* tv_table_text(int table) {
  answer = tableText(pageOf(table).shown.table, TableForm::TabSeparated);
  return answer.c_str();
}

// The table as tolvane-calc --csv writes it; "" where the tab shows a message.
EMSCRIPTEN_KEEPALIVE const char* tv_table_csv(int table) {
  const TablePage& page = pageOf(table);
  answer.clear();
  if (session->solvedArc && page.shown.step && page.shown.message.empty()) {
    answer = layoutCsv(*session->solvedArc, page.kind, *page.shown.step,
                       session->host.feetInchesChosen());
  }
  return answer.c_str();
}

}  // extern "C"
