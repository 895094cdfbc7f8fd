// A chain of arcs as the files for other tools describe it: each arc's numbers
// and points, its own PI on both its tangents, the tangent lines (the chain's
// own where it has one PI, else each arc's end to end), the points coded
// through each joint, and the chain in its own frame.

#include "calc/chain_exchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/exchange_files.h"

namespace tolvane {
namespace {

// Five decimals, "." as the mark.
const TextStyle kStyle{};

struct ArcText {
  const char* radius;
  const char* angle;
  ChainLink link;
};

ChainSolve solved(const std::vector<ArcText>& arcs) {
  std::vector<ChainArcRequest> request;
  for (const ArcText& arc : arcs) {
    request.push_back({{{Known::Radius, arc.radius}, {Known::Angle, arc.angle}}, arc.link});
  }
  ChainSolve chain = solveChain(request, kStyle);
  EXPECT_EQ(chain.status, CurveStatus::Solved);
  return chain;
}

// From the PC at N 1000 E 1000, due north, turning right; stations from 0+00.
PlacedChain fromPc(const ChainSolve& chain,
                   std::optional<RouteFrame> frame = RouteFrame{
                       {Real48(1000), Real48(1000)}, Real48(0), Turn::Right}) {
  ChainRoad road;
  road.given = StationGiven::Pc;
  road.station = Real48(0);
  road.form = StationForm{StationStyle::Hundreds, 2};
  road.frame = frame;
  road.atPc = true;
  return placeChain(chain, road);
}

double distance(const ExchangePoint& a, const ExchangePoint& b) {
  return std::hypot(static_cast<double>(a.north - b.north), static_cast<double>(a.east - b.east));
}

// The azimuth from a to b, in degrees 0 up to 360.
double azimuth(const ExchangePoint& a, const ExchangePoint& b) {
  const double degrees =
      std::atan2(static_cast<double>(b.east - a.east), static_cast<double>(b.north - a.north)) *
      180 / std::acos(-1.0);
  return degrees < 0 ? degrees + 360 : degrees;
}

void expectAt(const ExchangePoint& point, double north, double east, const std::string& what) {
  EXPECT_NEAR(static_cast<double>(point.north), north, 6e-6) << what;
  EXPECT_NEAR(static_cast<double>(point.east), east, 6e-6) << what;
}

// The compound curve from its PI (40-digit values, as
// chain_solve_test holds them): each arc's numbers and points, and the
// chain's own tangents from its PI.
TEST(ChainExchange, CompoundFromItsPiHoldsEachArcAndTheChainsTangents) {
  const ChainSolve chain = solved({{"800", "30", ChainLink::Same}, {"400", "20", ChainLink::Same}});
  ChainRoad road;
  road.given = StationGiven::Pi;
  road.station = Real48(2000);
  road.form = StationForm{StationStyle::Hundreds, 2};
  road.frame = RouteFrame{{Real48(5000), Real48(3000)}, Real48(45), Turn::Right};
  const PlacedChain placed = placeChain(chain, road);
  const Result<ExchangeCurve, RouteProblem> curve =
      chainExchangeCurve(chain, placed, Real48(100), LengthUnit::Foot, kStyle);
  ASSERT_TRUE(curve);
  EXPECT_TRUE(curve->hasCoordinates);
  EXPECT_NEAR(static_cast<double>(curve->length), 558.50536, 6e-6);
  EXPECT_NEAR(static_cast<double>(curve->staStart), 1658.44415, 6e-6);

  struct ArcExpected {
    double radius, length, delta, tangent, dirStart, dirEnd, staStart;
    double start[2], center[2], end[2];
  };
  const ArcExpected expected[] = {
      {800,
       418.87902,
       30,
       214.35935,
       45,
       75,
       1658.44415,
       {4758.48354, 2758.48354},
       {4192.79812, 3324.16897},
       {4965.53878, 3117.11373}},
      {400,
       139.62634,
       20,
       70.53079,
       75,
       95,
       2077.32317,
       {4965.53878, 3117.11373},
       {4579.16845, 3220.64135},
       {4977.64633, 3255.50365}},
  };
  ASSERT_EQ(curve->arcs.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("arc " + std::to_string(i + 1));
    const ExchangeArc& arc = curve->arcs[i];
    const ArcExpected& e = expected[i];
    EXPECT_EQ(arc.turn, Turn::Right);
    EXPECT_NEAR(static_cast<double>(arc.radius), e.radius, 6e-6);
    EXPECT_NEAR(static_cast<double>(arc.length), e.length, 6e-6);
    EXPECT_NEAR(static_cast<double>(arc.delta), e.delta, 6e-6);
    ASSERT_TRUE(arc.tangent);
    EXPECT_NEAR(static_cast<double>(*arc.tangent), e.tangent, 6e-6);
    EXPECT_NEAR(static_cast<double>(arc.dirStart), e.dirStart, 1e-9);
    EXPECT_NEAR(static_cast<double>(arc.dirEnd), e.dirEnd, 1e-9);
    EXPECT_NEAR(static_cast<double>(arc.staStart), e.staStart, 6e-6);
    expectAt(arc.start, e.start[0], e.start[1], "start");
    expectAt(arc.center, e.center[0], e.center[1], "center");
    expectAt(arc.end, e.end[0], e.end[1], "end");
    // The arc's own PI lies on both its tangents, its tangent's length from each end.
    ASSERT_TRUE(arc.pi);
    EXPECT_NEAR(distance(arc.start, *arc.pi), e.tangent, 1e-5);
    EXPECT_NEAR(distance(*arc.pi, arc.end), e.tangent, 1e-5);
    EXPECT_NEAR(azimuth(arc.start, *arc.pi), e.dirStart, 1e-7);
    EXPECT_NEAR(azimuth(*arc.pi, arc.end), e.dirEnd, 1e-7);
  }

  // The chain's PI as given, T1 back to the PC and T2 on to the PT.
  ASSERT_EQ(curve->tangents.size(), 2u);
  EXPECT_STREQ(curve->tangents[0].name, "Back tangent");
  EXPECT_STREQ(curve->tangents[1].name, "Ahead tangent");
  expectAt(curve->tangents[0].end, 5000, 3000, "PI");
  expectAt(curve->tangents[1].start, 5000, 3000, "PI");
  EXPECT_NEAR(static_cast<double>(curve->tangents[0].length), 341.55585, 6e-6);
  EXPECT_NEAR(static_cast<double>(curve->tangents[1].length), 256.47963, 6e-6);
  EXPECT_NEAR(static_cast<double>(curve->tangents[0].direction), 45, 1e-9);
  EXPECT_NEAR(static_cast<double>(curve->tangents[1].direction), 95, 1e-9);

  // The stations table's rows with the PCC once, then the centres.
  std::vector<std::string> points;
  for (const ExchangeStationPoint& point : curve->points) {
    points.push_back(point.name + " " + point.code);
  }
  EXPECT_EQ(points,
            (std::vector<std::string>{"16+58.44 PC", "17+00.00 17+00.00", "18+00.00 18+00.00",
                                      "19+00.00 19+00.00", "20+00.00 20+00.00", "20+77.32 PCC",
                                      "21+00.00 21+00.00", "22+00.00 22+00.00", "22+16.95 PT",
                                      "CC1 CC1", "CC2 CC2"}));
  expectAt(curve->points[2].point, 4849.22457, 2866.88971, "18+00.00");
  expectAt(curve->points[6].point, 4970.78410, 3139.17246, "21+00.00");
  EXPECT_FALSE(curve->points[9].station);
}

struct CodedCase {
  const char* name;
  std::vector<ArcText> arcs;
  // Without an interval: the PC, each joint and the PT, then the centres.
  std::vector<const char*> codes;
  // name and length of each tangent line
  std::vector<std::pair<const char*, double>> tangents;
};

void PrintTo(const CodedCase& c, std::ostream* os) {
  *os << c.name;
}

class ChainExchangeCodes : public ::testing::TestWithParam<CodedCase> {};

// Lengths: each arc's tangent R tan(A/2); a two-arc compound's T1 and T2 from
// chain_geometry.h's formula (800/30 then 400/20: 341.55585 and 256.47963).
TEST_P(ChainExchangeCodes, CodesEachJointAndRunsTheTangents) {
  const CodedCase& c = GetParam();
  const ChainSolve chain = solved(c.arcs);
  const Result<ExchangeCurve, RouteProblem> curve =
      chainExchangeCurve(chain, fromPc(chain), std::nullopt, LengthUnit::Metre, kStyle);
  ASSERT_TRUE(curve);
  std::vector<std::string> codes;
  for (const ExchangeStationPoint& point : curve->points) codes.push_back(point.code);
  EXPECT_EQ(codes, std::vector<std::string>(c.codes.begin(), c.codes.end()));
  ASSERT_EQ(curve->tangents.size(), c.tangents.size());
  for (std::size_t i = 0; i < c.tangents.size(); ++i) {
    const ExchangeLine& line = curve->tangents[i];
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_STREQ(line.name, c.tangents[i].first);
    EXPECT_NEAR(static_cast<double>(line.length), c.tangents[i].second, 6e-6);
    // Each line runs its length along its direction.
    EXPECT_NEAR(distance(line.start, line.end), c.tangents[i].second, 1e-5);
    EXPECT_NEAR(azimuth(line.start, line.end), static_cast<double>(line.direction), 1e-7);
  }
  // The run starts at the PC.
  if (!curve->tangents.empty()) {
    EXPECT_LT(distance(curve->tangents.front().start, curve->arcs.front().start), 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainExchangeCodes,
    ::testing::Values(CodedCase{"compound",
                                {{"800", "30", ChainLink::Same}, {"400", "20", ChainLink::Same}},
                                {"PC", "PCC", "PT", "CC1", "CC2"},
                                {{"Back tangent", 341.55585}, {"Ahead tangent", 256.47963}}},
                      // 500 tan 12.5 = 110.84733, 300 tan 12.5 = 66.50840: the common
                      // tangent through the PRC is their sum.
                      CodedCase{"reverse",
                                {{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}},
                                {"PC", "PRC", "PT", "CC1", "CC2"},
                                {{"Back tangent", 110.84733},
                                 {"Common tangent", 177.35573},
                                 {"Ahead tangent", 66.50840}}},
                      // 100 tan 15 = 26.79492, 200 tan 10 = 35.26540, 50 tan 20 = 18.19851:
                      // three arcs have no single PI, even turning the same way.
                      CodedCase{"three arcs, compound then reverse",
                                {{"100", "30", ChainLink::Same},
                                 {"200", "20", ChainLink::Same},
                                 {"50", "40", ChainLink::Other}},
                                {"PC", "PCC 1", "PRC 2", "PT", "CC1", "CC2", "CC3"},
                                {{"Back tangent", 26.79492},
                                 {"Common tangent", 62.06032},
                                 {"Common tangent", 53.46391},
                                 {"Ahead tangent", 18.19851}}},
                      // An arc of 200 degrees has no PI: the run of tangents stops at its start.
                      CodedCase{"a last arc past a half turn",
                                {{"500", "25", ChainLink::Same}, {"200", "200", ChainLink::Other}},
                                {"PC", "PRC", "PT", "CC1", "CC2"},
                                {{"Back tangent", 110.84733}, {"Common tangent", 110.84733}}}),
    [](const ::testing::TestParamInfo<CodedCase>& param) {
      std::string name;
      for (const char* ch = param.param.name; *ch != '\0'; ++ch) {
        if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
      }
      return name;
    });

// Off the grid the chain lies in its own frame: the PC at N 0 E 0, due north,
// turning the first arc's way; the files that need the grid refuse it.
TEST(ChainExchange, OffTheGridLiesInItsOwnFrame) {
  const ChainSolve chain =
      solved({{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}});
  for (const Turn turn : {Turn::Right, Turn::Left}) {
    SCOPED_TRACE(turn == Turn::Right ? "right" : "left");
    const double side = turn == Turn::Right ? 1 : -1;
    const Result<ExchangeCurve, RouteProblem> curve = chainExchangeCurve(
        chain, fromPc(chain, std::nullopt), Real48(50), LengthUnit::Metre, kStyle, turn);
    ASSERT_TRUE(curve);
    EXPECT_FALSE(curve->hasCoordinates);
    ASSERT_EQ(curve->arcs.size(), 2u);
    // The reverse example moved to the origin: its PRC and PT 1000 less in each.
    expectAt(curve->arcs[0].start, 0, 0, "PC");
    expectAt(curve->arcs[0].center, 0, side * 500, "centre 1");
    expectAt(curve->arcs[0].end, 211.30913, side * 46.84611, "PRC");
    expectAt(curve->arcs[1].center, 338.09461, side * -225.04623, "centre 2");
    expectAt(curve->arcs[1].end, 338.09461, side * 74.95377, "PT");
    EXPECT_EQ(curve->arcs[0].turn, turn);
    EXPECT_NE(curve->arcs[1].turn, turn);
    EXPECT_EQ(curve->points.front().code, "PC");
    EXPECT_EQ(landXmlFile(*curve, 0).error(), ExchangeRefusal::NoCoordinates);
    EXPECT_EQ(pointsFile(*curve, PointsOrder::Pnezd).error(), ExchangeRefusal::NoCoordinates);
  }
  // Without stations the PC is at station 0.
  ChainRoad none;
  const Result<ExchangeCurve, RouteProblem> unplaced =
      chainExchangeCurve(chain, placeChain(chain, none), std::nullopt, LengthUnit::Metre, kStyle);
  ASSERT_TRUE(unplaced);
  EXPECT_EQ(unplaced->staStart, 0);
  EXPECT_NEAR(static_cast<double>(unplaced->arcs[1].staStart), 218.16616, 6e-6);
}

// The stations table's own problem stops the description.
TEST(ChainExchange, TooManyRowsIsTheTablesProblem) {
  const ChainSolve chain =
      solved({{"5000", "90", ChainLink::Same}, {"300", "25", ChainLink::Other}});
  const Result<ExchangeCurve, RouteProblem> curve =
      chainExchangeCurve(chain, fromPc(chain), Real48(0.01), LengthUnit::Metre, kStyle);
  ASSERT_FALSE(curve);
  EXPECT_EQ(curve.error(), RouteProblem::TooManyRows);
}

// What the Layout window and the page save for a chain: tolvane-calc's bytes
// for the reverse curve (tests/cli/exchange_process_test.cpp), or the
// sentence they show.
TEST(ChainExchange, TheFrontsFilesOrTheirSentence) {
  const ChainSolve chain =
      solved({{"500", "25", ChainLink::Same}, {"300", "25", ChainLink::Other}});
  const PlacedChain placed = fromPc(chain);
  const ExchangeChoices choices;
  const ChainExchangeLayout layout{chain, placed, std::nullopt, kStyle};
  const Result<std::string, ExchangeFileRefused> points =
      chainExchangeFile(layout, ExchangeFile::Points, choices);
  ASSERT_TRUE(points);
  EXPECT_EQ(*points,
            "1,1000.00000,1000.00000,,PC\r\n"
            "2,1211.30913,1046.84611,,PRC\r\n"
            "3,1338.09461,1074.95377,,PT\r\n"
            "4,1000.00000,1500.00000,,CC1\r\n"
            "5,1338.09461,774.95377,,CC2\r\n");
  EXPECT_TRUE(chainExchangeFile(layout, ExchangeFile::LandXml, choices));
  EXPECT_TRUE(chainExchangeFile(layout, ExchangeFile::Dxf, choices));

  const PlacedChain offGrid = fromPc(chain, std::nullopt);
  ChainRoad fromPi;
  fromPi.frame = RouteFrame{{Real48(0), Real48(0)}, Real48(0), Turn::Right};
  const PlacedChain noPi = placeChain(chain, fromPi);
  struct Refused {
    const char* name;
    const PlacedChain& placed;
    ExchangeFile file;
    std::string sentence;
  };
  for (const Refused& c : {
           Refused{"full size", placed, ExchangeFile::FullSizeDxf,
                   "A full-size DXF is drawn for one arc, not for a chain."},
           Refused{"off the grid", offGrid, ExchangeFile::LandXml,
                   exchangeRefusalMessage(ExchangeRefusal::NoCoordinates)},
           Refused{"a PI of a reverse curve", noPi, ExchangeFile::Dxf,
                   "A PI needs two arcs turning the same way, below 180 degrees together."},
       }) {
    const Result<std::string, ExchangeFileRefused> file =
        chainExchangeFile({chain, c.placed, std::nullopt, kStyle}, c.file, choices);
    ASSERT_FALSE(file) << c.name;
    EXPECT_EQ(file.error().message, c.sentence) << c.name;
  }
  // Off the grid DXF needs none.
  EXPECT_TRUE(
      chainExchangeFile({chain, offGrid, std::nullopt, kStyle}, ExchangeFile::Dxf, choices));
}

}  // namespace
}  // namespace tolvane
