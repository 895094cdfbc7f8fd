// tolvane-calc with the curve data and the layout tables, run as a process.
// The values themselves are checked in the core's tests; these runs check
// what goes where, the options' rules and the exit status.

#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

constexpr const char* kOrdinatesEvery2_5Csv =
    "offset,ordinate\r\n"
    "0.00000,0.00000\r\n"
    "2.50000,1.54177\r\n"
    "5.00000,1.84508\r\n"
    "7.50000,1.11429\r\n"
    "9.00316,0.00000\r\n";

// Each case gives the arguments, the exit status, then standard output and standard error in full.
// Status 0 is a solve, 1 a message and 2 a fault. With status 1 the five values are still printed,
// unless --csv or --svg "-" has claimed standard output, which then stays empty. In the stakeout
// rows the deflection is half the angle turned so far: 2.5 of an arc of 10 over 90 degrees turns
// 22.5, so the deflection is 11.25 and the chord 2 x 6.36620 x sin 11.25°, or 2.48397.
INSTANTIATE_TEST_SUITE_P(
    Layout, CalcRuns,
    ::testing::Values(
        RunCase{"moreAddsTheCurveDataUnderAWiderNameColumn",
                {{"--more", "arc=10", "angle=90"}},
                0,
                kArcAngleWithMore,
                ""},
        // A half turn has no tangent: its end tangents never meet.
        RunCase{"moreAtAHalfTurn",
                {{"--more", "radius=10", "versine=10"}},
                0,
                "Angle           180.00000\n"
                "Arc              31.41593\n"
                "Radius           10.00000\n"
                "Chord            20.00000\n"
                "Versine          10.00000\n"
                "Tangent                 -\n"
                "External                -\n"
                "Segment area    157.07963\n"
                "Sector area     157.07963\n"
                "Degree (arc)    572.95780\n"
                "Degree (chord)          -\n"
                "Angle (DMS)    180°00'00.00\"\n",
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
                kOrdinatesEvery2_5Csv,
                ""},
        // Lengths in the chosen format, in the CSV too.
        RunCase{"feetInchesOrdinatesCsv",
                {{"--feet", "--ordinates", "5", "--csv", "radius=20", "angle=90"}},
                0,
                "offset,ordinate\r\n"
                "0-0,0-0\r\n"
                "5-0,3-7 3/4\r\n"
                "10-0,5-5 3/32\r\n"
                "15-0,5-10 1/16\r\n"
                "20-0,4-11 25/32\r\n"
                "25-0,2-7 27/32\r\n"
                "28-3 13/32,0-0\r\n",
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
        RunCase{"rejectedSolveWithCsvPrintsNothing",
                {{"--ordinates", "1", "--csv", "radius=0", "angle=45"}},
                1,
                "",
                "Enter the Radius.\n"},
        // The picture takes the rows' place, and a run that fails has none.
        RunCase{"svgToStandardOutputOnlyWhenSolved",
                {{"--svg", "-", "--ordinates", "1", "arc=10", "angle=270"}},
                1,
                "",
                "Ordinates need an arc of at most 180 degrees.\n"},
        // A box holds 255 characters; the step may fill it.
        RunCase{"stepOfAFullBox",
                {{"--ordinates", std::string(252, '0') + "2.5", "--csv", "arc=10", "angle=90"}},
                0,
                kOrdinatesEvery2_5Csv,
                ""},
        // The fifth station, 0.9999999996, shows as the end: it is left out.
        RunCase{"noStationTwice",
                {{"--stakeout", "0.2499999999", "--csv", "arc=1", "angle=90"}},
                0,
                "arc,deflection,deflection_dms,chord,tangent_x,tangent_y\r\n"
                "0.00000,0.00000,\"0°00'00.00\"\"\",0.00000,0.00000,0.00000\r\n"
                "0.25000,11.25000,\"11°15'00.00\"\"\",0.24840,0.24362,0.04846\r\n"
                "0.50000,22.50000,\"22°30'00.00\"\"\",0.48725,0.45016,0.18646\r\n"
                "0.75000,33.75000,\"33°45'00.00\"\"\",0.70737,0.58816,0.39300\r\n"
                "1.00000,45.00000,\"45°00'00.00\"\"\",0.90032,0.63662,0.63662\r\n",
                ""},
        RunCase{"faultHasNoTable",
                {{"--stakeout", "1", "arc=1e39", "angle=90"}},
                2,
                "",
                "Floating point overflow.\n"}),
    caseName);

// Feet-inches text for a step, without --feet.
INSTANTIATE_TEST_SUITE_P(
    FeetInchesStepUsage, CalcRuns,
    ::testing::Values(usageCase("stepInFeetInchesWithoutFeet",
                                {"--stakeout", "10-6", "arc=100", "angle=90"},
                                "the step \"10-6\" is feet-inches text, which needs --feet")),
    caseName);

// An option that takes a value takes the next argument whatever it looks like, so "--stakeout
// arc=10" complains of the step and not of a missing quantity. The limits are tried from just
// outside: 0.000009 against 0.00001, 99 against 100 and 10001 against 10000. The width of twenty
// nines does not fit in 64 bits, yet must be reported as outside the range, neither wrapped to a
// smaller number nor called malformed. Repeating an option is refused even when both values are
// the same.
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
        usageCase("stepTooSmallToStore", {"--stakeout", "1e-39", "arc=10", "angle=90"},
                  "the step \"1e-39\" is too small to store"),
        // 1 with 255 zeros before it: a number, but longer than a box holds.
        usageCase("stepLongerThanABox",
                  {"--stakeout", std::string(255, '0') + "1", "arc=10", "angle=90"},
                  "the step is 256 characters long; a box holds at most 255"),
        usageCase("stepFinerThanTheTableShows", {"--ordinates", "0.000009", "arc=10", "angle=90"},
                  "the step must be at least 0.00001, the finest step the table shows"),
        usageCase("feetStepFinerThanTheTableShows",
                  {"--feet", "--stakeout", "0-0 1/64", "arc=10", "angle=90"},
                  "the step must be at least 0-0 1/32, the finest step the table shows"),
        // The finest step follows the chosen precision: one unit of its last place.
        usageCase("stepFinerThanTheChosenDecimals",
                  {"--decimals", "3", "--ordinates", "0.0001", "arc=10", "angle=90"},
                  "the step must be at least 0.001, the finest step the table shows"),
        usageCase("stepFinerThanTheChosenFraction",
                  {"--feet", "--fraction", "16", "--stakeout", "0-0 1/32", "arc=10", "angle=90"},
                  "the step must be at least 0-0 1/16, the finest step the table shows"),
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
        // An option where the FILE should be is no file name.
        usageCase("svgFileLikeAnOption", {"--svg", "--more", "arc=10", "angle=90"},
                  "--svg FILE \"--more\" begins with \"-\"; write \"./--more\" for a file of "
                  "that name"),
        usageCase("svgAndCsvOnStandardOutput",
                  {"--svg", "-", "--ordinates", "1", "--csv", "arc=10", "angle=90"},
                  "--svg \"-\" and --csv both write to standard output"),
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

// Binary mode keeps each byte as written, so pictures compare exactly. A file that cannot be
// opened reads as empty text, which makes a comparison with a picture fail instead of stopping the
// test.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The picture that the window's Layout saves for the same solve.
std::string layoutSvgOf(KnownText first, KnownText second, bool feetInches,
                        double width = kSavedPictureWidth, double height = kSavedPictureHeight) {
  // The format is passed twice, to the host that solves and to the picture that writes the labels.
  // It has to match whether the run being compared had --feet. The mark is fixed as a point in
  // both places.
  MemoryHost host(feetInches);
  // The values go in as text and in the order of the command line, so the solve starts from what
  // the process was given, not from numbers already rounded.
  const SolveResult result = solveFromStart({first, second}, '.', host);
  // Without a width and height this is the saved picture's own size, which is what a run without
  // --size is compared with.
  return layoutSvg(result.store, {feetInches, '.'}, width, height);
}

// Gives each test a new folder of its own, so no picture from another test can be mistaken for the
// one under test. The folder starts empty: path_ names a file that exists only once a test or the
// run has written it.
class SvgFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the six X's, so this has to be a writable array
    // and not a pointer to a literal.
    char name[] = "/tmp/tolvane-svg-XXXXXX";
    // A fatal failure here skips the test body, but TearDown still runs. It then finds both names
    // empty, and its calls fail without touching anything.
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    path_ = folder_ + "/arc.svg";
  }
  void TearDown() override {
    // The order matters: rmdir removes only an empty folder that nothing is mounted on, so the
    // file goes first, then the mount, then the folder. When no picture was written, unlink just
    // fails and is ignored. A test that makes a file under another name has to remove it itself.
    unlink(path_.c_str());
    if (mounted_) umount(folder_.c_str());
    rmdir(folder_.c_str());
  }

  // The stream is a temporary, closed and flushed at the end of the statement, so the text is on
  // disk before the next run starts. An existing file is emptied and rewritten in place, keeping
  // its inode.
  void writeOldFile(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }

  std::string folder_;
  std::string path_;
  // Set only after a mount has succeeded, so that TearDown never tries to unmount an ordinary
  // folder.
  bool mounted_ = false;
};

