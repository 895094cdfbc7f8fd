#include "calc/layout_sheet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "layout_case.h"
#include "solver/layout_tables.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

// Input the calculator complains about fails the calling test with the first message, but the
// store still comes back and the test runs on.
QuantityStore solved(const Known& first, const Known& second) {
  return test::solvedStore(first, second);
}

// Arc 10 over 90 degrees is used throughout because its values are easy to check by hand: the
// radius is 20 / pi, and the tangent equals the radius since the half angle is 45 degrees.
TEST(LayoutSheet, ListsTheFiveQuantitiesThenTheCurveData) {
  const auto rows = layoutDataRows(solved({Q::Arc, "10"}, {Q::Angle, "90"}), {});
  // Decimal texts are padded to ten characters so that their points line up; the DMS text is not.
  // The segment is the sector less the triangle, 31.83099 - 20.26424 = 11.56675. The degree by arc
  // is the angle over an arc of 100, here 9 degrees per unit times 100. A chord of 100 does not
  // fit in a circle 12.73 across, so that row shows a dash.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Angle", "  90.00000"},          {"Arc", "  10.00000"},
      {"Radius", "   6.36620"},         {"Chord", "   9.00316"},
      {"Versine", "   1.86462"},        {"Tangent", "   6.36620"},
      {"External", "   2.63697"},       {"Segment area", "  11.56675"},
      {"Sector area", "  31.83099"},    {"Degree (arc)", " 900.00000"},
      {"Degree (chord)", "         -"}, {"Angle (DMS)", "90°00'00.00\""}};
  // Fatal, because the loop uses one index for both lists and would read past the shorter one.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, expected[i].first);
    EXPECT_EQ(rows[i].text, expected[i].second);
  }
  // Feet and inches apply to lengths alone. The angle and the segment area stay decimal and take
  // the comma, and the feet text has no padding. 6.36620 ft is 6 ft 4.394 in, nearest to 13/32.
  const auto feet = layoutDataRows(solved({Q::Arc, "10"}, {Q::Angle, "90"}), {true, ','});
  EXPECT_EQ(feet[0].text, "  90,00000");
  EXPECT_EQ(feet[2].text, "6-4 13/32");
  EXPECT_EQ(feet[7].text, "  11,56675");
}

// The default step of each table: a round number near a tenth of the chord or
// the arc, one that makes a table.
TEST(LayoutSheet, DefaultStepIsARoundTenth) {
  // The two expected texts differ where the chord and the arc do: ordinates step along the chord,
  // the stakeout along the arc.
  struct Case {
    Known first, second;
    bool feetInches;
    const char* ordinates;
    const char* stakeout;
  };
  // Some rows are near ties. At 90 and 270 degrees the chord is the radius times the root of 2, so
  // a tenth of it lies the same ratio from 1 as from 2: radius 10 and 1000 expect the lower step,
  // 1e37 the upper. A change in how the ratio is worked out can flip them. Where there is no
  // length to divide, the step falls back to 1.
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
      // A tenth of 1.5 and of 1.67 feet: 2 is nearer than 1 or 2.5 by ratio.
      {{Q::Chord, "15"}, {Q::Angle, "90"}, true, "2-0", "2-0"},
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
    // Each table gets its own default. The mark plays no part in choosing it, so only the
    // feet-and-inches flag is passed.
    const Real48 ordinates = defaultStep(store, LayoutTable::Ordinates, c.feetInches);
    const Real48 stakeout = defaultStep(store, LayoutTable::Stakeout, c.feetInches);
    EXPECT_EQ(stepText(ordinates, style), c.ordinates);
    EXPECT_EQ(stepText(stakeout, style), c.stakeout);
    // The box reads its text back to the very step.
    EXPECT_EQ(layoutTable(store, LayoutTable::Stakeout, c.stakeout, style).step, stakeout);
    // The stakeout has to accept its default on every row, the full turn and the arc of length 0
    // included.
    EXPECT_TRUE(planStakeout(store, stakeout));
    // A default step is given even where ordinates are impossible, as at 270 degrees. That one
    // fault is allowed; any other means the step itself was bad. The error is read only when there
    // is no plan.
    const auto ordinatePlan = planOrdinates(store, ordinates);
    EXPECT_TRUE(ordinatePlan || ordinatePlan.error().code == TableFault::Code::ArcPastHalfTurn);
  }
}

