// STEP read by the command line as the window's Step box reads it: with the
// locale's decimal mark, in feet-inches text too.

#include "cli/command_line.h"
#include "cli/parsed.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolvane::cli {
namespace {

struct StepCase {
  const char* name;
  std::vector<const char*> options;
  char decimalMark;
  long double step;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class StepReading : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepReading, TakesTheLocalesMark) {
  const StepCase& c = GetParam();
  std::vector<const char*> argv{"tolvane-calc"};
  argv.insert(argv.end(), c.options.begin(), c.options.end());
  argv.insert(argv.end(), {"arc=10", "angle=90"});
  const Parsed<Command> command =
      parseCommandLine(static_cast<int>(argv.size()), argv.data(), c.decimalMark);
  ASSERT_TRUE(command) << usageReason(command.error());
  ASSERT_EQ(command->mode, Mode::Solve);
  EXPECT_EQ(command->layout.step, Real48(c.step));
}

INSTANTIATE_TEST_SUITE_P(
    Layout, StepReading,
    ::testing::Values(StepCase{"commaDecimal", {"--stakeout", "2,5"}, ',', 2.5L},
                      StepCase{"pointWithACommaLocale", {"--stakeout", "2.5"}, ',', 2.5L},
                      // 1 foot 1.5 inches and 6.5 inches, as arc=1-1,5 reads.
                      StepCase{"commaFeetInches", {"--feet", "--stakeout", "1-1,5"}, ',', 1.125L},
                      StepCase{"commaInches", {"--feet", "--ordinates", "0-6,5"}, ',', 6.5L / 12},
                      StepCase{
                          "pointFeetInches", {"--feet", "--ordinates", "0-6.5"}, '.', 6.5L / 12}),
    [](const auto& row) { return std::string(row.param.name); });

// --interval asks for the stations table, its LENGTH read with the locale's
// mark as its step, decimal also with --feet.
// Every code gets its words from one of usageReason's parts: a code no part
// words would print an empty reason.
TEST(UsageReasons, EveryCodeHasItsWords) {
  for (int code = 0; code <= static_cast<int>(kLastUsageCode); ++code) {
    UsageError error{static_cast<UsageCode>(code)};
    error.text = "--x";
    error.count = 2;
    EXPECT_FALSE(usageReason(error).empty()) << "code " << code;
  }
}

TEST(IntervalReading, GivesTheStationsTableItsStep) {
  for (const char* feet : {"--more", "--feet"}) {
    const char* argv[] = {"tolvane-calc", feet,  "--pc",   "0",
                          "--interval",   "2,5", "arc=10", "angle=90"};
    const Parsed<Command> command = parseCommandLine(8, argv, ',');
    ASSERT_TRUE(command) << usageReason(command.error());
    ASSERT_NE(command->layout.table, nullptr);
    EXPECT_EQ(command->layout.table->table, LayoutTable::Stations);
    EXPECT_EQ(command->layout.step, Real48(2.5L));
  }
}

}  // namespace
}  // namespace tolvane::cli
