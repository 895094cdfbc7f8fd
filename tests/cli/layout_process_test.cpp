// tolvane-calc with the curve data and the layout tables, run as a process.
// The values themselves are checked in the core's tests; these runs check
// what goes where, the options' rules and the exit status.

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/layout_picture.h"
#include "calc/memory_host.h"
#include "calc_runs.h"
#include "cli/solve.h"

namespace tolvane::cli::testing {
namespace {

// The five, then the curve data, under the name column widened for it.
constexpr const char* kArcAngleWithMore =
    "Angle            90.00000\n"
    "Arc              10.00000\n"
    "Radius            6.36620\n"
    "Chord             9.00316\n"
    "Versine           1.86462\n"
    "Tangent           6.36620\n"
    "External          2.63697\n"
    "Segment area     11.56675\n"
    "Sector area      31.83099\n"
    "Degree (arc)    900.00000\n"
    "Degree (chord)          -\n"
    "Angle (DMS)    90°00'00.00\"\n";

INSTANTIATE_TEST_SUITE_P(
    Layout, CalcRuns,
    ::testing::Values(
        RunCase{"moreAddsTheCurveDataUnderAWiderNameColumn",
                {{"--more", "arc=10", "angle=90"}},
                0,
                kArcAngleWithMore,
                ""},
        RunCase{"ordinates",
                {{"--ordinates", "1", "arc=10", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc        10.00000\n"
                "Radius      6.36620\n"
                "Chord       9.00316\n"
                "Versine     1.86462\n"
                "\n"
                " offset  ordinate\n"
                "0.00000   0.00000\n"
                "1.00000   0.81513\n"
                "2.00000   1.35252\n"
                "3.00000   1.68499\n"
                "4.00000   1.84483\n"
                "5.00000   1.84508\n"
                "6.00000   1.68576\n"
                "7.00000   1.35388\n"
                "8.00000   0.81721\n"
                "9.00000   0.00316\n"
                "9.00316   0.00000\n",
                ""},
        // The curve data, then the table.
        RunCase{"stakeoutWithMore",
                {{"--more", "--stakeout", "2.5", "arc=10", "angle=90"}},
                0,
                std::string(kArcAngleWithMore) +
                    "\n"
                    "     arc  deflection  deflection_dms    chord  tangent_x  tangent_y\n"
                    " 0.00000     0.00000     0°00'00.00\"  0.00000    0.00000    0.00000\n"
                    " 2.50000    11.25000    11°15'00.00\"  2.48397    2.43624    0.48460\n"
                    " 5.00000    22.50000    22°30'00.00\"  4.87248    4.50158    1.86462\n"
                    " 7.50000    33.75000    33°45'00.00\"  7.07374    5.88160    3.92996\n"
                    "10.00000    45.00000    45°00'00.00\"  9.00316    6.36620    6.36620\n",
                ""},
        RunCase{"ordinatesCsv",
                {{"--ordinates", "2.5", "--csv", "arc=10", "angle=90"}},
                0,
                "offset,ordinate\r\n"
                "0.00000,0.00000\r\n"
                "2.50000,1.54177\r\n"
                "5.00000,1.84508\r\n"
                "7.50000,1.11429\r\n"
                "9.00316,0.00000\r\n",
                ""},
        // The DMS text holds a double quote, so the field is quoted.
        RunCase{"stakeoutCsv",
                {{"--csv", "--stakeout", "2.5", "arc=10", "angle=90"}},
                0,
                "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
                "0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,0.00000,0.00000\r\n"
                "2.50000,11.25000,\"11°15'00.00\"\"\",2.48397,2.43624,0.48460\r\n"
                "5.00000,22.50000,\"22°30'00.00\"\"\",4.87248,4.50158,1.86462\r\n"
                "7.50000,33.75000,\"33°45'00.00\"\"\",7.07374,5.88160,3.92996\r\n"
                "10.00000,45.00000,\"45°00'00.00\"\"\",9.00316,6.36620,6.36620\r\n",
                ""},
        // The step is feet-inches text too: 2 feet 6 inches.
        RunCase{"feetInchesStep",
                {{"--feet", "--stakeout", "2-6", "arc=10-0", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      10-0\n"
                "Radius   6-4 13/32\n"
                "Chord    9-0 1/32\n"
                "Versine  1-10 3/8\n"
                "\n"
                " arc  deflection  deflection_dms       chord   tangent_x  tangent_y\n"
                " 0-0     0.00000     0°00'00.00\"         0-0         0-0        0-0\n"
                " 2-6    11.25000    11°15'00.00\"   2-5 13/16     2-5 1/4  0-5 13/16\n"
                " 5-0    22.50000    22°30'00.00\"  4-10 15/32    4-6 1/32   1-10 3/8\n"
                " 7-6    33.75000    33°45'00.00\"     7-0 7/8  5-10 19/32  3-11 5/32\n"
                "10-0    45.00000    45°00'00.00\"    9-0 1/32   6-4 13/32  6-4 13/32\n",
                ""},
        // A message like any other: the five are shown, the table is not.
        RunCase{"ordinatesPastAHalfTurn",
                {{"--ordinates", "1", "arc=10", "angle=270"}},
                1,
                "Angle     270.00000\n"
                "Arc        10.00000\n"
                "Radius      2.12207\n"
                "Chord       3.00105\n"
                "Versine     3.62259\n",
                "Ordinates need an arc of at most 180 degrees.\n"},
        RunCase{"csvPastAHalfTurnPrintsNothing",
                {{"--csv", "--ordinates", "1", "arc=10", "angle=270"}},
                1,
                "",
                "Ordinates need an arc of at most 180 degrees.\n"},
        RunCase{"rejectedSolveHasNoTable",
                {{"--ordinates", "1", "radius=", "angle=45"}},
                1,
                "Angle      45.00000\n"
                "Arc         0.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "Enter the Radius.\n"},
        RunCase{"faultHasNoTable",
                {{"--stakeout", "1", "arc=1e39", "angle=90"}},
                2,
                "",
                "Floating point overflow.\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    LayoutUsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("stepZero", {"--ordinates", "0", "arc=10", "angle=90"},
                  "the step must be above 0"),
        usageCase("stepNegative", {"--stakeout", "-2.5", "arc=10", "angle=90"},
                  "the step must be above 0"),
        usageCase("stepNotANumber", {"--stakeout", "arc=10", "angle=90"},
                  "the step \"arc=10\" is not a number"),
        usageCase("stepTooLargeToStore", {"--stakeout", "1e39", "arc=10", "angle=90"},
                  "the step \"1e39\" is too large to store"),
        // 900,317 offsets along the chord of 9.00316.
        usageCase("tooManyRows", {"--ordinates", "0.00001", "arc=10", "angle=90"},
                  "the step gives more than 100000 rows"),
        usageCase("noStep", {"arc=10", "angle=90", "--ordinates"}, "--ordinates needs a STEP"),
        usageCase("twoTables", {"--ordinates", "1", "--stakeout", "1", "arc=10", "angle=90"},
                  "one table at a time: --ordinates or --stakeout, once"),
        usageCase("csvAlone", {"--csv", "arc=10", "angle=90"},
                  "--csv needs --ordinates or --stakeout"),
        usageCase("csvWithMore", {"--csv", "--more", "--ordinates", "1", "arc=10", "angle=90"},
                  "--csv prints the table alone, not --more"),
        usageCase("tableInABatch", {"--batch", "--stakeout", "1"},
                  "--stakeout cannot be used with --batch"),
        usageCase("svgWithoutFile", {"arc=10", "angle=90", "--svg"}, "--svg needs a FILE"),
        usageCase("svgEmptyFile", {"--svg", "", "arc=10", "angle=90"}, "--svg needs a FILE"),
        usageCase("svgTwice", {"--svg", "a.svg", "--svg", "a.svg", "arc=10", "angle=90"},
                  "one picture at a time: --svg FILE, once"),
        usageCase("svgInABatch", {"--batch", "--svg", "a.svg"},
                  "--svg cannot be used with --batch"),
        usageCase("sizeWithoutSvg", {"--size", "1200x750", "arc=10", "angle=90"},
                  "--size needs --svg FILE"),
        usageCase("sizeWithoutWxH", {"--svg", "a.svg", "arc=10", "angle=90", "--size"},
                  "--size needs WxH"),
        usageCase("sizeEmpty", {"--svg", "a.svg", "--size", "", "arc=10", "angle=90"},
                  "--size needs WxH"),
        usageCase("sizeTwice",
                  {"--svg", "a.svg", "--size", "900x600", "--size", "900x600", "arc=10",
                   "angle=90"},
                  "one size at a time: --size WxH, once"),
        usageCase("sizeNotWxH", {"--svg", "a.svg", "--size", "800*500", "arc=10", "angle=90"},
                  "the size \"800*500\" is not WxH, whole pixels as in 800x500"),
        usageCase("sizeNotWhole", {"--svg", "a.svg", "--size", "800.5x500", "arc=10", "angle=90"},
                  "the size \"800.5x500\" is not WxH, whole pixels as in 800x500"),
        usageCase("sizeBelowTheLeast", {"--svg", "a.svg", "--size", "99x500", "arc=10", "angle=90"},
                  "the size \"99x500\" is outside 100x100 to 10000x10000"),
        usageCase("sizeAboveTheMost",
                  {"--svg", "a.svg", "--size", "800x10001", "arc=10", "angle=90"},
                  "the size \"800x10001\" is outside 100x100 to 10000x10000"),
        usageCase("sizeFarAboveTheMost",
                  {"--svg", "a.svg", "--size", "99999999999999999999x500", "arc=10", "angle=90"},
                  "the size \"99999999999999999999x500\" is outside 100x100 to 10000x10000"),
        usageCase("sizeInABatch", {"--batch", "--size", "800x500"},
                  "--size cannot be used with --batch")),
    caseName);

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The picture that the window's Layout saves for the same solve.
std::string layoutSvgOf(KnownText first, KnownText second, bool feetInches,
                        double width = kSavedPictureWidth, double height = kSavedPictureHeight) {
  MemoryHost host(feetInches);
  const SolveResult result = solveFromStart({first, second}, '.', host);
  return layoutSvg(result.store, {feetInches, '.'}, width, height);
}

class SvgFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/tolvane-svg-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    path_ = folder_ + "/arc.svg";
  }
  void TearDown() override {
    unlink(path_.c_str());
    rmdir(folder_.c_str());
  }

  std::string folder_;
  std::string path_;
};

// The output is as without --svg; the file holds the window's picture, in the
// chosen format, whatever else is asked for.
TEST_F(SvgFile, HoldsTheLayoutsPictureOfTheSolve) {
  const ProcessResult plain = runCalc({{"--more", "arc=10", "angle=90"}});
  const ProcessResult drawn = runCalc({{"--more", "--svg", path_, "arc=10", "angle=90"}});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.out, plain.out);
  EXPECT_EQ(drawn.err, "");
  EXPECT_EQ(fileText(path_), layoutSvgOf({Quantity::Arc, "10"}, {Quantity::Angle, "90"}, false));

  // An arc with no ordinates still has a picture; it replaces the old file.
  const ProcessResult feet =
      runCalc({{"--feet", "--ordinates", "1", "--csv", "--svg", path_, "radius=10", "angle=270"}});
  EXPECT_EQ(feet.status, 1);
  const std::string svg = fileText(path_);
  EXPECT_EQ(svg, layoutSvgOf({Quantity::Radius, "10"}, {Quantity::Angle, "270"}, true));
  EXPECT_NE(svg.find(">Radius 10-0</text>"), std::string::npos);
}

// --size lays the same picture out at that size; the smallest and the largest
// are allowed, and an X stands for the x.
TEST_F(SvgFile, AtTheSizeAsked) {
  struct Sized {
    const char* text;
    double width;
    double height;
  };
  for (const Sized size : {Sized{"1200x750", 1200, 750}, Sized{"100X100", 100, 100},
                           Sized{"10000x10000", 10000, 10000}, Sized{"0300x200", 300, 200}}) {
    const ProcessResult drawn =
        runCalc({{"--svg", path_, "--size", size.text, "arc=1e10", "radius=1e20"}});
    EXPECT_EQ(drawn.status, 0) << size.text;
    EXPECT_EQ(drawn.err, "");
    const std::string svg = fileText(path_);
    EXPECT_EQ(svg, layoutSvgOf({Quantity::Arc, "1e10"}, {Quantity::Radius, "1e20"}, false,
                               size.width, size.height))
        << size.text;
    EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(static_cast<int>(size.width)) + ".00 " +
                       std::to_string(static_cast<int>(size.height)) + ".00\""),
              std::string::npos)
        << size.text;
  }
}

TEST_F(SvgFile, NoneForARejectedSolveOrAFault) {
  for (const char* arc : {"", "1e39"}) {
    const ProcessResult result = runCalc({{"--svg", path_, std::string("arc=") + arc, "angle=90"}});
    EXPECT_NE(result.status, 0) << arc;
    EXPECT_NE(access(path_.c_str(), F_OK), 0) << arc;
  }
}

TEST_F(SvgFile, AFileThatCannotBeWrittenIsReported) {
  const std::string path = folder_ + "/no such folder/arc.svg";
  const ProcessResult result = runCalc({{"--svg", path, "arc=10", "angle=90"}});
  EXPECT_EQ(result.status, 74);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tolvane-calc: cannot write \"" + path + "\": No such file or directory\n");
}

INSTANTIATE_TEST_SUITE_P(
    LayoutBatch, CalcRuns,
    ::testing::Values(RunCase{
        "moreAddsSevenFieldsToEveryLine",
        {{"--batch", "--more"},
         "arc=10\tangle=90\n"
         "radius=100\tangle=270\n"
         "radius=\tangle=45\n"
         "radius=10 angle=45\n"
         "versine=1e38\tangle=1e-30\n" +
             std::string(1 << 17, 'x') + "\n"},
        0,
        "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\t6.36620\t2.63697\t11.56675\t"
        "31.83099\t900.00000\t-\t90°00'00.00\"\n"
        "ok\t270.00000\t471.23890\t100.00000\t141.42136\t170.71068\t\t-\t-\t28561.94490\t"
        "23561.94490\t57.29578\t60.00000\t270°00'00.00\"\n"
        "message\t45.00000\t0.00000\t0.00000\t0.00000\t0.00000\tEnter the Radius.\t\t\t\t\t\t\t\n"
        "usage\t\t\t\t\t\texpected two fields NAME=VALUE separated by a tab\t\t\t\t\t\t\t\n"
        "fault\t\t\t\t\t\tFloating point overflow.\t\t\t\t\t\t\t\n"
        "usage\t\t\t\t\t\tline too long\t\t\t\t\t\t\t\n",
        ""}),
    caseName);

}  // namespace
}  // namespace tolvane::cli::testing