TEST(LayoutSheet, BuildsTheTableUnderItsTitles) {
  const QuantityStore store = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  // Offsets 0 to 9 make ten rows and the chord's end at 9.00316 the eleventh. Offset 1 lies
  // 3.50158 from the chord's middle, where the arc stands 5.31671 - 4.50158 = 0.81513 above the
  // chord.
  const LayoutTableView ordinates = layoutTable(store, LayoutTable::Ordinates, "1", {});
  EXPECT_EQ(ordinates.message, "");
  EXPECT_EQ(ordinates.table.header, (std::vector<std::string>{"Offset", "Ordinate"}));
  ASSERT_EQ(ordinates.table.rows(), 11u);
  EXPECT_EQ(ordinates.table.cell(1, 0), "1.00000");
  EXPECT_EQ(ordinates.table.cell(1, 1), "0.81513");
  EXPECT_EQ(ordinates.table.cell(10, 0), "9.00316");

  // 2-6 is 2.5 ft, which divides the arc of 10 evenly: stations 0, 2.5, 5, 7.5 and 10 are five
  // rows, and the end adds no row of its own.
  const LayoutTableView stakeout = layoutTable(store, LayoutTable::Stakeout, "2-6", {true, ','});
  EXPECT_EQ(stakeout.table.header,
            (std::vector<std::string>{"Arc", "Deflection", "Deflection (DMS)", "Chord", "Tangent x",
                                      "Tangent y"}));
  ASSERT_EQ(stakeout.table.rows(), 5u);
  // The 6 is the number of columns in the header above and has to change with it. The chord of
  // 2.48396 ft is 2 ft 5.8075 in; 26/32 is the nearest fraction and is shown reduced, as 13/16.
  EXPECT_EQ(std::vector<std::string>(stakeout.table.row(1), stakeout.table.row(1) + 6),
            (std::vector<std::string>{"2-6", "11,25000", "11°15'00,00\"", "2-5 13/16", "2-5 1/4",
                                      "0-5 13/16"}));
  // The saved CSV keeps the command line's names and the point.
  EXPECT_EQ(layoutCsv(store, LayoutTable::Ordinates, *ordinates.step, false).substr(0, 51),
            "offset,ordinate\r\n0.00000,0.00000\r\n1.00000,0.81513\r\n");
}

// The radius 20 / pi is 6.36619772367581..., 6 ft 4.394373 in; the ordinate 1
// from the chord's end 0.8151279175826..., 9.78154 in (mpmath, 30 digits).
TEST(LayoutSheet, TheFiveQuantitiesAndTheCsvFollowThePrecision) {
  const QuantityStore store = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  // The first number of the precision is the count of decimals, the second the finest fraction of
  // an inch. The padding widens with the four added places, so the points still line up.
  const auto nine = layoutDataRows(store, {false, '.', Precision{9, 32}});
  EXPECT_EQ(nine[0].text, "  90.000000000");
  EXPECT_EQ(nine[2].text, "   6.366197724");
  // With sixteenths the radius of 6 ft 4.394 in goes to 6/16, shown as 3/8, where 32nds gave
  // 13/32.
  const auto sixteenths = layoutDataRows(store, {true, '.', Precision{std::nullopt, 16}});
  EXPECT_EQ(sixteenths[2].text, "6-4 3/8");
  EXPECT_EQ(sixteenths[3].text, "9-0 1/16");
  // The length cut off is exactly the header and two rows: 17 + 25 + 25 = 67 characters, line ends
  // included. The null pointer stands where a stations table passes its road.
  EXPECT_EQ(
      layoutCsv(store, LayoutTable::Ordinates, Real48(1.0L), false, nullptr, {9, 32}).substr(0, 67),
      "offset,ordinate\r\n0.000000000,0.000000000\r\n1.000000000,0.815127918\r\n");
  // 9.78154 in is 12.505 sixteenths, just past the halfway point, so this row also catches an
  // ordinate that comes out slightly low.
  EXPECT_EQ(
      layoutCsv(store, LayoutTable::Ordinates, Real48(1.0L), true, nullptr, {std::nullopt, 16})
          .substr(0, 41),
      "offset,ordinate\r\n0-0,0-0\r\n1-0,0-9 13/16\r\n");
}

