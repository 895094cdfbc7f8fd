#pragma once

// A solved arc placed on a road: its stations, where it lies on the survey's
// grid, and the stakeout rows a crew sets it out from.
//
// The arc runs from the PC (point of curvature) to the PT (point of tangency);
// its end tangents meet at the PI. Stations: PC = PI - Tangent, PT = PC + Arc.
// On the grid: the back tangent runs from the PC toward the PI at the azimuth
// (degrees clockwise from north), the curve turns left or right by the Angle,
// and every point of it is reached from the PC by a chord 2R sin(delta) at
// the deflection delta = (Angle / 2) (l / Arc) from the back tangent, l being
// the arc from the PC. So the PT's deflection is half the Angle and its chord
// is the Chord, worked out exactly as the solve stores it.
//   Radius 300, Angle 38°15'20", PI at 1+234.567, N 5000, E 3000, bearing 45,
//   right: PC 1+130.520 at N 4926.42750 E 2926.42750, centre N 4714.29547
//   E 3138.55954, PT 1+330.825 at N 5012.21942 E 3103.32720
//
// Every value is worked out in extended precision from stored values (the
// store's arc, the stations, the tangent as given or as the curve data gives
// it) and rounded to Real48 as it is stored. Nothing here faults: a point
// that does not fit a Real48 is nothing, and the stations are checked first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/layout_tables.h"
#include "solver/quantity_store.h"

namespace tolvane {

enum class RouteProblem {
  AngleNotBelowFullTurn,  // stations need an arc of above 0 and below 360 degrees
  NoTangent,              // a PI needs an arc below 180 degrees
  StationsTooLarge,       // a station at 10^13 units or beyond
  IntervalNotPositive,
  TooManyRows,  // more than kMaxTableRows rows, as every other table
  PiTooFar,     // a PI placed from the PC lies past what a Real48 holds
};

enum class StationGiven { Pc, Pi };

struct StationPlacement {
  std::optional<Real48> pi;  // nothing for an arc of 180 degrees or more
  Real48 pc;
  Real48 pt;
};

// The stations of the arc from its PC or its PI. `tangent` is the curve's
// (nothing from 180 degrees on, where the end tangents do not meet ahead).
[[nodiscard]] Result<StationPlacement, RouteProblem> placeStations(const QuantityStore& store,
                                                                   std::optional<Real48> tangent,
                                                                   StationGiven given,
                                                                   Real48 station) noexcept;

enum class Turn { Left, Right };

struct GridPoint {
  Real48 north;
  Real48 east;
};

// Where the curve lies: its PI, the azimuth of the back tangent (PC toward PI)
// and the way it turns.
struct RouteFrame {
  GridPoint pi;
  Real48 azimuth;
  Turn turn;
};

struct CurvePoints {
  RouteFrame frame;
  std::optional<GridPoint> pc;
  std::optional<GridPoint> pt;
  std::optional<GridPoint> centre;
  std::optional<GridPoint> midCurve;
  // The azimuth of the forward tangent, PT onward: the back one turned by the
  // Angle, taken into 0 up to 360.
  Real48 forwardAzimuth;
  // False where the curve was placed from its PC and has no PI (180 degrees
  // or more): frame.pi is then no point.
  bool piPlaced = true;
};

// The curve's points from its PI; needs an arc below 180 degrees, whose
// tangent is given.
[[nodiscard]] Result<CurvePoints, RouteProblem> curvePoints(const QuantityStore& store,
                                                            std::optional<Real48> tangent,
                                                            const RouteFrame& frame) noexcept;

// The same from its PC, as given: the frame's PI is the one the PC gives
// (piFromPc in route_directions.h), and the PC stays as it was given rather
// than being worked back from that PI.
[[nodiscard]] Result<CurvePoints, RouteProblem> curvePointsFromPc(const QuantityStore& store,
                                                                  std::optional<Real48> tangent,
                                                                  const RouteFrame& frame,
                                                                  const GridPoint& pc) noexcept;

struct StationRow {
  Real48 station;
  Real48 arc;                        // from the PC
  std::optional<Real48> deflection;  // degrees, from the back tangent
  std::optional<Real48> chord;       // from the PC
  std::optional<Real48> subchord;    // from the previous row; nothing at the PC
  std::optional<GridPoint> point;    // with the curve's points
  // The arc from the PC between the stations as typed (typed_decimal.h), in
  // extended precision, for its text: 51+00 is 15.02 past 50+84.98 at any
  // precision, where the stored stations give 15.020000003 with nine
  // decimals. At the PC and the PT, the stored arc.
  Extended typedArc = 0;
};

class StationWalk;

// The stakeout: the PC, every whole multiple of `interval` strictly between
// the PC and the PT, and the PT. A multiple is left out where its station,
// rounded to `places` decimals as its text is, is the previous row's or the
// PT's, so no text is written twice; the PC and the PT are always rows. The
// interval is checked first, then the arc, then the number of rows.
//   PC 50+84.98, interval 100 on Radius 800.00002, Angle 45°49'45":
//   50+84.98, 51+00.00 (arc 15.02, deflection 0°32'16.31"), 52+00.00, ...,
//   57+00.00, 57+24.88 (deflection 22°54'52.50", chord 622.97347)
// planStationRows plans the same rows, to be made one at a time; stationRows
// makes and holds them all.
[[nodiscard]] Result<StationWalk, RouteProblem> planStationRows(
    const QuantityStore& store, const StationPlacement& stations, Real48 interval, int places,
    const std::optional<CurvePoints>& points);
[[nodiscard]] Result<std::vector<StationRow>, RouteProblem> stationRows(
    const QuantityStore& store, const StationPlacement& stations, Real48 interval, int places,
    const std::optional<CurvePoints>& points);

// The stakeout's rows, made as they are asked for, so that a table of
// kMaxTableRows rows need not be held. Each row comes of the one before it
// (its sub-chord, and whether a multiple is a row at all, by its text): asked
// for in order, or again, a row costs its own arithmetic; asked for before
// the last one asked, the walk chooses the rows again from the PC (or from
// the row before the PT, which it keeps), working out only the one asked for.
// The walk keeps where it is, so one walk is not shared between threads.
class StationWalk {
 public:
  [[nodiscard]] std::size_t rows() const noexcept { return rows_; }
  // Row `index`, below rows(): the PC at 0, the PT at rows() - 1.
  [[nodiscard]] StationRow row(std::size_t index) const noexcept;

