// The curve on a road: its stations from the PC or the PI, its points on the
// grid and the stakeout rows, for the two curves against independent
// high-precision values, and the properties every stakeout keeps.

#include "solver/route_stations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/curve_solve.h"
#include "calc/layout_table.h"
#include "calc/route_report.h"
#include "formats/angle_text.h"
#include "formats/decimal_text.h"
#include "formats/station_text.h"
#include "layout_case.h"
#include "numeric/constants.h"
#include "solver/curve_data.h"
#include "solver/direct_pairs.h"

namespace tolvane {
namespace {

using K = Known;

// The US curve: Degree (arc) 7°09'43.1", Angle 45°49'45", PC 50+84.98.
CurveSolve usCurve() {
  // The given degree and angle fix the rest: an arc of 100 turning 7.161972 degrees has a radius
  // of 800.00, and 45.829167 degrees on it an arc of 639.896. The expected rows below rest on
  // these two texts, so changing either one makes them all stale.
  return solveCurve({{K::DegreeArc, "7\u00B009'43.1\""}, {K::Angle, "45\u00B049'45\""}}, {});
}

// The metric one: Radius 300, Angle 38°15'20", PI 1+234.567; on the grid the
// PI at N 5000, E 3000, the back tangent at 45 degrees, turning right.
CurveSolve metricCurve() {
  // At this radius and angle the tangent is 300 tan(19.12778°) = 104.047 and the arc 200.306. The
  // PC therefore falls 104.047 before the PI, and the PT 200.306 after the PC.
  return solveCurve({{K::Radius, "300"}, {K::Angle, "38\u00B015'20\""}}, {});
}

// The frame's point is the PI, not the PC. The PC is found by going back along the tangent:
// 104.047 at 45 degrees is 73.5725 on each axis, so it lies at N 4926.4275, E 2926.4275.
const RouteFrame kMetricFrame{{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), Turn::Right};

// The table as tolvane-calc --interval writes it, in the five decimals.
TextTable stationTable(const CurveSolve& solve, StationGiven given, const char* station,
                       long double interval, const std::optional<CurvePoints>& points) {
  // The read station gives both a value, which places the curve, and a form, which the table
  // writes its stations in, so "50+84.98" yields hundreds with two decimals and "1+234.567"
  // thousands with three. EXPECT is used because ASSERT returns without a value and cannot stand
  // in a function that returns one.
  const Result<Station, StationProblem> read = readStation(station);
  EXPECT_TRUE(read.ok());
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(solve.store, curveTangent(solve), given, read->value);
  EXPECT_TRUE(placed.ok());
  const TableRoad road{*placed, read->form, points};
  // The road goes in by pointer as the last argument, and the stations table is refused without
  // it. heldTable then makes all the rows while road is still in scope.
  auto rows = layoutTableRows(solve.store, LayoutTable::Stations, Real48(interval), {},
                              ColumnNames::CsvNames, &road);
  EXPECT_TRUE(rows.ok());
  return rows.ok() ? heldTable(*rows) : TextTable{};
}

// The same placement as stationTable, but it gives the rows as stored values instead of text, so a
// test can check the rounding of each value beyond the five decimals a table shows. On a failure
// it returns no rows, which the callers' row counts then report.
std::vector<StationRow> rowsOf(const CurveSolve& solve, StationGiven given, const char* station,
                               long double interval, const std::optional<CurvePoints>& points) {
  const Result<Station, StationProblem> read = readStation(station);
  EXPECT_TRUE(read.ok());
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(solve.store, curveTangent(solve), given, read->value);
  EXPECT_TRUE(placed.ok());
  // The decimals of the station's form are passed because they decide which rows exist: a multiple
  // of the interval whose text would equal that of a neighbouring row is left out.
  const Result<std::vector<StationRow>, RouteProblem> rows =
      stationRows(solve.store, *placed, Real48(interval), read->form.decimals, points);
  EXPECT_TRUE(rows.ok());
  return rows.ok() ? *rows : std::vector<StationRow>{};
}

// The rows each value should store, each the exact formula of the stored
// values before it (tests/core/calc/route_expected.py, mpmath at 60 digits):
// station, arc, deflection, chord, subchord, northing, easting.
using ExpectedRow = std::array<std::optional<long double>, 7>;

// The first station is 5084.98 as stored, slightly below it, so the next arc is 5100 -
// 5084.9799999967 = 15.0200000033 and not 15.02. From that arc the deflection is 15.02 / (2 x 800)
// radians = 0.53786 degrees and the chord 1600 sin(0.53786°) = 15.0198. The PC has no subchord,
// and the two coordinates left out of each row are filled with nullopt.
const ExpectedRow kUsRows[] = {
    {5084.97999999672174454L, 0.0L, 0.0L, 0.0L, std::nullopt},
    {5100.00000000000000000L, 15.0200000032782554626L, 0.537864114005969895516L,
     15.0197793976112734526L, 15.0197793976112734526L},
    {5200.00000000000000000L, 115.020000003278255463L, 4.11885022511705756187L,
     114.920958635513670743L, 99.9349085516296327114L},
    {5300.00000000000000000L, 215.020000003278255463L, 7.69983633622177876532L,
     214.373374016257002950L, 99.9349085516296327114L},
    {5400.00000000000000000L, 315.020000003278255463L, 11.2808224473264999688L,
     312.988666009623557329L, 99.9349085516296327114L},
    {5500.00000000000000000L, 415.020000003278255463L, 14.8618085584457730874L,
     410.381744035053998232L, 99.9349085516296327114L},
    {5600.00000000000000000L, 515.020000003278255463L, 18.4427946695359423757L,
     506.172290227841585875L, 99.9349085516296327114L},
    {5700.00000000000000000L, 615.020000003278255463L, 22.0237807806697674096L,
     599.986244580708444118L, 99.9349085516296327114L},
    {5724.87590079754590988L, 639.895900803618133068L, 22.9145833333313930780L,
     622.973465682007372379L, 24.8748986336577218026L},
};

// The metric curve's PC, centre, PT and mid-curve point (N, E).
const std::array<long double, 2> kMetricPoints[] = {
    {4926.42750096321105957L, 2926.42750096693634987L},
    {4714.29546660929918289L, 3138.55953532457351685L},
    {5012.21942131966352463L, 3103.32720344141125679L},
    {4984.22629882395267487L, 3007.64984958246350288L},
};

// Twelve rows: the PC, the ten multiples of 20 from 1140 to 1320, and the PT. The first and last
// rows carry the coordinates of the PC and the PT in kMetricPoints. A whole step of 20 gives a
// subchord of 600 sin(1.90986°) = 19.9963, while the end steps are shorter.
const ExpectedRow kMetricRows[] = {
    {1130.51977404765784740L, 0.0L, 0.0L, 0.0L, std::nullopt, 4926.42750096321105957L,
     2926.42750096693634987L},
    {1140.00000000000000000L, 9.48022595234215259552L, 0.905294893165773828514L,
     9.47983149785432033241L, 9.47983149786887224764L, 4933.02400785684585571L,
     2933.23582689836621284L},
    {1160.00000000000000000L, 29.4802259523421525955L, 2.81515421026779222302L,
     29.4683659097063355148L, 19.9962965020677074790L, 4946.21623446792364120L,
     2948.26303658261895180L},
    {1180.00000000000000000L, 49.4802259523421525955L, 4.72501352737162960693L,
     49.4241607243893668056L, 19.9962965020677074790L, 4958.37808381766080856L,
     2964.13569528236985207L},
    {1200.00000000000000000L, 69.4802259523421525955L, 6.63487284447182901204L,
     69.3250448894686996937L, 19.9962965020677074790L, 4969.45552325993776321L,
     2980.78328397497534752L},
    {1220.00000000000000000L, 89.4802259523421525955L, 8.54473216157930437475L,
     89.1489083589985966682L, 19.9962965020677074790L, 4979.39933795481920242L,
     2998.13184077292680740L},
    {1240.00000000000000000L, 109.480225952342152596L, 10.4545914786867797375L,
     108.873726657126098871L, 19.9962965020677074790L, 4988.16534954309463501L,
     3016.10428953915834427L},
    {1260.00000000000000000L, 129.480225952342152596L, 12.3644507957797031850L,
     128.477585348300635815L, 19.9962965020677074790L, 4995.71461240202188492L,
     3034.62078230082988739L},
    {1280.00000000000000000L, 149.480225952342152596L, 14.2743101128871785477L,
     147.938704384490847588L, 19.9962965020677074790L, 5002.01358667016029358L,
     3053.59905400499701500L},
    {1300.00000000000000000L, 169.480225952342152596L, 16.1841694299946539104L,
     167.235462301876395941L, 19.9962965020677074790L, 5007.03428728133440018L,
     3072.95478801801800728L},
    {1320.00000000000000000L, 189.480225952342152596L, 18.0940287470875773579L,
     186.346420243615284562L, 19.9962965020677074790L, 5010.75440827012062073L,
     3092.60199071094393730L},
    {1330.82539453543722630L, 200.305620487313717604L, 19.1277777777868323028L,
     196.605590799823403358L, 10.8248072209389647469L, 5012.21942131966352463L,
     3103.32720344141125679L},
};

// Compares rows with one of the tables above. The count is passed along because the array arrives
// as a bare pointer. An ASSERT that fails here leaves only this function, and the calling test
// goes on.
void expectRows(const std::vector<StationRow>& rows, const ExpectedRow* expected,
                std::size_t count) {
  // This must come first, since the loop indexes both sequences up to count.
  ASSERT_EQ(rows.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    const StationRow& row = rows[i];
    const ExpectedRow& e = expected[i];
    test::expectStoredNear(row.station, e[0], "station");
    test::expectStoredNear(row.arc, e[1], "arc");
    test::expectStoredNear(row.deflection, e[2], "deflection");
    test::expectStoredNear(row.chord, e[3], "chord");
    test::expectStoredNear(row.subchord, e[4], "subchord");
    // Rows without an expected northing, as in the US table, end here. Whether such a row has a
    // point is not checked.
    if (!e[5]) continue;
    ASSERT_TRUE(row.point.has_value());
    test::expectStoredNear(row.point->north, e[5], "northing");
    test::expectStoredNear(row.point->east, e[6], "easting");
  }
}

TEST(UsCurve, StationsFromThePc) {
  const CurveSolve solve = usCurve();
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(solve.store, curveTangent(solve), StationGiven::Pc, Real48(5084.98L));
  ASSERT_TRUE(placed.ok());
  const StationForm us{StationStyle::Hundreds, 2};
  // The PI is an optional, as a curve of a half turn or more has none. Here it is 5084.98 + 800
  // tan(22.91458°) = 5084.98 + 338.17 = 5423.15.
  EXPECT_EQ(stationText(*placed->pi, us), "54+23.15");
  EXPECT_EQ(stationText(placed->pc, us), "50+84.98");
  // The PT is stationed along the arc, 5084.98 + 639.896 = 5724.876. Going on from the PI by the
  // tangent would give 5761.32 instead.
  EXPECT_EQ(stationText(placed->pt, us), "57+24.88");
}

TEST(UsCurve, StakeoutIsCorrectlyRounded) {
  const std::vector<StationRow> rows = rowsOf(usCurve(), StationGiven::Pc, "50+84.98", 100, {});
  expectRows(rows, kUsRows, std::size(kUsRows));
}

// As the issue gives them, to the published places: station, deflection,
// chord from the PC, chord from the previous station.
TEST(UsCurve, StakeoutShowsThePublishedFigures) {
  const std::vector<StationRow> rows = rowsOf(usCurve(), StationGiven::Pc, "50+84.98", 100, {});
  const TextTable table = stationTable(usCurve(), StationGiven::Pc, "50+84.98", 100, {});
  // The cells lie in one flat vector, row after row, so row 2, column 3 of a six-column table is
  // cell 15.
  const auto cell = [&](std::size_t row, std::size_t column) {
    return table.cells[row * table.columns() + column];
  };
  // The table writes lengths in five decimals while the published chords have two, so the chords
  // are taken from the row values and rounded here. The length must be present: row 0 has no
  // subchord and may not be passed in with it.
  const auto hundredths = [](const std::optional<Real48>& length) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2Lf", static_cast<long double>(length->value()));
    return std::string(text);
  };
  // The multiples are those of the road's stationing, not steps counted from the PC, so the first
  // step is only 15.02 long and the last 24.88.
  const std::vector<std::string> stations = {"50+84.98", "51+00.00", "52+00.00",
                                             "53+00.00", "54+00.00", "55+00.00",
                                             "56+00.00", "57+00.00", "57+24.88"};
  ASSERT_EQ(table.rows(), stations.size());
  for (std::size_t i = 0; i < stations.size(); ++i) EXPECT_EQ(cell(i, 0), stations[i]);
  // Column 3 is the deflection in degrees, minutes and seconds; column 2 holds the same angle in
  // decimal degrees. In row 1, 0.537864 degrees is 32.27185 minutes, which is 32' 16.31".
  EXPECT_EQ(cell(0, 3), "0\u00B000'00.00\"");
  EXPECT_EQ(cell(1, 3), "0\u00B032'16.31\"");
  EXPECT_EQ(hundredths(rows[1].chord), "15.02");
  EXPECT_EQ(cell(2, 3), "4\u00B007'07.86\"");
  EXPECT_EQ(hundredths(rows[2].chord), "114.92");
  EXPECT_EQ(hundredths(rows[2].subchord), "99.93");
  EXPECT_EQ(cell(3, 3), "7\u00B041'59.41\"");
  EXPECT_EQ(hundredths(rows[3].chord), "214.37");
  EXPECT_EQ(cell(7, 3), "22\u00B001'25.61\"");
  EXPECT_EQ(hundredths(rows[7].chord), "599.99");
  // At the PT the deflection is half of the curve's angle: 45°49'45" / 2 = 22°54'52.50".
  EXPECT_EQ(cell(8, 3), "22\u00B054'52.50\"");
  EXPECT_EQ(hundredths(rows[8].chord), "622.97");
  EXPECT_EQ(hundredths(rows[8].subchord), "24.87");
  // There is no station before the PC, so its subchord is written as a dash and not as zero.
  EXPECT_EQ(cell(0, 5), "-");
}

TEST(MetricCurve, StationsFromThePi) {
  const CurveSolve solve = metricCurve();
  // Given the PI, the PC is found by subtracting the tangent, 1234.567 - 104.047 = 1130.520, and
  // the PT by adding the arc to the PC, 1130.520 + 200.306 = 1330.825 once rounded from the full
  // values.
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(solve.store, curveTangent(solve), StationGiven::Pi, Real48(1234.567L));
  ASSERT_TRUE(placed.ok());
  const StationForm metric{StationStyle::Thousands, 3};
  EXPECT_EQ(stationText(*placed->pi, metric), "1+234.567");
  EXPECT_EQ(stationText(placed->pc, metric), "1+130.520");
  EXPECT_EQ(stationText(placed->pt, metric), "1+330.825");
}

TEST(MetricCurve, PointsAreCorrectlyRoundedAndShowThePublishedFigures) {
  const CurveSolve solve = metricCurve();
  const Result<CurvePoints, RouteProblem> points =
      curvePoints(solve.store, curveTangent(solve), kMetricFrame);
  ASSERT_TRUE(points.ok());
  // The order must be that of kMetricPoints, as the loop pairs the two by index. Copying into
  // optionals lets a missing point fail by its number before it is read.
  const std::optional<GridPoint> found[] = {points->pc, points->centre, points->pt,
                                            points->midCurve};
  for (std::size_t i = 0; i < std::size(found); ++i) {
    ASSERT_TRUE(found[i].has_value()) << i;
    test::expectStoredNear(found[i]->north, kMetricPoints[i][0], "north");
    test::expectStoredNear(found[i]->east, kMetricPoints[i][1], "east");
  }
  const auto thousandths = [](Real48 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3Lf", static_cast<long double>(value.value()));
    return std::string(text);
  };
  EXPECT_EQ(thousandths(points->pc->north), "4926.428");
  EXPECT_EQ(thousandths(points->pc->east), "2926.428");
  EXPECT_EQ(thousandths(points->centre->north), "4714.295");
  EXPECT_EQ(thousandths(points->centre->east), "3138.560");
  EXPECT_EQ(thousandths(points->pt->north), "5012.219");
  EXPECT_EQ(thousandths(points->pt->east), "3103.327");
  // A right turn adds the angle to the back tangent's azimuth: 45° + 38°15'20" = 83°15'20".
  EXPECT_EQ(bearingText(points->forwardAzimuth, false), "83\u00B015'20.00\"");
}

TEST(MetricCurve, StakeoutIsCorrectlyRoundedAndShowsThePublishedFigures) {
  const CurveSolve solve = metricCurve();
  const Result<CurvePoints, RouteProblem> points =
      curvePoints(solve.store, curveTangent(solve), kMetricFrame);
  // The station is read from its text here, so the three decimals of "1+234.567" also reach the
  // choice of rows.
  const std::vector<StationRow> rows = rowsOf(solve, StationGiven::Pi, "1+234.567", 20, *points);
  expectRows(rows, kMetricRows, std::size(kMetricRows));

  const TextTable table = stationTable(solve, StationGiven::Pi, "1+234.567", 20, *points);
  // Two more columns than the US table has, since this road comes with points: the northing is
  // column 6 and the easting column 7.
  ASSERT_EQ(table.columns(), 8u);
  const auto cell = [&](std::size_t row, std::size_t column) {
    return table.cells[row * table.columns() + column];
  };
  EXPECT_EQ(cell(1, 0), "1+140.000");
  EXPECT_EQ(cell(1, 3), "0\u00B054'19.06\"");
  EXPECT_EQ(cell(1, 4), "9.47983");                                                     // 9.480
  // Rows 0 and 1 and the last are left out: the PC has no subchord, and the steps next to the two
  // ends are shorter, 9.47983 and 10.82481.
  for (std::size_t i = 2; i + 1 < rows.size(); ++i) EXPECT_EQ(cell(i, 5), "19.99630");  // 19.996
  EXPECT_EQ(cell(4, 0), "1+200.000");
  EXPECT_EQ(cell(4, 6), "4969.45552");  // N 4969.456
  EXPECT_EQ(cell(4, 7), "2980.78328");  // E 2980.783
  EXPECT_EQ(cell(rows.size() - 1, 0), "1+330.825");
  EXPECT_EQ(cell(rows.size() - 1, 3), "19\u00B007'40.00\"");
  EXPECT_EQ(cell(rows.size() - 1, 4), "196.60559");  // 196.606
}

TEST(CurvePoints, TurningLeftMirrorsTheCurveAboutTheBackTangent) {
  const CurveSolve solve = metricCurve();
  // Due north: the right turn's centre lies east of the PC, the left's west.
  for (Turn turn : {Turn::Right, Turn::Left}) {
    // With the PI at the origin and the tangent due north, the PC lies on the north axis at east
    // 0. The centre's easting is then the radius itself with the sign of the turn, and the PT's is
    // the tangent times the sine of the angle.
    const RouteFrame frame{{Real48(0.0L), Real48(0.0L)}, Real48(0.0L), turn};
    const Result<CurvePoints, RouteProblem> points =
        curvePoints(solve.store, curveTangent(solve), frame);
    ASSERT_TRUE(points.ok());
    const long double side = turn == Turn::Right ? 1 : -1;
    EXPECT_NEAR(static_cast<double>(points->centre->east.value()), static_cast<double>(300 * side),
                1e-9);
    // The looser tolerance matches the constants, which are typed to only nine or ten decimals.
    EXPECT_NEAR(static_cast<double>(points->pt->east.value()),
                static_cast<double>(side * 104.047225952L * std::sin(38.2555555556L * kPi / 180)),
                1e-6);
    // A left turn subtracts the angle, and the result is brought back into the circle: 0° -
    // 38°15'20" is written as 321°44'40".
    EXPECT_EQ(bearingText(points->forwardAzimuth, false),
              turn == Turn::Right ? "38\u00B015'20.00\"" : "321\u00B044'40.00\"");
  }
}

// Random arcs on random roads: the PT's deflection is half the angle and its
// chord the Chord; every station's point lies on the circle about the
// centre; each chord from the previous station is the distance between the
// two stations' points, and they add up to between the Chord and the Arc.
// What placeCurve places for each front: the stations, the points, both, or
// as far as it got before the first problem (the stations are checked first).
TEST(PlaceCurve, PlacesWhatIsAskedAndStopsAtTheFirstProblem) {
  const CurveSolve metric = metricCurve();
  // At 200 degrees the tangents no longer meet ahead of the curve, so there is no PI. The PC's
  // station can still be placed, but the points, which start from the PI, cannot.
  const CurveSolve pastHalf = solveCurve({{K::Radius, "300"}, {K::Angle, "200"}}, {});
  const CurveSolve fullTurn = solveCurve({{K::Radius, "300"}, {K::Angle, "360"}}, {});
  const RouteFrame frame{{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), Turn::Right};
  const StationForm form = readStation("1+234.567")->form;
  // The solves are held by reference, so they have to be locals declared before the cases and
  // outlive them. The two flags and the problem are checked independently, because a case may
  // place its stations and still report a problem with its points.
  struct Case {
    const char* name;
    const CurveSolve& solve;
    std::optional<StationGiven> given;
    bool points;
    bool stationsPlaced, pointsPlaced;
    std::optional<RouteProblem> problem;
  };
  const Case cases[] = {
      {"stations", metric, StationGiven::Pi, false, true, false, std::nullopt},
      {"points", metric, std::nullopt, true, false, true, std::nullopt},
      {"both", metric, StationGiven::Pi, true, true, true, std::nullopt},
      {"past a half turn: the PC's stations, no points", pastHalf, StationGiven::Pc, true, true,
       false, RouteProblem::NoTangent},
      {"a full turn: nothing", fullTurn, StationGiven::Pc, true, false, false,
       RouteProblem::AngleNotBelowFullTurn},
  };
  for (const Case& c : cases) {
    // A road without a given station still carries the value 1234.567; the missing StationGiven
    // alone means that no stations are asked for. In the same way the missing frame means that no
    // points are.
    RoadPlacement road{c.given, Real48(1234.567L), form, std::nullopt, false};
    if (c.points) road.frame = frame;
    const PlacedCurve placed = placeCurve(c.solve.store, curveTangent(c.solve), road);
    EXPECT_EQ(placed.texts.stations.has_value(), c.stationsPlaced) << c.name;
    EXPECT_EQ(placed.texts.points.has_value(), c.pointsPlaced) << c.name;
    EXPECT_EQ(placed.problem, c.problem) << c.name;
  }
  // The metric curve's PC, as its published figures give it.
  const PlacedCurve both = placeCurve(metric.store, curveTangent(metric),
                                      {StationGiven::Pi, Real48(1234.567L), form, frame, false});
  // An ASSERT, because the lines after it read through both optionals.
  ASSERT_TRUE(both.texts.points && both.texts.points->pc);
  EXPECT_EQ(FormatDecimal(both.texts.points->pc->north.value()), "4926.42750");
  EXPECT_EQ(stationText(both.texts.stations->pc, form), "1+130.520");
}

TEST(Stakeout, HoldsOnRandomArcsAndRoads) {
  // The fixed seed makes the same sequence of numbers on each run, so a failing case comes back.
  // Adding or moving a draw changes the cases that follow it.
  std::mt19937_64 random(2022);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (int i = 0; i < 300; ++i) {
    QuantityStore store;
    // The exponent is uniform, not the radius, so small and large curves are tried equally often,
    // from 1 to 100000.
    store.Radius() = Real48(std::pow(10.0L, 5 * unit(random)));
    // From 0.5 to 179.5 degrees. The angle has to stay under 180 for the curve to have a tangent,
    // without which the points fail and the ASSERT below stops the test.
    store.Angle() = Real48(0.5L + 179 * unit(random));
    ASSERT_TRUE(solveRadiusAndAngle(store).ok());
    const std::optional<Real48> tangent = curveData(store).tangent;
    // A whole number of hundredths between -1000 and 9000, so the PC agrees with the two decimals
    // the rows are asked for and roads starting before station zero are covered.
    const Real48 pc(std::floor(1e6L * unit(random)) / 100 - 1000);
    // The arc is divided by 1 to 201, which keeps the plan far below the limit on rows. On the
    // smallest arcs the interval is under a hundredth, so many multiples are written alike and
    // left out.
    const Real48 interval(store.Arc().value() / (1 + 200 * unit(random)));
    // The draws inside the braces are made from left to right, as the language requires of a
    // braced list; as function arguments their order would be open.
    const RouteFrame frame{{Real48(1e6L * unit(random)), Real48(1e6L * unit(random))},
                           Real48(360 * unit(random)),
                           unit(random) < 0.5 ? Turn::Left : Turn::Right};
    const Result<StationPlacement, RouteProblem> placed =
        placeStations(store, tangent, StationGiven::Pc, pc);
    const Result<CurvePoints, RouteProblem> points = curvePoints(store, tangent, frame);
    ASSERT_TRUE(placed.ok() && points.ok());
    const Result<std::vector<StationRow>, RouteProblem> rows =
        stationRows(store, *placed, interval, 2, *points);
    ASSERT_TRUE(rows.ok());

    const StationRow& last = rows->back();
    // The PT's row is compared exactly, not within a tolerance: it must hold the curve's own
    // stored values, with no rounding picked up from the steps before it.
    EXPECT_EQ(last.deflection, Real48(store.Angle().value() / 2));
    EXPECT_EQ(last.chord, store.Chord());
    EXPECT_EQ(last.arc, store.Arc());
    EXPECT_EQ(last.point->north, points->pt->north);

    const long double r = store.Radius().value();
    const long double scale = 1e6L + r;  // the coordinates' size, for their last places
    long double subchords = 0;
    for (std::size_t k = 0; k < rows->size(); ++k) {
      const StationRow& row = (*rows)[k];
      const long double dn = row.point->north.value() - points->centre->north.value();
      const long double de = row.point->east.value() - points->centre->east.value();
      // The tolerance follows the size of the coordinates and not the radius, since the
      // subtraction keeps their rounding error. For a radius of 1000 it is 1e-10 x 1001000, about
      // 0.0001.
      EXPECT_NEAR(static_cast<double>(std::hypot(dn, de)), static_cast<double>(r),
                  static_cast<double>(1e-10L * scale));
      // The PC has no row before it and no subchord to read.
      if (k == 0) continue;
      const StationRow& previous = (*rows)[k - 1];
      EXPECT_LT(previous.station.value(), row.station.value());
      const long double between =
          std::hypot(row.point->north.value() - previous.point->north.value(),
                     row.point->east.value() - previous.point->east.value());
      EXPECT_NEAR(static_cast<double>(row.subchord->value()), static_cast<double>(between),
                  static_cast<double>(1e-10L * scale));
      subchords += row.subchord->value();
    }
    // Each chord is shorter than its piece of arc, which bounds the sum from above, and a path of
    // chords is no shorter than the straight line between its ends, which bounds it from below.
    // The factor 1e-12 leaves room for rounding where the bounds nearly meet, as with two rows
    // only.
    EXPECT_LE(subchords, store.Arc().value() * (1 + 1e-12L));
    EXPECT_GE(subchords, store.Chord().value() * (1 - 1e-12L));
  }
}

// One plan and its outcome: either the problem it stops at, or the number of rows with both ends
// counted. When a problem is given, rows is not looked at. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct PlanRow {
  const char* name;
  long double radius;
  long double angle;
  StationGiven given;
  long double station;
  long double interval;
  std::optional<RouteProblem> problem;  // of the placement, else of the rows
  std::size_t rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on a failure. Without it
// the struct would be shown as raw bytes.
void PrintTo(const PlanRow& row, std::ostream* os) {
  *os << row.name;
}

using R = RouteProblem;

// The limit of 100000 rows counts the ends: an arc of 99999.5 has 99999 multiples and so one row
// too many. In NegativeStations the arc runs from -54.05 to 146.26, with the multiples -50, 0, 50
// and 100 between the ends, six rows. In MultipleWrittenAsThePc it runs from 99.999 to 298.97, and
// only 200 is left between them.
const PlanRow kPlans[] = {
    // Arc 99998.5: the multiples 1 to 99998 and the two ends.
    {"AllTheRows", 99998.5L / kPi, 180, StationGiven::Pc, 0, 1, {}, 100000},
    {"OneRowTooMany", 99999.5L / kPi, 180, StationGiven::Pc, 0, 1, R::TooManyRows, 0},
    {"TinyInterval", 300, 38, StationGiven::Pc, 0, 1e-30L, R::TooManyRows, 0},
    {"NoInterval", 300, 38, StationGiven::Pc, 0, 0, R::IntervalNotPositive, 0},
    {"NegativeInterval", 300, 38, StationGiven::Pc, 0, -20, R::IntervalNotPositive, 0},
    {"IntervalPastTheArc", 300, 38, StationGiven::Pc, 0, 1e6L, {}, 2},
    {"FullTurn", 300, 360, StationGiven::Pc, 0, 20, R::AngleNotBelowFullTurn, 0},
    {"PiOfAHalfCircle", 300, 180, StationGiven::Pi, 1000, 20, R::NoTangent, 0},
    // Arc 47.12389 from 10+00.00: the multiples 1010 to 1040 and the ends; no PI.
    {"PcOfAMajorArc", 10, 270, StationGiven::Pc, 1000, 10, {}, 6},
    {"PtBeyondTheLargestStation", 1e12L, 60, StationGiven::Pc, 9e12L, 1e12L, R::StationsTooLarge,
     0},
    // The PI at 0+50.00 and a tangent of 104.04723: the PC is -0+54.05.
    {"NegativeStations", 300, 38.25555555556L, StationGiven::Pi, 50, 50, {}, 6},
    // The PC 0+99.999 is written 1+00.00, the multiple 100 is not written again.
    {"MultipleWrittenAsThePc", 300, 38, StationGiven::Pc, 99.999L, 100, {}, 3},
};

class StationPlans : public ::testing::TestWithParam<PlanRow> {};

TEST_P(StationPlans, CheckTheArcTheIntervalAndTheRows) {
  const PlanRow& row = GetParam();
  QuantityStore store;
  store.Radius() = Real48(row.radius);
  store.Angle() = Real48(row.angle);
  ASSERT_TRUE(solveRadiusAndAngle(store).ok());
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(store, curveData(store).tangent, row.given, Real48(row.station));
  // A problem may come from the placement or from the rows, and both are compared with the same
  // field. Each check returns, as there is nothing further to look at.
  if (!placed) {
    EXPECT_EQ(placed.error(), row.problem);
    return;
  }
  const Result<std::vector<StationRow>, RouteProblem> rows =
      stationRows(store, *placed, Real48(row.interval), 2, std::nullopt);
  if (!rows) {
    EXPECT_EQ(rows.error(), row.problem);
    return;
  }
  // Reached only when both steps succeeded, so a plan that should have been refused fails here.
  EXPECT_FALSE(row.problem.has_value());
  EXPECT_EQ(rows->size(), row.rows);
  std::vector<std::string> texts;
  for (const StationRow& station : *rows) {
    texts.push_back(stationText(station.station, {StationStyle::Hundreds, 2}));
  }
  // Only the rows between the ends are checked, each against the one before it and against the PT,
  // so no stake is written like its neighbour or the end. The two ends are not compared with each
  // other. Writing i + 1 < size avoids the wrap of size - 1 on an empty list.
  for (std::size_t i = 1; i + 1 < texts.size(); ++i) {
    EXPECT_NE(texts[i], texts[i - 1]);
    EXPECT_NE(texts[i], texts.back());
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, StationPlans, ::testing::ValuesIn(kPlans),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StationPlans, ThePcBeforeZeroIsWrittenNegative) {
  QuantityStore store;
  store.Radius() = Real48(300.0L);
  store.Angle() = Real48(38.25555555556L);
  ASSERT_TRUE(solveRadiusAndAngle(store).ok());
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(store, curveData(store).tangent, StationGiven::Pi, Real48(50.0L));
  ASSERT_TRUE(placed.ok());
  // 50 - 104.047 = -54.047. The minus stands before the whole text and the part after the plus is
  // the distance from zero, not a count up from -1+00.
  EXPECT_EQ(stationText(placed->pc, {StationStyle::Hundreds, 2}), "-0+54.05");
  // The arc is added across zero: -54.047 + 200.306 = 146.258.
  EXPECT_EQ(stationText(placed->pt, {StationStyle::Hundreds, 2}), "1+46.26");
}

// Arc 100.004 from 0+00 by 100.001: the multiple 1+00.001 is written 1+00.00
// as the PT is and is left out, so the PT's subchord is from the row above
// it, the PC: the chord of the whole arc, 99.96233, not the 0.003 from the
// station left out.
TEST(StationPlans, APtSubchordIsFromTheRowAboveAMultipleWrittenAsThePt) {
  QuantityStore store;
  store.Radius() = Real48(1000.0L);
  // The arc is set directly and the angle solved from it, since the case depends on the arc's
  // third decimal.
  store.Arc() = Real48(100.004L);
  ASSERT_TRUE(solveArcAndRadius(store).ok());
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(store, curveData(store).tangent, StationGiven::Pc, Real48());
  ASSERT_TRUE(placed.ok());
  const Result<std::vector<StationRow>, RouteProblem> rows =
      stationRows(store, *placed, Real48(100.001L), 2, std::nullopt);
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->size(), 2u);
  const StationRow& pt = rows->back();
  EXPECT_EQ(stationText(pt.station, {StationStyle::Hundreds, 2}), "1+00.00");
  ASSERT_TRUE(pt.subchord && pt.chord);
  // Exact equality, because with only two rows the PT's previous station is the PC and both
  // lengths are the same chord.
  EXPECT_EQ(*pt.subchord, *pt.chord);
  // The number is padded with blanks to ten characters, which is why the expected text starts with
  // two.
  EXPECT_EQ(FormatDecimal(pt.subchord->value()), "  99.96233");
}

// The walk makes each row as it is asked for, not held: asked for in any
// order, a row is the one the rows made in order give, its sub-chord from the
// row before it and the multiples chosen as the texts before it choose them.
struct WalkCase {
  const char* name;
  long double radius;
  long double angle;
  StationGiven given;
  long double station;
  long double interval;
  int places;
  bool points;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

// By 0.004 the multiples 0.004, 0.008, 0.012 and 0.016 are written 0.00, 0.01, 0.01 and 0.02, so
// the first and third are dropped. For the PT case the angle is the arc over the length of one
// degree, 100.004 / 17.4533 = 5.72982 degrees, which brings the arc back to 100.004.
const WalkCase kWalks[] = {
    {"PiOnTheGrid", 300, 38.25555555556L, StationGiven::Pi, 1234.567L, 20, 3, true},
    // Every 0.004 in two places: 0.004 is written as the PC, 0.012 as 0.008
    // is, so about every other multiple is left out.
    {"MultiplesWrittenAlike", 10, 38, StationGiven::Pc, 0, 0.004L, 2, false},
    // The multiple 1+00.001 is written as the PT: two rows.
    {"MultipleWrittenAsThePt", 1000, 100.004L / (1000 * kPi / 180), StationGiven::Pc, 0, 100.001L,
     2, false},
    {"NoMultipleBetween", 300, 38, StationGiven::Pc, 0, 1e6L, 2, true},
};

// Compares each value exactly. A tolerance would hide a row worked out from a different previous
// row, since such a subchord may differ only slightly.
bool sameRow(const StationRow& a, const StationRow& b) {
  // Two rows without points count as equal, while a point on one side only does not. The presence
  // test comes first, so neither optional is read when empty.
  const bool points =
      a.point.has_value() == b.point.has_value() &&
      (!a.point || (a.point->north == b.point->north && a.point->east == b.point->east));
  return a.station == b.station && a.arc == b.arc && a.deflection == b.deflection &&
         a.chord == b.chord && a.subchord == b.subchord && points && a.typedArc == b.typedArc;
}

class StationWalks : public ::testing::TestWithParam<WalkCase> {};

TEST_P(StationWalks, GiveTheRowsMadeInOrderWhateverTheOrderAskedIn) {
  const WalkCase& c = GetParam();
  QuantityStore store;
  store.Radius() = Real48(c.radius);
  store.Angle() = Real48(c.angle);
  ASSERT_TRUE(solveRadiusAndAngle(store).ok());
  const std::optional<Real48> tangent = curveData(store).tangent;
  const StationPlacement placed = *placeStations(store, tangent, c.given, Real48(c.station));
  std::optional<CurvePoints> points;
  if (c.points) points = *curvePoints(store, tangent, kMetricFrame);
  const Result<std::vector<StationRow>, RouteProblem> held =
      stationRows(store, placed, Real48(c.interval), c.places, points);
  // The same arguments as for the held rows, so any difference found below comes from the way the
  // rows are made.
  const Result<StationWalk, RouteProblem> walk =
      planStationRows(store, placed, Real48(c.interval), c.places, points);
  ASSERT_TRUE(held.ok() && walk.ok());
  const std::size_t n = walk->rows();
  ASSERT_EQ(n, held->size());
  // The orders below use n - 2 and row 1, which need at least two rows.
  ASSERT_GE(n, 2u);
  // Both rows' texts differ from the row before them in every case: the
  // left-out multiples are not asked for.
  for (std::size_t i = 1; i < n; ++i) ASSERT_NE((*held)[i].station, (*held)[i - 1].station);

  // As a table is written: its end and the row before it, then every row
  // twice over; and backwards, each again, and scattered.
  std::vector<std::size_t> orders[4];
  // Starting at the end makes the walk find its last rows with nothing made before them, and the
  // passes that follow make it go back to the start twice.
  orders[0] = {n - 1, n - 2};
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) orders[0].push_back(i);
  }
  // The test takes place before the decrement, so the loop visits n - 1 down to 0 and stops. With
  // an unsigned index, a condition of i >= 0 would always be true.
  for (std::size_t i = n; i-- > 0;) orders[1].insert(orders[1].end(), {i, i});
  std::mt19937_64 random(35);
  for (int i = 0; i < 40; ++i) orders[2].push_back(static_cast<std::size_t>(random() % n));
  // Jumps between the two ends and back. With two rows, row 1 and row n - 1 are the same, and the
  // order is still valid.
  orders[3] = {0, n - 1, 0, 1, n - 1};
  // One walk serves all four orders and is never reset, so each order also starts from wherever
  // the previous one left it.
  for (const std::vector<std::size_t>& order : orders) {
    for (const std::size_t index : order) {
      ASSERT_TRUE(sameRow(walk->row(index), (*held)[index])) << "row " << index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, StationWalks, ::testing::ValuesIn(kWalks),
                         [](const auto& row) { return std::string(row.param.name); });

// Written as its rows are made, the table's stations and sub-chords are those
// of the rows made in order and held, and its aligned text (each row made
// twice, after the end and the row before it) is the text of its rows held:
// every 20 in three places, and every 0.4 in whole units, where about every
// other multiple is written as the one before it and left out.
TEST(StationsTable, WrittenAsMadeHasTheRowsHeld) {
  const CurveSolve solve = metricCurve();
  TableRoad road{
      *placeStations(solve.store, curveTangent(solve), StationGiven::Pi, Real48(1234.567L)),
      {StationStyle::Thousands, 3},
      *curvePoints(solve.store, curveTangent(solve), kMetricFrame)};
  // In each pair the two numbers add up to the curve's radius: -3.5 + 303.5 and 3.5 + 296.5 are
  // both 300.
  road.offsetLines = {{Real48(-3.5L), Real48(303.5L)}, {Real48(3.5L), Real48(296.5L)}};
  for (const auto& [step, decimals] : {std::pair{20.0L, 3}, std::pair{0.4L, 0}}) {
    // Named again: a lambda takes no structured binding before C++20.
    const long double interval = step;
    const int places = decimals;
    SCOPED_TRACE(places);
    // Set before table is first called, because the lambda reads the road by reference. The rows
    // held for comparison must use the same decimals, or they would leave out different multiples.
    road.form.decimals = places;
    const std::vector<StationRow> rows =
        *stationRows(solve.store, road.stations, Real48(interval), places, road.points);
    // Each call plans a fresh table, so no text below is written from rows that another one has
    // already gone through.
    auto table = [&] {
      return *layoutTableRows(solve.store, LayoutTable::Stations, Real48(interval), {},
                              ColumnNames::CsvNames, &road);
    };
    // The expected text has just two of the table's columns, under their CSV names. The parsing
    // below cuts the same two out of the written text, header line included.
    std::string expected = "station\tsubchord\n";
    for (const StationRow& row : rows) {
      // Tab-separated cells carry no padding, so the blanks that align a length are taken off
      // before comparing.
      expected += stationText(row.station, road.form) + "\t" +
                  std::string(withoutLeadingBlanks(lengthOrDash(row.subchord, false))) + "\n";
    }
    std::string written;
    LayoutTableRows made = table();
    const std::string text = tableText(made, TableForm::TabSeparated);
    // Each line ends in a newline, the last one included, so start reaches the size of the text
    // exactly when there are no lines left.
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      std::size_t tab = line.find('\t');
      // The first find stops at the tab after column 0. Four more bring it to the fifth tab, just
      // before column 5, the subchord.
      for (int column = 1; column < 5; ++column) tab = line.find('\t', tab + 1);
      written += line.substr(0, line.find('\t')) + "\t" +
                 line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1) + "\n";
      start = end + 1;
    }
    EXPECT_EQ(written, expected);
    LayoutTableRows aligned = table();
    LayoutTableRows held = table();
    EXPECT_EQ(tableText(aligned, TableForm::Aligned),
              tableText(heldTable(held), TableForm::Aligned));
  }
}

