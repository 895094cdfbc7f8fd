// tolvane-calc's --dxf, --dxf-template and --unit as a process: the words of
// each usage error, the rows a file leaves as they were, standard output,
// and no file from a run that does not succeed.

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_runs.h"

namespace tolvane::cli::testing {
namespace {

// Runs the calculator as a child process and holds its exit status, standard output and standard
// error to exact expectations for the DXF options. Two tables feed the shared CalcRuns suite:
// command lines refused for their usage, and runs that fail after their options are accepted. The
// DxfFile fixture serves the runs that do write, giving each test a fresh temporary folder and a
// path in it. Its tests compare whole outputs with each other, or look for a few header lines, so
// no complete drawing is stored here.
INSTANTIATE_TEST_SUITE_P(
    DxfUsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("dxfWithoutFile", {"arc=10", "angle=90", "--dxf"}, "--dxf needs a FILE"),
        usageCase("templateEmptyFile", {"--dxf-template", "", "arc=10", "angle=90"},
                  "--dxf-template needs a FILE"),
        usageCase("dxfTwice", {"--dxf", "a.dxf", "--dxf", "b.dxf", "arc=10", "angle=90"},
                  "one --dxf at a time"),
        usageCase("dxfFileLikeAnOption", {"--dxf", "--more", "arc=10", "angle=90"},
                  "--dxf FILE \"--more\" begins with \"-\"; write \"./--more\" for a file of "
                  "that name"),
        usageCase("dxfInABatch", {"--batch", "--dxf", "a.dxf"},
                  "--dxf cannot be used with --batch"),
        usageCase("unitWithoutUnit", {"--dxf", "a.dxf", "arc=10", "angle=90", "--unit"},
                  "--unit needs a UNIT (mm, cm, m, in, ft or usft)"),
        usageCase("unitTwice",
                  {"--dxf", "a.dxf", "--unit", "m", "--unit", "ft", "arc=10", "angle=90"},
                  "one --unit at a time"),
        usageCase("unitWithoutAFile", {"--unit", "mm", "arc=10", "angle=90"},
                  "--unit needs --dxf, --dxf-template, --landxml or --points"),
        usageCase("notAUnit", {"--dxf-template", "a.dxf", "--unit", "yd", "arc=10", "angle=90"},
                  "--unit \"yd\" is not a unit: give mm, cm, m, in, ft or usft"),
        // Each file takes the units that fit it, and says which.
        usageCase("templateInSurveyFeet",
                  {"--dxf-template", "a.dxf", "--unit", "usft", "arc=10", "angle=90"},
                  "--dxf-template takes --unit mm, cm, m, in or ft, not \"usft\""),
        usageCase("curveInMillimetres", {"--dxf", "a.dxf", "--unit", "mm", "arc=10", "angle=90"},
                  "--dxf takes --unit m, ft or usft, not \"mm\""),
        usageCase("dxfAndCsvOnStandardOutput",
                  {"--dxf", "-", "--ordinates", "1", "--csv", "arc=10", "angle=90"},
                  "--dxf \"-\" and --csv both write to standard output"),
        usageCase("twoDxfOnStandardOutput",
                  {"--dxf-template", "-", "--dxf", "-", "arc=10", "angle=90"},
                  "--dxf \"-\" and --dxf-template \"-\" both write to standard output")),
    caseName);

// Both cases send the drawing to "-", so the empty expected output shows that neither part of a
// drawing nor the rows got out before the failure. The message goes to standard error, with status
// 1.
INSTANTIATE_TEST_SUITE_P(Dxf, CalcRuns,
                         ::testing::Values(
                             // The file takes the rows' place, and a run that fails has none.
                             RunCase{"templateToStandardOutputOnlyWhenSolved",
                                     {{"--dxf-template", "-", "--ordinates", "1", "arc=10",
                                       "angle=270"}},
                                     1,
                                     "",
                                     "Ordinates need an arc of at most 180 degrees.\n"},
                             RunCase{"curveToStandardOutputOnlyWhenSolved",
                                     {{"--dxf", "-", "radius=", "angle=90"}},
                                     1,
                                     "",
                                     "Enter the Radius.\n"}),
                         caseName);

// Binary mode keeps the line endings as written, for a comparison byte by byte. A file that cannot
// be opened gives an empty string, the same as an empty file.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class DxfFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char name[] = "/tmp/tolvane-dxf-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    // The path is only named here, not created: a test can take a file found at it as written by
    // the program.
    path_ = folder_ + "/arc.dxf";
  }
  void TearDown() override {
    // The file goes first because rmdir removes only an empty folder. When a test wrote no file,
    // unlink fails and the result is ignored.
    unlink(path_.c_str());
    rmdir(folder_.c_str());
  }

  std::string folder_;
  std::string path_;
};