// The output is as without --svg; the file holds the window's picture, in the
// chosen format, whatever else is asked for.
TEST_F(SvgFile, HoldsTheLayoutsPictureOfTheSolve) {
  // A run without --svg supplies the expected output, so this test needs no table of its own and
  // checks only that the option changes nothing there.
  const ProcessResult plain = runCalc({{"--more", "arc=10", "angle=90"}});
  const ProcessResult drawn = runCalc({{"--more", "--svg", path_, "arc=10", "angle=90"}});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.out, plain.out);
  EXPECT_EQ(drawn.err, "");
  EXPECT_EQ(fileText(path_), layoutSvgOf({Quantity::Arc, "10"}, {Quantity::Angle, "90"}, false));

  // It replaces the old file.
  const ProcessResult feet =
      runCalc({{"--feet", "--csv", "--stakeout", "1", "--svg", path_, "radius=10", "angle=270"}});
  EXPECT_EQ(feet.status, 0);
  const std::string svg = fileText(path_);
  // An arc of 270 degrees is fine here, as the table asked for is the stakeout; ordinates would
  // have ended the run with a message and no picture.
  EXPECT_EQ(svg, layoutSvgOf({Quantity::Radius, "10"}, {Quantity::Angle, "270"}, true));
  // Comparing with layoutSvgOf alone would pass if both sides ignored the format in the same way,
  // so one label is also looked for by its text: 10 feet as 10-0.
  EXPECT_NE(svg.find(">Radius 10-0</text>"), std::string::npos);
}

