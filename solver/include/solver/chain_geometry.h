#pragma once

// A chain of circular arcs joined tangent to each other: each arc after the
// first turns the same way as the one before it (a compound curve, joined at a
// PCC) or the other way (a reverse curve, at a PRC). The chain runs from its PC
// through each joint to its PT, and each arc keeps its own radius and angle.
//
// On the grid the chain starts at the PC on the back tangent's azimuth and
// turns the first arc's way; each arc begins on the tangent the one before it
// ended on, so its centre lies on the line from the joint through the centre
// before it (same way) or on that line's other side (other way).
//   Radius 800, Angle 30, then the same way Radius 400, Angle 20, PC at
//   N 4758.48354 E 2758.48354, azimuth 45, right: PCC N 4965.53878
//   E 3117.11373, PT N 4977.64633 E 3255.50365, forward azimuth 95
//
// Every value is worked in extended precision from the stored radius, angle
// and arc of each arc and rounded to Real48 as it is stored; a point that
// does not fit a Real48 is nothing. Nothing here faults.

#include <cstddef>
#include <optional>
#include <vector>

#include "numeric/extended.h"
#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/arc_picture.h"
#include "solver/layout_tables.h"
#include "solver/quantity_store.h"
#include "solver/route_stations.h"

namespace tolvane {

// The way an arc turns against the arc before it.
enum class ChainLink { Same, Other };

// One arc of a solved chain: its stored values, and the way it turns against
// the arc before it (the first arc's link means nothing).
struct ChainArc {
  QuantityStore store;
  ChainLink link = ChainLink::Same;
};

// The way each arc turns on the road, the first arc turning `first`.
[[nodiscard]] std::vector<Turn> chainTurns(const std::vector<ChainArc>& arcs, Turn first);

// The chain's total turn: each arc's angle, those turning against the first
// arc taken away; and the whole length, every arc's added. In extended
// precision from the stored values.
[[nodiscard]] Extended chainTotalAngle(const std::vector<ChainArc>& arcs) noexcept;
// The turn from the back tangent to the forward one, the first arc's way
// positive.
[[nodiscard]] Extended chainNetAngle(const std::vector<ChainArc>& arcs);
[[nodiscard]] Extended chainLength(const std::vector<ChainArc>& arcs) noexcept;

// Whether the chain has one PI: two arcs turning the same way, together below
// 180 degrees (a reverse curve's tangents are parallel or meet behind it).
[[nodiscard]] bool hasSinglePi(const std::vector<ChainArc>& arcs) noexcept;

// The two tangents of a two-arc compound curve from its PI: T1 from the PI back
// to the PC (the first arc's side), T2 on to the PT (the second's), with
// D = A1 + A2,
//   T2 = (R1 (1 - cos A1) + R2 (cos A1 - cos D)) / sin D,
//   T1 = R1 sin A1 + R2 (sin D - sin A1) - T2 cos D.
// Nothing without a single PI.
//   R1 800, A1 30, R2 400, A2 20 -> T1 341.55585, T2 256.47963
struct CompoundTangents {
  Extended first;
  Extended second;
};
[[nodiscard]] std::optional<CompoundTangents> compoundTangents(
    const std::vector<ChainArc>& arcs) noexcept;

// The chain on the grid: from the PC at `pc`, the back tangent's azimuth and
// the first arc's turn. joints[i] ends arc i (the last is the PT); centres[i]
// is arc i's; startAzimuths[i] is the tangent's at arc i's start (the first is
// the back one) and forwardAzimuth the PT's, each taken into 0 up to 360.
struct ChainPoints {
  GridPoint pc;
  std::optional<GridPoint> pi;  // a chain with one PI only
  std::vector<std::optional<GridPoint>> joints;
  std::vector<std::optional<GridPoint>> centres;
  std::vector<Real48> startAzimuths;
  Real48 backAzimuth;
  Real48 forwardAzimuth;
  std::vector<Turn> turns;
};
[[nodiscard]] ChainPoints chainPoints(const std::vector<ChainArc>& arcs, const GridPoint& pc,
                                      Real48 azimuth, Turn turn) noexcept;

// Arc i on the grid as a curve of its own, placed from its start (the PC or
// the joint before it) on the tangent there: what stationRows takes to give its
// rows' points.
[[nodiscard]] CurvePoints chainArcPoints(const ChainPoints& points, std::size_t arc) noexcept;

// The PC's point from the PI of a chain with one PI: T1 back along the back
// tangent. Nothing past what a Real48 holds or without a single PI.
[[nodiscard]] std::optional<GridPoint> chainPcFromPi(const std::vector<ChainArc>& arcs,
                                                     const GridPoint& pi, Real48 azimuth) noexcept;

// The stations of the chain: the PC, each joint (joints[i] ends arc i, the last
// is the PT) and, with one PI, the PI. From the PI (a chain with one PI only)
// PC = PI - T1; from the PC as given. Refused as placeStations refuses.
struct ChainStations {
  std::optional<Real48> pi;
  Real48 pc;
  std::vector<Real48> joints;
};
[[nodiscard]] Result<ChainStations, RouteProblem> placeChainStations(
    const std::vector<ChainArc>& arcs, StationGiven given, Real48 station) noexcept;

// One row of the chain's stakeout: the arc it lies on, and its row as
// stationRows makes it with the arc's own start as its PC: the arc from the
// arc's start, the deflection from the tangent there, the chord from there,
// and the sub-chord from the row before it on the same arc. Each arc's rows
// start at its start (the PC or the joint before it, arc 0) and end at its
// end, so a joint is the last row of one arc and the first of the next, where
// the instrument moves.
struct ChainStationRow {
  std::size_t arc;
  StationRow row;
};
[[nodiscard]] Result<std::vector<ChainStationRow>, RouteProblem> chainStationRows(
    const std::vector<ChainArc>& arcs, const ChainStations& stations, Real48 interval, int places,
    const std::optional<ChainPoints>& points);

// Ordinates from the chain's long chord (PC to PT): offsets x along it from
// the PC every `step` and its far end, each with the chain's height above the
// chord there, positive on the side opposite the first arc's turn (where a
// single arc bulges to), negative where a reverse curve crosses over. Needs a
// chain that runs ever forward along its chord (every tangent within 90
// degrees of the chord's direction, as an arch's ends are):
// ArcPastHalfTurn otherwise. The step is checked first, then the chain, then
// the number of rows.
//   Radii 2, 6, 2 with angles 60 each (a three-centred arch on a span of 8):
//   x 1 -> 1.73205, x 4 -> 2.53590
[[nodiscard]] Result<std::vector<OrdinateRow>, TableFault> chainOrdinates(
    const std::vector<ChainArc>& arcs, Real48 step);

// The drawing of the chain, for every painter, in chain units with y upwards:
// the PC at the origin, the back tangent along +x and the first arc turning
// up (left), as arc_picture.h draws one arc. Each arc is its own Bezier pieces;
// the radii run from each centre to its arc's ends, and the long chord from
// the PC to the PT. points[0] is the PC, points[i] the joint that ends arc i-1,
// the last the PT. A centre farther from the arcs than they are wide would
// shrink them to a sliver: it is left out, and its radii are drawn a quarter
// of that width long toward it (TowardCentre), as for a flat single arc.
struct ChainPicture {
  bool empty = true;  // no arc with a length to draw
  std::vector<PicturePoint> arcStarts;
  std::vector<std::vector<BezierPiece>> arcs;
  std::vector<std::optional<PicturePoint>> centres;
  std::vector<PicturePoint> points;
  std::vector<PictureLine> lines;  // the chord, then each arc's two radii
  PictureBounds bounds;            // every point drawn, the centres too
};
[[nodiscard]] ChainPicture chainPicture(const std::vector<ChainArc>& arcs);

}  // namespace tolvane
