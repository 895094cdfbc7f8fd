/*
 * Checks what is listed, tabulated, copied and named for a solved arc. Most tests solve two known
 * quantities into a store and compare the resulting texts. For the tables, a step is chosen by
 * defaultStep, written by stepText and read back by layoutTable, which gives either rows or a
 * message. The copying test works from the host's boxes instead of the store.
 */
#include "calc/layout_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_case.h"
#include "solver/layout_tables.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

QuantityStore solved(const Known& first, const Known& second) {
  return test::solvedStore(first, second);
}

// Several values can be checked by hand at 90 degrees. The tangent equals the radius; the sector
// is 6.36620 * 10 / 2 = 31.83099, and taking off the triangle's 20.26424 leaves the segment's
// 11.56675. The degree by arc is 90 * 100 / 10 = 900, while a chord of 100 does not fit a circle
// 12.73 across, hence the dash.
TEST(LayoutSheet, ListsTheFiveQuantitiesThenTheCurveData) {
  const auto rows = layoutDataRows(solved({Q::Arc, "10"}, {Q::Angle, "90"}), {});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Angle", "  90.00000"},          {"Arc", "  10.00000"},
      {"Radius", "   6.36620"},         {"Chord", "   9.00316"},
      {"Versine", "   1.86462"},        {"Tangent", "   6.36620"},
      {"External", "   2.63697"},       {"Segment area", "  11.56675"},
      {"Sector area", "  31.83099"},    {"Degree (arc)", " 900.00000"},
      {"Degree (chord)", "         -"}, {"Angle (DMS)", "90°00'00.00\""}};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, expected[i].first);
    EXPECT_EQ(rows[i].text, expected[i].second);
  }
  const auto feet = layoutDataRows(solved({Q::Arc, "10"}, {Q::Angle, "90"}), {true, ','});
  EXPECT_EQ(feet[0].text, "  90,00000");
  EXPECT_EQ(feet[2].text, "6-4 13/32");
  // Row 7 is the segment area: areas stay decimal in feet and inches, with just the decimal mark
  // changed.
  EXPECT_EQ(feet[7].text, "  11,56675");
}

