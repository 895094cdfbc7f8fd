// tolvane-calc run as a process: what it prints where, and its exit status.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc_runs.h"
#include "cli/options.h"

namespace tolvane::cli::testing {
namespace {

using namespace std::string_literals;

// The help's paragraphs besides its options, word for word: where a line
// breaks is the help's own layout, checked on its own below.
constexpr const char* kHelpProse[] = {
    "Solves a circular arc from two of its five quantities and prints all five.",
    "NAME is angle, arc, radius, chord or versine (any case), or one of the road's knowns "
    "below; name two different ones. VALUE is the text as typed into that quantity's box, at "
    "most 255 characters: a decimal number, or with --feet feet-inches text for the lengths "
    "(\"100-10 5/16\"). The angle is decimal degrees or DMS, never feet-inches. A value that is "
    "not a number reads as 0, as in the window; one solve warns about it, and about "
    "feet-inches text read only in part.",
    "STEP is a length, read as VALUE is; it must be above 0 and give at most 100000 rows. One "
    "table at a time, for one solve only; --more may go with it, --csv may not. Lengths are "
    "shown in the chosen format, areas and angles in decimal.",
    "Exit status: 0 solved, 1 the input was rejected or the arc has no such table (the message "
    "is on standard error), 2 arithmetic fault, 64 usage error, 74 read or write error. A batch "
    "exits with 0 once every line is read.",
    "Curves on a road: NAME may also be tangent, external, degree-arc or degree-chord "
    "(degree-arc is the angle that 100 units of arc subtend, degree-chord the angle that a "
    "100-unit chord subtends). Any two different names that fix one arc are solved; radius, "
    "degree-arc and degree-chord each fix the radius, so two of them are refused. Tangent and "
    "external need an angle below 180 degrees. Where two arcs fit the pair (tangent and "
    "versine) the flatter is given. An angle (angle, degree-arc, degree-chord, the bearing) is "
    "decimal degrees or degrees, minutes and seconds: 45°49'45\", 45°49'45.5\", 45°49', "
    "45d49m45s or 45d49.5m. A value given shows as given in its row, every other value to all "
    "its digits.",
    "With --interval, --csv prints the stations alone: station, arc, deflection, "
    "deflection_dms, chord, subchord (and northing, easting), then two for each --offset. A PI, "
    "its points and bearings "
    "need an angle below 180 degrees, stations one below 360.",
};

// The two lists of examples, line for line.
constexpr const char* kHelpExamples[] = {
    "Examples:\n"
    "  tolvane-calc arc=10 angle=90\n"
    "  tolvane-calc --feet arc=\"100-10 5/16\" angle=90\n"
    "  tolvane-calc --decimals 9 arc=1 angle=45\n"
    "  tolvane-calc --feet --fraction 16 arc=\"100-10 5/16\" angle=90\n"
    "  tolvane-calc --more --stakeout 2.5 arc=10 angle=90\n"
    "  tolvane-calc --ordinates 1 --csv arc=10 angle=90 > ordinates.csv\n"
    "  tolvane-calc --svg arc.svg arc=10 angle=90\n"
    "  tolvane-calc --svg arc.svg --size 1200x750 arc=10 angle=90\n"
    "  printf 'arc=10\\tangle=90\\nchord=9\\tangle=45\\n' | tolvane-calc --batch\n\n",
    "Examples:\n"
    "  tolvane-calc --more degree-arc=7d09m43.1s angle=45d49m45s\n"
    "  tolvane-calc --pc 50+84.98 --interval 100 degree-arc=7d09m43.1s angle=45d49m45s\n"
    "  tolvane-calc --pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing 45 \\\n"
    "               --turn right radius=300 angle=38d15m20s\n"
    "  tolvane-calc --pi 1+234.567 --interval 20 --turn right --offset -3.5,3.5 \\\n"
    "               radius=300 angle=38d15m20s\n"
    "  tolvane-calc --through 1000,1000 --through 1100,1180 --through 1050,1350\n"
    "  tolvane-calc --major radius=5729.58 chord=1000\n"
    "  tolvane-calc --bearing N45d00m00sE --ahead-bearing S80d30m00sE radius=500\n"
    "  tolvane-calc --pc-at 4926.4275,2926.4275 --pi-at 5000,3000 \\\n"
    "               --pt-at 5012.21942,3103.3272\n",
};

// Option items whose words users read, as they stand: the choices and ranges
// come from the core's lists.
constexpr const char* kHelpFixedLines[] = {
    "  --feet     read and show lengths as feet-inches text\n",
    "  --decimals N\n             write decimal texts with N decimals (0 to 12) instead of 5,",
    "  --fraction D\n             with --feet, write lengths to 1/D inch (D is 2, 4, 8, 16, 32 "
    "or\n             64) instead of 1/32, halves going to the even step\n",
    "             with --svg, the picture's width and height in whole pixels, each\n"
    "             from 100 to 10000, laid out as the window lays out its drawing\n",
    "  --ordinates STEP\n             print the five, an empty line and a table of ordinates:",
    "  --interval LENGTH\n             after an empty line, the stakeout at the PC,",
    "  --         end the options: every argument after it is NAME=VALUE\n",
    "  --turn left|right\n             the way the curve turns\n",
};

// `text` with every run of blanks and line breaks made one space.
std::string words(const std::string& text) {
  // The help and the text looked for in it both go through here, so a paragraph still matches
  // after the help is wrapped at other places. Only blanks and newlines are folded; a tab is kept
  // as it stands.
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    // A blank is dropped while nothing has been written yet or when the last character written is
    // already a space. Leading blanks therefore vanish, while a trailing run leaves one space: "
    // --feet     read" with a newline after it becomes "--feet read " with a space at its end.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

// Counts characters rather than bytes by leaving out UTF-8 continuation bytes, those whose top two
// bits are 10. "45°" is the four bytes 34 35 C2 B0; B0 & C0 is 80, so the last one is not counted
// and the result is 3. This is the width on the screen as long as each character takes one column;
// a combining or double-width character would be miscounted.
std::size_t columnsOf(const std::string& line) {
  std::size_t columns = 0;
  for (char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

// One body serves the cases of the four suites below. A case gives its name, the run (the
// arguments, then the standard input if it has one), the exit status, the standard output and the
// standard error, in that order. Both texts are compared whole, so a changed column width or a
// stray extra line fails the case.
TEST_P(CalcRuns, PrintAndExitAsDocumented) {
  const RunCase& c = GetParam();
  const ProcessResult result = runCalc(c.run);
  // Expectations rather than assertions: a case that goes wrong reports its output, its error text
  // and its status together, and the error text can explain the other two.
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.status, c.status);
}

// The status tells the outcomes apart: 0 comes with the five rows, 1 with the rows and a message
// on standard error, 2 with the fault alone and an empty standard output. The rows for arc=10 and
// angle=90 can be checked by hand: radius 10 / (π/2) = 6.36620, chord 2 × 6.36620 × sin 45° =
// 9.00316, versine 6.36620 × (1 - cos 45°) = 1.86462. With --feet and radius=10 the arc is
// 15.70796; 0.70796 × 12 is 8.4955 inches, which to the nearest 1/32 is 8 1/2.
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
        // A box holds 255 characters: this value is 10 with 253 leading zeros.
        RunCase{"longestValue",
                {{"arc=" + std::string(253, '0') + "10", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc        10.00000\n"
                "Radius      6.36620\n"
                "Chord       9.00316\n"
                "Versine     1.86462\n",
                ""},
        RunCase{"optionsEndAtDoubleDash",
                {{"--feet", "--", "radius=10", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      15-8 1/2\n"
                "Radius   10-0\n"
                "Chord    14-1 23/32\n"
                "Versine  2-11 5/32\n",
                ""},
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

// A value that is not a number reads as 0, as the window reads it, and says so.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, CalcRuns,
    ::testing::Values(
        RunCase{"word",
                {{"arc=abc", "radius=10"}},
                0,
                "Angle       0.00000\n"
                "Arc         0.00000\n"
                "Radius     10.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "tolvane-calc: arc \"abc\" is not a number; read as 0\n"},
        // Everything after the first "=" is the value.
        RunCase{"equalsInTheValue",
                {{"angle=9=0", "arc=10"}},
                1,
                "Angle       0.00000\n"
                "Arc        10.00000\n"
                "Radius      0.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "tolvane-calc: angle \"9=0\" is not a number; read as 0\n"
                "Input a valid Arc and Angle.\n"},
        // Feet-inches text in which no piece is a number; the angle is decimal.
        RunCase{"feetInches",
                {{"--feet", "chord=x-y", "angle=10-0"}},
                1,
                "Angle       0.00000\n"
                "Arc      0-0\n"
                "Radius   0-0\n"
                "Chord    0-0\n"
                "Versine  0-0\n",
                "tolvane-calc: chord \"x-y\" is not a number; read as 0\n"
                "tolvane-calc: angle \"10-0\" is not a number; read as 0\n"
                "Invalid Angle, try again.\n"},
        // The exponent's minus is taken for the dash: read, but not all of it.
        RunCase{"feetInchesReadInPart",
                {{"--feet", "arc=2.5e-3", "angle=90"}},
                0,
                "Angle      90.00000\n"
                "Arc      0-3\n"
                "Radius   0-1 29/32\n"
                "Chord    0-2 11/16\n"
                "Versine  0-0 9/16\n",
                "tolvane-calc: arc \"2.5e-3\" is not feet-inches text; read as 0-3\n"},
        // Bytes that are not UTF-8 are quoted as escapes, never written raw.
        RunCase{"notUtf8",
                {{"radius=100", "angle=x\xf5\x80\x80\x80"}},
                1,
                "Angle       0.00000\n"
                "Arc         0.00000\n"
                "Radius    100.00000\n"
                "Chord       0.00000\n"
                "Versine     0.00000\n",
                "tolvane-calc: angle \"x\\xF5\\x80\\x80\\x80\" is not a number; read as 0\n"
                "Invalid Angle, try again.\n"},
        // The fault in reading the arc leaves the angle unread.
        RunCase{
            "unreadAfterAFault", {{"angle=abc", "arc=1e39"}}, 2, "", "Floating point overflow.\n"}),
    caseName);

// Names match in any case, and a repeated one is quoted in the program's own spelling: ARC is
// reported as "Arc". The direction-control literal is split because a hex escape takes in every
// hex digit after it, and the first letter of "elgna" is one. In the hostile bytes, C2 9B is
// well-formed UTF-8 but a control character, so both bytes are escaped; the final C3 begins a
// character that has no second byte, so it is escaped too, while C3 A9 stays.
INSTANTIATE_TEST_SUITE_P(
    UsageErrors, CalcRuns,
    ::testing::Values(
        usageCase("unknownName", {"arc=10", "sagitta=2"},
                  "unknown name \"sagitta\" (names: angle, arc, radius, chord, versine, tangent, "
                  "external, degree-arc, degree-chord)"),
        usageCase("nameTwice", {"arc=10", "ARC=2"}, "the name \"Arc\" is given twice"),
        usageCase("noNames", {}, "expected two NAME=VALUE, got 0"),
        usageCase("oneName", {"arc=10"}, "expected two NAME=VALUE, got 1"),
        usageCase("threeNames", {"arc=10", "angle=90", "radius=5"},
                  "expected two NAME=VALUE, got 3"),
        usageCase("noEquals", {"arc", "angle=90"}, "expected NAME=VALUE, got \"arc\""),
        usageCase("unknownOption", {"--metric", "arc=10", "angle=90"},
                  "unknown option \"--metric\""),
        usageCase("batchWithNames", {"--batch", "arc=10", "angle=90"},
                  "--batch reads its solves from standard input only"),
        usageCase("loneDash", {"-", "arc=10"}, "expected NAME=VALUE, got \"-\""),
        usageCase("prefixOfAName", {"ar=10", "angle=90"},
                  "unknown name \"ar\" (names: angle, arc, radius, chord, versine, tangent, "
                  "external, degree-arc, degree-chord)"),
        // The operands are checked before their count.
        usageCase("unknownNameAndWrongCount", {"sagitta=2"},
                  "unknown name \"sagitta\" (names: angle, arc, radius, chord, versine, tangent, "
                  "external, degree-arc, degree-chord)"),
        // One character more than a box holds.
        usageCase("valueTooLong", {"arc=" + std::string(254, '0') + "10", "angle=90"},
                  "the arc value is 256 characters long; a box holds at most 255"),
        usageCase("optionAfterDoubleDash", {"--", "--feet", "arc=10", "angle=90"},
                  "expected NAME=VALUE, got \"--feet\""),
        usageCase("helpWithAnOperand", {"arc=10", "--help"}, "--help takes no other arguments"),
        usageCase("helpWithAnOption", {"--help", "--feet"}, "--help takes no other arguments"),
        usageCase("versionTwice", {"--version", "--version"}, "--version takes no other arguments"),
        // Escape, a colour sequence, DEL, a C1 control and bytes that are not
        // UTF-8 are shown as \xHH; the UTF-8 "é" stays.
        // A right-to-left override would show "elgna" as "angle".
        usageCase("directionControl",
                  {"arc=10",
                   "\xe2\x80\xae"
                   "elgna=90"},
                  "unknown name \"\\u{202E}elgna\" (names: angle, arc, radius, chord, versine, "
                  "tangent, external, degree-arc, degree-chord)"),
        usageCase("hostileBytes", {"--\x1b[31m\x7f\xc2\x9b\xff\xc3\xa9\xc3", "arc=10"},
                  "unknown option \"--\\x1B[31m\\x7F\\xC2\\x9B\\xFF\xc3\xa9\\xC3\"")),
    caseName);

// An answer line has seven fields split by tabs: the outcome, angle, arc, radius, chord, versine
// and a message. The six tabs are there even when fields are empty, so a reader can split each
// line the same way. Rejected lines and faults show in the first field only: the status stays 0
// and standard error stays empty. For versine=2 and angle=60 the radius is 2 / (1 - cos 30°) =
// 14.92820, and the chord, 2 × radius × sin 30°, equals it. The s suffix keeps the NUL in "a\0b";
// a plain literal made into a string would end at it.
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
        RunCase{"emptyInput", {{"--batch"}}, 0, "", ""},
        // Not-a-number values are read as 0 without a warning; the other
        // faults of a line are usage lines.
        RunCase{"usageLines",
                {{"--batch"},
                 "arc=abc\tradius=10\n"
                 "arc=10\tangle=90\tradius=5\n"
                 "arc=" +
                     std::string(254, '0') + "10\tangle=90\n" + "a\0b=1\tarc=1\n"s},
                0,
                "ok\t0.00000\t0.00000\t10.00000\t0.00000\t0.00000\t\n"
                "usage\t\t\t\t\t\tmore than two fields\n"
                "usage\t\t\t\t\t\tthe arc value is 256 characters long; a box holds at most 255\n"
                "usage\t\t\t\t\t\tunknown name \"a\\x00b\" (names: angle, arc, radius, chord, "
                "versine, tangent, external, degree-arc, degree-chord)\n",
                ""}),
    caseName);

// The help is checked in two ways. Option items and prose are compared as words, so they may be
// wrapped anew without failing; examples and the fixed lines are searched for in the raw text, so
// their line breaks and indents count as well.
TEST(CalcHelp, ShowsTheUsageTheRulesAndAnExampleOfEachForm) {
  const ProcessResult result = runCalc({{"--help"}});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // This one has to be an assertion: if the output were shorter than the usage text, the substr on
  // the next line would start past the end and throw. The usage text is cut off here, so the
  // checks below, the line width among them, apply only to what follows it.
  ASSERT_EQ(result.out.substr(0, std::string(kUsage).size()), kUsage);
  const std::string help = result.out.substr(std::string(kUsage).size());
  // The added space lets a search for a paragraph plus a space succeed for the last paragraph too,
  // whether or not the help ends with a line break.
  const std::string helpWords = words(help) + " ";
  // Each option's item in the order of the descriptions: its name, argument
  // and whole help.
  std::size_t at = 0;
  // The expected items come from the program's own table, so a new option is checked here without
  // a change to this test. What it proves is that the help prints the table whole and in order,
  // not that the wording is right; kHelpFixedLines pins some of that.
  for (const OptionDescription& option : optionDescriptions()) {
    // An option without an argument adds nothing between its name and its help; one with an
    // argument gets a space and the argument, as in "--decimals N write decimal texts". words()
    // drops the indent put in front, so the item begins at the option's name.
    const std::string item =
        words("  " + option.name + (option.argument.empty() ? "" : " " + option.argument) + " " +
              option.help);
    // Searching from `at` is what checks the order: an item that stands before the end of the
    // previous one is not found.
    const std::size_t found = helpWords.find(item, at);
    EXPECT_NE(found, std::string::npos) << item;
    // After a miss `at` stays where it was, so one missing item is reported by itself and the
    // options after it are still searched for from the last good place.
    if (found != std::string::npos) at = found + item.size();
  }
  // Each paragraph is searched for from the start, so their order is not checked. The space added
  // to the paragraph makes its last word end there; a longer word in the help would not match.
  for (const char* paragraph : kHelpProse) {
    EXPECT_NE(helpWords.find(words(paragraph) + " "), std::string::npos) << paragraph;
  }
  // Searched for in the raw help, since examples are meant to be copied as they stand. The first
  // list ends with two newlines, so the empty line after it is checked as well.
  for (const char* examples : kHelpExamples) {
    EXPECT_NE(help.find(examples), std::string::npos) << examples;
  }
  // Some of these entries stop in the middle of a line, at a comma or a colon; for those only the
  // beginning is fixed and the rest of the line may change.
  for (const char* line : kHelpFixedLines) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  // Checked apart from the loop below, because getline returns a last line in the same way with or
  // without its newline.
  EXPECT_EQ(help.back(), '\n');
  std::istringstream lines(help);
  // rfind with position 0 can match only at the start of the line, so this asks whether the line
  // begins with the command. The indented second lines of the long examples and the printf example
  // do not begin so, and have to keep to the width.
  for (std::string line; std::getline(lines, line);) {
    // An example is a command as typed, however long.
    if (line.rfind("  tolvane-calc ", 0) == 0) continue;
    // Measured in characters, because the help's angles contain "°", which takes two bytes but one
    // column.
    EXPECT_LE(columnsOf(line), 79u) << line;
  }
}

// Both lines keep their newline, since readLine returns it with the answer, and end in a tab
// because the message field is empty.
constexpr const char* kArcAngleLine = "ok\t90.00000\t10.00000\t6.36620\t9.00316\t1.86462\t\n";
// From chord 9 and angle 45: radius 9 / (2 × sin 22.5°) = 11.75907, arc 11.75907 × π/4 = 9.23555,
// versine 11.75907 × (1 - cos 22.5°) = 0.89511.
constexpr const char* kChordAngleLine = "ok\t45.00000\t9.23555\t11.75907\t9.00000\t0.89511\t\n";

// A co-process: each answer is read before the next line is written.
TEST(CalcBatch, AnswersEachLineWhileTheInputStaysOpen) {
  // The input is still open at each readLine below, so a program that kept its answers back until
  // the end of the input, or until a buffer was full, would leave this test without its first
  // answer.
  CalcProcess calc({{"--batch"}});
  calc.write("arc=10\tangle=90\n");
  EXPECT_EQ(calc.readLine(), kArcAngleLine);
  calc.write("chord=9\tangle=45\n");
  EXPECT_EQ(calc.readLine(), kChordAngleLine);
  // The two answers were already taken by readLine, so what is left must be empty: no answer comes
  // twice and nothing is added at the end of the input.
  const ProcessResult rest = calc.finish();
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out, "");
  EXPECT_EQ(rest.err, "");
}

// On a non-blocking descriptor a read with nothing there, or a write to a full pipe, fails at once
// instead of waiting. The program has to take that as "not yet" and wait; taken as an error it
// would end the batch with status 74. The first line tries the empty input, the bulk after it the
// full output.
TEST(CalcBatch, WaitsForANonBlockingInputAndOutput) {
  ProcessRun run{{"--batch"}};
  run.nonBlocking = true;
  // The flag has to be set before this line, as the process is made from `run` here.
  CalcProcess calc(run);
  // Its next read finds the input empty: nothing more is written until the
  // answer is back.
  calc.write("arc=10\tangle=90\n");
  EXPECT_EQ(calc.readLine(), kArcAngleLine);
  // Answers for many times what the output pipe holds.
  const int lines = 20000;
  // The answers are built along with the input so that they can be compared byte for byte: a write
  // cut short by a full pipe must go on where it stopped, with nothing lost or repeated. An answer
  // is 46 bytes, so 20000 of them are 920000 bytes, against the 65536 that a Linux pipe holds by
  // default.
  std::string input;
  std::string answers;
  for (int i = 0; i < lines; ++i) {
    input += "chord=9\tangle=45\n";
    answers += kChordAngleLine;
  }
  // One answer has been read already, so the rest holds the bulk's answers alone.
  const ProcessResult rest = calc.finish(input);
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.err, "");
  // Compared inside EXPECT_TRUE so that a failure prints the two sizes; EXPECT_EQ would print both
  // texts, close to a megabyte each.
  EXPECT_TRUE(rest.out == answers) << rest.out.size() << " bytes of " << answers.size();
}

// The whole output is compared, so a new version number has to be entered here too.
TEST(CalcVersion, PrintsTheVersion) {
  const ProcessResult result = runCalc({{"--version"}});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Version 2.02\n");
  EXPECT_EQ(result.err, "");
}

// /dev/full is a Linux device on which every write fails with ENOSPC, the error whose text is "No
// space left on device". Output this short may sit in a buffer until the program ends, so a
// program that did not check its last flush could lose it and still exit with 0.
TEST(CalcOutput, AFailedWriteIsReported) {
  // Covers both ways of writing: the rows of a single solve and the answers of a batch. The
  // vectors are spelled out because the loop's type cannot be deduced from nested braces.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"arc=10", "angle=90"}, std::vector<std::string>{"--batch"}}) {
    // The same input goes to both runs, though only the batch takes its solve from there; the
    // third member is where standard output goes.
    const ProcessResult result = runCalc({args, "arc=10\tangle=90\n", "/dev/full"});
    EXPECT_EQ(result.status, 74) << args[0];
    // The exact match also shows that the error is reported once and that nothing else, such as a
    // message about the solve, goes with it.
    EXPECT_EQ(result.err, "tolvane-calc: write error: No space left on device\n") << args[0];
  }
}

}  // namespace
}  // namespace tolvane::cli::testing
