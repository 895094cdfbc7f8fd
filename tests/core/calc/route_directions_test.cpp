// The curve whose angle the road's directions give: the deflection between two
// bearings, the tangents' agreement, the curve from two bearings and a known
// and from the PC, PI and PT against independent high-precision values, the
// placement from the PC, and the refusals' words.

#include "solver/route_directions.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "calc/directed_curve.h"
#include "calc/route_report.h"
#include "formats/angle_text.h"
#include "formats/grid_text.h"
#include "layout_case.h"
#include "solver/curve_data.h"

namespace tolvane {
namespace {

using K = Known;

template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

// ---- The deflection between two bearings ----

struct DeflectionRow {
  const char* name;
  long double back;
  long double ahead;
  std::optional<Turn> turn;  // given too
  long double angle;         // 0 where refused
  Turn made;
  std::optional<DirectionProblem> problem;
};

void PrintTo(const DeflectionRow& row, std::ostream* os) {
  *os << row.name;
}

// Worked by hand: B2 - B taken into (-180, 180].
const DeflectionRow kDeflections[] = {
    {"Right", 45, 99.5, {}, 54.5, Turn::Right, {}},
    {"Left", 99.5, 45, {}, 54.5, Turn::Left, {}},
    {"RightAcrossNorth", 359.5, 0.25, {}, 0.75, Turn::Right, {}},
    {"LeftAcrossNorth", 10, 350, {}, 20, Turn::Left, {}},
    {"JustShortOfOpposite", 0, 179.75, {}, 179.75, Turn::Right, {}},
    {"JustPastOpposite", 0, 180.25, {}, 179.75, Turn::Left, {}},
    {"AgreeingTurn", 45, 99.5, Turn::Right, 54.5, Turn::Right, {}},
    {"Same", 123.25, 123.25, {}, 0, Turn::Right, DirectionProblem::SameBearings},
    {"Opposite", 45, 225, {}, 0, Turn::Right, DirectionProblem::OppositeBearings},
    {"OppositeAcrossNorth", 300, 120, {}, 0, Turn::Right, DirectionProblem::OppositeBearings},
    {"DisagreeingTurn", 45, 99.5, Turn::Left, 0, Turn::Right, DirectionProblem::TurnDisagrees},
    {"DisagreeingLeft", 99.5, 45, Turn::Right, 0, Turn::Left, DirectionProblem::TurnDisagrees},
};

class Deflections : public ::testing::TestWithParam<DeflectionRow> {};

TEST_P(Deflections, TakeTheDifferenceIntoAHalfTurnEitherWay) {
  const DeflectionRow& row = GetParam();
  const Result<Deflection, DirectionRefusal> d =
      deflectionBetween(Real48(row.back).value(), Real48(row.ahead).value(), row.turn);
  if (row.problem) {
    ASSERT_FALSE(d.ok());
    EXPECT_EQ(d.error().problem, *row.problem);
    // The turn the bearings do make, which the refusal names.
    if (*row.problem == DirectionProblem::TurnDisagrees) {
      EXPECT_EQ(d.error().turn, row.made);
    }
    return;
  }
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d->angle.value(), Real48(row.angle).value());
  EXPECT_EQ(d->turn, row.made);
}

INSTANTIATE_TEST_SUITE_P(RouteDirections, Deflections, ::testing::ValuesIn(kDeflections),
                         rowName<Deflections::ParamType>);

// A deflection that stores as 0 or as 180 is one: 1e-50 past a bearing is no
// turn, and a difference a hair from the half turn rounds onto it.
TEST(Deflections, AreTheStoredAngle) {
  EXPECT_EQ(deflectionBetween(10, 10 + 1e-50L).error().problem, DirectionProblem::SameBearings);
  EXPECT_EQ(deflectionBetween(0, 180 - 1e-15L).error().problem, DirectionProblem::OppositeBearings);
  ASSERT_TRUE(deflectionBetween(0, 1e-30L).ok());
}

// ---- The tangents' agreement ----

TEST(TangentsAgree, WithinAThousandthOrOneBillionthOfTheirLength) {
  struct Row {
    long double back, ahead;
    bool agree;
  };
  // 0.001 is the floor; at 10^7 units the billionth, 0.01, is the larger.
  const Row rows[] = {
      {104.04723L, 104.04722L, true},
      {100, 100.0009999L, true},
      {100, 100.0010001L, false},
      {1, 1 + 0x1p-10L, true},
      {1e7L, 1e7L + 0.0099L, true},
      {1e7L, 1e7L + 0.0101L, false},
      {0.002L, 0.001L, true},
      {0.5L, 0.4985L, false},
      {1e30L, 1e30L * (1 + 5e-10L), true},
      {1e30L, 1e30L * (1 + 2e-9L), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<double>(row.back));
    EXPECT_EQ(tangentsAgree(row.back, row.ahead), row.agree);
    EXPECT_EQ(tangentsAgree(row.ahead, row.back), row.agree);
  }
}

// ---- The curve, against the high-precision model ----

// Each value the exact formula of the stored values before it
// (tests/core/calc/directions_expected.py, mpmath at 60 digits): Angle, Arc,
// Radius, Chord, Versine, and the Tangent and External of the curve data;
// from points then the mean tangent and the back tangent's azimuth.
struct BearingCurve {
  const char* name;
  const char* back;
  const char* ahead;
  KnownEntry other;
  Turn turn;
  std::array<long double, 7> expected;
};

void PrintTo(const BearingCurve& row, std::ostream* os) {
  *os << row.name;
}

const BearingCurve kBearingCurves[] = {
    {"QuadrantRight",
     "N45\u00B000'00\"E",
     "S80\u00B030'00\"E",
     {K::Radius, "500"},
     Turn::Right,
     {54.5000000000000000000L, 475.602221168577671051L, 500.000000000000000000L,
      457.873915117233991623L, 55.4914292571484111249L, 257.516921637579798698L,
      62.4188518619630485773L}},
    {"AcrossNorthLeft",
     "10",
     "350d00m01s",
     {K::Tangent, "250"},
     Turn::Left,
     {19.9997222223319113255L, 494.912844405043870211L, 1417.84055278263986111L,
      492.404086972121149302L, 21.5395870527136139572L, 250.000000000000000000L,
      21.8718605537724215537L}},
    {"AcrossNorthRight",
     "N0.5W",
     "0.25",
     {K::External, "0.125"},
     Turn::Right,
     {0.750000000000000000000L, 76.3930091462098062038L, 5835.99601117521524429L,
      76.3924637417076155543L, 0.124997322708054525719L, 38.1970499880844727159L,
      0.125000000000000000000L}},
    {"NearlyOpposite",
     "0",
     "S0d00m01sE",
     {K::Radius, "1e5"},
     Turn::Right,
     {179.999722222331911325L, 314158.780545711517334L, 100000.000000000000000L,
      199999.999999523162842L, 99999.7575932741165161L, 41252981317.0625000000L,
      41252881317.1875000000L}},
    {"Tiny",
     "100",
     "100d00m00.01s",
     {K::DegreeArc, "1"},
     Turn::Right,
     {2.77778599411249160767e-6L, 2.77778599411249160767e-4L, 5729.57795130461454391L,
      2.77778599411249160767e-4L, 1.68339079567903488092e-12L, 1.38889299705624580383e-4L,
      1.68339079567903488092e-12L}},
};

const char* const kFiveNames[] = {"Angle", "Arc", "Radius", "Chord", "Versine"};

void expectFive(const QuantityStore& store, const long double* expected) {
  for (std::size_t i = 0; i < 5; ++i) {
    test::expectStoredNear(store[kAllQuantities[i]], expected[i], kFiveNames[i]);
  }
}

CurveDirections bearings(const char* back, const char* ahead,
                         std::optional<Turn> turn = std::nullopt) {
  const Result<Bearing, BearingProblem> b = readBearing(back);
  const Result<Bearing, BearingProblem> a = readBearing(ahead);
  EXPECT_TRUE(b.ok() && a.ok()) << back << " " << ahead;
  return {b.ok() ? b->azimuth : Real48(), a.ok() ? a->azimuth : Real48(), turn, {}};
}

class BearingCurves : public ::testing::TestWithParam<BearingCurve> {};

TEST_P(BearingCurves, AreCorrectlyRounded) {
  const BearingCurve& row = GetParam();
  const DirectedCurve curve = solveDirectedCurve(bearings(row.back, row.ahead), row.other, {});
  ASSERT_FALSE(curve.refusal.has_value());
  ASSERT_EQ(curve.solve.status, CurveStatus::Solved);
  EXPECT_EQ(curve.deflection.turn, row.turn);
  expectFive(curve.solve.store, row.expected.data());
  const CurveData data = curveData(curve.solve.store);
  if (row.other.known == K::Radius || row.other.known == K::DegreeArc) {
    test::expectStoredNear(data.tangent, row.expected[5], "tangent");
    test::expectStoredNear(data.external, row.expected[6], "external");
  }
}

INSTANTIATE_TEST_SUITE_P(RouteDirections, BearingCurves, ::testing::ValuesIn(kBearingCurves),
                         rowName<BearingCurves::ParamType>);

struct PointCurve {
  const char* name;
  const char* pc;
  const char* pi;
  const char* pt;
  Turn turn;
  std::array<long double, 9> expected;
};

void PrintTo(const PointCurve& row, std::ostream* os) {
  *os << row.name;
}

// The curve; one turning left on a back tangent toward the
// south-south-west (azimuth 200, Radius 1200, Angle 71.25); a small sharp one
// of 150 degrees about a PI of negative northing. The last two are the PC and
// PT of the exact arc about its PI, to 15 digits.
const PointCurve kPointCurves[] = {
    {"Issue",
     "4926.4275,2926.4275",
     "5000,3000",
     "5012.21942,3103.3272",
     Turn::Right,
     {38.2555560530163347721L, 200.305618158541619778L, 299.999992611352354288L,
      196.605588418664410710L, 16.5629515996843110770L, 104.047224848181940615L,
      17.5308256810239981860L, 104.047224848298355937L, 45.0000000014551915228L}},
    {"LeftSouth",
     "250808.04905116,80294.1058024493",
     "250000,80000",
     "249461.763499458,80670.6287807715",
     Turn::Left,
     {71.2500000006984919310L, 1492.25651029124855995L, 1199.99999985657632351L,
      1397.94647232815623283L, 224.583978467620909214L, 859.907839222811162472L,
      276.293159245979040861L, 859.907839223742485046L, 200.000000000465661287L}},
    {"SmallSharp",
     "-4.39951905283833,4.42403810567666",
     "-3,2",
     "-3.0,4.79903810567666",
     Turn::Right,
     {150.000000000000000000L, 1.96349540848859760445L, 0.749999999998181010596L,
      1.44888873943091311958L, 0.555885716172269894741L, 2.79903810567338950932L,
      2.14777747886546421796L, 2.79903810567338950932L, 300.000000000000000000L}},
};

GridPoint pointOf(const char* text) {
  const Result<NorthEast, GridTextProblem> read = readNorthEast(text);
  EXPECT_TRUE(read.ok()) << text;
  return read.ok() ? GridPoint{read->north, read->east} : GridPoint{};
}

CurveDirections threePoints(const char* pc, const char* pi, const char* pt) {
  return {Real48(), Real48(), {}, TangentPoints{pointOf(pc), pointOf(pi), pointOf(pt)}};
}

class PointCurves : public ::testing::TestWithParam<PointCurve> {};

TEST_P(PointCurves, AreCorrectlyRounded) {
  const PointCurve& row = GetParam();
  const CurveDirections directions = threePoints(row.pc, row.pi, row.pt);
  const DirectedCurve curve = solveDirectedCurve(directions, std::nullopt, {});
  ASSERT_FALSE(curve.refusal.has_value());
  ASSERT_EQ(curve.solve.status, CurveStatus::Solved);
  EXPECT_EQ(curve.deflection.turn, row.turn);
  expectFive(curve.solve.store, row.expected.data());
  ASSERT_TRUE(curve.measured.has_value());
  test::expectStoredNear(curve.measured->tangent, row.expected[7], "mean tangent");
  test::expectStoredNear(backAzimuth(directions, curve), row.expected[8], "back azimuth");
  // The Tangent is given: its row shows it as stored.
  EXPECT_EQ(curve.solve.given.tangent->value(), curve.measured->tangent.value());
}

INSTANTIATE_TEST_SUITE_P(RouteDirections, PointCurves, ::testing::ValuesIn(kPointCurves),
                         rowName<PointCurves::ParamType>);

// ---- What the directions refuse, and their words ----

struct RefusalRow {
  const char* name;
  CurveDirections directions;
  std::optional<KnownEntry> other;
  const char* message;
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
  *os << row.name;
}

class DirectionRefusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(DirectionRefusals, SolveNothingAndSayWhyInOneSentence) {
  const RefusalRow& row = GetParam();
  const DirectedCurve curve = solveDirectedCurve(row.directions, row.other, {});
  ASSERT_TRUE(curve.refusal.has_value());
  EXPECT_EQ(curve.solve.store[Quantity::Radius].value(), 0);
  EXPECT_FALSE(curve.solve.second.has_value());  // the known is not even read
  EXPECT_EQ(directionRefusalMessage(*curve.refusal, {}), row.message);
  EXPECT_TRUE(directionLines(curve, {}).empty());
}

const KnownEntry kRadius{K::Radius, "500"};

INSTANTIATE_TEST_SUITE_P(
    RouteDirections, DirectionRefusals,
    ::testing::Values(
        RefusalRow{"Same", bearings("N45dE", "45"), kRadius,
                   "The ahead bearing is the back bearing: they give no curve."},
        RefusalRow{"Opposite", bearings("N45dE", "S45dW"), kRadius,
                   "The ahead bearing is opposite the back bearing: they give no curve."},
        RefusalRow{"TurnDisagrees", bearings("45", "99.5", Turn::Left), kRadius,
                   "The bearings turn right, not left."},
        RefusalRow{"PcAtPi",
                   threePoints("5000,3000", "5000,3000", "5100,3000"),
                   {},
                   "The PC is at the PI: they give no back tangent."},
        RefusalRow{"PtAtPi",
                   threePoints("4900,3000", "5000,3000", "5000,3000"),
                   {},
                   "The PT is at the PI: they give no ahead tangent."},
        RefusalRow{"InLine",
                   threePoints("0,0", "100,100", "250,250"),
                   {},
                   "The PC, PI and PT lie on one line: they give no curve."},
        RefusalRow{"DoublesBack",
                   threePoints("0,0", "100,100", "50,50"),
                   {},
                   "The PT lies back toward the PC: the tangents give no curve."},
        // 0.0011 apart at 100: past the thousandth.
        RefusalRow{"TangentsDiffer",
                   threePoints("0,0", "100,0", "100,100.0011"),
                   {},
                   "The tangents differ: 100.00000 from the PC to the PI, 100.00110 from the PI "
                   "to the PT."}),
    rowName<RefusalRow>);

// A refused pair after the directions is the pair's own refusal, and a
// tangent too long to store the overflow, as a box reports them.
TEST(DirectedCurve, RefusesThePairAndFaultsAsAnyCurveSolve) {
  const DirectedCurve chord =
      solveDirectedCurve(bearings("45", "99.5"), KnownEntry{K::Chord, "-1"}, {});
  EXPECT_EQ(chord.solve.status, CurveStatus::Rejected);
  EXPECT_EQ(chord.solve.store[Quantity::Angle].value(), Real48(54.5L).value());

  const DirectedCurve far = solveDirectedCurve(
      threePoints("-1.5e38,0", "1.5e38,0", "-1.0980762113533e38,1.5e38"), std::nullopt, {});
  EXPECT_FALSE(far.refusal.has_value());
  EXPECT_EQ(far.solve.status, CurveStatus::Fault);
  EXPECT_STREQ(far.solve.fault, "Floating point overflow");
}

TEST(DirectedCurve, SaysTheTurnAndBothTangents) {
  const DirectedCurve curve = solveDirectedCurve(
      threePoints("4926.4275,2926.4275", "5000,3000", "5012.21942,3103.3272"), std::nullopt, {});
  const std::vector<NamedText> lines = directionLines(curve, {});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_STREQ(lines[0].name, "Turn");
  EXPECT_EQ(lines[0].text, "right");
  EXPECT_STREQ(lines[1].name, "Tangents");
  EXPECT_EQ(lines[1].text, "104.04723 and 104.04722 (0.00000 apart): their mean");
  // With more decimals the difference shows (104.0472273 - 104.0472224).
  TextStyle nine;
  nine.precision.decimals = 9;
  EXPECT_EQ(directionLines(curve, nine)[1].text,
            "104.047227317 and 104.047222379 (0.000004938 apart): their mean");
  const DirectedCurve two = solveDirectedCurve(bearings("99.5", "45"), kRadius, {});
  ASSERT_EQ(directionLines(two, {}).size(), 1u);
  EXPECT_EQ(directionLines(two, {})[0].text, "left");
}

// ---- The curve placed from its PC ----

// From its PC the curve lies where it lies from the PI that PC gives: the PI
// a tangent on, the rest as from that PI, and the PC as given.
TEST(CurvePointsFromPc, AreThoseFromThePiItGives) {
  const CurveSolve solve = solveCurve({{K::Radius, "300"}, {K::Angle, "38\u00B015'20\""}}, {});
  const std::optional<Real48> tangent = curveTangent(solve);
  const GridPoint pc{Real48(4926.4275L), Real48(2926.4275L)};
  for (const Turn turn : {Turn::Right, Turn::Left}) {
    const std::optional<GridPoint> pi = piFromPc(pc, Real48(45.0L), *tangent);
    ASSERT_TRUE(pi.has_value());
    // The PI of route_stations_test's metric curve, 5000, 3000, but for the
    // 0.00000096 this PC lies short of that curve's (4926.42750096).
    EXPECT_NEAR(static_cast<double>(pi->north.value()), 5000.0, 2e-6);
    EXPECT_NEAR(static_cast<double>(pi->east.value()), 3000.0, 2e-6);
    const RouteFrame frame{*pi, Real48(45.0L), turn};
    const Result<CurvePoints, RouteProblem> fromPc =
        curvePointsFromPc(solve.store, tangent, frame, pc);
    const Result<CurvePoints, RouteProblem> fromPi = curvePoints(solve.store, tangent, frame);
    ASSERT_TRUE(fromPc.ok() && fromPi.ok());
    EXPECT_EQ(fromPc->pc->north.value(), pc.north.value());
    EXPECT_EQ(fromPc->pc->east.value(), pc.east.value());
    for (const auto& [a, b] :
         {std::pair{fromPc->pt, fromPi->pt}, std::pair{fromPc->centre, fromPi->centre},
          std::pair{fromPc->midCurve, fromPi->midCurve}}) {
      EXPECT_NEAR(static_cast<double>(a->north.value()), static_cast<double>(b->north.value()),
                  1e-8);
      EXPECT_NEAR(static_cast<double>(a->east.value()), static_cast<double>(b->east.value()), 1e-8);
    }
    EXPECT_EQ(fromPc->forwardAzimuth.value(), fromPi->forwardAzimuth.value());
  }
  // No PI beyond what a Real48 holds.
  EXPECT_FALSE(piFromPc({Real48(1.7e38L), Real48()}, Real48(), Real48(1e38L)).has_value());
}

// A bearing's text that is none, named as the back or the ahead bearing.
TEST(DirectionTexts, NameTheBearingThatIsNone) {
  struct Row {
    const char* text;
    BearingRole which;
    const char* message;
  };
  const Row rows[] = {
      {"", BearingRole::Back, "The curve needs the back bearing: 45°30'00\" or N45°30'00\"E."},
      {"", BearingRole::Ahead, "The curve needs the ahead bearing: 45°30'00\" or N45°30'00\"E."},
      {"east", BearingRole::Ahead,
       "The ahead bearing is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E)."},
      {"45d60m", BearingRole::Ahead, "The ahead bearing has minutes of 60 or more."},
      {"45d30m60s", BearingRole::Back, "The back bearing has seconds of 60 or more."},
      {"360", BearingRole::Back, "The back bearing must be at least 0 and below 360 degrees."},
      {"N95E", BearingRole::Ahead,
       "The ahead bearing must have a quadrant angle of 0 to 90 degrees."},
  };
  for (const Row& row : rows) {
    const Result<Bearing, BearingProblem> bearing = readBearing(row.text);
    ASSERT_FALSE(bearing) << row.text;
    EXPECT_EQ(bearingMessage(bearing.error(), row.which), row.message);
  }
}

}  // namespace
}  // namespace tolvane
