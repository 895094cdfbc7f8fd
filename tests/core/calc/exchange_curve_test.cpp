// The one description of a placed curve that the files for other tools are
// written from, and the LandXML and point files written from it. The numbers
// are the stations table's own (route_stations_test.cpp holds them against
// route_expected.py); here they must be the same values, under the names and
// codes the files give them. tests/cli/exchange_process_test.cpp reads the
// files back and tests/cli/landxml_schema.sh validates them.

#include "calc/exchange_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/curve_solve.h"
#include "calc/offset_lines.h"

namespace tolvane {
namespace {

CurveSolve solved(const char* radius, const char* angle) {
  return solveCurve({{Known::Radius, radius}, {Known::Angle, angle}, ArcChoice::Minor},
                    TextStyle{});
}

// The route's worked example: Radius 300, Angle 38°15'20", PI 1+234.567 at
// N 5000 E 3000, back bearing 45, turning right.
struct Example {
  CurveSolve solve = solved("300", "38°15'20\"");
  ExchangeRoad road;

  explicit Example(Turn turn = Turn::Right) {
    const std::optional<Real48> tangent = curveTangent(solve);
    road.stations = *placeStations(solve.store, tangent, StationGiven::Pi, Real48(1234.567));
    road.form = {StationStyle::Thousands, 3};
    road.points =
        *curvePoints(solve.store, tangent, {{Real48(5000), Real48(3000)}, Real48(45), turn});
    road.turn = turn;
  }
};

bool samePoint(const ExchangePoint& point, const std::optional<GridPoint>& expected) {
  return expected && point.north == expected->north.value() && point.east == expected->east.value();
}

TEST(ExchangeCurve, DescribesTheArcAsTheCurveDataAndItsPointsGiveIt) {
  Example example;
  example.road.interval = Real48(20);
  example.road.offsetLines = *offsetLines(example.solve.store, {Real48(-3.5)}, Turn::Right);
  const Result<ExchangeCurve, RouteProblem> curve =
      exchangeCurve(example.solve.store, example.solve.given, example.road, LengthUnit::Metre, {});
  ASSERT_TRUE(curve);
  EXPECT_TRUE(curve->hasCoordinates);
  ASSERT_EQ(curve->arcs.size(), 1u);
  const ExchangeArc& arc = curve->arcs[0];
  const QuantityStore& store = example.solve.store;
  const CurvePoints& points = *example.road.points;
  EXPECT_EQ(arc.turn, Turn::Right);
  EXPECT_EQ(arc.radius, store.Radius().value());
  EXPECT_EQ(arc.length, store.Arc().value());
  EXPECT_EQ(arc.chord, store.Chord().value());
  EXPECT_EQ(arc.midOrdinate, store.Versine().value());
  EXPECT_EQ(arc.delta, store.Angle().value());
  ASSERT_TRUE(arc.tangent && arc.external);
  EXPECT_NEAR(static_cast<double>(*arc.tangent), 104.04723, 5e-6);  // the curve data's
  EXPECT_NEAR(static_cast<double>(*arc.external), 17.53083, 5e-6);
  EXPECT_EQ(arc.dirStart, 45);
  EXPECT_EQ(arc.dirEnd, points.forwardAzimuth.value());
  EXPECT_EQ(arc.staStart, example.road.stations->pc.value());
  EXPECT_TRUE(samePoint(arc.start, points.pc));
  EXPECT_TRUE(samePoint(arc.center, points.centre));
  EXPECT_TRUE(samePoint(arc.end, points.pt));
  ASSERT_TRUE(arc.pi);
  EXPECT_TRUE(samePoint(*arc.pi, GridPoint{Real48(5000), Real48(3000)}));

  // The tangents run PC to PI and PI to PT, each the tangent long.
  ASSERT_EQ(curve->tangents.size(), 2u);
  EXPECT_STREQ(curve->tangents[0].name, "Back tangent");
  EXPECT_TRUE(samePoint(curve->tangents[0].end, GridPoint{Real48(5000), Real48(3000)}));
  EXPECT_TRUE(samePoint(curve->tangents[1].end, points.pt));
  EXPECT_EQ(curve->tangents[1].direction, arc.dirEnd);

  // Twelve stations (the PC, 1+140.000 to 1+320.000, the PT), the centre,
  // and the twelve again on the line at -3.5: each at the stations table's
  // own point.
  const std::vector<StationRow> rows =
      *stationRows(store, *example.road.stations, Real48(20), 3, example.road.points);
  ASSERT_EQ(rows.size(), 12u);
  ASSERT_EQ(curve->points.size(), 25u);
  const struct {
    std::size_t index;
    const char* name;
    const char* code;
  } named[] = {
      {0, "1+130.520", "PC"},
      {1, "1+140.000", "1+140.000"},
      {11, "1+330.825", "PT"},
      {12, "CC", "CC"},
      {13, "1+130.520 -3.5", "PC -3.5"},
      {17, "1+200.000 -3.5", "1+200.000 -3.5"},
      {24, "1+330.825 -3.5", "PT -3.5"},
  };
  for (const auto& c : named) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(curve->points[c.index].name, c.name);
    EXPECT_EQ(curve->points[c.index].code, c.code);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(samePoint(curve->points[i].point, rows[i].point)) << i;
    EXPECT_EQ(curve->points[i].station, rows[i].station.value());
    const OffsetStation onLine =
        offsetStation(rows[i], example.road.offsetLines[0], example.road.points);
    EXPECT_TRUE(samePoint(curve->points[13 + i].point, onLine.point)) << i;
  }
  EXPECT_TRUE(samePoint(curve->points[12].point, points.centre));
  EXPECT_FALSE(curve->points[12].station);
}

// A front's Stations tab gives the same curve as the road built by hand.
TEST(ExchangeCurve, ComesTheSameFromAStationsTablesRoad) {
  Example example(Turn::Left);
  example.road.interval = Real48(20);
  const TableRoad table{*example.road.stations, example.road.form, example.road.points, {}};
  const ExchangeRoad road = exchangeRoadOf(table, Real48(20));
  EXPECT_EQ(road.turn, Turn::Left);
  const std::string fromTable = *landXmlFile(
      *exchangeCurve(example.solve.store, example.solve.given, road, LengthUnit::Metre, {}), 0);
  const std::string byHand = *landXmlFile(
      *exchangeCurve(example.solve.store, example.solve.given, example.road, LengthUnit::Metre, {}),
      0);
  EXPECT_EQ(fromTable, byHand);
}

TEST(ExchangeCurve, WithoutAnIntervalStakesThePcAndThePt) {
  const Example example;
  const Result<ExchangeCurve, RouteProblem> curve =
      exchangeCurve(example.solve.store, example.solve.given, example.road, LengthUnit::Metre, {});
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->points.size(), 3u);
  EXPECT_EQ(curve->points[0].code, "PC");
  EXPECT_EQ(curve->points[1].code, "PT");
  EXPECT_EQ(curve->points[1].name, "1+330.825");
  EXPECT_EQ(curve->points[2].code, "CC");
}