// The stations table is one of the layout tables: it needs where the curve
// lies, and has the coordinates' columns only where the curve has its points.
TEST(StationsTable, NeedsTheRoad) {
  const CurveSolve solve = metricCurve();
  const auto rows =
      layoutTableRows(solve.store, LayoutTable::Stations, Real48(20.0L), {}, ColumnNames::CsvNames);
  // Left without the road argument, the plan is refused as a whole; no table without stations is
  // made in its place.
  ASSERT_FALSE(rows.ok());
  EXPECT_EQ(rows.error().code, TableFault::Code::NoStations);
  EXPECT_EQ(tableFaultMessage(rows.error()), "The stations need the station of the PC or the PI.");
  // onRoad tells the tables that need a placement from those that do not: of the three asked here,
  // only Stations does.
  EXPECT_TRUE(describe(LayoutTable::Stations).onRoad());
  EXPECT_FALSE(describe(LayoutTable::Ordinates).onRoad());
  EXPECT_FALSE(describe(LayoutTable::Stakeout).onRoad());
}

TEST(StationsTable, HasTheCoordinatesOnlyWithThePoints) {
  const CurveSolve solve = metricCurve();
  const StationPlacement placed =
      *placeStations(solve.store, curveTangent(solve), StationGiven::Pi, Real48(1234.567L));
  const std::optional<CurvePoints> points =
      *curvePoints(solve.store, curveTangent(solve), kMetricFrame);
  const StationForm metric{StationStyle::Thousands, 3};
  for (const bool withPoints : {false, true}) {
    SCOPED_TRACE(withPoints);
    const TableRoad road{placed, metric, withPoints ? points : std::nullopt};
    auto titles = layoutTableRows(solve.store, LayoutTable::Stations, Real48(20.0L), {},
                                  ColumnNames::Titles, &road);
    ASSERT_TRUE(titles.ok());
    // The header is reached as a pointer to its first title, so the number of columns marks its
    // end.
    std::vector<std::string> header(titles->header(), titles->header() + titles->columns());
    std::vector<std::string> expected{"Station", "Arc",       "Deflection", "Deflection (DMS)",
                                      "Chord",   "Sub-chord", "Northing",   "Easting"};
    // The coordinates are the last two columns, so cutting the list to six leaves the other titles
    // in place.
    if (!withPoints) expected.resize(6);
    EXPECT_EQ(header, expected);
    // The ten multiples from 1140 to 1320 and the two ends. The count is the same with and without
    // the points, as they add columns and not rows.
    EXPECT_EQ(titles->rows(), 12u);
    EXPECT_EQ(titles->row(4)[0], "1+200.000");
  }
}