// A step typed as feet-inches text while the format is decimal is told from
// text that is no number in either format; in feet and inches it is a step.
TEST(LayoutSheet, FeetInchesStepInDecimal) {
  struct Case {
    const char* step;
    TextStyle style;
    const char* message;
  };
  const char* const feetInches = "Feet-inches text needs the Feet and Inches format.";
  const char* const notANumber = "The step is not a number.";
  const Case cases[] = {
      {"10-6", {}, feetInches},
      {"0-6 1/2", {}, feetInches},
      {"10 5/16", {}, feetInches},
      {"5/16", {}, feetInches},
      {"1-1,5", {false, ','}, feetInches},
      // Too large to store, yet feet-inches text all the same.
      {"1e39-0", {}, feetInches},
      // Pieces that are no feet-inches text either.
      {"100-abc", {}, notANumber},
      {"1-2-3", {}, notANumber},
      {"x-y", {}, notANumber},
      {"1-1,5", {}, notANumber},
      // In feet and inches they are steps.
      {"10-6", {true, '.'}, ""},
      {"0-6 1/2", {true, '.'}, ""},
  };
  const QuantityStore arc = solved({Q::Radius, "100"}, {Q::Angle, "90"});
  for (const Case& c : cases) {
    EXPECT_EQ(layoutTable(arc, LayoutTable::Stakeout, c.step, c.style).message, c.message)
        << c.step;
  }
}

TEST(LayoutSheet, SaysWhyThereIsNoTable) {
  struct Case {
    Known first, second;
    LayoutTable table;
    const char* step;
    TextStyle style;
    const char* message;
  };
  // Most rows use this arc, so that the step text alone decides the outcome.
  const Known arc{Q::Arc, "10"}, angle{Q::Angle, "90"};
  const char* const notPositive = "The step must be a length above 0.";
  const char* const notANumber = "The step is not a number.";
  const char* const finerThanDecimal =
      "The step must be at least 0.00001, the finest step the table shows.";
  // An empty or blank box counts as a step of 0, not as bad text, and the sign is judged before
  // the size: -1e-39 is not positive rather than too small. A comma is refused under the point
  // style, while a point is accepted under the comma style. In feet text the dash parts feet from
  // inches, so -6 makes a table where decimal -1 does not. 0.0026 ft is 0.0312 in, just under 1/32
  // (0.03125). Step 0.00001 over a chord of 9.00316 would need some 900000 rows.
  const Case cases[] = {
      {arc, angle, LayoutTable::Ordinates, "abc", {}, notANumber},
      {arc, angle, LayoutTable::Ordinates, "", {}, notPositive},
      {arc, angle, LayoutTable::Ordinates, "   ", {true, '.'}, notPositive},
      {arc, angle, LayoutTable::Stakeout, "0", {}, notPositive},
      {arc, angle, LayoutTable::Stakeout, "-1", {}, notPositive},
      {arc, angle, LayoutTable::Stakeout, "0,5", {}, notANumber},
      {arc, angle, LayoutTable::Stakeout, "x-y", {true, '.'}, notANumber},
      {arc, angle, LayoutTable::Stakeout, "1e39", {}, "The step is too large to store."},
      {arc, angle, LayoutTable::Stakeout, "1e39-0", {true, '.'}, "The step is too large to store."},
      {arc, angle, LayoutTable::Stakeout, "1e-39", {}, "The step is too small to store."},
      {arc, angle, LayoutTable::Stakeout, "-1e-39", {}, notPositive},
      // The finest step the text shows apart, named as the box shows it.
      {arc, angle, LayoutTable::Ordinates, "0.000009", {}, finerThanDecimal},
      {arc,
       angle,
       LayoutTable::Ordinates,
       "0,000009",
       {false, ','},
       "The step must be at least 0,00001, the finest step the table shows."},
      {arc,
       angle,
       LayoutTable::Stakeout,
       "0-0 1/64",
       {true, '.'},
       "The step must be at least 0-0 1/32, the finest step the table shows."},
      {arc,
       angle,
       LayoutTable::Stakeout,
       "0.0026",
       {true, '.'},
       "The step must be at least 0-0 1/32, the finest step the table shows."},
      {arc, angle, LayoutTable::Ordinates, "0.00001", {}, "The step gives more than 100000 rows."},
      {{Q::Radius, "10"},
       {Q::Angle, "270"},
       LayoutTable::Ordinates,
       "1",
       {},
       "Ordinates need an arc of at most 180 degrees."},
      // What does make a table.
      {arc, angle, LayoutTable::Stakeout, "0.001", {}, ""},
      {arc, angle, LayoutTable::Stakeout, "0-0 1/32", {true, '.'}, ""},
      {arc, angle, LayoutTable::Stakeout, "1-1,5", {true, ','}, ""},
      {arc, angle, LayoutTable::Stakeout, "0,5", {false, ','}, ""},
      {arc, angle, LayoutTable::Stakeout, "0.5", {false, ','}, ""},
      {arc, angle, LayoutTable::Stakeout, "-6", {true, '.'}, ""},
      {{Q::Radius, "10"}, {Q::Angle, "270"}, LayoutTable::Stakeout, "1", {}, ""},
  };
  for (const Case& c : cases) {
    const LayoutTableView view = layoutTable(solved(c.first, c.second), c.table, c.step, c.style);
    EXPECT_EQ(view.message, c.message) << c.step;
    // Message and table exclude each other: rows are expected exactly when the expected message is
    // empty.
    EXPECT_EQ(view.table.rows() > 0, *c.message == '\0') << c.step;
  }
}

