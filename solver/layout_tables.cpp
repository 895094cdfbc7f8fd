#include "solver/layout_tables.h"
#include "numeric/constants.h"

#include <cmath>

#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

// The number of stations k * step (k = 0, 1, ...) that round below `end`, or
// nothing when a table of them and the end would have more than
// kMaxTableRows rows. The quotient end / step is the count give or take a
// rounding: one well past the limit is refused at once, and otherwise only
// the station or two about it are rounded and compared with the end.
std::optional<std::size_t> stationsBelow(Extended end, Real48 step) noexcept {
  if (!(end > 0)) return 0;
  const Extended stepValue = step.value();
  const Extended quotient = end / stepValue;
  if (!(quotient < static_cast<Extended>(kMaxTableRows + 2))) return std::nullopt;
  // k * step has at most 17 + 40 significant bits: exact before its one rounding.
  const auto isBelow = [&](std::size_t k) {
    const std::optional<Real48> station = fitReal48(static_cast<Extended>(k) * stepValue);
    return station && station->value() < end;
  };
  auto last = static_cast<std::size_t>(quotient);
  while (last > 0 && !isBelow(last)) --last;
  while (isBelow(last + 1)) ++last;
  if (last + 2 > kMaxTableRows) return std::nullopt;
  return last + 1;
}

TablePlan planRows(Extended end, Real48 step) noexcept {
  const std::optional<std::size_t> stations = stationsBelow(end, step);
  if (!stations) return {TableCheck::TooManyRows, 0};
  return {TableCheck::Ok, *stations + 1};
}

std::optional<Real48> ordinateAt(Extended x, const ArcShape& shape) noexcept {
  const Extended rise = x * (shape.chord - x);
  // Both ends, and no 0/0 at the ends of a half circle, where R - V is 0.
  if (rise == 0) return Real48();
  const Extended fromMiddle = x87::fabs(x - shape.chord / 2);
  // (R - d)(R + d), not R^2 - d^2: near the ends of a half circle d is
  // nearly R and the squares would cancel.
  const Extended halfWidth = x87::sqrt((shape.radius - fromMiddle) * (shape.radius + fromMiddle));
  return fitReal48(rise / (halfWidth + (shape.radius - shape.versine)));
}

StakeoutRow stationAt(Real48 station, Extended radius) noexcept {
  const Extended delta = station.value() / (2 * radius);
  const Extended sine = x87::sin(delta);
  const Extended cosine = x87::cos(delta);
  const Extended diameter = 2 * radius;
  StakeoutRow row{station, fitReal48(delta / DegToRad.value()), fitReal48(diameter * sine),
                  // R sin 2 delta and 2R sin^2 delta: no 1 - cos for short stations.
                  fitReal48(diameter * sine * cosine), fitReal48(diameter * sine * sine)};
  return row;
}

Real48 stationOf(std::size_t k, Real48 step) noexcept {
  return Real48(static_cast<Extended>(k) * step.value());
}

}  // namespace

const char* tableCheckReason(TableCheck check) noexcept {
  switch (check) {
    case TableCheck::Ok:
      return "";
    case TableCheck::StepNotPositive:
      return "the step must be above 0";
    case TableCheck::TooManyRows:
      return "the step gives more than 100000 rows";
    case TableCheck::ArcPastHalfTurn:
      return "Ordinates need an arc of at most 180 degrees.";
    case TableCheck::ArcTooLong:
      break;
  }
  return "The arc is too long to lay out.";
}

TableCheck checkStep(Real48 step) noexcept {
  return step.value() > 0 ? TableCheck::Ok : TableCheck::StepNotPositive;
}

TablePlan planOrdinates(const QuantityStore& store, Real48 step) noexcept {
  if (checkStep(step) != TableCheck::Ok) return {TableCheck::StepNotPositive, 0};
  const ArcShape shape = arcShape(store);
  if (!(shape.angle <= 180)) return {TableCheck::ArcPastHalfTurn, 0};
  return planRows(shape.chord, step);
}

TablePlan planStakeout(const QuantityStore& store, Real48 step) noexcept {
  if (checkStep(step) != TableCheck::Ok) return {TableCheck::StepNotPositive, 0};
  const ArcShape shape = arcShape(store);
  if (!fitReal48(shape.arc)) return {TableCheck::ArcTooLong, 0};
  return planRows(shape.arc, step);
}

OrdinateTable ordinateTable(const QuantityStore& store, Real48 step) {
  OrdinateTable table{planOrdinates(store, step), {}};
  if (table.plan.check != TableCheck::Ok) return table;
  const ArcShape shape = arcShape(store);
  table.rows.reserve(table.plan.rows);
  for (std::size_t k = 0; k + 1 < table.plan.rows; ++k) {
    const Real48 offset = stationOf(k, step);
    table.rows.push_back({offset, ordinateAt(offset.value(), shape)});
  }
  table.rows.push_back({Real48(shape.chord), ordinateAt(shape.chord, shape)});
  return table;
}

StakeoutTable stakeoutTable(const QuantityStore& store, Real48 step) {
  StakeoutTable table{planStakeout(store, step), {}};
  if (table.plan.check != TableCheck::Ok) return table;
  const ArcShape shape = arcShape(store);
  table.rows.reserve(table.plan.rows);
  for (std::size_t k = 0; k + 1 < table.plan.rows; ++k) {
    table.rows.push_back(stationAt(stationOf(k, step), shape.radius));
  }
  table.rows.push_back(stationAt(Real48(shape.arc), shape.radius));
  return table;
}

}  // namespace tolvane