// The lengths, deflections and coordinates in the chosen precision; the
// stations in their given form.
TEST(StationsTable, FollowsThePrecision) {
  const CurveSolve solve = metricCurve();
  const Result<CurvePoints, RouteProblem> points =
      curvePoints(solve.store, curveTangent(solve), kMetricFrame);
  const TableRoad road{
      *placeStations(solve.store, curveTangent(solve), StationGiven::Pi, Real48(1234.567L)),
      {StationStyle::Thousands, 3},
      *points};
  Precision three;
  three.decimals = 3;
  // The comma is the decimal mark for the whole table, stations included, while the three decimals
  // apply to lengths, decimal angles and coordinates.
  auto rows = layoutTableRows(solve.store, LayoutTable::Stations, Real48(20.0L),
                              {false, ',', three}, ColumnNames::CsvNames, &road);
  ASSERT_TRUE(rows.ok());
  const TextTable table = heldTable(*rows);
  EXPECT_EQ(table.row(1)[0], "1+140,000");
  EXPECT_EQ(table.row(1)[1], "9,480");
  EXPECT_EQ(table.row(1)[2], "0,905");
  // The seconds keep their two decimals although three were chosen; only the decimal mark changes.
  EXPECT_EQ(table.row(1)[3], "0\u00B054'19,06\"");
  EXPECT_EQ(table.row(2)[5], "19,996");
  EXPECT_EQ(table.row(4)[6], "4969,456");
  EXPECT_EQ(table.row(4)[7], "2980,783");
  EXPECT_EQ(table.row(11)[4], "196,606");
}

