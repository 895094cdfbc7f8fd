#pragma once

// The layout as every front keeps it: the arc it shows, its tabs (one for each
// of layoutTables(), in that order) with their boxes and tables, and how those
// follow a new arc, format, precision or given tangent. The Layout window and
// the web page are views of it: they hand it what the user typed and show what
// it holds. With it, the words the layout's controls need that are not a
// table's.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/layout_report.h"
#include "calc/layout_sheet.h"
#include "calc/layout_table.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

// What the layout says in place of everything before the first arc solved.
inline constexpr char kNoArcMessage[] = "Calculate an arc first.";

// The Decimals choice's value for no decimals chosen, the main window's texts
// (chosenPrecision takes it so).
inline constexpr int kStandardDecimals = -1;

// The captions of the precision choices, for each value on offer:
//   decimalsChoiceCaption(kStandardDecimals) -> "Standard"   (3) -> "3"
//   fractionChoiceCaption(16) -> "1/16 inch"
[[nodiscard]] std::string decimalsChoiceCaption(int decimals);
[[nodiscard]] std::string fractionChoiceCaption(int fraction);

// One tab: its table, its Step box (a road's interval), for a table on a road
// the station it starts from, and what it shows.
struct TabState {
  LayoutTable table = LayoutTable::Ordinates;
  StepBox step;
  StationGiven given = StationGiven::Pc;
  std::string station;  // the user's alone: no rule rewrites it
  // The curve's points on the grid, the user's alone too (RoadPointsText).
  std::string piAt;
  std::string bearing;
  Turn turn = Turn::Right;
  std::string offsets;
  LayoutTableView view;  // made for the arc, style and tangent last shown
};

class LayoutModel {
 public:
  // No arc yet, every box empty.
  explicit LayoutModel(TextStyle style = {});

  // The arc to lay out (none before the first that solved), the knowns it was
  // solved from and the style to write it in. The Step boxes follow as
  // followLayout says: a new arc gives each its default, a new format or
  // precision shows a typed step anew and gives an untouched one the new
  // default; the stations also follow a new given tangent, by which they are
  // placed. Then, with an arc, every table is made anew. Returns the tabs
  // whose Step box the rule rewrote, for a front that writes them back.
  std::vector<std::size_t> show(const std::optional<QuantityStore>& arc, const GivenKnowns& given,
                                TextStyle style);

  // The Step box's text as the user edits it: typed from now on (the rule
  // keeps it), its table made when the step is taken.
  void editStep(std::size_t tab, std::string_view text);
  // The Step box's text taken (Enter, or leaving the box), typed or not as it
  // was: its table made anew.
  void takeStep(std::size_t tab, std::string_view text);
  // Both at once, for a front that only hears of a step when it is taken.
  void typeStep(std::size_t tab, std::string_view text);

  // The station a table on a road starts from, the PC's or the PI's, as the
  // user edits it; chooseRoad takes it too, making the table anew.
  void editRoad(std::size_t tab, StationGiven given, std::string_view station);
  void chooseRoad(std::size_t tab, StationGiven given, std::string_view station);
  // The PI's N,E, the back bearing and the turn that place the curve's
  // points, the same way: edited, then chosen.
  void editPoints(std::size_t tab, RoadPointsText points);
  void choosePoints(std::size_t tab, RoadPointsText points);

  [[nodiscard]] const std::optional<QuantityStore>& arc() const noexcept { return arc_; }
  [[nodiscard]] const GivenKnowns& given() const noexcept { return given_; }
  [[nodiscard]] TextStyle style() const noexcept { return style_; }
  [[nodiscard]] const std::vector<TabState>& tabs() const noexcept { return tabs_; }
  [[nodiscard]] const TabState& tab(std::size_t index) const { return tabs_.at(index); }

 private:
  void make(TabState& tab) const;

  std::optional<QuantityStore> arc_;
  GivenKnowns given_;
  TextStyle style_;
  std::vector<TabState> tabs_;
};

}  // namespace tolvane
