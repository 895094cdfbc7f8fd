#include "solver/layout_tables.h"
#include "numeric/constants.h"

#include <cmath>

#include "numeric/real48_fit.h"
#include "numeric/typed_decimal.h"

namespace tolvane {

namespace {

using Code = TableFault::Code;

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

Result<TablePlan, TableFault> planRows(const ArcShape& shape, Extended end, Real48 step) noexcept {
  const std::optional<std::size_t> stations = stationsBelow(end, step);
  if (!stations) return fail(TableFault{Code::TooManyRows, kMaxTableRows});
  return TablePlan{shape, step, *stations, end};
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

// The station of row `index`, or the end for the last row. The end fits: the
// plan was refused otherwise.
Real48 stationOf(const TablePlan& plan, std::size_t index) noexcept {
  if (index >= plan.stations) return Real48(plan.end);
  return Real48(static_cast<Extended>(index) * plan.step.value());
}

// The same station from the step as typed, for its text.
Extended typedStationOf(const TablePlan& plan, std::size_t index) noexcept {
  if (index >= plan.stations) return Real48(plan.end).value();
  return static_cast<Extended>(index) * typedDecimal(plan.step);
}

template <typename Row, typename MakeRow>
Result<std::vector<Row>, TableFault> allRows(Result<TablePlan, TableFault> plan, MakeRow makeRow) {
  if (!plan) return fail(plan.error());
  std::vector<Row> rows;
  rows.reserve(plan->rows());
  for (std::size_t index = 0; index < plan->rows(); ++index) rows.push_back(makeRow(*plan, index));
  return rows;
}

}  // namespace

Result<TablePlan, TableFault> planOrdinates(const QuantityStore& store, Real48 step) noexcept {
  if (!(step.value() > 0)) return fail(TableFault{Code::StepNotPositive});
  const ArcShape shape = arcShape(store);
  if (!(shape.angle <= kMaxOrdinateDegrees)) {
    return fail(TableFault{Code::ArcPastHalfTurn, kMaxOrdinateDegrees});
  }
  return planRows(shape, shape.chord, step);
}

Result<TablePlan, TableFault> planStakeout(const QuantityStore& store, Real48 step) noexcept {
  if (!(step.value() > 0)) return fail(TableFault{Code::StepNotPositive});
  const ArcShape shape = arcShape(store);
  if (!fitReal48(shape.arc)) return fail(TableFault{Code::ArcTooLong});
  return planRows(shape, shape.arc, step);
}

OrdinateRow ordinateRow(const TablePlan& plan, std::size_t index) noexcept {
  const Real48 offset = stationOf(plan, index);
  // The far end is worked out from the chord itself, not its stored offset.
  const long double x = index >= plan.stations ? plan.end : offset.value();
  return {offset, ordinateAt(x, plan.shape), typedStationOf(plan, index)};
}

StakeoutRow stakeoutRow(const TablePlan& plan, std::size_t index) noexcept {
  StakeoutRow row = stationAt(stationOf(plan, index), plan.shape.radius);
  row.typedArc = typedStationOf(plan, index);
  return row;
}

Result<std::vector<OrdinateRow>, TableFault> ordinateTable(const QuantityStore& store,
                                                           Real48 step) {
  return allRows<OrdinateRow>(planOrdinates(store, step), ordinateRow);
}

Result<std::vector<StakeoutRow>, TableFault> stakeoutTable(const QuantityStore& store,
                                                           Real48 step) {
  return allRows<StakeoutRow>(planStakeout(store, step), stakeoutRow);
}

}  // namespace tolvane