// A plan that the table must refuse, with the code and the exact message a user gets for it.
struct TableFaultRow {
  const char* name;
  long double angle;  // of the store the table is planned on; the road is of 38 degrees
  long double interval;
  TableFault::Code code;
  const char* message;
};

void PrintTo(const TableFaultRow& row, std::ostream* os) {
  *os << row.name;
}

const TableFaultRow kTableFaults[] = {
    {"NoInterval", 38, 0, TableFault::Code::StepNotPositive, "The step must be a length above 0."},
    {"TinyInterval", 38, 1e-30L, TableFault::Code::TooManyRows,
     "The step gives more than 100000 rows."},
    {"FullTurn", 360, 20, TableFault::Code::ArcNotBelowFullTurn,
     "Stations need an arc of less than a full turn."},
};

class StationsTableFaults : public ::testing::TestWithParam<TableFaultRow> {};

TEST_P(StationsTableFaults, AreTheTablesFaults) {
  const TableFaultRow& row = GetParam();
  // Uses EXPECT, since a lambda that returns a store cannot hold an ASSERT.
  const auto storeOf = [](long double angle) {
    QuantityStore store;
    store.Radius() = Real48(300.0L);
    store.Angle() = Real48(angle);
    EXPECT_TRUE(solveRadiusAndAngle(store).ok());
    return store;
  };
  // The road is placed on a curve of its own of 38 degrees. With the full turn the placement would
  // already fail, and the check in the table would not be reached.
  const QuantityStore road = storeOf(38);
  const TableRoad placed{
      *placeStations(road, curveData(road).tangent, StationGiven::Pc, Real48(0.0L)), {}, {}};
  // A problem of the stations has to come out as the table's own fault: the interval becomes the
  // step in the message, and the full turn a fault of the arc.
  const auto rows = layoutTableRows(storeOf(row.angle), LayoutTable::Stations, Real48(row.interval),
                                    {}, ColumnNames::CsvNames, &placed);
  ASSERT_FALSE(rows.ok());
  EXPECT_EQ(rows.error().code, row.code);
  EXPECT_EQ(tableFaultMessage(rows.error()), row.message);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationsTableFaults, ::testing::ValuesIn(kTableFaults),
                         [](const auto& row) { return std::string(row.param.name); });