// Whichever file is written, the rows are what the run prints without it,
// and standard output gets the same bytes as the file.
TEST_F(DxfFile, LeavesTheRowsAndGivesTheSameBytesOnStandardOutput) {
  // Each run ends in a different argument, so run.back() in a failure message tells which run it
  // was.
  const std::vector<std::vector<std::string>> runs = {
      {"arc=10", "angle=90"},
      {"--more", "--feet", "arc=100-10 5/16", "angle=45"},
      {"--pi", "1+234.567", "--interval", "20", "--pi-at", "5000,3000", "--bearing", "45", "--turn",
       "right", "radius=300", "angle=38d15m20s"},
      {"--through", "1000,1000", "--through", "1100,1180", "--through", "1050,1350"},
  };
  for (const std::vector<std::string>& run : runs) {
    const ProcessResult plain = runCalc({run});
    for (const char* option : {"--dxf", "--dxf-template"}) {
      // The option and its file come first, so the file is at index 1 whatever the run adds; the
      // "-" below relies on that.
      std::vector<std::string> args = {option, path_};
      args.insert(args.end(), run.begin(), run.end());
      // All the passes share one path, so each run has to replace the file the pass before it
      // left, not append to it.
      const ProcessResult written = runCalc({args});
      EXPECT_EQ(written.status, 0) << option << " " << run.back();
      EXPECT_EQ(written.err, "") << option << " " << run.back();
      EXPECT_EQ(written.out, plain.out) << option << " " << run.back();
      args[1] = "-";
      const ProcessResult piped = runCalc({args});
      // The two outputs come from separate processes, so they match only if nothing in the drawing
      // changes from run to run, such as a time of writing.
      EXPECT_EQ(piped.out, fileText(path_)) << option << " " << run.back();
      // This also catches an empty file matching an empty output: substr cuts short at the end of
      // the text, so the comparison fails instead of throwing.
      const std::string start = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n";
      EXPECT_EQ(piped.out.substr(0, start.size()), start) << option << " " << run.back();
    }
  }
}

// The template marks the rows of the Ordinates tab's step: the one given,
// else the one the tab first offers (1 for Arc 10 and Angle 90).
TEST_F(DxfFile, TemplateTakesTheOrdinatesStep) {
  const ProcessResult given =
      runCalc({{"--dxf-template", "-", "--ordinates", "1", "arc=10", "angle=90"}});
  const ProcessResult offered = runCalc({{"--dxf-template", "-", "arc=10", "angle=90"}});
  const ProcessResult coarser =
      runCalc({{"--dxf-template", "-", "--ordinates", "2", "arc=10", "angle=90"}});
  // Without a step that must change the drawing, the equality below would also hold for a program
  // that ignored --ordinates.
  EXPECT_EQ(given.status, 0);
  EXPECT_EQ(offered.out, given.out);
  EXPECT_NE(coarser.out, given.out);
}

// The unit chosen is the header's: metres, feet or US survey feet (as feet)
// for the curve, feet whatever is chosen for a template in feet and inches.
TEST_F(DxfFile, HeaderSaysTheUnitChosen) {
  struct Case {
    std::vector<std::string> args;
    const char* insUnits;
  };
  // DXF codes its units as 1 for inches, 2 for feet, 4 for millimetres and 6 for metres. The
  // --feet and 50+84.98 cases expect feet with no --unit given.
  const Case cases[] = {
      {{"--dxf", "-", "arc=10", "angle=90"}, "6"},
      {{"--dxf", "-", "--unit", "ft", "arc=10", "angle=90"}, "2"},
      {{"--dxf", "-", "--unit", "usft", "arc=10", "angle=90"}, "2"},
      {{"--dxf", "-", "--feet", "arc=10", "angle=90"}, "2"},
      {{"--dxf", "-", "--pc", "50+84.98", "arc=10", "angle=90"}, "2"},
      {{"--dxf-template", "-", "arc=10", "angle=90"}, "4"},
      {{"--dxf-template", "-", "--unit", "in", "arc=10", "angle=90"}, "1"},
      {{"--dxf-template", "-", "--unit", "mm", "--feet", "arc=10", "angle=90"}, "2"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = runCalc({c.args});
    // The messages read args[2] and args[3], so every case needs at least four arguments.
    EXPECT_EQ(result.status, 0) << c.args[2];
    // The line breaks on both sides make the code match as a whole line: "2" is not found in "21".
    EXPECT_NE(result.out.find(std::string("$INSUNITS\n 70\n") + c.insUnits + "\n"),
              std::string::npos)
        << c.args[2] << " " << c.args[3];
  }
}

TEST_F(DxfFile, NoneForARejectedSolveAndAFileThatCannotBeWrittenIsReported) {
  const ProcessResult rejected = runCalc({{"--dxf", path_, "arc=", "angle=90"}});
  EXPECT_EQ(rejected.status, 1);
  // access gives nonzero when the file is not there, so the rejected run did not leave even an
  // empty one.
  EXPECT_NE(access(path_.c_str(), F_OK), 0);

  // The parent folder is missing from a folder just made, so opening fails with the same system
  // message whatever rights the test runs with.
  const std::string path = folder_ + "/no such folder/arc.dxf";
  const ProcessResult result = runCalc({{"--dxf-template", path, "arc=10", "angle=90"}});
  EXPECT_EQ(result.status, 74);
  // This arc solves, yet its rows are not printed either: a failed write leaves standard output
  // empty, and its status differs from the 1 of a rejected solve.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tolvane-calc: cannot write \"" + path + "\": No such file or directory\n");
}

}  // namespace
}  // namespace tolvane::cli::testing