// A run that does not succeed leaves the old file as it was.
TEST_F(SvgFile, NoneUnlessTheRunSucceeds) {
  const std::vector<std::vector<std::string>> runs = {
      {"arc=", "angle=90"},                        // rejected
      {"arc=1e39", "angle=90"},                    // a fault
      {"--ordinates", "1", "arc=10", "angle=270"}  // no such table
  };
  // Written once for all the runs, since each must leave it untouched for the next.
  writeOldFile("the old picture");
  // Copied, not taken by reference, because the arguments are added to below.
  for (std::vector<std::string> args : runs) {
    // Kept before the insertion, which would otherwise make every failure report "--svg" instead
    // of the case's own first argument.
    const std::string shown = args[0];
    args.insert(args.begin(), {"--svg", path_});
    const ProcessResult result = runCalc({args});
    // The exact status differs between a message and a fault and is checked elsewhere; here it is
    // enough that the run did not succeed.
    EXPECT_NE(result.status, 0) << shown;
    EXPECT_EQ(fileText(path_), "the old picture") << shown;
  }
}

// The inode tells a file written in place from a new one renamed over it, which the text alone
// cannot show.
ino_t inodeOf(const std::string& path) {
  struct stat file {};
  // EXPECT and not ASSERT, which can be used only in functions returning void. If stat fails, the
  // zeroed struct makes the result 0.
  EXPECT_EQ(stat(path.c_str(), &file), 0) << path;
  return file.st_ino;
}

