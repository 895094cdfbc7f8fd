#include "calc/print_page.h"

#include <gtest/gtest.h>

#include "layout_case.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

// Each side on its own: 10 mm, or the printer's margin where it is larger.
TEST(PrintPage, KeepsTenMillimetresOrThePrintersMargin) {
  struct Case {
    const char* name;
    PageMargins printers;
    PageMargins kept;
  };
  const Case cases[] = {
      // Qt's PDF printer keeps 10 points, 3.53 mm.
      {"the PDF printer's", {3.53, 3.53, 3.53, 3.53}, {10, 10, 10, 10}},
      {"none, a full page", {0, 0, 0, 0}, {10, 10, 10, 10}},
      {"exactly the least", {10, 10, 10, 10}, {10, 10, 10, 10}},
      // Half an inch at the top, as some inkjets keep, 4.2 mm elsewhere.
      {"one side wider", {4.2, 12.7, 4.2, 4.2}, {10, 12.7, 10, 10}},
      {"every side wider", {25, 20, 15, 30}, {25, 20, 15, 30}},
  };
  for (const Case& c : cases) {
    const PageMargins kept = printMargins(c.printers);
    EXPECT_DOUBLE_EQ(kept.left, c.kept.left) << c.name;
    EXPECT_DOUBLE_EQ(kept.top, c.kept.top) << c.name;
    EXPECT_DOUBLE_EQ(kept.right, c.kept.right) << c.name;
    EXPECT_DOUBLE_EQ(kept.bottom, c.kept.bottom) << c.name;
  }
}

// A tab that says why it has no table has nothing to print.
TEST(PrintPage, ATableOrItsReason) {
  const QuantityStore arc = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  EXPECT_TRUE(hasTable(layoutTable(arc, LayoutTable::Ordinates, "1", {})));
  EXPECT_FALSE(hasTable(layoutTable(arc, LayoutTable::Ordinates, "0", {})));
  EXPECT_FALSE(hasTable(layoutTable(arc, LayoutTable::Stakeout, "abc", {})));
  EXPECT_TRUE(hasTable(stationsTable(arc, StationGiven::Pc, "10+00", "1", {})));
  EXPECT_FALSE(hasTable(stationsTable(arc, StationGiven::Pc, "", "1", {})));
}

TEST(PrintPage, OffersTheArcsName) {
  const QuantityStore arc = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  EXPECT_EQ(offeredFileName(arc, "pdf"), "arc-r6.36620-a90.pdf");
  EXPECT_EQ(offeredFileName(std::nullopt, "csv"), "arc.csv");
}

// Each table's CSV under a name of its own: saving one never replaces another.
TEST(PrintPage, OffersEachTableItsOwnCsv) {
  const QuantityStore arc = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const std::pair<LayoutTable, const char*> cases[] = {
      {LayoutTable::Ordinates, "arc-r6.36620-a90-ordinates.csv"},
      {LayoutTable::Stakeout, "arc-r6.36620-a90-stakeout.csv"},
      {LayoutTable::Stations, "arc-r6.36620-a90-stations.csv"},
  };
  for (const auto& [table, name] : cases) EXPECT_EQ(offeredCsvFileName(arc, table), name);
  EXPECT_EQ(offeredCsvFileName(std::nullopt, LayoutTable::Stakeout), "arc.csv");
}

// A chain's curve data in two columns: each section beside or under the one
// before, a section that fits in neither column on the next page.
TEST(PrintPage, PlacesBlocksInTwoColumnsDownThePages) {
  struct Placed {
    std::size_t page, column;
    double top;
  };
  const struct {
    const char* name;
    std::vector<double> heights;
    double firstTop;
    std::vector<Placed> placed;
    std::size_t lastPage;
    double bottom;
  } cases[] = {
      {"two beside each other", {100, 60}, 20, {{0, 0, 20}, {0, 1, 20}}, 0, 120},
      {"the third under the shorter", {100, 60, 50}, 0, {{0, 0, 0}, {0, 1, 0}, {0, 1, 60}}, 0, 110},
      {"a fourth that fits in neither",
       {200, 200, 100},
       0,
       {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
       1,
       100},
      {"a block taller than a page", {400, 10}, 50, {{1, 0, 0}, {1, 1, 0}}, 1, 400},
      {"none", {}, 30, {}, 0, 30},
  };
  for (const auto& c : cases) {
    const BlockPlan plan = placeBlocks(c.heights, c.firstTop, 250);
    ASSERT_EQ(plan.blocks.size(), c.placed.size()) << c.name;
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
      EXPECT_EQ(plan.blocks[i].page, c.placed[i].page) << c.name << " " << i;
      EXPECT_EQ(plan.blocks[i].column, c.placed[i].column) << c.name << " " << i;
      EXPECT_EQ(plan.blocks[i].top, c.placed[i].top) << c.name << " " << i;
    }
    EXPECT_EQ(plan.lastPage, c.lastPage) << c.name;
    EXPECT_EQ(plan.bottom, c.bottom) << c.name;
  }
}

}  // namespace
}  // namespace tolvane
