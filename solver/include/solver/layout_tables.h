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
// A station is k * step rounded to Real48, for each k whose station lies
// below the end; the end follows, so a table has at least one row and an end
// that is a whole number of steps is not written twice. Every value is worked
// out in extended precision from the station and the stored quantities of the
// arc's shape (arc_shape.h) and rounded to Real48 as it is stored; a value
// that does not fit, or means nothing for the store (a radius of 0), is
// nothing and is shown as "-". Building a table never faults and never makes
// more than kMaxTableRows rows: the step is checked first.

#include <cstddef>
#include <optional>
#include <vector>

#include "numeric/real48.h"
#include "solver/quantity_store.h"

namespace tolvane {

inline constexpr std::size_t kMaxTableRows = 100000;

enum class TableCheck {
  Ok,
  StepNotPositive,  // "the step must be above 0"
  TooManyRows,      // "the step gives more than 100000 rows"
  ArcPastHalfTurn,  // "Ordinates need an arc of at most 180 degrees."
  ArcTooLong,       // "The arc is too long to lay out."
};

// The reason shown for a table that cannot be built; "" for Ok. The step's
// two are usage errors, the arc's two messages about the arc. An arc too long
// for a Real48 only comes of a negative angle on a radius near the largest
// Real48: its length less a whole turn fits, the whole length does not.
[[nodiscard]] const char* tableCheckReason(TableCheck check) noexcept;

// Whether the check is about the step (a usage error) rather than the arc.
constexpr bool isStepCheck(TableCheck check) noexcept {
  return check == TableCheck::StepNotPositive || check == TableCheck::TooManyRows;
}

// A step above 0 can make a table; any other cannot, whatever the arc.
[[nodiscard]] TableCheck checkStep(Real48 step) noexcept;

// Whether the table can be built, and how many rows it has (the end included).
// The step is checked first, then the arc (its angle for the ordinates, its
// length for the stakeout), then the number of rows.
struct TablePlan {
  TableCheck check;
  std::size_t rows;  // 0 unless check is Ok
};

[[nodiscard]] TablePlan planOrdinates(const QuantityStore& store, Real48 step) noexcept;
[[nodiscard]] TablePlan planStakeout(const QuantityStore& store, Real48 step) noexcept;

struct OrdinateRow {
  Real48 offset;
  std::optional<Real48> ordinate;
};

struct StakeoutRow {
  Real48 arc;
  std::optional<Real48> deflection;  // degrees
  std::optional<Real48> chord;
  std::optional<Real48> tangentX;
  std::optional<Real48> tangentY;
};

// The plan and, when it is Ok, its rows in order; no rows otherwise.
struct OrdinateTable {
  TablePlan plan;
  std::vector<OrdinateRow> rows;
};

struct StakeoutTable {
  TablePlan plan;
  std::vector<StakeoutRow> rows;
};

[[nodiscard]] OrdinateTable ordinateTable(const QuantityStore& store, Real48 step);
[[nodiscard]] StakeoutTable stakeoutTable(const QuantityStore& store, Real48 step);

}  // namespace tolvane
