// tolvane-calc with --decimals and --fraction, run as a process: every text
// it prints follows them, and their usage errors. The five rows of arc 1 and
// angle 45, of arc 1e20 and of "100-10 5/16" are worked out from the exact
// stored values (tests/core/formats/precision_expected.py); the others are the texts
// of five decimals or 1/64 inch of values far from a halfway point of the
// coarser places shown here.

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/layout_picture.h"
#include "calc/memory_host.h"
#include "calc_runs.h"
#include "cli/solve.h"

namespace tolvane::cli::testing {
namespace {

// The window's five rows of the same solve.
constexpr const char* kArcAngle =
    "Angle      90.00000\n"
    "Arc        10.00000\n"
    "Radius      6.36620\n"
    "Chord       9.00316\n"
    "Versine     1.86462\n";

// Thirteen places of a radius above 1: the twelve held, then a zero.
constexpr const char* kTwelveDecimals =
    "Angle      45.000000000000\n"
    "Arc         1.000000000000\n"
    "Radius      1.273239544730\n"
    "Chord       0.974495358404\n"
    "Versine     0.096919589370\n";

// Each precision rounds the stored value itself, not a text already rounded. The chord near 90-9
// 43/64 gives 21/32 in 32nds and 11/16 in 16ths, and fractions are reduced, 8/16 to 1/2. In the E
// form --decimals only caps the digits at 12, so 9.99999999999486198E19 becomes 9.99999999999E19.
// The seconds of a DMS angle keep two decimals even with --decimals 3. The dash for the chord
// degree arises because a chord of 100 does not fit a circle of radius 6.37. A batch exits with 0
// even when its lines hold a message or a fault, where a single solve with a message exits with 1.
INSTANTIATE_TEST_SUITE_P(
    Precision, CalcRuns,
    ::testing::Values(
        RunCase{"decimals9",
                {{"--decimals", "9", "arc=1", "angle=45"}},
                0,
                "Angle      45.000000000\n"
                "Arc         1.000000000\n"
                "Radius      1.273239545\n"
                "Chord       0.974495358\n"
                "Versine     0.096919589\n",
                ""},
        RunCase{"decimals0",
                {{"arc=1", "angle=45", "--decimals", "0"}},
                0,
                "Angle       45\n"
                "Arc          1\n"
                "Radius       1\n"
                "Chord        1\n"
                "Versine      0\n",
                ""},
        RunCase{"decimals12", {{"--decimals", "12", "arc=1", "angle=45"}}, 0, kTwelveDecimals, ""},
        // Leading zeros are the same number.
        RunCase{
            "decimals012", {{"--decimals", "012", "arc=1", "angle=45"}}, 0, kTwelveDecimals, ""},
        RunCase{"decimals00",
                {{"--decimals", "00", "arc=10", "angle=90"}},
                0,
                "Angle       90\n"
                "Arc         10\n"
                "Radius       6\n"
                "Chord        9\n"
                "Versine      2\n",
                ""},
        RunCase{"decimals5", {{"--decimals", "5", "arc=10", "angle=90"}}, 0, kArcAngle, ""},
        // Any decimals: at most 12 digits in the E form.
        RunCase{"decimalsInExponentForm",
                {{"--decimals", "2", "arc=1e20", "angle=90"}},
                0,
                "Angle      90.00\n"
                "Arc      9.99999999999E19\n"
                "Radius   6.36619772367E19\n"
                "Chord    9.00316316157E19\n"
                "Versine  1.86461614289E19\n",
                ""},
        RunCase{"noDecimalsInExponentForm",
                {{"arc=1e20", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      9.99999999999486198E19\n"
                "Radius   6.36619772366914847E19\n"
                "Chord    9.0031631615655936E19\n"
                "Versine  1.86461614288970711E19\n",
                ""},
        RunCase{"fraction16",
                {{"--feet", "--fraction", "16", "arc=100-10 5/16", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      100-10 5/16\n"
                "Radius   64-2 1/2\n"
                "Chord    90-9 11/16\n"
                "Versine  18-9 11/16\n",
                ""},
        RunCase{"fraction64WithDecimals",
                {{"--fraction", "64", "--decimals", "1", "--feet", "arc=100-10 5/16", "angle=90"}},
                0,
                "Angle      90.0\n"
                "Arc      100-10 5/16\n"
                "Radius   64-2 33/64\n"
                "Chord    90-9 43/64\n"
                "Versine  18-9 43/64\n",
                ""},
        RunCase{"fraction32IsTheWindows",
                {{"--feet", "--fraction", "32", "arc=100-10 5/16", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      100-10 5/16\n"
                "Radius   64-2 1/2\n"
                "Chord    90-9 21/32\n"
                "Versine  18-9 11/16\n",
                ""},
        // The message's solve shows its boxes in the precision too.
        RunCase{"message",
                {{"--decimals", "1", "radius=", "angle=45"}},
                1,
                "Angle      45.0\n"
                "Arc         0.0\n"
                "Radius      0.0\n"
                "Chord       0.0\n"
                "Versine     0.0\n",
                "Enter the Radius.\n"},
        RunCase{"moreAndItsDash",
                {{"--more", "--decimals", "2", "arc=10", "angle=90"}},
                0,
                "Angle            90.00\n"
                "Arc              10.00\n"
                "Radius            6.37\n"
                "Chord             9.00\n"
                "Versine           1.86\n"
                "Tangent           6.37\n"
                "External          2.64\n"
                "Segment area     11.57\n"
                "Sector area      31.83\n"
                "Degree (arc)    900.00\n"
                "Degree (chord)       -\n"
                "Angle (DMS)    90°00'00.00\"\n",
                ""},
        RunCase{"ordinates",
                {{"--decimals", "1", "--ordinates", "2.5", "arc=10", "angle=90"}},
                0,
                "Angle      90.0\n"
                "Arc        10.0\n"
                "Radius      6.4\n"
                "Chord       9.0\n"
                "Versine     1.9\n"
                "\n"
                "offset  ordinate\n"
                "   0.0       0.0\n"
                "   2.5       1.5\n"
                "   5.0       1.8\n"
                "   7.5       1.1\n"
                "   9.0       0.0\n",
                ""},
        RunCase{"ordinatesCsv",
                {{"--ordinates", "2.5", "--csv", "--decimals", "1", "arc=10", "angle=90"}},
                0,
                "offset,ordinate\r\n0.0,0.0\r\n2.5,1.5\r\n5.0,1.8\r\n7.5,1.1\r\n9.0,0.0\r\n",
                ""},
        RunCase{"stakeoutCsvInHalfInches",
                {{"--feet", "--fraction", "2", "--decimals", "1", "--stakeout", "5-0", "--csv",
                  "arc=10-0", "angle=90"}},
                0,
                "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
                "0-0,0.0,\"0°00'00.00\"\"\",0-0,0-0,0-0\r\n"
                "5-0,22.5,\"22°30'00.00\"\"\",4-10 1/2,4-6,1-10 1/2\r\n"
                "10-0,45.0,\"45°00'00.00\"\"\",9-0,6-4 1/2,6-4 1/2\r\n",
                ""},
        RunCase{"batch",
                {{"--batch", "--decimals", "2"},
                 "arc=10\tangle=90\n"
                 "radius=\tangle=45\n"
                 "versine=1e38\tangle=1e-30\n"},
                0,
                "ok\t90.00\t10.00\t6.37\t9.00\t1.86\t\n"
                "message\t45.00\t0.00\t0.00\t0.00\t0.00\tEnter the Radius.\n"
                "fault\t\t\t\t\t\tFloating point overflow.\n",
                ""},
        RunCase{"batchWithMore",
                {{"--batch", "--more", "--feet", "--fraction", "8", "--decimals", "3"},
                 "arc=10-0\tangle=90\n"},
                0,
                "ok\t90.000\t10-0\t6-4 3/8\t9-0\t1-10 3/8\t\t6-4 3/8\t2-7 5/8\t11.567\t31.831\t"
                "900.000\t-\t90°00'00.00\"\n",
                ""}),
    caseName);

// The values sit just outside what is taken: 13 and -1 around 0 to 12, then 5, which is no power
// of two, and 128, the next power after 64. 2.0 is refused although it equals a whole number,
// because N must be written as one. Giving an option twice is an error even when both values
// agree, as with 3 and 3. The cases without N or D put the option last, so that no argument can be
// taken for its value. --fraction needs --feet in a batch as well.
INSTANTIATE_TEST_SUITE_P(
    PrecisionUsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("decimals13", {"--decimals", "13", "arc=1", "angle=45"},
                  "--decimals takes N from 0 to 12, not \"13\""),
        usageCase("decimalsNegative", {"--decimals", "-1", "arc=1", "angle=45"},
                  "--decimals takes N from 0 to 12, not \"-1\""),
        usageCase("decimalsNotAWholeNumber", {"--decimals", "2.0", "arc=1", "angle=45"},
                  "--decimals takes N from 0 to 12, not \"2.0\""),
        usageCase("decimalsWithoutN", {"arc=1", "angle=45", "--decimals"}, "--decimals needs N"),
        usageCase("decimalsTwice", {"--decimals", "3", "--decimals", "3", "arc=1", "angle=45"},
                  "--decimals may be given once"),
        usageCase("fraction5", {"--feet", "--fraction", "5", "arc=1", "angle=45"},
                  "--fraction takes D of 2, 4, 8, 16, 32 or 64, not \"5\""),
        usageCase("fraction128", {"--feet", "--fraction", "128", "arc=1", "angle=45"},
                  "--fraction takes D of 2, 4, 8, 16, 32 or 64, not \"128\""),
        usageCase("fractionWithoutFeet", {"--fraction", "16", "arc=1", "angle=45"},
                  "--fraction needs --feet"),
        usageCase("fractionWithoutFeetInABatch", {"--batch", "--fraction", "16"},
                  "--fraction needs --feet"),
        usageCase("fractionWithoutD", {"--feet", "arc=1", "angle=45", "--fraction"},
                  "--fraction needs D"),
        usageCase("fractionTwice",
                  {"--feet", "--fraction", "16", "--fraction", "8", "arc=1", "angle=45"},
                  "--fraction may be given once"),
        usageCase("helpWithDecimals", {"--decimals", "3", "--help"},
                  "--help takes no other arguments")),
    caseName);

// Gives each test a new folder of its own and a path in it for the picture, so runs at the same
// time cannot overwrite each other's file. GoogleTest builds a new fixture for each test and calls
// SetUp before the body and TearDown after it.
class PrecisionSvg : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the six X's, so this must be a writable array and not
    // a pointer to a literal.
    char name[] = "/tmp/tolvane-svg-XXXXXX";
    // A fatal failure here leaves SetUp at once and GoogleTest skips the test body. TearDown still
    // runs, with both paths empty, and its two calls then fail without removing anything.
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    path_ = folder_ + "/arc.svg";
  }
  void TearDown() override {
    // The file has to go first, because rmdir removes only an empty folder. If the run wrote no
    // picture, unlink fails and the folder is still removed. A test that writes a second file here
    // must remove it too, or the folder stays behind.
    unlink(path_.c_str());
    rmdir(folder_.c_str());
  }

  std::string folder_;
  // SetUp only makes up this name. The file does not exist until a run of tolvane-calc with --svg
  // writes it.
  std::string path_;
};

// Reads in binary so that the bytes are compared as written, with no newline translation. A file
// that cannot be opened gives an empty string, so a missing picture shows up as failed label
// checks.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The labels of the picture are written in the precision, as the Layout's
// picture in that style.
TEST_F(PrecisionSvg, LabelsFollowTheDecimalsAndTheFraction) {
  const ProcessResult decimal =
      runCalc({{"--decimals", "2", "--svg", path_, "arc=10", "angle=90"}});
  EXPECT_EQ(decimal.status, 0);
  std::string svg = fileText(path_);
  // The tag characters on both sides pin the whole label. Without them a search for "Radius 6.37"
  // would also be met by a label with more digits after it.
  for (const char* label : {">Arc 10.00</text>", ">Chord 9.00</text>", ">Radius 6.37</text>",
                            ">Versine 1.86</text>", ">Angle 90.00°</text>"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  // Solves the same two values again inside the test, starting from a memory host, to get a store
  // to draw from. The arc and the angle must stay the same as in the run above.
  MemoryHost host;
  const SolveResult solved =
      solveFromStart({{Quantity::Arc, "10"}, {Quantity::Angle, "90"}}, '.', host);
  // Compares the whole picture byte for byte, which also covers what the label checks leave out.
  // The decimal mark and the two decimals must match those of the run, or the labels differ.
  EXPECT_EQ(svg, layoutSvg(solved.store, {false, '.', Precision{2}}));

  // Writes to the same path as the first run, so the text must be read again before it is
  // searched. --decimals is left out here, so the angle falls back to five decimals while the
  // lengths follow --fraction.
  const ProcessResult feet =
      runCalc({{"--feet", "--fraction", "2", "--svg", path_, "arc=100-10 5/16", "angle=90"}});
  EXPECT_EQ(feet.status, 0);
  svg = fileText(path_);
  EXPECT_NE(svg.find(">Radius 64-2 1/2</text>"), std::string::npos);
  // The chord is near 90-9 43/64, and 0.67 of an inch is nearer to 1/2 than to the next whole
  // inch.
  EXPECT_NE(svg.find(">Chord 90-9 1/2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Angle 90.00000°</text>"), std::string::npos);
}

// The stations and the arcs between them are the step, the interval and the PC
// as typed, at any precision: nine steps of 0.1 were 0.900000000001 from the
// store of 0.1, and 51+00 was 15.020000003 past the store of 50+84.98. What is
// worked out at them keeps the digits of the stored stations (the chord of
// 51+00, 15.019779398, as before).
TEST(PrecisionTables, StationsAreTheStepAndIntervalAsTyped) {
  struct Case {
    std::vector<std::string> args;
    std::size_t column;  // of the station or arc
    int decimals;
    double step;    // each row's station is a whole number of steps...
    double offset;  // ... less this
  };
  // Steps of 0.1 along 100 give many rows, so an error that builds up from one step to the next
  // would reach the printed places. In the last case the arc is checked and not the station:
  // adding the PC's 5084.98 to it must give a multiple of 100, as 15.02 does for 5100.
  const Case cases[] = {
      {{"--decimals", "12", "--stakeout", "0.1", "--csv", "arc=100", "angle=90"}, 0, 12, 0.1, 0},
      {{"--decimals", "12", "--ordinates", "0.1", "--csv", "arc=100", "angle=90"}, 0, 12, 0.1, 0},
      {{"--decimals", "9", "--pc", "50+84.98", "--interval", "100", "--csv",
        "degree-arc=7d09m43.1s", "angle=45d49m45s"},
       1,
       9,
       100,
       5084.98},
  };
  for (const Case& c : cases) {
    // The third argument differs in each case (--stakeout, --ordinates, --pc), so a failure shows
    // which table it came from.
    SCOPED_TRACE(c.args[2]);
    const ProcessResult result = runCalc({c.args});
    // ASSERT returns from the whole test, so when one run fails the later cases and the check
    // after the loop are not reached.
    ASSERT_EQ(result.status, 0);
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);  // the header
    std::vector<std::string> cells;
    std::size_t rows = 0;
    while (std::getline(lines, line)) {
      cells.clear();
      std::istringstream row(line);
      // Splits at each comma and pays no heed to quotes, which works because the only quoted cell,
      // the DMS angle, holds no comma. getline strips just the \n, so the last cell of a row keeps
      // its \r. The columns checked, 0 and 1, are never the last.
      for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
      ASSERT_GT(cells.size(), c.column);
      ++rows;
      const std::string& text = cells[c.column];
      // The first and the last rows are the ends (the PC's 0, the stored arc or chord).
      if (rows == 1 || lines.peek() == EOF) continue;
      // Finds the nearest whole number of steps and prints that multiple afresh. An arc of 115.02
      // gives (115.02 + 5084.98) / 100 = 52, and 52 * 100 - 5084.98 prints as 115.020000000. A
      // text of 0.900000000001 gives 9 steps after rounding and prints as 0.900000000000, which
      // does not match.
      const double steps = (std::stod(text) + c.offset) / c.step;
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*f", c.decimals,
                    std::round(steps) * c.step - c.offset);
      // The texts are compared, not the numbers, so the count of decimals and the trailing zeros
      // must agree as well.
      EXPECT_EQ(text, expected) << line;
    }
    // A table of nothing but its two ends would pass the loop with no row checked. The shortest
    // here, in the stations case, has nine rows: the PC, 51+00 to 57+00 and the PT.
    EXPECT_GT(rows, 5u);
  }
  // The same run as the last case, now for the values worked out at a station. 51+00 is the first
  // row after the PC, so its chord and its subchord are the same length.
  const ProcessResult stations =
      runCalc({{"--decimals", "9", "--pc", "50+84.98", "--interval", "100", "--csv",
                "degree-arc=7d09m43.1s", "angle=45d49m45s"}});
  EXPECT_NE(stations.out.find("51+00.00,15.020000000,0.537864114,\"0\u00B032'16.31\"\"\","
                              "15.019779398,15.019779398"),
            std::string::npos)
      << stations.out;
}

}  // namespace
}  // namespace tolvane::cli::testing