// Without points the arc lies in its own frame: the PC at the origin, the back
// tangent due north, the centre to the side of the turn, every point at the
// radius from it; from 180 degrees on it has no PI and no tangents.
TEST(ExchangeCurve, LiesInItsOwnFrameWithoutPoints) {
  const struct {
    const char* name;
    const char* radius;
    const char* angle;
    Turn turn;
    double centreEast;
    double dirEnd;
    bool hasPi;
  } cases[] = {
      {"quarterRight", "10", "90", Turn::Right, 10, 90, true},
      {"quarterLeft", "10", "90", Turn::Left, -10, 270, true},
      {"halfCircleRight", "10", "180", Turn::Right, 10, 180, false},
      {"majorLeft", "25", "270", Turn::Left, -25, 90, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CurveSolve solve = solved(c.radius, c.angle);
    ExchangeRoad road;
    road.turn = c.turn;
    road.interval = Real48(1);
    const Result<ExchangeCurve, RouteProblem> curve =
        exchangeCurve(solve.store, solve.given, road, LengthUnit::Metre, {});
    ASSERT_TRUE(curve);
    EXPECT_FALSE(curve->hasCoordinates);
    const ExchangeArc& arc = curve->arcs[0];
    const double radius = static_cast<double>(arc.radius);
    EXPECT_EQ(arc.start.north, 0);
    EXPECT_EQ(arc.start.east, 0);
    EXPECT_NEAR(static_cast<double>(arc.center.north), 0, 1e-12 * radius);
    EXPECT_NEAR(static_cast<double>(arc.center.east), c.centreEast, 1e-12 * radius);
    EXPECT_EQ(arc.dirStart, 0);
    EXPECT_NEAR(static_cast<double>(arc.dirEnd), c.dirEnd, 1e-9);
    EXPECT_EQ(arc.pi.has_value(), c.hasPi);
    EXPECT_EQ(curve->tangents.size(), c.hasPi ? 2u : 0u);
    // Stations from 0 at the PC, a plain number.
    EXPECT_EQ(curve->points.front().name, "0.00");
    for (const ExchangeStationPoint& point : curve->points) {
      if (point.code == "CC") continue;
      const double dn = static_cast<double>(point.point.north - arc.center.north);
      const double de = static_cast<double>(point.point.east - arc.center.east);
      EXPECT_NEAR(std::hypot(dn, de), radius, 1e-9 * radius) << point.name;
    }
    EXPECT_EQ(landXmlFile(*curve, 0).error(), ExchangeRefusal::NoCoordinates);
    EXPECT_EQ(pointsFile(*curve, PointsOrder::Pnezd).error(), ExchangeRefusal::NoCoordinates);
  }
}

TEST(ExchangeCurve, RefusesWhatTheStationsTableRefuses) {
  const CurveSolve solve = solved("10", "90");
  ExchangeRoad road;
  road.interval = Real48(1e-9);  // far more than 100000 rows
  EXPECT_EQ(exchangeCurve(solve.store, solve.given, road, LengthUnit::Metre, {}).error(),
            RouteProblem::TooManyRows);
  EXPECT_EQ(exchangeRefusalMessage(ExchangeRefusal::NoCoordinates),
            "LandXML and point files need the curve's coordinates: give the PI's N,E and the "
            "back bearing.");
}

TEST(ExchangeCurve, TakesTheUnitFromTheLengthsAsWritten) {
  const struct {
    bool feetInches;
    StationStyle style;
    LengthUnit unit;
  } cases[] = {
      {false, StationStyle::Plain, LengthUnit::Metre},
      {false, StationStyle::Thousands, LengthUnit::Metre},
      {false, StationStyle::Hundreds, LengthUnit::Foot},
      {true, StationStyle::Plain, LengthUnit::Foot},
      {true, StationStyle::Thousands, LengthUnit::Foot},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(impliedLengthUnit(c.feetInches, {c.style, 2}), c.unit)
        << c.feetInches << " " << static_cast<int>(c.style);
  }
}

// The text between `from` and the next `to` after it, "" if there is none.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start + from.size(), end - start - from.size());
}

