// The lines beside a curve: their offsets as typed, their radii and the
// refusal of one that reaches the centre, and each station's point on them
// in the stations table, against independent high-precision values
// (tests/core/calc/route_expected.py, mpmath at 60 digits, each value the
// exact formula of the stored values before it).

#include "calc/offset_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/curve_solve.h"
#include "calc/layout_table.h"
#include "layout_case.h"
#include "solver/curve_data.h"
#include "solver/direct_pairs.h"

namespace tolvane {
namespace {

using K = Known;
using Code = OffsetTextFault::Code;

// A row sets either offsets or fault, and the test branches on fault alone: a row that sets fault
// has its offsets ignored, and a row without one has its faultText ignored.
struct ReadCase {
  const char* name;
  const char* text;
  // The decimal mark handed to readOffsets. It changes how a number is read, not where the list is
  // split: "-3;5,2" with ';' gives -3.5 and 2, while "0,125" with ',' gives 0 and 125.
  char mark;
  std::vector<long double> offsets;  // when read
  std::optional<Code> fault;
  const char* faultText;  // the item the fault names
};

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ReadCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

// The TwentyOne row of kReads keeps a pointer into this string, so it must outlive the table and
// be initialised before it. Both hold while it is a namespace-scope object defined above kReads in
// the same file.
const std::string kTwentyOne = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21";

// Repeats are found by value, not by spelling: 3.5 and 3.50 clash although -3.5 stands between
// them, and so do 0 and -0. The fault then names the later item as it was typed. An empty item,
// whether between two commas or after the last one, is a number that cannot be read, while a text
// of spaces alone has its own code.
const ReadCase kReads[] = {
    {"LeftAndRight", "-3.5,3.5", '.', {-3.5L, 3.5L}, {}, ""},
    {"SpacesAboutTheCommas", " 12 , -7.25 ", '.', {12, -7.25L}, {}, ""},
    {"One", "0.125", '.', {0.125L}, {}, ""},
    // The comma parts two offsets whatever the decimal mark; "." is the point.
    {"CommaMarkStillParts", "0,125", ',', {0, 125}, {}, ""},
    {"PointWithACommaMark", "-3.5,3.5", ',', {-3.5L, 3.5L}, {}, ""},
    {"OtherMark", "-3;5,2", ';', {-3.5L, 2}, {}, ""},
    {"TwentyAtMost",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
     '.',
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
     {},
     ""},
    {"Blank", "  ", '.', {}, Code::Blank, ""},
    {"EmptyItem", "3.5,,4", '.', {}, Code::NotANumber, ""},
    {"TrailingComma", "3.5,", '.', {}, Code::NotANumber, ""},
    {"Word", "3.5,left", '.', {}, Code::NotANumber, "left"},
    // Decimal in either format, as the interval is.
    {"FeetInchesText", "10-6", '.', {}, Code::NotANumber, "10-6"},
    {"TooLarge", "1,1e39", '.', {}, Code::TooLarge, "1e39"},
    {"SameValueTwice", "3.5,-3.5,3.50", '.', {}, Code::Twice, "3.50"},
    {"ZeroTwice", "0,-0", '.', {}, Code::Twice, "-0"},
    {"TwentyOne", kTwentyOne.c_str(), '.', {}, Code::TooMany, ""},
};

class OffsetTexts : public ::testing::TestWithParam<ReadCase> {};

// The refused rows leave early, since there is no list to compare once the text has been turned
// down. The others are compared as whole lists, so a lost, added or reordered offset fails as well
// as a wrong value.
TEST_P(OffsetTexts, AreReadOrRefused) {
  const ReadCase& c = GetParam();
  const auto read = readOffsets(c.text, c.mark);
  if (c.fault) {
    // An ASSERT, because the next lines take the error out of the result, which has one only when
    // the read failed.
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, *c.fault);
    EXPECT_EQ(read.error().text, c.faultText);
    return;
  }
  ASSERT_TRUE(read.ok());
  std::vector<long double> values;
  for (const Real48 offset : *read) values.push_back(offset.value());
  std::vector<long double> expected;
  // The expected number goes through Real48 as a read offset does, so the exact comparison below
  // also works for a decimal with no exact binary form, such as 0.1, should a row use one.
  for (const long double offset : c.offsets) expected.push_back(Real48(offset).value());
  EXPECT_EQ(values, expected);
}

// The row's name becomes part of the test's name, so it must be unique within the table and made
// of letters, digits and underscores. A space or a hyphen there is rejected by googletest.
INSTANTIATE_TEST_SUITE_P(Offsets, OffsetTexts, ::testing::ValuesIn(kReads),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(OffsetTexts, HaveTheirMessages) {
  // Blank and TooMany concern the whole text rather than one item, so they are built from the code
  // alone and their messages quote nothing. The three other codes carry the item and quote it.
  EXPECT_EQ(offsetTextMessage({Code::Blank}), "There is no offset.");
  EXPECT_EQ(offsetTextMessage({Code::NotANumber, "abc"}), "The offset \"abc\" is not a number.");
  EXPECT_EQ(offsetTextMessage({Code::TooLarge, "1e39"}),
            "The offset \"1e39\" is too large to store.");
  // The item is quoted as typed, with its trailing zero, so that the user can find it in the text;
  // the value alone would be written 3.5.
  EXPECT_EQ(offsetTextMessage({Code::Twice, "3.50"}), "The offset \"3.50\" is given twice.");
  EXPECT_EQ(offsetTextMessage({Code::TooMany}), "Give at most 20 offsets.");
}

// Each offset names its columns with the fewest decimals that store as it.
TEST(OffsetTexts, NameTheOffsetAsTyped) {
  EXPECT_EQ(offsetText(Real48(-3.5L)), "-3.5");
  EXPECT_EQ(offsetText(Real48(12.0L)), "12");
  // The mark replaces the point in the written number and nothing else. Left out, as in the other
  // calls here, it is the point.
  EXPECT_EQ(offsetText(Real48(0.125L), ','), "0,125");
  EXPECT_EQ(offsetText(Real48(0.1L)), "0.1");  // stored 0.1000000000000227...
  EXPECT_EQ(offsetText(Real48(1234.567L)), "1234.567");
  // A negative zero is written without its sign, so an offset typed as -0 gets the same column
  // name as one typed as 0.
  EXPECT_EQ(offsetText(Real48(-0.0L)), "0");
  EXPECT_EQ(offsetText(Real48(1.0L / 3)), "0.333333333333");  // twelve decimals at most
}

// Fills in the rest of an arc from its radius and its angle in degrees. The check is an EXPECT
// because an ASSERT returns without a value and so does not compile in a function that returns
// one; after a failure the caller still receives the store.
QuantityStore arcOf(long double radius, long double angle) {
  QuantityStore store;
  store.Radius() = Real48(radius);
  store.Angle() = Real48(angle);
  EXPECT_TRUE(solveRadiusAndAngle(store).ok());
  return store;
}

// A row sets either radii, one for each offset in the same order, or problem together with its
// message. The test looks at problem first and then leaves radii alone.
struct LineCase {
  const char* name;
  Turn turn;
  std::vector<long double> offsets;
  std::vector<long double> radii;  // when every offset has a line
  // The index counts from 0 in the row's offsets. In {-3.5, 300} on a right turn of radius 300 the
  // second offset reaches the centre, so the index is 1.
  std::optional<OffsetProblem> problem;
  const char* message;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

using P = OffsetProblem::Code;

// Radius 300: toward the centre is right of a right turn, left of a left one.
const LineCase kLines[] = {
    {"RightTurn", Turn::Right, {-3.5L, 3.5L}, {303.5L, 296.5L}, {}, ""},
    {"LeftTurn", Turn::Left, {-3.5L, 3.5L}, {296.5L, 303.5L}, {}, ""},
    {"OnTheCentreline", Turn::Right, {0}, {300}, {}, ""},
    // 300 less the stored 299.99 (route_expected.py).
    {"JustShortOfTheCentre", Turn::Right, {299.99L}, {0.00999999977648258209229L}, {}, ""},
    {"FarOutside", Turn::Left, {1e30L}, {1e30L}, {}, ""},
    {"ReachesTheCentre",
     Turn::Right,
     {-3.5L, 300},
     {},
     OffsetProblem{P::ReachesCentre, 1},
     "The offset 300 reaches the centre of the curve, 300.00000 to the right."},
    {"PassesTheCentreOnTheLeft",
     Turn::Left,
     {-400, 3.5L},
     {},
     OffsetProblem{P::PassesCentre, 0},
     "The offset -400 passes the centre of the curve, 300.00000 to the left."},
};

class OffsetLines : public ::testing::TestWithParam<LineCase> {};

// On a right turn the line's radius is the curve's less the offset, on a left turn the curve's
// plus the offset: -3.5 on radius 300 gives 303.5 and 296.5. The arc's angle of 38 degrees plays
// no part in the expected radii or messages, so any angle that solves would do.
TEST_P(OffsetLines, HaveTheirRadiiOrAreRefused) {
  const LineCase& c = GetParam();
  const QuantityStore store = arcOf(300, 38);
  std::vector<Real48> offsets;
  for (const long double offset : c.offsets) offsets.push_back(Real48(offset));
  const auto lines = offsetLines(store, offsets, c.turn);
  if (c.problem) {
    ASSERT_FALSE(lines.ok());
    EXPECT_EQ(lines.error().code, c.problem->code);
    EXPECT_EQ(lines.error().index, c.problem->index);
    // The problem carries a code and an index but no numbers, so the message needs the same
    // offsets, radius and turn that offsetLines was given. With another list the index would point
    // at the wrong offset.
    EXPECT_EQ(offsetProblemMessage(lines.error(), offsets, store.Radius(), c.turn, {}), c.message);
    return;
  }
  ASSERT_TRUE(lines.ok());
  // Stops the test before the loop indexes past the end of a list that came out too short.
  ASSERT_EQ(lines->size(), c.radii.size());
  for (std::size_t i = 0; i < c.radii.size(); ++i) {
    // The lines keep the order of the offsets and hold the offset unchanged, hence the exact
    // comparison; the radius is worked out and is held against its reference value instead.
    EXPECT_EQ((*lines)[i].offset, offsets[i]);
    test::expectStoredNear((*lines)[i].radius, c.radii[i], "radius");
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, OffsetLines, ::testing::ValuesIn(kLines),
                         [](const auto& row) { return std::string(row.param.name); });

// The refusal in feet and inches names the radius as a length.
TEST(OffsetLines, TheRefusalWritesTheRadiusInTheFormat) {
  // An offset of 12 against a radius of 10 lies past the centre of a right turn. In the message
  // the radius follows the feet and inches format as 10-0, while the offset stays decimal as 12.
  const QuantityStore store = arcOf(10, 38);
  const std::vector<Real48> offsets{Real48(12.0L)};
  const auto lines = offsetLines(store, offsets, Turn::Right);
  ASSERT_FALSE(lines.ok());
  EXPECT_EQ(
      offsetProblemMessage(lines.error(), offsets, store.Radius(), Turn::Right, {true, ',', {}}),
      "The offset 12 passes the centre of the curve, 10-0 to the right.");
}

// The two curves (route_stations_test.cpp) on their roads.
CurveSolve metricCurve() {
  return solveCurve({{K::Radius, "300"}, {K::Angle, "38\u00B015'20\""}}, {});
}

// The degree of curve is the angle of a 100-foot arc, so the radius is 18000 / (pi * 7.161972), or
// 800.000024 rather than a round 800. That is where the 788.000024 and 824.500024 of the expected
// radii come from.
CurveSolve usCurve() {
  return solveCurve({{K::DegreeArc, "7\u00B009'43.1\""}, {K::Angle, "45\u00B049'45\""}}, {});
}

// Per offset, the chord from the line's PC and, with the points, the
// northing and the easting: {station, chord, [north, east,] chord, ...}.
using ExpectedRow = std::vector<long double>;

// The expected numbers of a row depend on all the inputs above them, so a change to the curve,
// station, interval, turn or offsets calls for new radii and rows.
struct RoadCase {
  const char* name;
  // A function rather than a solved curve, so the solver runs inside the test that uses the row
  // and not while the table is being initialised before main.
  CurveSolve (*curve)();
  // Says which point the station text belongs to. With Pi the curve starts one tangent earlier:
  // 1234.567 - 104.047 = 1130.520, the first station of the metric rows. With Pc the text is the
  // first station itself.
  StationGiven given;
  const char* station;
  long double interval;
  bool points;  // at PI N 5000 E 3000, the back tangent at 45 degrees
  Turn turn;
  std::vector<long double> offsets;
  std::vector<long double> radii;
  std::vector<ExpectedRow> rows;
};

void PrintTo(const RoadCase& c, std::ostream* os) {
  *os << c.name;
}

// The first row is the PC, the last the PT, and those between are the multiples of the interval.
// At 1140 the arc from the PC is 9.48023, so the chord on radius 303.5 is 607 * sin(9.48023 / 600)
// = 9.5904. Both metric turns share the points of their first row, since the lines start square to
// the same back tangent; there the left line is 3.5 * 0.70711 = 2.475 north and west of the PC.
// Only further on do the turns part.
const RoadCase kRoads[] = {
    {"MetricTurningRight",
     metricCurve,
     StationGiven::Pi,
     "1+234.567",
     20,
     true,
     Turn::Right,
     {-3.5L, 3.5L},
     {303.500000000000000000L, 296.500000000000000000L},
     {
         {1130.51977404765784740L, 0.0L, 4928.90237469971179962L, 2923.95262723416090012L, 0.0L,
          4923.95262722671031952L, 2928.90237469971179962L},
         {1140.00000000000000000L, 9.59042953200696501881L, 4935.57584083825349808L,
          2930.84038363397121429L, 9.36923346371622756124L, 4930.47217487543821335L,
          2935.63127016276121140L},
         {1160.00000000000000000L, 29.8121635119896382093L, 4948.92197676002979279L,
          2946.04291076213121414L, 29.1245683074230328202L, 4943.51049217581748962L,
          2950.48316240310668945L},
         {1180.00000000000000000L, 50.0007759328582324088L, 4961.22571434825658798L,
          2962.10075048357248306L, 48.8475455159205012023L, 4955.53045328706502914L,
          2966.17064008116722107L},
         {1200.00000000000000000L, 70.1338370798621326685L, 4972.43239058554172516L,
          2978.94256104156374931L, 68.5162526990752667189L, 4966.47865593433380127L,
          2982.62400690838694572L},
         {1220.00000000000000000L, 90.1889789564302191138L, 4982.49221645295619965L,
          2996.49351767078042030L, 88.1088377614505589008L, 4976.30645945668220520L,
          2999.77016387507319450L},
         {1240.00000000000000000L, 110.143920134869404137L, 4991.36049817502498627L,
          3014.67564500495791435L, 107.603533179499208927L, 4984.97020091116428375L,
          3017.53293407335877419L},
         {1260.00000000000000000L, 129.976490510860458016L, 4998.99783577024936676L,
          3033.40816351398825645L, 126.978680185973644257L, 4992.43138903379440308L,
          3035.83340108767151833L},
         {1280.00000000000000000L, 149.664655935717746615L, 5005.37029807269573212L,
          3052.60784839093685150L, 146.212752833496779203L, 4998.65687526762485504L,
          3054.59025961905717850L},
         {1300.00000000000000000L, 169.186542695621028543L, 5010.44957352429628372L,
          3072.18939929828047752L, 165.284381908364593983L, 5003.61900103837251663L,
          3073.72017673775553703L},
         {1320.00000000000000000L, 188.520461813081055880L, 5014.21309592574834824L,
          3092.06581935659050941L, 184.172378674149513245L, 5007.29572061449289322L,
          3093.13816206529736519L},
         {1330.82539453543722630L, 198.899322692537680268L, 5015.69520079344511032L,
          3102.91615957021713257L, 194.311858907341957092L, 5008.74364184588193893L,
          3103.73824731260538101L},
     }},
    {"MetricTurningLeft",
     metricCurve,
     StationGiven::Pi,
     "1+234.567",
     20,
     true,
     Turn::Left,
     {-3.5L, 3.5L},
     {296.500000000000000000L, 303.500000000000000000L},
     {
         {1130.51977404765784740L, 0.0L, 4928.90237469971179962L, 2923.95262723416090012L, 0.0L,
          4923.95262722671031952L, 2928.90237469971179962L},
         {1140.00000000000000000L, 9.36923346371622756124L, 4935.63127016276121140L,
          2930.47217488288879395L, 9.59042953200696501881L, 4930.84038362652063370L,
          2935.57584084570407867L},
         {1160.00000000000000000L, 29.1245683074230328202L, 4950.48316239565610886L,
          2943.51049218326807022L, 29.8121635119896382093L, 4946.04291076213121414L,
          2948.92197676748037338L},
         {1180.00000000000000000L, 48.8475455159205012023L, 4966.17064008116722107L,
          2955.53045328706502914L, 50.0007759328582324088L, 4962.10075047612190247L,
          2961.22571435570716858L},
         {1200.00000000000000000L, 68.5162526990752667189L, 4982.62400690466165543L,
          2966.47865593433380127L, 70.1338370798621326685L, 4978.94256103783845901L,
          2972.43239059299230576L},
         {1220.00000000000000000L, 88.1088377614505589008L, 4999.77016387879848480L,
          2976.30645946040749550L, 90.1889789564302191138L, 4996.49351766705513000L,
          2982.49221645668148994L},
         {1240.00000000000000000L, 107.603533179499208927L, 5017.53293406963348389L,
          2984.97020091116428375L, 110.143920134869404137L, 5014.67564500868320465L,
          2991.36049818247556686L},
         {1260.00000000000000000L, 126.978680185973644257L, 5035.83340107649564743L,
          2992.43138903751969337L, 129.976490510860458016L, 5033.40816351026296616L,
          2998.99783577397465706L},
         {1280.00000000000000000L, 146.212752833496779203L, 5054.59025961905717850L,
          2998.65687527507543564L, 149.664655935717746615L, 5052.60784838348627090L,
          3005.37029808014631271L},
         {1300.00000000000000000L, 165.284381908364593983L, 5073.72017673403024673L,
          3003.61900104582309723L, 169.186542695621028543L, 5072.18939929455518723L,
          3010.44957353174686432L},
         {1320.00000000000000000L, 184.172378674149513245L, 5093.13816206157207489L,
          3007.29572062566876411L, 188.520461813081055880L, 5092.06581935286521912L,
          3014.21309592947363853L},
         {1330.82539453543722630L, 194.311858907341957092L, 5103.73824731260538101L,
          3008.74364184960722923L, 198.899322692537680268L, 5102.91615956276655197L,
          3015.69520078971982002L},
     }},
    // 299.99 to the right of a right turn leaves a radius of 0.01.
    {"NearTheCentre",
     metricCurve,
     StationGiven::Pi,
     "1+234.567",
     50,
     true,
     Turn::Right,
     {299.99L, -0.125L},
     {0.00999999977648258209229L, 300.125000000000000000L},
     {
         {1130.51977404765784740L, 0.0L, 4714.30253767222166061L, 3138.55246425420045853L, 0.0L,
          4926.51588930934667587L, 2926.33911262080073357L},
         {1150.00000000000000000L, 6.49226777248657072050e-4L, 4714.30298160761594772L,
          3138.55293798819184303L, 19.4849190876993816346L, 4939.83929696679115295L,
          2940.55701965093612671L},
         {1200.00000000000000000L, 0.00231083477799742809111L, 4714.30397194623947144L,
          3138.55427611619234085L, 69.3539303248981013894L, 4969.56183995306491852L,
          2980.71754387021064758L},
         {1250.00000000000000000L, 0.00395640459959167856141L, 4714.30472657084465027L,
          3138.55575999245047569L, 118.741595699335448444L, 4992.21004888415336609L,
          3025.25242793932557106L},
         {1300.00000000000000000L, 0.00557451528546692998134L, 4714.30522456765174866L,
          3138.55734849721193314L, 167.305143744684755802L, 5007.15626178681850433L,
          3072.92745270580053329L},
         {1330.82539453543722630L, 0.00655351954684846305099L, 4714.30539740622043610L,
          3138.55836091190576553L, 196.687509796116501093L, 5012.34355629980564117L,
          3103.31252330169081688L},
     }},
    // Without points: -12 is toward the centre of a left turn.
    {"UsFromThePcWithoutPoints",
     usCurve,
     StationGiven::Pc,
     "50+84.98",
     100,
     false,
     Turn::Left,
     {-12, 24.5L},
     {788.000024229288101196L, 824.500024229288101196L},
     {
         {5084.97999999672174454L, 0.0L, 0.0L},
         {5100.00000000000000000L, 14.7944827134779188782L, 15.4797601277387002483L},
         {5200.00000000000000000L, 113.197144308127462864L, 118.440412887022830546L},
         {5300.00000000000000000L, 211.157773503335192800L, 220.938558396650478244L},
         {5400.00000000000000000L, 308.293836161494255066L, 322.573943615891039371L},
         {5500.00000000000000000L, 404.226018060930073261L, 422.949684565421193838L},
         {5600.00000000000000000L, 498.579706104472279549L, 521.673816146329045296L},
         {5700.00000000000000000L, 590.986451184377074242L, 618.360822765156626701L},
         {5724.87590079754590988L, 613.628863980062305927L, 642.052027490921318531L},
     }},
};

// What one RoadCase builds, kept together because the two users need different parts: the station
// test reads the lines, points and rows, while tableOf hands on the store and the road.
struct Road {
  QuantityStore store;
  TableRoad road;
  std::vector<StationRow> rows;
};

// Follows the order the steps depend on: the solved curve gives the tangent, the tangent places
// the stations and the points, and the rows need both. Checks are EXPECTs because the function
// returns a value, so a row of kRoads has to be one that reads, solves and places.
Road roadOf(const RoadCase& c) {
  const CurveSolve solve = c.curve();
  const Result<Station, StationProblem> station = readStation(c.station);
  EXPECT_TRUE(station.ok());
  const std::optional<Real48> tangent = curveTangent(solve);
  // The points and the offset lines start out empty and are filled in below. A road whose points
  // stay empty is what makes the tables show radius and chord columns for the lines.
  Road road{solve.store,
            {*placeStations(solve.store, tangent, c.given, station->value), station->form, {}},
            {}};
  if (c.points) {
    // The frame takes its turn from the same field as the offset lines below. If the two differed,
    // the lines would have radii for one side of the curve and points for the other.
    const RouteFrame frame{{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), c.turn};
    road.road.points = *curvePoints(solve.store, tangent, frame);
  }
  std::vector<Real48> offsets;
  for (const long double offset : c.offsets) offsets.push_back(Real48(offset));
  const auto lines = offsetLines(solve.store, offsets, c.turn);
  EXPECT_TRUE(lines.ok());
  if (lines) road.road.offsetLines = *lines;
  // Comes last because the rows take the points: without them the rows have stations but no
  // coordinates to offset from.
  road.rows = *stationRows(solve.store, road.road.stations, Real48(c.interval),
                           station->form.decimals, road.road.points);
  return road;
}

class OffsetRoads : public ::testing::TestWithParam<RoadCase> {};

// Walks the expected rows with a fixed stride, one group of values per line after the station, so
// the groups must stand in the order of the row's offsets.
TEST_P(OffsetRoads, EveryStationOnEveryLineIsCorrectlyRounded) {
  const RoadCase& c = GetParam();
  const Road road = roadOf(c);
  const std::vector<OffsetLine>& lines = road.road.offsetLines;
  ASSERT_EQ(lines.size(), c.radii.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    test::expectStoredNear(lines[i].radius, c.radii[i], "radius");
  }
  ASSERT_EQ(road.rows.size(), c.rows.size());
  // With points a line takes chord, northing and easting, without them the chord alone. Two lines
  // with points make 1 + 3 * 2 = 7 values, and the second line's are at 4, 5 and 6.
  const std::size_t per = c.points ? 3 : 1;
  for (std::size_t k = 0; k < road.rows.size(); ++k) {
    // Adds the row's index to any failure below, which would otherwise not tell which station it
    // came from.
    SCOPED_TRACE(k);
    const ExpectedRow& e = c.rows[k];
    // Catches an expected row with a value missing or too many before the stride reads the wrong
    // column or runs past the end.
    ASSERT_EQ(e.size(), 1 + per * lines.size());
    test::expectStoredNear(road.rows[k].station, e[0], "station");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const OffsetStation station = offsetStation(road.rows[k], lines[i], road.road.points);
      test::expectStoredNear(station.chord, e[1 + per * i], "chord");
      // A road without points must not come up with any, so their absence is checked rather than
      // passed over.
      if (!c.points) {
        EXPECT_FALSE(station.point.has_value());
        continue;
      }
      ASSERT_TRUE(station.point.has_value());
      test::expectStoredNear(station.point->north, e[2 + per * i], "northing");
      test::expectStoredNear(station.point->east, e[3 + per * i], "easting");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, OffsetRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& row) { return std::string(row.param.name); });

// Goes through layoutTableRows as a whole, so the header and the formatted texts are tested
// together. It passes the interval again and not the road's rows. The road is handed over by
// address and lives until the return, by which time heldTable has made the table from the rows.
TextTable tableOf(const RoadCase& c, TextStyle style, ColumnNames names) {
  const Road road = roadOf(c);
  auto rows = layoutTableRows(road.store, LayoutTable::Stations, Real48(c.interval), style, names,
                              &road.road);
  EXPECT_TRUE(rows.ok());
  // After a failed build the caller gets an empty table, and the failure is already recorded by
  // the line above.
  return rows.ok() ? heldTable(*rows) : TextTable{};
}

// Copies the header into a plain vector of strings, which can be compared with a list in one check
// and prints whole when it differs.
std::vector<std::string> headerOf(const TextTable& table) {
  return {table.header.begin(), table.header.end()};
}

// The figures: 1+200.000 at N 4972.432 E 2978.943 on the left line,
// N 4966.479 E 2982.624 on the right, radii 303.500 and 296.500.
TEST(OffsetColumns, FollowTheOthersWithThePoints) {
  Precision three;
  three.decimals = 3;
  const TextTable table = tableOf(kRoads[0], {false, '.', three}, ColumnNames::CsvNames);
  // Eight columns come before the offsets, and each offset adds a northing and an easting in the
  // order given: -3.5 has columns 8 and 9, 3.5 has 10 and 11.
  EXPECT_EQ(headerOf(table),
            (std::vector<std::string>{"station", "arc", "deflection", "deflection_dms", "chord",
                                      "subchord", "northing", "easting", "northing_-3.5",
                                      "easting_-3.5", "northing_3.5", "easting_3.5"}));
  // Row 4 is the fifth station: 1130.520, 1140, 1160, 1180, 1200.
  EXPECT_EQ(table.row(4)[0], "1+200.000");
  EXPECT_EQ(table.row(4)[8], "4972.432");
  EXPECT_EQ(table.row(4)[9], "2978.943");
  EXPECT_EQ(table.row(4)[10], "4966.479");
  EXPECT_EQ(table.row(4)[11], "2982.624");

  const TextTable titled = tableOf(kRoads[0], {false, ',', {}}, ColumnNames::Titles);
  // The decimal mark of the style reaches the offset inside the title as well as the cells. The
  // default precision shows five decimals here, against the three chosen above.
  EXPECT_EQ(headerOf(titled)[8], "Northing (-3,5)");
  EXPECT_EQ(headerOf(titled)[11], "Easting (3,5)");
  EXPECT_EQ(titled.row(4)[8], "4972,43239");
}

TEST(OffsetColumns, AreTheRadiusAndChordWithoutThePoints) {
  // A copy, since the table is const. Its expected rows still describe points, which does no harm
  // because tableOf does not read them.
  RoadCase metric = kRoads[0];
  metric.points = false;
  Precision three;
  three.decimals = 3;
  const TextTable table = tableOf(metric, {false, '.', three}, ColumnNames::CsvNames);
  // Without points the northing and easting of the centreline go too, so the offsets' columns
  // begin at 6 instead of 8.
  EXPECT_EQ(headerOf(table),
            (std::vector<std::string>{"station", "arc", "deflection", "deflection_dms", "chord",
                                      "subchord", "radius_-3.5", "chord_-3.5", "radius_3.5",
                                      "chord_3.5"}));
  EXPECT_EQ(table.row(4)[6], "303.500");
  EXPECT_EQ(table.row(4)[7], "70.134");
  EXPECT_EQ(table.row(4)[8], "296.500");
  EXPECT_EQ(table.row(4)[9], "68.516");

  // Lengths in feet and inches, the offsets in their titles decimal.
  const TextTable feet = tableOf(kRoads[3], {true, '.', {}}, ColumnNames::Titles);
  EXPECT_EQ(headerOf(feet)[6], "Radius (-12)");
  EXPECT_EQ(headerOf(feet)[9], "Chord (24.5)");
  // The stored radius is 788.000024 feet. The excess is about 0.0003 inch, far less than a
  // sixteenth, so the text is a plain 788-0.
  EXPECT_EQ(feet.row(0)[6], "788-0");
  // Row 0 is the PC, where the chord of the line is still zero.
  EXPECT_EQ(feet.row(0)[7], "0-0");
}

// Random arcs, roads and offsets: every station's point on a line lies the
// line's radius from the centre and the offset from the station's point on
// the centreline, and the chord from the line's PC is the distance to it.
TEST(OffsetLines, HoldOnRandomArcsAndRoads) {
  // The fixed seed makes a failure come back on the next run with the same library.
  std::mt19937_64 random(2027);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (int i = 0; i < 300; ++i) {
    // Spread evenly over the powers of ten from 1 to 10000, so that small radii are tried as often
    // as large ones.
    const long double r = std::pow(10.0L, 4 * unit(random));
    // From 0.5 up to 179.5 degrees. The tangent is the radius times the tangent of half the angle
    // and has no finite value at 180, so the range stops short of it.
    const QuantityStore store = arcOf(r, 0.5L + 179 * unit(random));
    const std::optional<Real48> tangent = curveData(store).tangent;
    const Turn turn = unit(random) < 0.5 ? Turn::Left : Turn::Right;
    const RouteFrame frame{{Real48(1e5L * unit(random)), Real48(1e5L * unit(random))},
                           Real48(360 * unit(random)),
                           turn};
    // Either side of the curve, but at most 0.999 of the radius, so that the centre is not reached
    // whichever way the curve turns. On radius 10 the offset stays within 9.99 and the line keeps
    // a radius of at least about 0.01.
    const Real48 offset((2 * unit(random) - 1) * r * 0.999L);
    const auto lines = offsetLines(store, {offset}, turn);
    ASSERT_TRUE(lines.ok());
    const StationPlacement placed = *placeStations(store, tangent, StationGiven::Pc, Real48());
    const CurvePoints points = *curvePoints(store, tangent, frame);
    // A seventh of the arc gives a handful of rows at any size. The arcs run from under 0.01 to
    // over 30000, so a fixed interval would leave the short ones with their ends alone and give
    // the long ones thousands of rows.
    const auto rows = stationRows(store, placed, Real48(store.Arc().value() / 7), 2, points);
    ASSERT_TRUE(rows.ok());
    const OffsetLine& line = lines->front();
    // The first row stands at the PC, and its point on the line is where the chords of the later
    // rows are measured from.
    const GridPoint pc = *offsetStation(rows->front(), line, points).point;
    // The distances come from differences of coordinates, so their error grows with the size of
    // the coordinates and not with the distance itself. For radius 100 the tolerance is 1e-10 *
    // 100100, about 0.00001.
    const long double scale = 1e5L + r;
    for (const StationRow& row : *rows) {
      const OffsetStation station = offsetStation(row, line, points);
      // Both are optional and are dereferenced below.
      ASSERT_TRUE(station.point && station.chord);
      const auto apart = [](const GridPoint& a, const GridPoint& b) {
        return std::hypot(a.north.value() - b.north.value(), a.east.value() - b.east.value());
      };
      const double tolerance = static_cast<double>(1e-10L * scale);
      EXPECT_NEAR(static_cast<double>(apart(*station.point, *points.centre)),
                  static_cast<double>(line.radius->value()), tolerance);
      // The sign of the offset tells the side, which a distance cannot show, so its size is
      // compared.
      EXPECT_NEAR(static_cast<double>(apart(*station.point, *row.point)),
                  static_cast<double>(std::fabs(offset.value())), tolerance);
      // In the first row the station is the PC itself, and both sides are zero.
      EXPECT_NEAR(static_cast<double>(apart(*station.point, pc)),
                  static_cast<double>(station.chord->value()), tolerance);
    }
  }
}

}  // namespace
}  // namespace tolvane