// The default step of each table: a round number near a tenth of the chord or
// the arc, one that makes a table.
TEST(LayoutSheet, DefaultStepIsARoundTenth) {
  struct Case {
    Known first, second;
    bool feetInches;
    const char* ordinates;
    const char* stakeout;
  };
  // Ordinates go by the chord and stakeout by the arc, so the two steps can differ. Radius 10 at
  // 270 degrees has an arc of 47.12, a tenth of which is 4.71, giving 5; its chord of 14.14 gives
  // 1. Where the length is 0 the step falls back to 1.
  const Case cases[] = {
      {{Q::Arc, "10"}, {Q::Angle, "90"}, false, "1.00000", "1.00000"},
      {{Q::Arc, "10"}, {Q::Angle, "90"}, true, "1-0", "1-0"},
      {{Q::Radius, "100"}, {Q::Angle, "30"}, true, "5-0", "5-0"},
      // Chord 3.3 (a tenth 0.33), arc 3.3146: 0.25 is nearer than 0.5 by ratio.
      {{Q::Chord, "3.3"}, {Q::Radius, "10"}, false, "0.25000", "0.25000"},
      {{Q::Chord, "3.3"}, {Q::Radius, "10"}, true, "0-3", "0-3"},
      {{Q::Radius, "10"}, {Q::Angle, "270"}, false, "1.00000", "5.00000"},
      {{Q::Radius, "1000"}, {Q::Angle, "90"}, true, "100-0", "200-0"},
      {{Q::Radius, "0.7"}, {Q::Angle, "90"}, true, "0-1", "0-1"},
      // The smallest steps each text shows.
      {{Q::Arc, "1e-9"}, {Q::Angle, "90"}, false, "0.00001", "0.00001"},
      {{Q::Arc, "1e-9"}, {Q::Angle, "90"}, true, "0-0 1/32", "0-0 1/32"},
      // 2e36 as a Real48 holds it.
      {{Q::Radius, "1e37"},
       {Q::Angle, "90"},
       false,
       "1.99999999999993309E36",
       "1.99999999999993309E36"},
      // A full turn has no chord; an arc of 0 no length either.
      {{Q::Versine, "5"}, {Q::Angle, "360"}, false, "1.00000", "2.00000"},
      {{Q::Arc, "0"}, {Q::Radius, "5"}, false, "1.00000", "1.00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.text + " " + c.second.text);
    const QuantityStore store = solved(c.first, c.second);
    const TextStyle style{c.feetInches, '.'};
    const Real48 ordinates = defaultStep(store, LayoutTable::Ordinates, c.feetInches);
    const Real48 stakeout = defaultStep(store, LayoutTable::Stakeout, c.feetInches);
    EXPECT_EQ(stepText(ordinates, style), c.ordinates);
    EXPECT_EQ(stepText(stakeout, style), c.stakeout);
    // The box reads its text back to the very step.
    EXPECT_EQ(layoutTable(store, LayoutTable::Stakeout, c.stakeout, style).step, stakeout);
    // A default step must be usable as it stands, even for an arc of length 0.
    EXPECT_EQ(planStakeout(store, stakeout).check, TableCheck::Ok);
    const TableCheck ordinateCheck = planOrdinates(store, ordinates).check;
    // The rows of 270 and 360 degrees have no ordinates whatever the step, so that answer is
    // accepted; one that objects to the step would fail.
    EXPECT_TRUE(ordinateCheck == TableCheck::Ok || ordinateCheck == TableCheck::ArcPastHalfTurn);
  }
}

TEST(LayoutSheet, BuildsTheTableUnderItsTitles) {
  const QuantityStore store = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  const LayoutTableView ordinates = layoutTable(store, LayoutTable::Ordinates, "1", {});
  EXPECT_EQ(ordinates.message, "");
  EXPECT_EQ(ordinates.table.header, (std::vector<std::string>{"Offset", "Ordinate"}));
  // Offsets 0 to 9 make ten rows, and the chord's far end at 9.00316 adds the eleventh. With two
  // cells to a row, cells[2] starts row 1 and cells[20] the last.
  ASSERT_EQ(ordinates.table.rows(), 11u);
  EXPECT_EQ(ordinates.table.cells[2], "1.00000");
  EXPECT_EQ(ordinates.table.cells[3], "0.81513");
  EXPECT_EQ(ordinates.table.cells[20], "9.00316");

  const LayoutTableView stakeout = layoutTable(store, LayoutTable::Stakeout, "2-6", {true, ','});
  EXPECT_EQ(stakeout.table.header,
            (std::vector<std::string>{"Arc", "Deflection", "Deflection (DMS)", "Chord", "Tangent x",
                                      "Tangent y"}));
  // 2-6 is 2.5 ft, which divides the arc of 10 into four parts and so gives five rows. Cells 6 to
  // 11 are row 1: its deflection is half the angle turned, 90 * 2.5 / 10 / 2 = 11.25 degrees.
  ASSERT_EQ(stakeout.table.rows(), 5u);
  EXPECT_EQ(
      std::vector<std::string>(stakeout.table.cells.begin() + 6, stakeout.table.cells.begin() + 12),
      (std::vector<std::string>{"2-6", "11,25000", "11°15'00,00\"", "2-5 13/16", "2-5 1/4",
                                "0-5 13/16"}));
  // The step read from "1" must lead to the same CSV as the solver's own table made with exactly
  // 1.
  EXPECT_EQ(layoutCsv(store, LayoutTable::Ordinates, *ordinates.step, false),
            ordinateCsv(ordinateTable(store, Real48(1.0L)).rows, false));
}

TEST(LayoutSheet, SaysWhyThereIsNoTable) {
  struct Case {
    Known first, second;
    LayoutTable table;
    const char* step;
    TextStyle style;
    const char* message;
  };
  const Known arc{Q::Arc, "10"}, angle{Q::Angle, "90"};
  const char* const notAStep = "The step must be a length above 0.";
  // The same text can pass or fail by style. "0,5" needs the comma as decimal mark, though "0.5"
  // passes with either. "-1" is negative as a decimal, while "-6" in feet and inches makes a
  // table, its dash parting feet from inches. A step of 0.00001 over a chord of 9.00316 would give
  // some 900000 rows.
  const Case cases[] = {
      {arc, angle, LayoutTable::Ordinates, "abc", {}, notAStep},
      {arc, angle, LayoutTable::Ordinates, "", {}, notAStep},
      {arc, angle, LayoutTable::Stakeout, "0", {}, notAStep},
      {arc, angle, LayoutTable::Stakeout, "-1", {}, notAStep},
      {arc, angle, LayoutTable::Stakeout, "0,5", {}, notAStep},
      {arc, angle, LayoutTable::Stakeout, "x-y", {true, '.'}, notAStep},
      {arc, angle, LayoutTable::Stakeout, "1e39", {}, "The step is too large to store."},
      {arc, angle, LayoutTable::Stakeout, "1e39-0", {true, '.'}, "The step is too large to store."},
      {arc, angle, LayoutTable::Ordinates, "0.00001", {}, "The step gives more than 100000 rows."},
      {{Q::Radius, "10"},
       {Q::Angle, "270"},
       LayoutTable::Ordinates,
       "1",
       {},
       "Ordinates need an arc of at most 180 degrees."},
      // What does make a table.
      {arc, angle, LayoutTable::Stakeout, "0,5", {false, ','}, ""},
      {arc, angle, LayoutTable::Stakeout, "0.5", {false, ','}, ""},
      {arc, angle, LayoutTable::Stakeout, "-6", {true, '.'}, ""},
      {{Q::Radius, "10"}, {Q::Angle, "270"}, LayoutTable::Stakeout, "1", {}, ""},
  };
  for (const Case& c : cases) {
    const LayoutTableView view = layoutTable(solved(c.first, c.second), c.table, c.step, c.style);
    EXPECT_EQ(view.message, c.message) << c.step;
    // Rows and message exclude each other: a table has rows exactly when its message is empty.
    EXPECT_EQ(view.table.rows() > 0, *c.message == '\0') << c.step;
  }
}

TEST(LayoutSheet, CopiesTheBoxesAsShown) {
  Calculator calc;
  MemoryHost host;
  test::solve(calc, host, {Q::Arc, "10"}, {Q::Angle, "90"});
  EXPECT_EQ(copiedValues(host),
            "Angle\t90.00000\nArc\t10.00000\nRadius\t6.36620\nChord\t9.00316\nVersine\t1.86462\n");
  // The boxes are changed with no new Calc, so the copy must take their text as it stands rather
  // than solve or reformat it. An emptied box keeps its line, with nothing after the tab.
  host.box(Q::Arc) = "100-10 5/16";
  host.box(Q::Chord) = "";
  EXPECT_EQ(copiedValues(host),
            "Angle\t90.00000\nArc\t100-10 5/16\nRadius\t6.36620\nChord\t\nVersine\t1.86462\n");
}

TEST(LayoutSheet, NamesAFileAfterTheArc) {
  struct Case {
    Known first, second;
    const char* extension;
    const char* name;
  };
  // The name is built from the radius and the angle, whichever pair was entered: versine 8 and
  // chord 10 give the radius (25 + 64) / 16 = 5.5625. The radius keeps its five decimals, but the
  // angle drops trailing zeros, so 22.50000 becomes 22.5 and 0.000001, which rounds to zero,
  // becomes 0.
  const Case cases[] = {
      {{Q::Arc, "10"}, {Q::Angle, "90"}, "csv", "arc-r6.36620-a90.csv"},
      {{Q::Radius, "10"}, {Q::Angle, "22.5"}, "svg", "arc-r10.00000-a22.5.svg"},
      {{Q::Versine, "8"}, {Q::Chord, "10"}, "pdf", "arc-r5.56250-a231.97847.pdf"},
      {{Q::Radius, "1e20"}, {Q::Angle, "0.000001"}, "png", "arc-r9.99999999999486198E19-a0.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layoutFileName(solved(c.first, c.second), c.extension), c.name);
  }
}

}  // namespace
}  // namespace tolvane
