// tolvane-calc with --degree-base, run as a process: the issue's examples, the
// curve data's line that names the base, the batch, and each refusal's words.
// The values themselves are checked in the core's tests (degree_base_test.cpp).

#include <string>

#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

// The Radius row of a run whose other rows the core's tests check.
std::string radiusOf(const std::vector<std::string>& args) {
  const ProcessResult result = runCalc({args});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::size_t at = result.out.find("Radius");
  if (at == std::string::npos) return result.out;
  return result.out.substr(at, result.out.find('\n', at) - at);
}

// The base holds where the angle comes from the road's directions too: two
// bearings 30 degrees apart and Degree (arc) 5 on 20 give Radius 229.18312.
TEST(DegreeBaseRuns, HoldWithTwoBearings) {
  EXPECT_EQ(
      radiusOf({"--degree-base", "20", "--bearing", "45", "--ahead-bearing", "75", "degree-arc=5"}),
      "Radius          229.18312");
}

// Radius 20 / (5 DegToRad), 10 / sin(2.5 DegToRad) and the same for 30 and
// 100 (degree_base_expected.py); 100 is what no base gives.
TEST(DegreeBaseRuns, GiveTheIssuesRadii) {
  struct Case {
    const char* base;
    const char* degree;
    const char* radius;
  };
  const Case cases[] = {
      {"20", "degree-arc=5", "Radius    229.18312"},
      {"30", "degree-arc=5", "Radius    343.77468"},
      {"20", "degree-chord=5", "Radius    229.25586"},
      {"30", "degree-chord=5", "Radius    343.88378"},
      {"100", "degree-arc=5", "Radius   1145.91559"},
      {"100", "degree-chord=5", "Radius   1146.27928"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(radiusOf({"--degree-base", c.base, c.degree, "angle=30"}), c.radius) << c.base;
    if (std::string(c.base) == "100") {
      EXPECT_EQ(radiusOf({c.degree, "angle=30"}), c.radius);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    DegreeBase, CalcRuns,
    ::testing::Values(
        // The degrees of the curve data on 20 as well, a pair of the five's
        // too, and the base named under them.
        RunCase{"curveDataOnTwenty",
                {{"--more", "--degree-base", "20", "radius=229.18312", "angle=30"}},
                0,
                "Angle            30.00000\n"
                "Arc             120.00000\n"
                "Radius          229.18312\n"
                "Chord           118.63391\n"
                "Versine           7.80923\n"
                "Tangent          61.40943\n"
                "External          8.08471\n"
                "Segment area    619.76169\n"
                "Sector area    13750.98732\n"
                "Degree (arc)      5.00000\n"
                "Degree (chord)    5.00159\n"
                "Degree base      20.00000\n"
                "Angle (DMS)    30°00'00.00\"\n",
                ""},
        // Decimal even in feet and inches, as the interval is.
        RunCase{"decimalInFeet",
                {{"--feet", "--more", "--degree-base", "20.5", "radius=100-0", "angle=30"}},
                0,
                "Angle            30.00000\n"
                "Arc            52-4 5/16\n"
                "Radius         100-0\n"
                "Chord          51-9 5/32\n"
                "Versine        3-4 7/8\n"
                "Tangent        26-9 17/32\n"
                "External       3-6 11/32\n"
                "Segment area    117.99388\n"
                "Sector area    2617.99388\n"
                "Degree (arc)     11.74563\n"
                "Degree (chord)   11.76630\n"
                "Degree base      20.50000\n"
                "Angle (DMS)    30°00'00.00\"\n",
                ""},
        // Every line of a batch; its fields stay seven.
        RunCase{"everyLineOfABatch",
                {{"--batch", "--more", "--degree-base", "20"},
                 "degree-arc=5\tangle=30\nradius=229.18312\tangle=30\n"},
                0,
                "ok\t30.00000\t120.00000\t229.18312\t118.63391\t7.80923\t\t61.40943\t8.08471\t"
                "619.76168\t13750.98708\t5.00000\t5.00159\t30°00'00.00\"\n"
                "ok\t30.00000\t120.00000\t229.18312\t118.63391\t7.80923\t\t61.40943\t8.08471\t"
                "619.76169\t13750.98732\t5.00000\t5.00159\t30°00'00.00\"\n",
                ""},
        usageCase("baseOfZero", {"--degree-base", "0", "degree-arc=5", "angle=30"},
                  "the degree base \"0\" must be a length above 0"),
        usageCase("negativeBase", {"--degree-base", "-20", "degree-arc=5", "angle=30"},
                  "the degree base \"-20\" must be a length above 0"),
        usageCase("baseNotANumber", {"--degree-base", "nan", "degree-arc=5", "angle=30"},
                  "the degree base \"nan\" is not a number"),
        usageCase("feetInchesBase", {"--feet", "--degree-base", "20-0", "degree-arc=5", "angle=30"},
                  "the degree base \"20-0\" is not a number"),
        usageCase("baseTooLarge", {"--degree-base", "1e39", "degree-arc=5", "angle=30"},
                  "the degree base \"1e39\" is too large to store"),
        usageCase("baseTooSmall", {"--degree-base", "1e-45", "degree-arc=5", "angle=30"},
                  "the degree base \"1e-45\" is too small to store"),
        usageCase("baseWithoutLength", {"degree-arc=5", "angle=30", "--degree-base"},
                  "--degree-base needs a LENGTH"),
        usageCase("baseTwice",
                  {"--degree-base", "20", "--degree-base", "30", "degree-arc=5", "angle=30"},
                  "one degree base at a time: --degree-base LENGTH, once"),
        usageCase("refusedInABatchToo", {"--batch", "--degree-base", "0"},
                  "the degree base \"0\" must be a length above 0")),
    caseName);

}  // namespace
}  // namespace tolvane::cli::testing
