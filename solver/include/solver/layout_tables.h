#pragma once

// The two tables a solved arc is laid out with, every `step` along it.
//
// Ordinates from the chord (a carpenter's offsets, for an arc of at most 180
// degrees): offsets x = 0, step, 2 step, ... along the chord from one end and
// the far end x = Chord, each with the arc's height above the chord there,
//   y = x (C - x) / (sqrt(R^2 - (x - C/2)^2) + R - V),
// the form of sqrt(R^2 - (x - C/2)^2) - (R - V) that keeps every digit.
//   Arc 10, Angle 90, step 1: x 0, 1, ..., 9, 9.00316;
//                             y 0, 0.81513, ..., 1.84508, ..., 0.00316, 0
//
// Stakeout along the arc (a surveyor's stations): arc lengths l = 0, step,
// 2 step, ... and the arc's end l = Arc, each with the deflection angle from
// the start tangent, delta = l / (2R) (in degrees), the chord from the start
// 2R sin delta, and the offsets from the start tangent, x = R sin 2 delta
// along it and y = 2R sin^2 delta off it.
//   Arc 10, Angle 90, step 2.5: l 2.5 -> delta 11.25, chord 2.48397,
//                               x 2.43624, y 0.48460
//
// A station is k * step rounded to Real48 (its text k times the step as
// typed: OrdinateRow, StakeoutRow), for each k whose station lies
// below the end; the end follows, so a table has at least one row and an end
// that is a whole number of steps is not written twice. Every value is worked
// out in extended precision from the station and the stored quantities of the
// arc's shape (arc_shape.h) and rounded to Real48 as it is stored; a value
// that does not fit, or means nothing for the store (a radius of 0), is
// nothing and is shown as "-". Planning a table never faults and never plans
// more than kMaxTableRows rows: the step is checked first. Its rows are then
// made one at a time, as they are asked for, so a long table need not be held.

#include <cstddef>
#include <optional>
#include <vector>

#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/arc_shape.h"
#include "solver/quantity_store.h"

namespace tolvane {

inline constexpr std::size_t kMaxTableRows = 100000;
// Past a half turn the chord no longer spans the arc's ends from one side.
inline constexpr std::size_t kMaxOrdinateDegrees = 180;

// Why a table cannot be built, with the limit it names. An arc too long for a
// Real48 only comes of a negative angle on a radius near the largest Real48:
// its length less a whole turn fits, the whole length does not.
struct TableFault {
  enum class Code {
    StepNotPositive,
    TooManyRows,      // limit: kMaxTableRows
    ArcPastHalfTurn,  // limit: kMaxOrdinateDegrees
    ArcTooLong,
    // The stations table's own (route_stations.h): no station to start from,
    // an arc of a full turn or more, a station of 10^13 units or beyond.
    NoStations,
    ArcNotBelowFullTurn,
    StationsTooLarge,
  };
  Code code;
  std::size_t limit = 0;
};

// A table that can be built: the arc's shape, the step, and how many stations
// k * step (k = 0 .. stations - 1) lie below the end, which is the last row.
struct TablePlan {
  ArcShape shape;
  Real48 step;
  std::size_t stations;
  Extended end;  // the chord (ordinates) or the arc (stakeout)

  std::size_t rows() const noexcept { return stations + 1; }
};

// The step is checked first, then the arc (its angle for the ordinates, its
// length for the stakeout), then the number of rows.
[[nodiscard]] Result<TablePlan, TableFault> planOrdinates(const QuantityStore& store,
                                                          Real48 step) noexcept;
[[nodiscard]] Result<TablePlan, TableFault> planStakeout(const QuantityStore& store,
                                                         Real48 step) noexcept;

// `offset` and `arc` are the stations the row is worked out at, as stored;
// `typedOffset` and `typedArc` the same station from the step as typed
// (typed_decimal.h), in extended precision, for its text: nine steps of 0.1
// are 0.9 at any precision, where their store shows 0.900000000001 with
// twelve decimals. The far end is the stored chord or arc in both.
struct OrdinateRow {
  Real48 offset;
  std::optional<Real48> ordinate;
  Extended typedOffset = 0;
};

struct StakeoutRow {
  Real48 arc;
  std::optional<Real48> deflection;  // degrees
  std::optional<Real48> chord;
  std::optional<Real48> tangentX;
  std::optional<Real48> tangentY;
  Extended typedArc = 0;
};

// Row `index` of a planned table: a station for index < stations, the end for
// index == stations.
[[nodiscard]] OrdinateRow ordinateRow(const TablePlan& plan, std::size_t index) noexcept;
[[nodiscard]] StakeoutRow stakeoutRow(const TablePlan& plan, std::size_t index) noexcept;

// Every row at once, in order.
[[nodiscard]] Result<std::vector<OrdinateRow>, TableFault> ordinateTable(const QuantityStore& store,
                                                                         Real48 step);
[[nodiscard]] Result<std::vector<StakeoutRow>, TableFault> stakeoutTable(const QuantityStore& store,
                                                                         Real48 step);

}  // namespace tolvane
