// A chain after the arc a front already shows: the first arc's exact texts,
// its store kept as it was solved, and the tabs the window and the page show.

#include "calc/chain_layout.h"

#include <gtest/gtest.h>

#include "calc/curve_solve.h"
#include "formats/decimal_text.h"

namespace tolvane {
namespace {

TEST(ExactDecimalText, ReadsBackAsTheSameStoredValue) {
  const struct {
    const char* name;
    long double value;
    const char* text;  // "" where only the reading back is checked
  } cases[] = {
      {"a whole number", 800, "800"},      {"a half", 0.5L, "0.5"},
      {"a third as stored", 1.0L / 3, ""}, {"the least stored value", 0x1p-128L, ""},
      {"near the largest", 1.5e38L, ""},   {"a negative offset", -12.25L, "-12.25"},
  };
  for (const auto& c : cases) {
    const Real48 stored(c.value);
    const std::string text = exactDecimalText(stored);
    if (*c.text) {
      EXPECT_EQ(text, c.text) << c.name;
    }
    EXPECT_EQ(Real48(ReadDecimal(text)).bytes(), stored.bytes()) << c.name << ": " << text;
  }
  EXPECT_EQ(exactDecimalText(Real48()), "0");
}

// The arc the main window solved from its Arc and Chord stays that store in
// the chain, its Tangent from those knowns, while its angle joins the chain's
// sums; the arc typed after it is read and solved as Knowns… reads it.
TEST(SolveChainAfter, KeepsTheFirstArcAsSolved) {
  // In either format and with either mark the first arc's texts read back as
  // it was stored: a feet-inches or a "," reading of them would refuse or
  // move the chain's sums.
  const struct {
    const char* name;
    TextStyle style;
  } styles[] = {{"decimal", {}}, {"feet and inches", {true}}, {"a comma", {false, ','}}};
  for (const auto& c : styles) {
    const CurveSolve first = solveCurve({{Known::Arc, "100"}, {Known::Chord, "90"}}, c.style);
    ASSERT_EQ(first.status, CurveStatus::Solved) << c.name;
    const std::vector<ChainArcRequest> next{
        {{{Known::Radius, "400"}, {Known::Angle, "20"}}, ChainLink::Other}};
    const ChainSolve chain = solveChainAfter(first.store, first.given, next, c.style);
    ASSERT_EQ(chain.status, CurveStatus::Solved) << c.name;
    ASSERT_EQ(chain.arcs.size(), 2u) << c.name;
    ASSERT_EQ(chain.solves.size(), 2u) << c.name;
    for (const Quantity q : kAllQuantities) {
      EXPECT_EQ(chain.arcs[0].store[q].bytes(), first.store[q].bytes()) << c.name;
    }
    // What solveChain read of the first arc's texts is the stored radius and angle.
    EXPECT_EQ(chain.solves[0].first->value.bytes(), first.store.Radius().bytes()) << c.name;
    EXPECT_EQ(chain.solves[0].second->value.bytes(), first.store.Angle().bytes()) << c.name;
    EXPECT_EQ(chain.arcs[1].link, ChainLink::Other) << c.name;
  }
}

TEST(ChainLayout, SaysWhatStopsTheChainOrItsStations) {
  const TextStyle style{};
  const CurveSolve first = solveCurve({{Known::Radius, "500"}, {Known::Angle, "25"}}, style);
  // A tab of each table, as a model makes them.
  const auto tabOf = [](LayoutTable table) {
    TabState tab;
    tab.table = table;
    return tab;
  };
  const auto laidOut = [&](const char* radius, ChainLink link, const TabState& stations) {
    const std::vector<ChainArcRequest> next{
        {{{Known::Radius, radius}, {Known::Angle, "25"}}, link}};
    const ChainSolve chain = solveChainAfter(first.store, first.given, next, style);
    return chainLayout(chain, next,
                       {tabOf(LayoutTable::Ordinates), tabOf(LayoutTable::Stakeout), stations},
                       style);
  };
  TabState stations = tabOf(LayoutTable::Stations);
  stations.step.text = "50";
  const struct {
    const char* name;
    const char* radius;
    ChainLink link;
    StationGiven given;
    const char* station;
    const char* at;
    const char* refusal;
    const char* stationsSay;
    const char* roadProblem;  // what Enter in the road's boxes tells
  } cases[] = {
      {"a radius that is no number", "abc", ChainLink::Same, StationGiven::Pc, "0+00", "",
       "Arc 2: The Radius is not a number.", "", ""},
      {"a reverse curve from its PI", "300", ChainLink::Other, StationGiven::Pi, "0+00", "", "",
       "A PI needs two arcs turning the same way, below 180 degrees together.", ""},
      {"the PC's N,E", "300", ChainLink::Other, StationGiven::Pc, "0+00", "1000", "",
       "The PC's N,E is not two numbers: 1000,1000.",
       "The PC's N,E is not two numbers: 1000,1000."},
      {"the PI's N,E", "300", ChainLink::Same, StationGiven::Pi, "0+00", "x,y", "",
       "The PI's N,E is not two numbers: 5000,3000.",
       "The PI's N,E is not two numbers: 5000,3000."},
      // Enter in the N,E box tells what that box could not give, even while
      // the station stops the table first.
      {"the N,E behind a station not read", "300", ChainLink::Same, StationGiven::Pc, "x", "1000",
       "", "The station is not a station: 50+84.98, 1+234.567 or a number.",
       "The PC's N,E is not two numbers: 1000,1000."},
  };
  for (const auto& c : cases) {
    stations.given = c.given;
    stations.station = c.station;
    stations.piAt = c.at;
    stations.bearing = "0";
    const ChainLayout shown = laidOut(c.radius, c.link, stations);
    EXPECT_EQ(shown.refusal, c.refusal) << c.name;
    // The first arc's rows stand in either case.
    ASSERT_FALSE(shown.sections.empty()) << c.name;
    EXPECT_EQ(shown.sections.front().title, "Arc 1") << c.name;
    if (*c.refusal) {
      EXPECT_TRUE(shown.tabs.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(shown.tabs.size(), 3u) << c.name;
    EXPECT_FALSE(shown.tabs[1].shown) << c.name;  // no stakeout of its own
    EXPECT_EQ(shown.tabs[2].view.message, c.stationsSay) << c.name;
    EXPECT_EQ(shown.tabs[2].roadProblem, c.roadProblem) << c.name;
    EXPECT_EQ(shown.sections.back().title, "The chain") << c.name;
  }
}

// A chain's files are named after every arc, so that a compound and a reverse
// curve of the same arcs keep a file each; a long chain's name stays short.
TEST(ChainFileName, NamesTheFileAfterEachArc) {
  const auto arcsOf = [](std::vector<ChainArcRequest> request) {
    const ChainSolve chain = solveChain(request, {});
    EXPECT_EQ(chain.status, CurveStatus::Solved);
    return chain.arcs;
  };
  const ChainArcRequest r800{{{Known::Radius, "800"}, {Known::Angle, "30"}}};
  const ChainArcRequest r400{{{Known::Radius, "400"}, {Known::Angle, "20"}}};
  ChainArcRequest r400Reverse = r400;
  r400Reverse.link = ChainLink::Other;
  const ChainArcRequest longArc{{{Known::Radius, "1234.56789"}, {Known::Angle, "12.5"}}};
  const ChainArcRequest byChord{{{Known::Arc, "10"}, {Known::Angle, "90"}}};
  const struct {
    const char* name;
    std::vector<ChainArcRequest> arcs;
    const char* extension;
    const char* file;
  } cases[] = {
      {"a compound curve", {r800, r400}, "svg", "chain-r800-a30-r400-a20.svg"},
      {"a reverse curve", {r800, r400Reverse}, "pdf", "chain-r800-a30-reverse-r400-a20.pdf"},
      // 18 characters an arc: three fit, with the table's title, in 80.
      {"three long arcs",
       {longArc, longArc, longArc},
       "svg",
       "chain-r1234.56789-a12.5-r1234.56789-a12.5-r1234.56789-a12.5.svg"},
      {"four long arcs",
       {longArc, longArc, longArc, longArc},
       "svg",
       "chain-4-arcs-r1234.56789-a12.5-l1077.36373.svg"},
      {"a radius of a sixth place", {byChord, r400}, "svg", "chain-r6.3662-a90-r400-a20.svg"},
  };
  for (const auto& c : cases) {
    const std::vector<ChainArc> arcs = arcsOf(c.arcs);
    const std::string name = chainFileName(arcs, c.extension);
    EXPECT_EQ(name, c.file) << c.name;
    EXPECT_LE(chainCsvFileName(arcs, LayoutTable::Ordinates).size(), 80u) << c.name;
  }
  EXPECT_EQ(chainCsvFileName(arcsOf({r800, r400}), LayoutTable::Stations),
            "chain-r800-a30-r400-a20-stations.csv");
  // Twelve arcs, the most a front takes, in the short name.
  EXPECT_EQ(chainFileName(arcsOf(std::vector<ChainArcRequest>(12, r400)), "csv"),
            "chain-12-arcs-r400-a20-l1675.51608.csv");
}

// The line before each setup's rows stands in a row of its own.
TEST(WithSetupLines, PutsEachSetupsLineBeforeItsFirstRow) {
  const TextTable table{{"Station", "Arc"}, {"0+00", "0", "0+50", "50", "0+60", "0"}};
  const TextTable lined = withSetupLines(table, {{0, "PC", "0+00.00"}, {2, "PCC", "0+60.00"}});
  ASSERT_EQ(lined.rows(), 5u);
  EXPECT_EQ(lined.cell(0, 0), chainSetupLine({0, "PC", "0+00.00"}));
  EXPECT_EQ(lined.cell(0, 1), "");
  EXPECT_EQ(lined.cell(1, 0), "0+00");
  EXPECT_EQ(lined.cell(3, 0), chainSetupLine({2, "PCC", "0+60.00"}));
  EXPECT_EQ(lined.cell(4, 1), "0");
}

}  // namespace
}  // namespace tolvane