ExchangeCurve exampleCurve(LengthUnit unit, Turn turn = Turn::Right) {
  const Example example(turn);
  return *exchangeCurve(example.solve.store, example.solve.given, example.road, unit, {});
}

// Days from 1970 by the Gregorian calendar, leap days and all; the moments
// before 1970 count back.
TEST(LandXml, DatesTheFileInUtc) {
  const struct {
    std::int64_t seconds;
    const char* date;
    const char* time;
  } cases[] = {
      {0, "1970-01-01", "00:00:00"},          {-1, "1969-12-31", "23:59:59"},
      {951782400, "2000-02-29", "00:00:00"},   // the leap day of a year of 400
      {4107542399, "2100-02-28", "23:59:59"},  // 2100 has none
      {1700000000, "2023-11-14", "22:13:20"}, {253402300799, "9999-12-31", "23:59:59"},
  };
  const ExchangeCurve curve = exampleCurve(LengthUnit::Metre);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const std::string xml = *landXmlFile(curve, c.seconds);
    EXPECT_EQ(between(xml, " date=\"", "\""), c.date);
    EXPECT_EQ(between(xml, " time=\"", "\""), c.time);
  }
}

TEST(LandXml, NamesTheUnitAndTheTurn) {
  const struct {
    LengthUnit unit;
    Turn turn;
    const char* units;
    const char* rot;
    const char* dirStart;  // counter-clockwise from north: the azimuth 45 is 315
  } cases[] = {
      {LengthUnit::Metre, Turn::Right,
       "<Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" volumeUnit=\"cubicMeter\" "
       "temperatureUnit=\"celsius\" pressureUnit=\"HPA\" angularUnit=\"decimal degrees\" "
       "directionUnit=\"decimal degrees\"/>",
       "cw", "315.00000"},
      {LengthUnit::Foot, Turn::Left,
       "<Imperial areaUnit=\"squareFoot\" linearUnit=\"foot\" volumeUnit=\"cubicFeet\" "
       "temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\" angularUnit=\"decimal degrees\" "
       "directionUnit=\"decimal degrees\"/>",
       "ccw", "315.00000"},
      {LengthUnit::UsSurveyFoot, Turn::Right,
       "<Imperial areaUnit=\"squareFoot\" linearUnit=\"USSurveyFoot\" volumeUnit=\"cubicFeet\" "
       "temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\" angularUnit=\"decimal degrees\" "
       "directionUnit=\"decimal degrees\"/>",
       "cw", "315.00000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    const std::string xml = *landXmlFile(exampleCurve(c.unit, c.turn), 0);
    EXPECT_NE(xml.find(c.units), std::string::npos);
    EXPECT_EQ(between(xml, "<Curve rot=\"", "\""), c.rot);
    EXPECT_EQ(between(xml, " dirStart=\"", "\""), c.dirStart);
  }
  // Turning left by 38.25556 from 45 the curve ends heading 6.74444, which
  // LandXML counts as 353.25556.
  const std::string left = *landXmlFile(exampleCurve(LengthUnit::Metre, Turn::Left), 0);
  EXPECT_EQ(between(left, " dirEnd=\"", "\""), "353.25556");
}

TEST(PointsFile, WritesEachPointInEitherOrder) {
  const ExchangeCurve curve = exampleCurve(LengthUnit::Metre);
  EXPECT_EQ(*pointsFile(curve, PointsOrder::Pnezd),
            "1,4926.42750,2926.42750,,PC\r\n"
            "2,5012.21942,3103.32720,,PT\r\n"
            "3,4714.29547,3138.55954,,CC\r\n");
  EXPECT_EQ(*pointsFile(curve, PointsOrder::Penzd, 1000),
            "1000,2926.42750,4926.42750,,PC\r\n"
            "1001,3103.32720,5012.21942,,PT\r\n"
            "1002,3138.55954,4714.29547,,CC\r\n");
}

TEST(ExchangeClock, TakesSourceDateEpochWhereItIsAWholeNumber) {
  const char* saved = std::getenv("SOURCE_DATE_EPOCH");
  const std::string kept = saved ? saved : "";
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  EXPECT_EQ(exchangeClock(), 1700000000);
  ::setenv("SOURCE_DATE_EPOCH", "-86400", 1);
  EXPECT_EQ(exchangeClock(), -86400);
  // Not a number: the clock's, which is past 2023 on any machine running this.
  ::setenv("SOURCE_DATE_EPOCH", "12abc", 1);
  EXPECT_GT(exchangeClock(), 1700000000);
  ::unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GT(exchangeClock(), 1700000000);
  if (saved) ::setenv("SOURCE_DATE_EPOCH", kept.c_str(), 1);
}

}  // namespace
}  // namespace tolvane