// The last station lies within a last place of the end: it is left out, and
// the end stays.
TEST(LayoutSheet, ShowsNoStationTwice) {
  // Four steps of 0.2499999999 reach 0.9999999996, which would print as 1.00000 just like the end
  // of this arc.
  const QuantityStore quarter = solved({Q::Arc, "1"}, {Q::Angle, "90"});
  // Here the station at 1 and the chord's end at 1.0000001 both print as 1.00000, so only the end
  // is kept.
  const QuantityStore overOne = solved({Q::Chord, "1.0000001"}, {Q::Angle, "90"});
  struct Case {
    // A reference, so the two stores above have to be declared before the cases and outlive them.
    const QuantityStore& store;
    LayoutTable table;
    const char* step;
    TextStyle style;
    std::vector<std::string> lastStations;
  };
  const Case cases[] = {
      {quarter, LayoutTable::Stakeout, "0.2499999999", {}, {"0.50000", "0.75000", "1.00000"}},
      // 384 32nds of an inch stored a hair short of a foot.
      {quarter,
       LayoutTable::Stakeout,
       "0-0 1/32",
       {true, '.'},
       {"0-11 15/16", "0-11 31/32", "1-0"}},
      {overOne, LayoutTable::Ordinates, "0.5", {}, {"0.00000", "0.50000", "1.00000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const LayoutTableView view = layoutTable(c.store, c.table, c.step, c.style);
    // Fatal, because the row count is unsigned: with fewer than three rows the subtraction below
    // would wrap round to a huge index.
    ASSERT_GE(view.table.rows(), 3u);
    std::vector<std::string> last;
    for (std::size_t row = view.table.rows() - 3; row < view.table.rows(); ++row) {
      last.push_back(view.table.cell(row, 0));
    }
    EXPECT_EQ(last, c.lastStations);
  }
}

TEST(LayoutSheet, CopiesTheBoxesAsShown) {
  Calculator calc;
  MemoryHost host;
  // Solving writes the results into the host's boxes, which are what gets copied; the calculator's
  // store is not consulted.
  test::solve(calc, host, {Q::Arc, "10"}, {Q::Angle, "90"});
  EXPECT_EQ(copiedValues(host),
            "Angle\t90.00000\nArc\t10.00000\nRadius\t6.36620\nChord\t9.00316\nVersine\t1.86462\n");
  // The boxes are changed by hand with no new solve. The copy has to take their text as it stands,
  // even feet and inches among decimals, and an empty box keeps its line with nothing after the
  // tab.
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
  // The radius keeps its five decimals, while the angle drops trailing zeros: 22.5, and 0 for an
  // angle that rounds away. Versine 8 on chord 10 gives the radius (25 + 64) / 16 = 5.5625; the
  // versine exceeds it, so the arc is past a half turn. A very large radius is written with an
  // exponent, showing the value as stored.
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

// Each table its own file: saved one after another, none replaces another.
TEST(LayoutSheet, NamesEachTablesCsvFileAfterTheArcAndTheTable) {
  const QuantityStore arc = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  EXPECT_EQ(layoutCsvFileName(arc, LayoutTable::Ordinates), "arc-r6.36620-a90-ordinates.csv");
  EXPECT_EQ(layoutCsvFileName(arc, LayoutTable::Stakeout), "arc-r6.36620-a90-stakeout.csv");
  EXPECT_EQ(layoutCsvFileName(arc, LayoutTable::Stations), "arc-r6.36620-a90-stations.csv");
}

// The Stations tab: the station and the interval read as tolvane-calc reads
// --pc or --pi and --interval, the table as --interval gives it.
TEST(LayoutSheet, StationsFromThePcOrThePi) {
  // Radius 300 and 38.255555555556 store the angle 38°15'20" does.
  const QuantityStore store = solved({Q::Radius, "300"}, {Q::Angle, "38.255555555556"});
  const LayoutTableView fromPi = stationsTable(store, StationGiven::Pi, "1+234.567", "20", {});
  ASSERT_EQ(fromPi.message, "");
  EXPECT_EQ(fromPi.table.header,
            (std::vector<std::string>{"Station", "Arc", "Deflection", "Deflection (DMS)", "Chord",
                                      "Sub-chord"}));
  ASSERT_EQ(fromPi.table.rows(), 12u);
  EXPECT_EQ(std::vector<std::string>(fromPi.table.row(1), fromPi.table.row(1) + 6),
            (std::vector<std::string>{"1+140.000", "9.48023", "0.90529", "0\u00B054'19.06\"",
                                      "9.47983", "9.47983"}));
  EXPECT_EQ(std::vector<std::string>(fromPi.table.row(11), fromPi.table.row(11) + 6),
            (std::vector<std::string>{"1+330.825", "200.30562", "19.12778", "19\u00B007'40.00\"",
                                      "196.60559", "10.82481"}));
  ASSERT_TRUE(fromPi.road && fromPi.step);
  const std::string csvStart =
      "station,arc,deflection,deflection_dms,chord,subchord\r\n"
      "1+130.520,0.00000,0.00000,\"0\u00B000'00.00\"\"\",0.00000,-\r\n";
  EXPECT_EQ(layoutCsv(store, LayoutTable::Stations, *fromPi.step, false, &*fromPi.road)
                .substr(0, csvStart.size()),
            csvStart);

  // From its PC as typed, in feet and inches with a comma: the stations and
  // the interval stay decimal; 1+140 is 9.48 from it.
  const LayoutTableView fromPc =
      stationsTable(store, StationGiven::Pc, "1+130,520", "20", {true, ','});
  ASSERT_EQ(fromPc.message, "");
  EXPECT_EQ(fromPc.table.cell(1, 0), "1+140,000");
  EXPECT_EQ(fromPc.table.cell(1, 1), "9-5 3/4");
  EXPECT_EQ(fromPc.table.cell(1, 2), "0,90527");

  // An arc solved from its tangent is placed by the tangent given.
  GivenKnowns tangent;
  tangent.tangent = Real48(100.0L);
  const LayoutTableView byTangent =
      stationsTable(store, StationGiven::Pi, "1+234.567", "20", {}, tangent);
  ASSERT_EQ(byTangent.message, "");
  EXPECT_EQ(byTangent.table.cell(0, 0), "1+134.567");
}

// With the PI's N,E, back bearing and turn, the table gets each station's
// N,E and the road's rows are --more's, as tolvane-calc --more --pi 1+234.567
// --interval 20 --pi-at 5000,3000 --bearing 45 --turn right (or S30dW, left)
// writes them.
TEST(LayoutSheet, StationsOnTheGrid) {
  const QuantityStore store = solved({Q::Radius, "300"}, {Q::Angle, "38.255555555556"});
  const LayoutTableView right = stationsTable(store, StationGiven::Pi, "1+234.567", "20", {}, {},
                                              {"5000,3000", "45", Turn::Right});
  ASSERT_EQ(right.message, "");
  ASSERT_TRUE(right.road && right.step);
  const std::string csv = layoutCsv(store, LayoutTable::Stations, *right.step, false, &*right.road);
  const std::string first =
      "station,arc,deflection,deflection_dms,chord,subchord,northing,easting\r\n"
      "1+130.520,0.00000,0.00000,\"0\u00B000'00.00\"\"\",0.00000,-,4926.42750,2926.42750\r\n"
      "1+140.000,9.48023,0.90529,\"0\u00B054'19.06\"\"\",9.47983,9.47983,4933.02401,2933.23583\r\n";
  const std::string last =
      "1+330.825,200.30562,19.12778,\"19\u00B007'40.00\"\"\",196.60559,10.82481,5012.21942,"
      "3103.32720\r\n";
  EXPECT_EQ(csv.substr(0, first.size()), first);
  ASSERT_GE(csv.size(), last.size());
  EXPECT_EQ(csv.substr(csv.size() - last.size()), last);
  EXPECT_EQ(right.table.cell(1, 6), "4933.02401");

  const auto lines = [](const std::vector<NamedText>& rows) {
    std::vector<std::string> out;
    for (const NamedText& row : rows) out.push_back(std::string(row.name) + "|" + row.text);
    return out;
  };
  EXPECT_EQ(lines(right.roadRows),
            (std::vector<std::string>{
                "PI station|1+234.567", "PC station|1+130.520", "PT station|1+330.825",
                "PI|N 5000.00000  E 3000.00000", "PC|N 4926.42750  E 2926.42750",
                "PT|N 5012.21942  E 3103.32720", "Centre|N 4714.29547  E 3138.55954",
                "Mid-curve|N 4984.22630  E 3007.64985", "Back bearing|45\u00B000'00.00\"",
                "Forward bearing|83\u00B015'20.00\""}));
  const LayoutTableView left = stationsTable(store, StationGiven::Pi, "1+234.567", "20", {}, {},
                                             {"5000,3000", "S30dW", Turn::Left});
  const std::vector<std::string> leftLines = lines(left.roadRows);
  ASSERT_EQ(leftLines.size(), 10u);
  EXPECT_EQ(leftLines[4], "PC|N 5090.10754  E 3052.02361");
  EXPECT_EQ(leftLines[8], "Back bearing|S30\u00B000'00.00\"W");
  EXPECT_EQ(leftLines[9], "Forward bearing|S8\u00B015'20.00\"E");
}

// The points' boxes that cannot place the curve say why; the stations still
// give the road's rows where they place it, as --more prints them above its
// message.
TEST(LayoutSheet, SaysWhyThereAreNoPoints) {
  struct Case {
    const char* angle;
    const char* piAt;
    const char* bearing;
    const char* message;
    std::size_t roadRows;
  };
  const Case cases[] = {
      {"38", "5000", "45", "The PI's N,E is not two numbers: 5000,3000.", 0},
      {"38", "5000,3e39", "45", "The PI's N,E is too large to store.", 0},
      {"38", "5000,3000", "",
       "The points need the back bearing: 45\u00B030'00\" or N45\u00B030'00\"E.", 0},
      {"38", "5000,3000", "east",
       "The back bearing is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E).", 0},
      {"38", "5000,3000", "45d60m", "The back bearing has minutes of 60 or more.", 0},
      {"38", "5000,3000", "360", "The back bearing must be at least 0 and below 360 degrees.", 0},
      {"38", "5000,3000", "N95E", "The back bearing must have a quadrant angle of 0 to 90 degrees.",
       0},
      // Past the half circle: the PC and PT stations, no points.
      {"200", "5000,3000", "45", "A PI needs an arc of less than 180 degrees.", 2},
      // A blank N,E places no points, whatever the bearing says.
      {"38", " ", "east", "", 3},
  };
  for (const Case& c : cases) {
    const LayoutTableView view =
        stationsTable(solved({Q::Radius, "300"}, {Q::Angle, c.angle}), StationGiven::Pc, "1+00",
                      "20", {}, {}, {c.piAt, c.bearing, Turn::Right});
    EXPECT_EQ(view.message, c.message) << c.piAt << " " << c.bearing;
    EXPECT_EQ(view.roadRows.size(), c.roadRows) << c.piAt << " " << c.bearing;
  }
}

TEST(LayoutSheet, SaysWhyThereAreNoStations) {
  struct Case {
    Known first, second;
    StationGiven given;
    const char* station;
    const char* interval;
    const char* message;
  };
  const Known radius{Q::Radius, "300"}, angle{Q::Angle, "38"};
  const StationGiven pc = StationGiven::Pc;
  // The interval is a decimal number, so 5-0 is refused. Station size is checked twice: 1e13 fails
  // as typed, whereas 9999999990000 is accepted as a PC and fails only because an arc of 20000
  // carries the curve's end past 10^13. An arc of 200 degrees is refused from the PI, whose
  // tangents no longer meet ahead of the curve, but works from the PC.
  const Case cases[] = {
      {radius, angle, pc, "", "20", "The stations need the station of the PC or the PI."},
      {radius, angle, pc, "pc", "20",
       "The station is not a station: 50+84.98, 1+234.567 or a number."},
      {radius, angle, pc, "50+8.5", "20",
       "The station needs two digits after \"+\" (50+84.98) or three (1+234.567)."},
      {radius, angle, pc, "1e13", "20", "The station is too large: stations stay below 10^13."},
      {radius, angle, pc, "0", "ten", "The interval is not a number."},
      {radius, angle, pc, "0", "5-0", "The interval is not a number."},
      {radius, angle, pc, "0", "1e39", "The interval is too large to store."},
      {radius, angle, pc, "0", "0", "The interval must be above 0."},
      {radius, angle, pc, "0", "-20", "The interval must be above 0."},
      {radius, angle, pc, "0", "0.00001", "The interval gives more than 100000 rows."},
      {radius,
       {Q::Angle, "200"},
       StationGiven::Pi,
       "1+00",
       "20",
       "A PI needs an arc of less than 180 degrees."},
      {radius, {Q::Angle, "360"}, pc, "0", "20", "Stations need an arc of less than a full turn."},
      {{Q::Arc, "20000"},
       {Q::Angle, "10"},
       pc,
       "9999999990000",
       "20",
       "The curve's stations reach 10^13 units or beyond."},
      // What does make a table: a station past a half turn from its PC.
      {radius, {Q::Angle, "200"}, pc, "1+00", "20", ""},
  };
  for (const Case& c : cases) {
    const LayoutTableView view =
        stationsTable(solved(c.first, c.second), c.given, c.station, c.interval, {});
    EXPECT_EQ(view.message, c.message) << c.station << " " << c.interval;
    // As with the other tables, rows come exactly when no message does.
    EXPECT_EQ(view.table.rows() > 0, *c.message == '\0') << c.station << " " << c.interval;
  }
}

// What a Step box shows after a new arc or a new style, for a box that was
// typed or not: the window and the web page follow the same rule.
TEST(LayoutSheet, StepBoxesFollowANewArcAndANewStyle) {
  // Holds the box before and after, and whether the call should report a change.
  struct Case {
    LayoutTable table;
    StepBox before;
    bool newArc, newStyle, feetInches;
    bool changed;
    StepBox after;
  };
  // A new arc outweighs a new style: with both set, the box gets the default in the new style.
  // Restyling a typed step starts from its value, so 0.5 ft becomes 0-6 and still counts as typed.
  const Case cases[] = {
      // A new arc: every step its default, typed or not.
      {LayoutTable::Ordinates, {"0.5", true}, true, false, false, true, {"1.00000", false}},
      {LayoutTable::Stakeout, {"", false}, true, true, true, true, {"1-0", false}},
      // A new format: a typed step shown anew, an untouched one the new default.
      {LayoutTable::Ordinates, {"0.5", true}, false, true, true, true, {"0-6", true}},
      {LayoutTable::Ordinates, {"1.00000", false}, false, true, true, true, {"1-0", false}},
      // The interval of station is decimal in either format and kept.
      {LayoutTable::Stations, {"7", true}, false, true, true, false, {"7", true}},
      {LayoutTable::Stations, {"7", true}, true, false, true, true, {"1.00000", false}},
      // Nothing new: nothing moves.
      {LayoutTable::Ordinates, {"0.5", true}, false, false, false, false, {"0.5", true}},
  };
  const QuantityStore arc = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.table).title + std::string(" ") + c.before.text);
    // A copy, because the call rewrites the box in place and the case is const.
    StepBox box = c.before;
    // The 0.5 is the step in force before the change. It matters to the typed row that is
    // restyled; the untouched row goes to its default of 1-0 and ignores it.
    EXPECT_EQ(
        followLayout(box, arc, c.table, c.newArc, c.newStyle, Real48(0.5L), {c.feetInches, '.'}),
        c.changed);
    EXPECT_EQ(box.text, c.after.text);
    EXPECT_EQ(box.typed, c.after.typed);
  }
}

