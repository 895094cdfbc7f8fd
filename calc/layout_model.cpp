/*
 * Keeps one state per layout table and rebuilds the tables' views from the current arc, given
 * knowns and text style. A call to show takes in a new arc or style, lets the step texts follow
 * it, then remakes every table. The edit calls only store what a box holds and leave the view as
 * it was, while takeStep, typeStep and the choose calls also remake that one tab.
 */
#include "calc/layout_model.h"

namespace tolvane {

namespace {

bool sameStyle(const TextStyle& a, const TextStyle& b) noexcept {
  return a.feetInches == b.feetInches && a.decimalMark == b.decimalMark &&
         a.precision == b.precision;
}

}  // namespace

std::string decimalsChoiceCaption(int decimals) {
  return decimals == kStandardDecimals ? std::string("Standard") : std::to_string(decimals);
}

std::string fractionChoiceCaption(int fraction) {
  return "1/" + std::to_string(fraction) + " inch";
}

LayoutModel::LayoutModel(TextStyle style) : style_(style) {
  // Tabs stand in the order of layoutTables(), so a tab index here is the table's place in that
  // list.
  for (const TableDescription& table : layoutTables()) tabs_.emplace_back().table = table.table;
}

std::vector<std::size_t> LayoutModel::show(const std::optional<QuantityStore>& arc,
                                           const GivenKnowns& given, TextStyle style) {
  // Both comparisons need the old arc_ and style_, so they come before the assignments below; an
  // arc shown after none counts as new.
  const bool newArc = arc && (!arc_ || !sameArc(*arc_, *arc));
  const bool newStyle = !sameStyle(style, style_);
  arc_ = arc;
  given_ = given;
  style_ = style;
  std::vector<std::size_t> rewritten;
  if (!arc_) return rewritten;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    TabState& tab = tabs_[i];
    if (followLayout(tab.step, *arc_, tab.table, newArc, newStyle, tab.view.step, style_)) {
      rewritten.push_back(i);
    }
  }
  // Every table anew, also where nothing above is new: a new given tangent
  // moves the stations, and the tables are made from the boxes as they stand.
  for (TabState& tab : tabs_) make(tab);
  return rewritten;
}

void LayoutModel::editStep(std::size_t tab, std::string_view text) {
  // An index past the last tab throws std::out_of_range.
  tabs_.at(tab).step = {std::string(text), true};
}

void LayoutModel::takeStep(std::size_t tab, std::string_view text) {
  TabState& state = tabs_.at(tab);
  // Replaces the text alone: the flag that editStep sets beside it stays as it is.
  state.step.text = text;
  make(state);
}

void LayoutModel::typeStep(std::size_t tab, std::string_view text) {
  editStep(tab, text);
  takeStep(tab, text);
}

void LayoutModel::editRoad(std::size_t tab, StationGiven given, std::string_view station) {
  TabState& state = tabs_.at(tab);
  state.given = given;
  state.station = station;
}

void LayoutModel::chooseRoad(std::size_t tab, StationGiven given, std::string_view station) {
  editRoad(tab, given, station);
  make(tabs_.at(tab));
}

void LayoutModel::editPoints(std::size_t tab, RoadPointsText points) {
  TabState& state = tabs_.at(tab);
  state.piAt = points.piAt;
  state.bearing = points.bearing;
  state.turn = points.turn;
  state.offsets = points.offsets;
}

void LayoutModel::choosePoints(std::size_t tab, RoadPointsText points) {
  editPoints(tab, points);
  make(tabs_.at(tab));
}

void LayoutModel::make(TabState& tab) const {
  // With no arc the tab keeps the view it last had.
  if (!arc_) return;
  tab.view = describe(tab.table).onRoad()
                 ? stationsTable(*arc_, tab.given, tab.station, tab.step.text, style_, given_,
                                 {tab.piAt, tab.bearing, tab.turn, tab.offsets})
                 : layoutTable(*arc_, tab.table, tab.step.text, style_);
}

}  // namespace tolvane
