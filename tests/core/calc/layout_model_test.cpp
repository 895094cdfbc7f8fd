#include "calc/layout_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "layout_case.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

QuantityStore solved(const Known& first, const Known& second) {
  return test::solvedStore(first, second);
}

// The tab of a table: the tabs stand in the order of layoutTables().
std::size_t tabOf(LayoutTable table) {
  const auto& tables = layoutTables();
  const auto found = std::find_if(tables.begin(), tables.end(),
                                  [table](const TableDescription& d) { return d.table == table; });
  return static_cast<std::size_t>(found - tables.begin());
}

bool has(const std::vector<std::size_t>& tabs, std::size_t tab) {
  return std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
}

// A Step box, typed or left at its default, after the layout shows a change;
// its table is made anew at the step the box then holds. The defaults are
// DefaultStepIsARoundTenth's: 1 for Arc 10 and Angle 90 in both formats
// (1-0 in feet), 0.25 for Chord 3.3 and Radius 10.
TEST(LayoutModel, StepsFollowANewArcFormatOrPrecision) {
  enum class Change { None, Arc, Format, Precision };
  struct Case {
    const char* name;
    LayoutTable table;
    const char* typed;  // typed and taken before the change; nullptr: the default
    Change change;
    const char* step;  // the box after the change
    bool typedAfter;
    bool rewritten;         // whether the rule rewrote the box
    long double tableStep;  // the step the table was made with
  };
  const LayoutTable ordinates = LayoutTable::Ordinates, stakeout = LayoutTable::Stakeout,
                    stations = LayoutTable::Stations;
  const Case cases[] = {
      {"new arc, typed", ordinates, "0.5", Change::Arc, "0.25000", false, true, 0.25L},
      {"new arc, untouched", stakeout, nullptr, Change::Arc, "0.25000", false, true, 0.25L},
      {"new format, typed", ordinates, "0.5", Change::Format, "0-6", true, true, 0.5L},
      {"new format, untouched", ordinates, nullptr, Change::Format, "1-0", false, true, 1},
      // Two decimals chosen.
      {"new precision, typed", stakeout, "0.5", Change::Precision, "0.50", true, true, 0.5L},
      {"new precision, untouched", stakeout, nullptr, Change::Precision, "1.00", false, true, 1},
      {"the same arc again", ordinates, "0.5", Change::None, "0.5", true, false, 0.5L},
      // A road's interval is decimal in either format: only a new arc moves it.
      {"road, new arc", stations, "7", Change::Arc, "0.25000", false, true, 0.25L},
      {"road, new format", stations, "7", Change::Format, "7", true, false, 7},
      {"road, new precision", stations, "7", Change::Precision, "7", true, false, 7},
      {"road, new format, untouched", stations, nullptr, Change::Format, "1.00000", false, false,
       1},
  };
  const QuantityStore arc = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  const QuantityStore newArc = solved({Q::Chord, "3.3"}, {Q::Radius, "10"});
  const TextStyle decimal{false, '.'};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t tab = tabOf(c.table);
    LayoutModel model(decimal);
    model.show(arc, {}, decimal);
    if (c.typed) model.typeStep(tab, c.typed);
    std::vector<std::size_t> rewritten;
    switch (c.change) {
      case Change::None:
        rewritten = model.show(arc, {}, decimal);
        break;
      case Change::Arc:
        rewritten = model.show(newArc, {}, decimal);
        break;
      case Change::Format:
        rewritten = model.show(arc, {}, {true, '.'});
        break;
      case Change::Precision:
        rewritten = model.show(arc, {}, {false, '.', Precision{2, 32}});
        break;
    }
    const TabState& state = model.tab(tab);
    EXPECT_EQ(state.step.text, c.step);
    EXPECT_EQ(state.step.typed, c.typedAfter);
    EXPECT_EQ(has(rewritten, tab), c.rewritten);
    ASSERT_TRUE(state.view.step);
    EXPECT_EQ(state.view.step->value(), c.tableStep);
  }
}