TEST(LayoutSheet, TellsANewArcByItsBytes) {
  const QuantityStore arc = solved({Q::Arc, "10"}, {Q::Angle, "90"});
  // The order in which the two values are given must leave no trace in the store, or the same
  // curve would count as new.
  EXPECT_TRUE(sameArc(arc, solved({Q::Angle, "90"}, {Q::Arc, "10"})));
  // A difference in the fifth decimal, the last one shown by default, is enough to make another
  // arc.
  EXPECT_FALSE(sameArc(arc, solved({Q::Arc, "10.00001"}, {Q::Angle, "90"})));
}

// The Offsets box: lines beside the curve on the side the turn gives (the
// radii offset_lines.h names for Radius 300), none for a box of blanks, and
// the core's sentence in the table's place for a text that is no offsets or
// an offset at the centre, as tolvane-calc --offset refuses them.
TEST(LayoutSheet, OffsetLinesBesideTheStations) {
  const QuantityStore store = solved({Q::Radius, "300"}, {Q::Angle, "38.255555555556"});
  struct Case {
    const char* name;
    const char* piAt;
    Turn turn;
    const char* offsets;
    std::vector<long double> radii;  // of the lines, in order; none for a message
    const char* message;
  };
  const Case cases[] = {
      {"turning right, off the grid", "", Turn::Right, "-3.5,3.5", {303.5, 296.5}, ""},
      {"turning left, on the grid", "5000,3000", Turn::Left, "-3.5, 3.5", {296.5, 303.5}, ""},
      {"a box of blanks", "", Turn::Right, "   ", {}, ""},
      {"no number", "", Turn::Right, "3.5;4", {}, "The offset \"3.5;4\" is not a number."},
      {"twice", "5000,3000", Turn::Right, "3.5,3.50", {}, "The offset \"3.50\" is given twice."},
      {"at the centre",
       "",
       Turn::Right,
       "300",
       {},
       "The offset 300 reaches the centre of the curve, 300.00000 to the right."},
      {"past the centre",
       "",
       Turn::Left,
       "-400",
       {},
       "The offset -400 passes the centre of the curve, 300.00000 to the left."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutTableView view = stationsTable(store, StationGiven::Pi, "1+234.567", "20", {}, {},
                                               {c.piAt, "45", c.turn, c.offsets});
    EXPECT_EQ(view.message, c.message);
    if (*c.message != '\0') {
      EXPECT_FALSE(view.road);
      continue;
    }
    ASSERT_TRUE(view.road);
    const std::vector<OffsetLine>& lines = view.road->offsetLines;
    ASSERT_EQ(lines.size(), c.radii.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      test::expectStoredNear(lines[i].radius, c.radii[i], "radius");
    }
    // Each line adds its columns to the table (its radius and chord off the
    // grid, its N,E on it).
    const LayoutTableView bare =
        stationsTable(store, StationGiven::Pi, "1+234.567", "20", {}, {}, {c.piAt, "45", c.turn});
    EXPECT_EQ(view.table.columns(), bare.table.columns() + 2 * lines.size());
  }
}

}  // namespace
}  // namespace tolvane