// "-", and the very file standard output goes to, get the picture alone.
TEST_F(SvgFile, StandardOutputTakesThePictureAlone) {
  // One picture serves both loops, as the runs differ only in where standard output leads and in
  // --more, which must not show in the picture.
  const std::string expected = layoutSvgOf({Quantity::Arc, "10"}, {Quantity::Angle, "90"}, false);
  for (const char* file : {"-", "/dev/stdout"}) {
    // --more would normally print twelve lines. They must be left out here, or the piped output
    // would not be a valid picture.
    const ProcessResult piped = runCalc({{"--more", "--svg", file, "arc=10", "angle=90"}});
    EXPECT_EQ(piped.status, 0) << file;
    EXPECT_EQ(piped.out, expected) << file;
    EXPECT_EQ(piped.err, "") << file;
  }
  // Redirected to a file: written there, not replaced by a file of its own.
  for (const std::string& file : {std::string("/dev/stdout"), path_}) {
    // Creates the file on the first pass and empties it on the second, so there is an inode to
    // record before the run and no earlier picture that could pass for the new one.
    writeOldFile("");
    const ino_t redirected = inodeOf(path_);
    ProcessRun run{{"--svg", file, "arc=10", "angle=90"}};
    // The second pass gives the same path to --svg and to the redirection, so the program has to
    // notice that both are one file, although the names it sees are different from "-".
    run.stdoutFile = path_;
    EXPECT_EQ(runCalc(run).status, 0) << file;
    // A rename over the path would give it another inode and leave standard output open on a file
    // that no longer has a name.
    EXPECT_EQ(inodeOf(path_), redirected) << file;
    EXPECT_EQ(fileText(path_), expected) << file;
  }
}

// --size lays the same picture out at that size; the smallest and the largest
// are allowed, and an X stands for the x.
TEST_F(SvgFile, AtTheSizeAsked) {
  // The text as typed, beside the numbers it has to be read as.
  struct Sized {
    const char* text;
    double width;
    double height;
  };
  // The leading zero in "0300x200" does not make it octal: the width is 300, not 192. 100 and
  // 10000 are the ends of the allowed range, and both belong to it.
  for (const Sized size : {Sized{"1200x750", 1200, 750}, Sized{"100X100", 100, 100},
                           Sized{"10000x10000", 10000, 10000}, Sized{"0300x200", 300, 200}}) {
    // An arc of 1e10 on a radius of 1e20 turns only 1e-10 of a radian, so it is all but straight:
    // each size is tried on an extreme shape, not on the quarter turn used elsewhere.
    const ProcessResult drawn =
        runCalc({{"--svg", path_, "--size", size.text, "arc=1e10", "radius=1e20"}});
    EXPECT_EQ(drawn.status, 0) << size.text;
    EXPECT_EQ(drawn.err, "");
    const std::string svg = fileText(path_);
    // The expected picture is given the width and height as numbers, so a size misread from the
    // text shows up as a difference.
    EXPECT_EQ(svg, layoutSvgOf({Quantity::Arc, "1e10"}, {Quantity::Radius, "1e20"}, false,
                               size.width, size.height))
        << size.text;
    // Looks for the size in the file itself, not just in agreement with layoutSvg. The casts drop
    // the six decimals std::to_string gives a double, and ".00" puts two back: 1200x750 has to
    // read "0 0 1200.00 750.00".
    EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(static_cast<int>(size.width)) + ".00 " +
                       std::to_string(static_cast<int>(size.height)) + ".00\""),
              std::string::npos)
        << size.text;
  }
}

// No old file is written first, unlike in NoneUnlessTheRunSucceeds: this shows that a failed run
// does not create one either, not even an empty one.
TEST_F(SvgFile, NoneForARejectedSolveOrAFault) {
  // An empty arc is rejected with a message, while 1e39 is too large to store and ends in a fault,
  // so both ways of failing are covered.
  for (const char* arc : {"", "1e39"}) {
    const ProcessResult result = runCalc({{"--svg", path_, std::string("arc=") + arc, "angle=90"}});
    EXPECT_NE(result.status, 0) << arc;
    // access gives 0 for a file that exists, so anything else here means no picture was left
    // behind.
    EXPECT_NE(access(path_.c_str(), F_OK), 0) << arc;
  }
}

