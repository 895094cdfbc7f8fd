#include "calc/table_fit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace tolvane {
namespace {

double sum(const std::vector<double>& widths) {
  return std::accumulate(widths.begin(), widths.end(), 0.0);
}

// The Stakeout table's texts in a 9-point sans: Arc, Deflection,
// Deflection (DMS), Chord, Tangent x, Tangent y.
const std::vector<ColumnNeed> kStakeout{{56, 20, 20}, {56, 62, 62}, {80, 105, 62},
                                        {56, 35, 35}, {56, 58, 45}, {56, 58, 45}};

TEST(FitColumns, EachColumnItsTextWithRoomToSpare) {
  const std::vector<double> widths = fitColumns(kStakeout, 1000, {8, 28}, false);
  const std::vector<double> expected{84, 90, 133, 84, 86, 86};
  EXPECT_EQ(widths, expected);
}

// Narrower than that, the padding shrinks before anything is cut: at 480,
// where the window is narrowest beside the main window, every title and
// cell still fits. The window's titles do not wrap.
TEST(FitColumns, ShortRoomShrinksThePadding) {
  std::vector<ColumnNeed> unwrapped = kStakeout;
  for (ColumnNeed& need : unwrapped) need.titleWord = need.title;
  const std::vector<double> widths = fitColumns(unwrapped, 480, {8, 28}, false);
  EXPECT_DOUBLE_EQ(sum(widths), 480);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(widths[c], std::max(kStakeout[c].cells, kStakeout[c].title) + 8);
    EXPECT_LE(widths[c], std::max(kStakeout[c].cells, kStakeout[c].title) + 28);
  }
}

// On paper a title may wrap at its words, but a cell is never cut; the
// columns fill the page's width.
TEST(FitColumns, FillTakesTheWholeRoom) {
  const std::vector<double> wide = fitColumns(kStakeout, 700, {8, 28}, true);
  EXPECT_DOUBLE_EQ(sum(wide), 700);
  const std::vector<double> tight = fitColumns(kStakeout, 420, {8, 28}, true);
  EXPECT_DOUBLE_EQ(sum(tight), 420);
  EXPECT_GE(tight[2], 80 + 8);
  EXPECT_LT(tight[2], 105 + 8);  // "Deflection (DMS)" wraps
}

TEST(FitColumns, TooLittleRoomGivesTheLeast) {
  const std::vector<double> widths = fitColumns(kStakeout, 100, {8, 28}, true);
  const std::vector<double> expected{64, 70, 88, 64, 64, 64};
  EXPECT_EQ(widths, expected);
  EXPECT_TRUE(fitColumns({}, 100, {8, 28}, true).empty());
}

TEST(FitColumns, TheHeadersExample) {
  const std::vector<ColumnNeed> needs{{50, 20, 20}, {80, 100, 100}};
  EXPECT_EQ(fitColumns(needs, 300, {8, 28}, false), (std::vector<double>{78, 128}));
  EXPECT_EQ(fitColumns(needs, 300, {8, 28}, true), (std::vector<double>{125, 175}));
}

struct PagesCase {
  const char* name;
  std::size_t rows;
  std::size_t firstPage;
  std::size_t laterPages;
  std::vector<PageRows> expected;
};

void PrintTo(const PagesCase& c, std::ostream* os) {
  *os << c.name;
}

class PagesOfRows : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PagesOfRows, EveryRowOnceInOrder) {
  const PagesCase& c = GetParam();
  const std::vector<PageRows> pages = pagesOfRows(c.rows, c.firstPage, c.laterPages);
  EXPECT_EQ(pages, c.expected);
  std::size_t next = 0;
  for (const PageRows& page : pages) {
    EXPECT_EQ(page.first, next);
    next += page.count;
  }
  EXPECT_EQ(next, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PagesOfRows,
    ::testing::Values(PagesCase{"FitsTheFirstPage", 11, 24, 50, {{0, 11}}},
                      PagesCase{"FillsTheFirstPageExactly", 24, 24, 50, {{0, 24}}},
                      PagesCase{"OneRowOver", 25, 24, 50, {{0, 24}, {24, 1}}},
                      PagesCase{
                          "Long", 902, 24, 50,
                          [] {
                            std::vector<PageRows> pages{{0, 24}};
                            for (std::size_t first = 24; first < 902; first += 50)
                              pages.push_back({first, std::min<std::size_t>(50, 902 - first)});
                            return pages;
                          }()},
                      PagesCase{"NoRoomOnTheFirstPage", 60, 0, 50, {{0, 0}, {0, 50}, {50, 10}}},
                      PagesCase{"NoRows", 0, 24, 50, {{0, 0}}},
                      PagesCase{"AtLeastOneRowAPage", 3, 1, 0, {{0, 1}, {1, 1}, {2, 1}}}),
    [](const ::testing::TestParamInfo<PagesCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tolvane