// A step typed before the first arc, one edited but not taken, and a box left
// without an edit: what the window's boxes do between their edits.
TEST(LayoutModel, TakesAStepWhenItIsTaken) {
  const std::size_t ordinates = tabOf(LayoutTable::Ordinates);
  const std::size_t stakeout = tabOf(LayoutTable::Stakeout);
  const QuantityStore arc = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  LayoutModel model;
  EXPECT_TRUE(model.show(std::nullopt, {}, {}).empty());
  model.typeStep(ordinates, "0.5");
  EXPECT_FALSE(model.tab(ordinates).view.step);  // no table before an arc
  model.show(arc, {}, {});
  EXPECT_EQ(model.tab(ordinates).step.text, "1.00000");  // the first arc is a new one

  model.editStep(ordinates, "0.5");
  EXPECT_TRUE(model.tab(ordinates).step.typed);
  EXPECT_EQ(model.tab(ordinates).view.step->value(), 1);
  model.takeStep(ordinates, "0.5");
  EXPECT_EQ(model.tab(ordinates).view.step->value(), 0.5L);
  EXPECT_EQ(model.tab(ordinates).view.table.cell(1, 0), "0.50000");

  // Leaving a box without an edit takes it as it stands, still the default.
  model.takeStep(stakeout, "1.00000");
  EXPECT_FALSE(model.tab(stakeout).step.typed);
  model.show(arc, {}, {true, '.'});
  EXPECT_EQ(model.tab(stakeout).step.text, "1-0");
  EXPECT_EQ(model.tab(ordinates).step.text, "0-6");

  // A step that makes no table: the message in its place, and the text kept
  // as typed through a new format, with no step to show anew.
  model.typeStep(ordinates, "0");
  EXPECT_EQ(model.tab(ordinates).view.message, "The step must be a length above 0.");
  EXPECT_TRUE(model.tab(ordinates).view.table.cells.empty());
  model.show(arc, {}, {});
  EXPECT_EQ(model.tab(ordinates).step.text, "0");
  EXPECT_EQ(model.tab(ordinates).view.message, "The step must be a length above 0.");
}

// The stations start from the PC or the PI as chosen, and are placed by a
// tangent given with the arc. Radius 300 and 38.255555555556 store the angle
// 38°15'20" does; from the PI 1+234.567 the PC is 1+130.520, one tangent of
// 104.047 back (StationsFromThePcOrThePi), by the given tangent 100 1+134.567.
TEST(LayoutModel, StationsFollowTheirRoadAndAGivenTangent) {
  const std::size_t tab = tabOf(LayoutTable::Stations);
  const QuantityStore arc = solved({Q::Radius, "300"}, {Q::Angle, "38.255555555556"});
  GivenKnowns byTangent;
  byTangent.tangent = Real48(100.0L);
  LayoutModel model;
  struct Step {
    const char* name;
    std::function<void()> action;
    const char* firstStation;  // "" for no table
  };
  const Step steps[] = {
      {"an arc, no station yet", [&] { model.show(arc, {}, {}); }, ""},
      {"the interval", [&] { model.typeStep(tab, "20"); }, ""},
      {"from the PI", [&] { model.chooseRoad(tab, StationGiven::Pi, "1+234.567"); }, "1+130.520"},
      {"a given tangent", [&] { model.show(arc, byTangent, {}); }, "1+134.567"},
      {"no tangent given again", [&] { model.show(arc, {}, {}); }, "1+130.520"},
      {"from the PC", [&] { model.chooseRoad(tab, StationGiven::Pc, "1+234.567"); }, "1+234.567"},
      {"back to the PI", [&] { model.chooseRoad(tab, StationGiven::Pi, "1+234.567"); },
       "1+130.520"},
      // Edited, not yet taken: the table stays until the layout follows.
      {"a station edited", [&] { model.editRoad(tab, StationGiven::Pc, "1+000"); }, "1+130.520"},
      {"then the arc again", [&] { model.show(arc, {}, {}); }, "1+000.000"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.action();
    const LayoutTableView& view = model.tab(tab).view;
    EXPECT_EQ(view.table.rows() > 0 ? view.table.cell(0, 0) : std::string(), step.firstStation);
  }
  EXPECT_EQ(model.tab(tab).step.text, "20");
  EXPECT_EQ(model.tab(tab).station, "1+000");
  EXPECT_EQ(model.tab(tab).given, StationGiven::Pc);
}

}  // namespace
}  // namespace tolvane
