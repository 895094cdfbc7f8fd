// The curve through three points: the arc, its store and its points against
// a model of the exact circle through the stored points, the refusals, and
// the texts the fronts show.

#include "calc/through_solve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "calc/route_report.h"
#include "numeric/real48.h"

namespace tolvane {
namespace {

// Indexes ModelCase::values, so this order is the order of the numbers in each row of kModelCases.
// The enum is unscoped so that v[kRadius] works without a cast. A new entry needs its number added
// at the same place in the rows: aggregate initialization fills a short list with zeros and
// reports nothing, while the numbers after the gap shift by one.
enum Value : std::size_t {
  kAngle,
  kRadius,
  kArc,
  kChord,
  kVersine,
  kAzimuth,
  kCentreNorth,
  kCentreEast,
  kMidNorth,
  kMidEast,
  kTangent,  // 0 where the arc has no tangent, and then no PI
  kPiNorth,
  kPiEast,
  // Stays last, since it sizes the array: 13 values from kAngle to kPiEast.
  kValueCount
};

// One run through three points. The texts are N,E pairs in the order of travel: the first becomes
// the PC, the third the PT, and the second only fixes which circle it is and which way round.
struct ModelCase {
  const char* name;
  std::array<const char*, 3> texts;
  // The TurningLeft row is Ordinary mirrored about east 1000, so its lengths agree and the rest
  // can be checked by hand: azimuth 36.42575 becomes 360 - 36.42575 = 323.57425, and centre E
  // 1199.61538 becomes 800.38462.
  Turn turn;
  // Angles are in degrees. The literals need their L suffix: read as doubles they would be off by
  // about 1e-16 of their size, more than expectClose allows.
  std::array<long double, kValueCount> values;
};

// tests/core/calc/through_expected.py: the exact circle through the stored
// points (mpmath at 60 digits), angles through DegToRad.
constexpr ModelCase kModelCases[] = {
    {"Ordinary",
     {"1000,1000", "1100,1180", "1050,1350"},
     Turn::Right,
     {90.88828886621101224680698L, 248.0843767514707494289453L, 393.5362201021528357782914L,
      353.5533905932737622004222L, 74.02732292093597419181436L, 36.42575321272694540104904L,
      852.6923076923076923076923L, 1199.615384615384615384615L, 1098.283310842672235265514L,
      1164.530955593903966390641L, 251.9606951382124798887726L, 1202.734375L, 1149.609375L}},
    {"TurningLeft",
     {"1000,1000", "1100,820", "1050,650"},
     Turn::Left,
     {90.88828886621101224680698L, 248.0843767514707494289453L, 393.5362201021528357782914L,
      353.5533905932737622004222L, 74.02732292093597419181436L, 323.5742467872221797574661L,
      852.6923076923076923076923L, 800.3846153846153846153846L, 1098.283310842672235265514L,
      835.4690444060960336093591L, 251.9606951382124798887726L, 1202.734375L, 850.390625L}},
    {"NearlyOnALine",
     {"5123.4567,3210.9876", "5423.5184001,3611.20365", "5723.5801,4011.4197"},
     Turn::Right,
     {3.77256730244731462316911e-8L, 1519385178328.683846532487L, 1000.41973288414790464922L,
      1000.419732884147904631148L, 8.233919681947507231767121e-8L, 53.13929674050855382002141L,
      -1215654413442.244083796739L, 911436043065.9926615363657L, 5423.518400064424931188051L,
      3611.20364995018087988512L, 500.2098664420739523426818L, 5423.518400130304215708621L,
      3611.203649900787932980385L}},
    {"Tiny",
     {"1e-27,1e-27", "1.1e-27,1.18e-27", "1.05e-27,1.35e-27"},
     Turn::Right,
     {90.88828886596869563519599L, 2.480843767523237659375694e-28L, 3.935362201024567716950941e-28L,
      3.535533905937532986773873e-28L, 7.402732292081669668338978e-29L, 36.42575321288177913942628L,
      8.526923076914425949367485e-28L, 1.19961538461585373691731e-27L,
      1.098283310842672201929425e-27L, 1.164530955594396798590201e-27L,
      2.519606951380130988110547e-28L, 1.202734374999616114061701e-27L,
      1.149609375000610311977353e-27L}},
    {"Huge",
     {"1e30,1e30", "1.1e30,1.18e30", "1.05e30,1.35e30"},
     Turn::Right,
     {90.88828886597880662999711L, 2.480843767520791218363741e+29L, 3.935362201021124722708981e+29L,
      3.535533905934353640136032e+29L, 7.402732292075929382902541e+28L, 36.42575321273735615133589L,
      8.526923076914449238285532e+29L, 1.199615384615382103906796e+30L,
      1.098283310842347005394752e+30L, 1.164530955593362382623673e+30L,
      2.519606951378091010316028e+29L, 1.202734374999182987930389e+30L,
      1.149609374999332060419732e+30L}},
    {"FarFromTheOrigin",
     {"5012345.678,312345.678", "5012445.678,312525.678", "5012395.678,312695.678"},
     Turn::Right,
     {90.88828886621101224680698L, 248.0843767514707494289453L, 393.5362201021528357782914L,
      353.5533905932737622004222L, 74.02732292093597419181436L, 36.42575321272694540104904L,
      5012198.370309096116286058L, 312545.2933845886817345252L, 5012443.961312246480829016L,
      312510.2089555672010855313L, 251.9606951382124798887726L, 5012548.41237640380859375L,
      312495.2873749732971191406L}},
    {"MajorArc",
     {"1000,1000", "700,1200", "1050,1350"},
     Turn::Left,
     {246.2226839207092537689542L, 211.0487808581260752017553L, 906.9602979958341979086443L,
      353.5533905932737622004222L, 326.3379299646283889627625L, 204.9812396061870784089296L,
      910.8695652173913043478261L, 1191.304347826086956521739L, 701.9419314690829002928585L,
      1221.151152647273871386734L, 0L, 0L, 0L}},
    {"HalfCircle",
     {"0,0", "1,1", "0,2"},
     Turn::Right,
     {179.9999999999745625792576L, 1.0L, 3.141592653589793238462643L, 2.0L, 1.0L, 0.0L, 0.0L, 1.0L,
      1.0L, 1.0L, 0L, 0L, 0L}},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the struct's bytes. It has to stay in the namespace of ModelCase to be found.
void PrintTo(const ModelCase& c, std::ostream* os) {
  *os << c.name;
}

class ThroughModel : public ::testing::TestWithParam<ModelCase> {};

// For texts known to be readable; what happens with unreadable ones is tested through
// readThroughPoints directly. The check is an EXPECT because ASSERT macros work only in functions
// that return void.
ThroughPoints pointsOf(const std::array<const char*, 3>& texts) {
  const Result<ThroughPoints, ThroughTextFault> points =
      readThroughPoints({texts[0], texts[1], texts[2]}, '.');
  EXPECT_TRUE(points);
  return *points;
}

// Within a few units in the last place of extended precision of `scale`.
void expectClose(const char* what, long double got, long double want, long double scale) {
  // The scale must not be negative, or no difference would pass. For the radius 248.08 the
  // allowance is about 2.5e-15, while neighbouring doubles there lie about 2.8e-14 apart, so a
  // step done in double instead of long double tends to show up here.
  EXPECT_LE(std::fabs(got - want), 1e-17L * scale) << what << ": " << got << " for " << want;
}

// No tolerance: the model's value is rounded once to Real48 and the result must be that same
// number. A result rounded on the way, or computed from values already rounded, can land on a
// neighbour and fail.
void expectRounded(const char* what, Real48 got, long double want) {
  EXPECT_EQ(got, Real48(want)) << what << ": " << got.value() << " for " << want;
}

// Checks the arc while it is still in long double, before solveThrough stores it, so a failure
// here points to the geometry and not to the rounding.
TEST_P(ThroughModel, ArcIsTheModelsToExtendedPrecision) {
  const ModelCase& c = GetParam();
  const auto& v = c.values;
  const Result<ThroughArc, ThroughProblem> arc = arcThrough(pointsOf(c.texts));
  ASSERT_TRUE(arc);
  EXPECT_EQ(arc->turn, c.turn);
  expectClose("angle", arc->angle, v[kAngle], v[kAngle]);
  expectClose("radius", arc->radius, v[kRadius], v[kRadius]);
  expectClose("arc", arc->arc, v[kArc], v[kArc]);
  expectClose("chord", arc->chord, v[kChord], v[kChord]);
  expectClose("versine", arc->versine, v[kVersine], v[kVersine]);
  // Scaled by the full circle, not by the azimuth itself: HalfCircle has azimuth 0, which would
  // leave no allowance at all. 360 allows 3.6e-15 degrees.
  expectClose("azimuth", arc->azimuth, v[kAzimuth], 360);
  // The centre to the radius's digits, however far off the points lie.
  const long double far = std::fmax(v[kRadius], std::fabs(v[kCentreNorth]));
  // The larger of radius and northing sets the allowance. NearlyOnALine has a radius of 1.5e12 and
  // so gets about 1.5e-5, and FarFromTheOrigin, with its centre at north 5012198, gets about
  // 5e-11. The fabs matters for NearlyOnALine, whose centre lies at a negative north.
  expectClose("centre N", arc->centreNorth, v[kCentreNorth], far);
  expectClose("centre E", arc->centreEast, v[kCentreEast], std::fmax(far, v[kCentreEast]));
  // Turns the model's 0 into "must be absent". MajorArc at 246 degrees has no tangent, and neither
  // has HalfCircle, although its model angle comes out just below 180.
  EXPECT_EQ(arc->fromPoints.tangent.has_value(), v[kTangent] != 0);
  if (arc->fromPoints.tangent)
    expectClose("tangent", *arc->fromPoints.tangent, v[kTangent], v[kTangent]);
}

// Follows the same points one stage further, through solveThrough into the store and through
// throughPoints into coordinates, where the values are Real48 and compared exactly.
TEST_P(ThroughModel, StoreAndPointsAreTheModelsCorrectlyRounded) {
  const ModelCase& c = GetParam();
  const auto& v = c.values;
  const ThroughSolve solve = solveThrough(pointsOf(c.texts));
  // Stops here on failure, since a solve that is not Solved gives no points to look at further
  // down.
  ASSERT_EQ(solve.status, CurveStatus::Solved);
  expectRounded("Angle", solve.store.Angle(), v[kAngle]);
  expectRounded("Radius", solve.store.Radius(), v[kRadius]);
  expectRounded("Arc", solve.store.Arc(), v[kArc]);
  expectRounded("Chord", solve.store.Chord(), v[kChord]);
  expectRounded("Versine", solve.store.Versine(), v[kVersine]);

  const Result<CurvePoints, RouteProblem> points = throughPoints(solve);
  ASSERT_TRUE(points);
  // The ends must be the stored points themselves, bit for bit, not points worked back from the
  // centre and radius. The second point has no such check because it need not be the mid-curve: in
  // Ordinary it is 1100,1180 while the mid-curve is 1098.28,1164.53.
  EXPECT_EQ(points->pc->north, solve.points.first.north);
  EXPECT_EQ(points->pc->east, solve.points.first.east);
  EXPECT_EQ(points->pt->north, solve.points.third.north);
  EXPECT_EQ(points->pt->east, solve.points.third.east);
  expectRounded("centre N", points->centre->north, v[kCentreNorth]);
  expectRounded("centre E", points->centre->east, v[kCentreEast]);
  expectRounded("mid-curve N", points->midCurve->north, v[kMidNorth]);
  expectRounded("mid-curve E", points->midCurve->east, v[kMidEast]);
  expectRounded("back bearing", points->frame.azimuth, v[kAzimuth]);
  EXPECT_EQ(points->frame.turn, c.turn);
  EXPECT_EQ(points->piPlaced, v[kTangent] != 0);
  // Without a PI the model's two coordinates are only zeros that fill the row, so they are not
  // compared.
  if (points->piPlaced) {
    expectRounded("PI N", points->frame.pi.north, v[kPiNorth]);
    expectRounded("PI E", points->frame.pi.east, v[kPiEast]);
  }
  // The forward tangent is the back one turned by the Angle.
  const long double sign = c.turn == Turn::Right ? 1 : -1;
  // fmod keeps the sign of its first operand, so 720 is added to keep the sum positive. MajorArc
  // turns left: 204.98 - 246.22 = -41.24, plus 720 is 678.76, which leaves 318.76.
  const long double forward = std::fmod(v[kAzimuth] + sign * v[kAngle] + 720, 360.0L);
  // A tolerance here, because the expected value is itself put together from two model figures;
  // 1e-9 degrees is under 0.000004 seconds of arc.
  EXPECT_LE(std::fabs(points->forwardAzimuth.value() - forward), 1e-9L);
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Through, ThroughModel, ::testing::ValuesIn(kModelCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The example as every front shows it, to five decimals.
TEST(ThroughTexts, AreTheExamplesFigures) {
  const ThroughSolve solve = solveThrough(pointsOf({"1000,1000", "1100,1180", "1050,1350"}));
  const TextStyle style{false, '.', Precision{}};
  RouteTexts route;
  route.form = StationForm{};
  route.points = *throughPoints(solve);
  // Only the PC's station is given. The PI follows by the tangent, 1000 + 251.96 = 1251.96, and
  // the PT by the arc, 1000 + 393.54 = 1393.54; the PT is not the PI plus another tangent, because
  // stations run along the curve.
  route.stations =
      *placeStations(solve.store, throughTangent(solve), StationGiven::Pc, Real48(1000.0L));
  const std::vector<NamedText> lines = routeLines(route, style);
  std::string text;
  for (const NamedText& line : lines) text += std::string(line.name) + ": " + line.text + "\n";
  // Compared as one text, so a missing, extra, renamed or reordered line fails too. The forward
  // bearing can be checked by hand: 36°25'32.71" plus the angle 90°53'17.84" is 127°18'50.55".
  EXPECT_EQ(text,
            "PI station: 1251.96\n"
            "PC station: 1000.00\n"
            "PT station: 1393.54\n"
            "PI: N 1202.73438  E 1149.60938\n"
            "PC: N 1000.00000  E 1000.00000\n"
            "PT: N 1050.00000  E 1350.00000\n"
            "Centre: N 852.69231  E 1199.61538\n"
            "Mid-curve: N 1098.28331  E 1164.53096\n"
            "Back bearing: 36°25'32.71\"\n"
            "Forward bearing: 127°18'50.55\"\n");
}

// Exactly half a circle has no PI and no tangent: pi through DegToRad is
// 179.99999999997 degrees, which stores as 180.
TEST(ThroughTexts, HalfCircleHasNoTangentOrPi) {
  const ThroughSolve solve = solveThrough(pointsOf({"0,0", "1,1", "0,2"}));
  ASSERT_EQ(solve.status, CurveStatus::Solved);
  EXPECT_EQ(solve.store.Angle(), Real48(180));
  // The tangents at the two ends are parallel and never meet, so the absence is told by an empty
  // optional and not by a very large length.
  EXPECT_FALSE(throughTangent(solve));
  const TextStyle style{false, '.', Precision{}};
  for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, style)) {
    if (std::string(row.name) == "Tangent" || std::string(row.name) == "External") {
      // The expected text comes from lengthOrDash itself, so this follows whatever the fronts show
      // for a length that does not exist.
      EXPECT_EQ(row.text, lengthOrDash(std::nullopt, false, '.', Precision{})) << row.name;
    }
  }
  RouteTexts route;
  route.points = *throughPoints(solve);
  // Index 0 is the PI station, the first line in the example's text above.
  EXPECT_EQ(routeLines(route, style)[0].text, "-");
}

struct RefusalCase {
  const char* name;
  std::array<const char*, 3> texts;
  ThroughProblem problem;
};

// Equality is judged on the stored values, not the texts: "30,40" and "30.0,4e1" are one point.
// Two equal points are also on a line with any third, so SamePoint has to be decided before
// OnALine. For the first OnALine row the differences from the first point are 0.5,1 and 1.5,3, and
// 0.5 x 3 - 1 x 1.5 is exactly 0.
constexpr RefusalCase kRefusals[] = {
    {"FirstAndSecond", {"10,20", "10,20", "30,40"}, ThroughProblem::SamePoint},
    {"SecondAndThird", {"10,20", "30,40", "30.0,4e1"}, ThroughProblem::SamePoint},
    {"FirstAndThird", {"10,20", "30,40", "10,20"}, ThroughProblem::SamePoint},
    // Points whose differences need all their bits: the products are exact.
    {"OnALine", {"1000.5,2000.25", "1001,2001.25", "1002,2003.25"}, ThroughProblem::OnALine},
    {"OnALineSecondOutside", {"0,0", "3000,3000", "2000,2000"}, ThroughProblem::OnALine},
    {"OnALineHuge", {"1e30,1e30", "2e30,2e30", "3.3e37,3.3e37"}, ThroughProblem::OnALine},
    {"OnALineTiny", {"1e-30,-1e-30", "0,0", "-3e-35,3e-35"}, ThroughProblem::OnALine},
    {"OnALineFarOff",
     {"5012345.678,312345.678", "5012345.678,312445.678", "5012345.678,312345.679"},
     ThroughProblem::OnALine},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class ThroughRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal leaves nothing half computed: the store equals a default one, and throughPoints fails
// too, so no coordinates can come from a rejected solve.
TEST_P(ThroughRefusals, AreRefusedWithAZeroStore) {
  const ThroughSolve solve = solveThrough(pointsOf(GetParam().texts));
  EXPECT_EQ(solve.status, CurveStatus::Rejected);
  EXPECT_EQ(solve.rejection, GetParam().problem);
  EXPECT_EQ(solve.store, QuantityStore());
  EXPECT_FALSE(throughPoints(solve));
}

INSTANTIATE_TEST_SUITE_P(Through, ThroughRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& param) { return std::string(param.param.name); });

// A plain TEST can share the name of the fixture above because the instantiation's prefix makes
// that suite Through/ThroughRefusals; two fixture classes in one suite would fail.
TEST(ThroughRefusals, AreOneSentenceEach) {
  EXPECT_EQ(throughProblemMessage(ThroughProblem::SamePoint),
            "Two of the three points are the same.");
  EXPECT_EQ(throughProblemMessage(ThroughProblem::OnALine), "The three points lie on a line.");
}

// The texts a front reads are named by their place, counted from 1, with the
// form an N,E takes.
TEST(ThroughTexts, ThatCannotBeReadAreNamedByTheirPlace) {
  const Result<ThroughPoints, ThroughTextFault> blank =
      readThroughPoints({"1000,1000", "", "1050,1350"}, '.');
  ASSERT_FALSE(blank);
  EXPECT_EQ(throughTextMessage(blank.error()), "Point 2 is not N,E (1000.000,1000.000).");
  // 1e39 lies beyond the largest Real48, about 1.7e38, while the 3.3e37 in kRefusals still fits.
  const Result<ThroughPoints, ThroughTextFault> large =
      readThroughPoints({"1000,1000", "1100,1180", "1e39,0"}, '.');
  ASSERT_FALSE(large);
  EXPECT_EQ(throughTextMessage(large.error()), "Point 3 is too large to store.");
  const Result<ThroughPoints, ThroughTextFault> noComma =
      readThroughPoints({"1000 1000", "1100,1180", "1050,1350"}, '.');
  ASSERT_FALSE(noComma);
  EXPECT_EQ(throughTextMessage(noComma.error()), "Point 1 is not N,E (1000.000,1000.000).");
}

// The PI and the back bearing that the page and the window take, worded as
// the command line words --pi-at and --bearing, as sentences.
TEST(RoadTexts, ThatCannotBeReadAreSentences) {
  EXPECT_EQ(piAtMessage(GridTextProblem::NoComma), "The PI is not N,E (5000.000,3000.000).");
  EXPECT_EQ(piAtMessage(GridTextProblem::TooLarge), "The PI is too large to store.");
  // One text for each rule of reading, with the limits taken at their edge: 60 minutes, 60 seconds
  // and 360 degrees are already refused, and a quadrant angle may reach 90 but not 91.
  const struct {
    const char* text;
    const char* message;
  } bearings[] = {
      {"east",
       "The back bearing is not an azimuth (45°30'00\") or a quadrant bearing "
       "(N45°30'00\"E)."},
      {"45°60'", "The back bearing has minutes of 60 or more."},
      {"45°00'60\"", "The back bearing has seconds of 60 or more."},
      {"360", "The back bearing must be at least 0 and below 360 degrees."},
      {"N91E", "The back bearing must have a quadrant angle of 0 to 90 degrees."},
  };
  for (const auto& bearing : bearings) {
    const Result<Bearing, BearingProblem> read = readBearing(bearing.text);
    ASSERT_FALSE(read) << bearing.text;
    EXPECT_EQ(bearingMessage(read.error()), bearing.message) << bearing.text;
  }
}

// Whichever point cannot be read, and however, it is the one named.
TEST(ThroughReading, SaysWhichPointIsNoPoint) {
  struct Row {
    std::array<const char*, 3> texts;
    const char* message;
  };
  // A blank text, a missing comma and a part that is no number share one sentence; only a number
  // too large has its own.
  const Row rows[] = {
      {{"", "3,4", "5,6"}, "Point 1 is not N,E (1000.000,1000.000)."},
      {{"1,2", "3", "5,6"}, "Point 2 is not N,E (1000.000,1000.000)."},
      {{"1,2", "3,4", "5,x"}, "Point 3 is not N,E (1000.000,1000.000)."},
      {{"1,2", "1e39,4", "5,6"}, "Point 2 is too large to store."},
  };
  for (const Row& row : rows) {
    const auto read = readThroughPoints({row.texts[0], row.texts[1], row.texts[2]}, '.');
    ASSERT_FALSE(read) << row.message;
    EXPECT_EQ(throughTextMessage(read.error()), row.message);
  }
}

// The two bearings that give the angle (the page's Other knowns) are worded by
// which one could not be read; a blank one is asked for by the curve.
TEST(RoadTexts, EachOfTwoBearingsIsNamedInItsSentence) {
  const struct {
    const char* text;
    BearingRole role;
    const char* message;
  } bearings[] = {
      {"east", BearingRole::Ahead,
       "The ahead bearing is not an azimuth (45°30'00\") or a quadrant bearing "
       "(N45°30'00\"E)."},
      {"45°60'", BearingRole::Ahead, "The ahead bearing has minutes of 60 or more."},
      {"45°00'60\"", BearingRole::Ahead, "The ahead bearing has seconds of 60 or more."},
      {"360", BearingRole::Ahead, "The ahead bearing must be at least 0 and below 360 degrees."},
      {"S91W", BearingRole::Ahead,
       "The ahead bearing must have a quadrant angle of 0 to 90 degrees."},
      {"", BearingRole::Ahead, "The curve needs the ahead bearing: 45°30'00\" or N45°30'00\"E."},
      {"", BearingRole::Back, "The curve needs the back bearing: 45°30'00\" or N45°30'00\"E."},
      {"45°60'", BearingRole::Back, "The back bearing has minutes of 60 or more."},
  };
  for (const auto& bearing : bearings) {
    const Result<Bearing, BearingProblem> read = readBearing(bearing.text);
    ASSERT_FALSE(read) << bearing.text;
    // The role picks the words. With BearingRole::Back, a text that is present but wrong gets the
    // same sentence as a call without a role, as 45°60' shows in both tests; a blank one does not,
    // which the last check pins down.
    EXPECT_EQ(bearingMessage(read.error(), bearing.role), bearing.message) << bearing.text;
  }
  // The Stations tab's blank back bearing keeps its own sentence.
  EXPECT_EQ(bearingMessage(BearingProblem::Blank),
            "The points need the back bearing: 45°30'00\" or N45°30'00\"E.");
}

// All but on a line and far apart: a radius past any Real48 is the overflow.
TEST(ThroughFault, ARadiusTooLargeToStoreIsTheOverflow) {
  // The radius is the product of the three sides over twice the cross product of the differences:
  // about 5.7e90 / 2e50 = 2.8e40, past the Real48 limit near 1.7e38. The points themselves all fit
  // and are not quite on a line, so this is a Fault and not a Rejected.
  const ThroughSolve solve = solveThrough(pointsOf({"0,0", "1e30,1e30", "2e30,2.0000000001e30"}));
  EXPECT_EQ(solve.status, CurveStatus::Fault);
  EXPECT_STREQ(solve.fault, "Floating point overflow");
  EXPECT_FALSE(throughPoints(solve));
}

// Checks the fault's fields rather than its sentence. The index counts from 0, and
// throughTextMessage adds the 1. In the third row both the first and the last text are unreadable,
// and the first one is reported, with its own problem.
TEST(ThroughReading, NamesTheFirstTextThatIsNoPoint) {
  struct Row {
    std::array<const char*, 3> texts;
    std::size_t index;
    GridTextProblem problem;
  };
  const Row rows[] = {
      {{"1,2", "3", "5,6"}, 1, GridTextProblem::NoComma},
      {{"1,2", "3,4", "5,x"}, 2, GridTextProblem::NotANumber},
      {{"", "3,4", "5,x"}, 0, GridTextProblem::Blank},
      {{"1,2", "1e39,4", "5,6"}, 1, GridTextProblem::TooLarge},
  };
  for (const Row& row : rows) {
    const Result<ThroughPoints, ThroughTextFault> read =
        readThroughPoints({row.texts[0], row.texts[1], row.texts[2]}, '.');
    ASSERT_FALSE(read) << row.index;
    EXPECT_EQ(read.error().index, row.index);
    EXPECT_EQ(read.error().problem, row.problem);
  }
}

}  // namespace
}  // namespace tolvane