 private:
  friend Result<StationWalk, RouteProblem> planStationRows(const QuantityStore&,
                                                           const StationPlacement&, Real48, int,
                                                           const std::optional<CurvePoints>&);
  StationWalk() = default;

  // Which station a row is at, and the arc to the row before it.
  struct Place {
    std::size_t index = 0;
    Extended nextMultiple = 0;         // the k of the first multiple k * interval not yet looked at
    std::optional<std::int64_t> text;  // the station rounded to the places of its text
    Real48 station;
    Real48 arc;
    Real48 previousArc;
    Extended typedArc = 0;
    bool atPt = false;
  };
  [[nodiscard]] Place pcPlace() const noexcept;
  void advance(Place& place) const noexcept;

  ArcShape shape_{};
  Real48 arc_;
  std::optional<CurvePoints> points_;
  Real48 pc_;
  Real48 pt_;
  Real48 interval_;
  int places_ = 0;
  Extended firstMultiple_ = 0;
  Extended lastMultiple_ = 0;
  Extended typedPc_ = 0;
  Extended typedInterval_ = 0;
  std::optional<std::int64_t> ptText_;
  std::size_t rows_ = 0;
  Place beforePt_;
  mutable Place place_;
};

// A line beside the curve (a curb, an edge of pavement): `offset` from the
// centreline, negative to the left and positive to the right of the direction
// of stationing, as LandXML counts offsets. Its arc has the curve's centre
// and angle, and the radius R - offset turning right, R + offset turning left.
//   Radius 300 turning right: offset -3.5 -> radius 303.5, 3.5 -> 296.5
struct OffsetLine {
  Real48 offset;
  std::optional<Real48> radius;  // nothing where it does not fit a Real48
};

// Why an offset has no line: it reaches the centre (radius 0) or passes it.
struct OffsetProblem {
  enum class Code { ReachesCentre, PassesCentre };
  Code code;
  std::size_t index;  // of the offset, in the order given
};

// The lines at `offsets`, in their order, or the first that reaches or passes
// the centre of the store's arc.
[[nodiscard]] Result<std::vector<OffsetLine>, OffsetProblem> offsetLines(
    const QuantityStore& store, const std::vector<Real48>& offsets, Turn turn);

// A station's point on an offset line: the chord to it from the line's own
// PC (at the row's deflection, 2 R' sin(deflection)), and with the curve's
// points its northing and easting, the row's point moved by the offset square
// to the curve's direction there (the back tangent turned by twice the
// deflection).
//   Radius 300, Angle 38°15'20", PI 1+234.567 at N 5000 E 3000, bearing 45,
//   right: 1+200.000 on -3.5 at N 4972.43239 E 2978.94256, on 3.5 at
//   N 4966.47866 E 2982.62401
struct OffsetStation {
  std::optional<Real48> chord;
  std::optional<GridPoint> point;
};
[[nodiscard]] OffsetStation offsetStation(const StationRow& row, const OffsetLine& line,
                                          const std::optional<CurvePoints>& points) noexcept;

}  // namespace tolvane