TEST_F(SvgFile, AFileThatCannotBeWrittenIsReported) {
  // The parent folder is missing, so the file cannot be created, whoever runs the test.
  const std::string path = folder_ + "/no such folder/arc.svg";
  const ProcessResult result = runCalc({{"--svg", path, "arc=10", "angle=90"}});
  // All the failed writes in these tests end with this status, apart from the 1 of a message and
  // the 2 of a fault, so a script can tell a bad disk or path from a bad solve.
  EXPECT_EQ(result.status, 74);
  // The solve itself succeeded, yet its values are not printed: a run whose picture cannot be
  // written gives only the error.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tolvane-calc: cannot write \"" + path + "\": No such file or directory\n");
}

// Replacing a file the user may not write would get round its permissions:
// it is kept, and the name is said as given. Root may write any file, so the
// test command runs this again as an unprivileged user.
TEST_F(SvgFile, KeepsAFileItMayNotWrite) {
  // Root passes permission checks, so the write would succeed and the test would fail for the
  // wrong reason.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const std::string path = folder_ + "/ro.svg";
  std::ofstream(path, std::ios::binary) << "the old picture";
  // Only the file is read-only. Its folder is still the user's own and writable, so renaming a new
  // file over it would work: the program has to respect the mode of the file itself.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  // Given a null buffer and size 0, glibc's getcwd allocates the string, which is why it is freed
  // below.
  char* const before = getcwd(nullptr, 0);
  // The process is started from inside the folder, so the file can be named without its path and
  // the message checked for that short name.
  ASSERT_EQ(chdir(folder_.c_str()), 0);
  const ProcessResult result = runCalc({{"--svg", "ro.svg", "arc=10", "angle=90"}});
  // Goes back before the checks, so that neither TearDown nor later tests run from a folder about
  // to be removed. EXPECT lets the rest of the clean-up go on if this fails.
  EXPECT_EQ(chdir(before), 0);
  free(before);
  EXPECT_EQ(result.status, 74);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tolvane-calc: cannot write \"ro.svg\": Permission denied\n");
  EXPECT_EQ(fileText(path), "the old picture");
  struct stat file {};
  EXPECT_EQ(stat(path.c_str(), &file), 0);
  // The mask drops the bits for the file's type and keeps the permissions, so a file made
  // writable, or swapped for one with a default mode, is noticed.
  EXPECT_EQ(file.st_mode & 07777, 0444u);
  // TearDown removes only arc.svg, and its rmdir would fail with this file still in the folder.
  unlink(path.c_str());
}

// A tmpfs of four pages that the old file fills: the new one finds no room.
TEST_F(SvgFile, AFullDiskKeepsTheOldFile) {
  // This test needs root and the one before it must not have it, so no single user runs both.
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  // Mounted over the test's own folder, so path_ leads into the small file system with no change
  // to the names. Root inside a container may still be refused, which skips the test instead of
  // failing it.
  if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(errno);
  }
  // Set straight after the mount, before anything that can fail, so that TearDown unmounts it in
  // any case.
  mounted_ = true;
  // With pages of 4096 bytes, three hold 12288 and four hold 16384, so 14000 bytes take all four
  // and leave no page for another file.
  const std::string old(14000, 'o');
  writeOldFile(old);
  const ProcessResult result = runCalc({{"--svg", path_, "arc=10", "angle=90"}});
  EXPECT_EQ(result.status, 74);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tolvane-calc: cannot write \"" + path_ + "\": No space left on device\n");
  // Emptying the old file first would have freed room for the new picture but lost the old one had
  // the write failed; the full text must still be there.
  EXPECT_EQ(fileText(path_), old);
}

// With --more each output line has 14 fields: the status, the five values, the message and seven
// more. Lines with no curve data keep the empty fields, so the columns stay in step. Bad lines do
// not stop the batch or change its status of 0; even the line of 131072 characters gets an answer.
// Degree (chord) is the angle under a chord of 100: at radius 100 it is 60, while at 6.36620 the
// circle is too small for such a chord, hence "-". Past a half turn the segment is the larger
// area: 23561.94490 plus a triangle of 5000.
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
