// The road's boxes read and placed as tolvane-calc's --pi-at, --bearing,
// --turn and --offset place the curve, and the sentences that stop them.

#include "calc/road_placement.h"

#include <gtest/gtest.h>

#include "calc/curve_solve.h"
#include "formats/grid_text.h"

namespace tolvane {
namespace {

// Radius 300 and Angle 40: the centre lies 300 from the line, on the turn's side.
QuantityStore arc() {
  const CurveSolve solve =
      solveCurve({{Known::Radius, "300"}, {Known::Angle, "40"}, ArcChoice::Minor}, TextStyle{});
  return solve.store;
}

TEST(RoadPlacement, GivesThePointsAndTheLinesTheCommandLineGives) {
  const QuantityStore store = arc();
  const PlacedRoad road =
      placeRoad(store, {}, {"5000,3000", "N45E", "-3.5,3.5", Turn::Right}, TextStyle{});
  EXPECT_EQ(road.problem, "");
  ASSERT_TRUE(road.points);
  const Result<CurvePoints, RouteProblem> expected = curvePoints(
      store, curveTangentOf(store, {}), {{Real48(5000), Real48(3000)}, Real48(45), Turn::Right});
  ASSERT_TRUE(expected);
  ASSERT_TRUE(road.points->pc && road.points->pt);
  EXPECT_EQ(road.points->pc->north, expected->pc->north);
  EXPECT_EQ(road.points->pt->east, expected->pt->east);
  EXPECT_TRUE(road.quadrant);
  ASSERT_EQ(road.lines.size(), 2u);
  // Offsets alone need no point: only the turn, for the side of the centre.
  const PlacedRoad lines = placeRoad(store, {}, {"", "", "12", Turn::Left}, TextStyle{});
  EXPECT_EQ(lines.problem, "");
  EXPECT_FALSE(lines.points);
  EXPECT_EQ(lines.lines.size(), 1u);
  EXPECT_FALSE((RoadTexts{"", "", "", Turn::Left}.laysRoad()));
}

TEST(RoadPlacement, NamesTheFirstTextThatStopsIt) {
  const QuantityStore store = arc();
  const struct {
    RoadTexts texts;
    const char* problem;
  } cases[] = {
      {{"5000,3000", "", "", Turn::Right},
       "The points need the back bearing: 45°30'00\" or N45°30'00\"E."},
      {{"5000,3000", "NE", "", Turn::Right},
       "The back bearing is not an azimuth (45°30'00\") or a quadrant bearing (N45°30'00\"E)."},
      {{"", "N45E", "", Turn::Right}, "The PI is not N,E (5000.000,3000.000)."},
      {{"5000,3000", "400", "-3.5", Turn::Right},
       "The back bearing must be at least 0 and below 360 degrees."},
      {{"", "", "3.5,,4", Turn::Right}, "The offset \"\" is not a number."},
      {{"", "", "300", Turn::Right},
       "The offset 300 reaches the centre of the curve, 300.00000 to the right."},
      {{"", "", "-400", Turn::Left},
       "The offset -400 passes the centre of the curve, 300.00000 to the left."},
  };
  for (const auto& c : cases) {
    const PlacedRoad road = placeRoad(store, {}, c.texts, TextStyle{});
    EXPECT_EQ(road.problem, c.problem) << c.texts.piAt << " " << c.texts.offsets;
    EXPECT_FALSE(road.points);
  }
}

TEST(RoadPlacement, ThroughThreePointsTurnsAsThePointsDo) {
  const Result<ThroughPoints, ThroughTextFault> points =
      readThroughPoints({"1000,1000", "1100,1180", "1050,1350"}, '.');
  ASSERT_TRUE(points);
  const ThroughSolve solve = solveThrough(*points);
  // Turning right: a line 5 to the right is inside the curve, a shorter radius.
  const PlacedRoad road = placeThroughRoad(solve, "5", TextStyle{});
  EXPECT_EQ(road.problem, "");
  ASSERT_TRUE(road.points);
  ASSERT_TRUE(road.points->pc);
  EXPECT_EQ(road.points->pc->north, Real48(1000));
  ASSERT_EQ(road.lines.size(), 1u);
  ASSERT_TRUE(road.lines[0].radius);
  EXPECT_LT(road.lines[0].radius->value(), solve.store.Radius().value());
}

}  // namespace
}  // namespace tolvane