// Nothing is compared here: the test passes when all the calls return, so it is at its most useful
// when run under a sanitizer.
TEST(RouteStations, NeverFaultWhateverTheStoreHolds) {
  // Both signs, zero, sizes from 2^-128 to nearly 2^127, and the values at or just below the
  // angles where the rules change, 180 and 360.
  const long double odd[] = {-0x1.fffffffffep126L,
                             -1e30L,
                             -360,
                             -1,
                             0,
                             0x1p-128L,
                             1e-20L,
                             1,
                             179.9999L,
                             180,
                             360,
                             1e13L,
                             1e30L,
                             0x1.fffffffffep126L};
  for (long double radius : odd) {
    for (long double angle : odd) {
      for (long double arc : {0.0L, 1.0L, 1e38L}) {
        // The store is filled by hand and not solved, so its values contradict each other, such as
        // a radius of -1 with an arc of 1e38. That gives 14 x 14 x 3 = 588 stores.
        QuantityStore store;
        store.Radius() = Real48(radius);
        store.Angle() = Real48(angle);
        store.Arc() = Real48(arc);
        store.Chord() = Real48(arc / 2);
        // One value stands in turn for the tangent, the station, the coordinates and the azimuth,
        // so each store is also met by a zero tangent and by angles far past a turn.
        for (long double value : {0.0L, 1.0L, 1e12L, 1e38L}) {
          const Result<StationPlacement, RouteProblem> placed =
              placeStations(store, Real48(value), StationGiven::Pi, Real48(value));
          const Result<CurvePoints, RouteProblem> points = curvePoints(
              store, Real48(value), {{Real48(value), Real48(-value)}, Real48(value), Turn::Left});
          // Rows can only be asked for with a placement, while the points are optional and left
          // out when they failed. The 0.001 added to the interval keeps it above zero when value
          // is 0, so the plan gets past the check on the interval.
          if (placed) {
            (void)stationRows(store, *placed, Real48(value / 7 + 1e-3L), 5,
                              points ? std::optional<CurvePoints>(*points) : std::nullopt);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tolvane
