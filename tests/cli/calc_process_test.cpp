// tolvane-calc run as a process: what it prints where, and its exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"

namespace tolvane::cli::testing {
namespace {

constexpr const char* kUsage =
    "usage: tolvane-calc [--feet] NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] --batch\n"
    "       tolvane-calc --help | --version\n";

struct RunCase {
  const char* name;
  ProcessRun run;
  int status;
  std::string out;
  std::string err;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<RunCase>& info) {
  return info.param.name;
}

class CalcRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(CalcRuns, PrintAndExitAsDocumented) {
  const RunCase& c = GetParam();
  const ProcessResult result = runCalc(c.run);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    OneSolve, CalcRuns,
    ::testing::Values(
        RunCase{"solved",
                {{"arc=10", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc        10.00000\n"
                "Radius      6.36620\n"
                "Chord       9.00316\n"
                "Versine     1.86462\n",
                ""},
        // Names in any case and order; the value is the box text as typed.
        RunCase{"namesInAnyCase",
                {{"ANGLE=45", "Chord=  9"}},
                0,
                "Angle      45.00000\n"
                "Arc         9.23555\n"
                "Radius     11.75907\n"
                "Chord       9.00000\n"
                "Versine     0.89511\n",
                ""},
        // The message goes to stderr and the boxes still show what was read.
        RunCase{"message",
                {{"radius=", "angle=45"}},
                1,
                "Angle      45.00000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "Enter the Radius.\n"},
        RunCase{"faultOnReading", {{"arc=1e39", "angle=90"}}, 2, "", "Floating point overflow.\n"},
        RunCase{"faultOnSolving",
                {{"versine=1e38", "angle=1e-30"}},
                2,
                "",
                "Floating point overflow.\n"},
        // So small an arc has a radius too small to store: it is stored as 0,
        // and the angle is the arc divided by it.
        RunCase{"divisionByZero",
                {{"arc=1e-38", "chord=5e-39"}},
                2,
                "",
                "Floating point division by zero.\n"},
        RunCase{"feetInches",
                {{"--feet", "arc=100-10 5/16", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      100-10 5/16\n"
                "Radius   64-2 1/2\n"
                "Chord    90-9 21/32\n"
                "Versine  18-9 11/16\n",
                ""},
        RunCase{"feetInchesAngleStaysDecimal",
                {{"radius=10", "angle=90", "--feet"}},
                0,
                "Angle      90.00000\n"
                "Arc      15-8 1/2\n"
                "Radius   10-0\n"
                "Chord    14-1 23/32\n"
                "Versine  2-11 5/32\n",
                ""}),
    caseName);

RunCase usageCase(const char* name, std::vector<std::string> args, const std::string& reason) {
  return {name, {std::move(args)}, 64, "", "tolvane-calc: " + reason + "\n" + kUsage};
}

INSTANTIATE_TEST_SUITE_P(
    UsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("unknownName", {"arc=10", "sagitta=2"},
                  "unknown name \"sagitta\" (names: angle, arc, radius, chord, versine)"),
        usageCase("nameTwice", {"arc=10", "ARC=2"}, "the name \"Arc\" is given twice"),
        usageCase("noNames", {}, "expected two NAME=VALUE, got 0"),
        usageCase("oneName", {"arc=10"}, "expected two NAME=VALUE, got 1"),
        usageCase("threeNames", {"arc=10", "angle=90", "radius=5"},
                  "expected two NAME=VALUE, got 3"),
        usageCase("noEquals", {"arc", "angle=90"}, "expected NAME=VALUE, got \"arc\""),
        usageCase("unknownOption", {"--metric", "arc=10", "angle=90"},
                  "unknown option \"--metric\""),
        usageCase("batchWithNames", {"--batch", "arc=10", "angle=90"},
                  "--batch reads its solves from standard input only")),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Batch, CalcRuns,
    ::testing::Values(
        // A malformed line gets its own "usage" line and the batch goes on.
        RunCase{"malformedLineInTheMiddle",
                {{"--batch"},
                 "arc=10\tangle=90\n"
                 "radius=5 angle=30\n"
                 "arc=10\tradius=1\n"
                 "arc=1e39\tangle=90\n"
                 "versine=2\tAngle=60\n"},
                0,
                "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\n"
                "usage\t\t\t\t\t\texpected two fields NAME=VALUE separated by a tab\n"
                "message\t0.00000\t10.00000\t1.00000\t0.00000\t0.00000\tInput a valid Arc and "
                "Radius.\n"
                "fault\t\t\t\t\t\tFloating point overflow.\n"
                "ok\t60.00000\t15.63278\t14.92820\t14.92820\t2.00000\t\n",
                ""},
        RunCase{"feetInches",
                {{"--feet", "--batch"}, "arc=100-10 5/16\tangle=90\nchord=8\tchord=9\n"},
                0,
                "ok\t90.00000\t100-10 5/16\t64-2 1/2\t90-9 21/32\t18-9 11/16\t\n"
                "usage\t\t\t\t\t\tthe name \"Chord\" is given twice\n",
                ""},
        RunCase{"emptyInput", {{"--batch"}}, 0, "", ""}),
    caseName);

TEST(CalcHelp, ShowsTheUsageAndAnExampleOfEachForm) {
  const ProcessResult result = runCalc({{"--help"}});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.rfind(kUsage, 0), 0u) << result.out;
  for (const char* example :
       {"\n  tolvane-calc arc=10 angle=90\n",
        "\n  tolvane-calc --feet arc=\"100-10 5/16\" angle=90\n", " | tolvane-calc --batch\n"}) {
    EXPECT_NE(result.out.find(example), std::string::npos) << example;
  }
}

TEST(CalcHelp, WinsOverTheOperands) {
  EXPECT_EQ(runCalc({{"arc=10", "--help"}}).status, 0);
}

TEST(CalcVersion, PrintsTheVersion) {
  const ProcessResult result = runCalc({{"--version"}});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Version 2.02\n");
  EXPECT_EQ(result.err, "");
}

TEST(CalcOutput, AFailedWriteIsReported) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"arc=10", "angle=90"}, std::vector<std::string>{"--batch"}}) {
    const ProcessResult result = runCalc({args, "arc=10\tangle=90\n", "/dev/full"});
    EXPECT_EQ(result.status, 74) << args[0];
    EXPECT_EQ(result.err, "tolvane-calc: write error: No space left on device\n") << args[0];
  }
}

}  // namespace
}  // namespace tolvane::cli::testing
