/*
 * Places a road's points and offset lines, either from typed texts or from an arc already solved
 * through three points. Both ways end in placeLines, and both return a PlacedRoad whose problem
 * holds the message of the step that failed.
 */
#include "calc/road_placement.h"

#include <utility>

#include "calc/curve_solve.h"
#include "calc/offset_lines.h"
#include "calc/route_report.h"
#include "formats/angle_text.h"
#include "formats/grid_text.h"

namespace tolvane {

namespace {

void placeLines(PlacedRoad& road, const QuantityStore& store, std::string_view text, Turn turn,
                TextStyle style) {
  // Empty text means no lines were asked for and is no problem; text of spaces alone goes on to
  // readOffsets and is reported as Blank.
  if (text.empty()) return;
  const Result<std::vector<Real48>, OffsetTextFault> offsets = readOffsets(text, style.decimalMark);
  if (!offsets) {
    road.problem = offsetTextMessage(offsets.error());
    return;
  }
  const Result<std::vector<OffsetLine>, OffsetProblem> lines = offsetLines(store, *offsets, turn);
  if (!lines) {
    road.problem = offsetProblemMessage(lines.error(), *offsets, store.Radius(), turn, style);
    return;
  }
  road.lines = *lines;
}

}  // namespace

PlacedRoad placeRoad(const QuantityStore& store, const GivenKnowns& given, const RoadTexts& texts,
                     TextStyle style) {
  PlacedRoad road;
  // Either text asks for points, so filling in one without the other is reported by the reader of
  // the blank one. With both empty the points are skipped, yet the offset lines are still placed.
  if (!texts.piAt.empty() || !texts.bearing.empty()) {
    const Result<NorthEast, GridTextProblem> pi = readNorthEast(texts.piAt, style.decimalMark);
    if (!pi) {
      road.problem = piAtMessage(pi.error());
      return road;
    }
    const Result<Bearing, BearingProblem> bearing = readBearing(texts.bearing, style.decimalMark);
    if (!bearing) {
      road.problem = bearingMessage(bearing.error());
      return road;
    }
    road.quadrant = bearing->quadrant;
    const RouteFrame frame{{pi->north, pi->east}, bearing->azimuth, texts.turn};
    const Result<CurvePoints, RouteProblem> points =
        curvePoints(store, curveTangentOf(store, given), frame);
    if (!points) {
      road.problem = routeProblemMessage(points.error());
      return road;
    }
    road.points = *points;
  }
  // A problem found here leaves the points set above in place.
  placeLines(road, store, texts.offsets, texts.turn, style);
  return road;
}

PlacedRoad placeThroughRoad(const ThroughSolve& solve, std::string_view offsets, TextStyle style) {
  PlacedRoad road;
  const Result<CurvePoints, RouteProblem> points = throughPoints(solve);
  if (!points) {
    road.problem = routeProblemMessage(points.error());
    return road;
  }
  road.points = *points;
  // throughPoints fails when there is no arc, so solve.arc holds a value by this line.
  placeLines(road, solve.store, offsets, solve.arc->turn, style);
  return road;
}

}  // namespace tolvane
