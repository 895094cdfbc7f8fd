#include "solver/layout_tables.h"
#include "numeric/constants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calc/layout_table.h"
#include "layout_case.h"

namespace tolvane {
namespace {

using test::Known;
using test::StoreValues;
using Q = Quantity;
using Code = TableFault::Code;

constexpr long double kLargest = 0x1.fffffffffep126L;

// Each row of the table's texts, its cells joined by blanks.
std::vector<std::string> rowTexts(const QuantityStore& store, LayoutTable table, Real48 step,
                                  TextStyle style = {}) {
  auto rows = layoutTableRows(store, table, step, style, ColumnNames::CsvNames);
  if (!rows) return {"no table"};
  const TextTable held = heldTable(*rows);
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < held.rows(); ++row) {
    std::string line;
    for (std::size_t column = 0; column < held.columns(); ++column) {
      if (column > 0) line += ' ';
      line += held.cell(row, column);
    }
    lines.push_back(line);
  }
  return lines;
}

// The fault's code, or nothing for a table that can be built.
template <typename T>
std::optional<Code> faultOf(const Result<T, TableFault>& result) {
  if (result) return std::nullopt;
  return result.error().code;
}

std::size_t rowsOf(const Result<TablePlan, TableFault>& plan) {
  return plan ? plan->rows() : 0;
}

TEST(Ordinates, RiseFromTheChordEveryStepAndAtTheFarEnd) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const auto table = ordinateTable(store, Real48(1.0L));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->size(), 11u);
  EXPECT_EQ(rowTexts(store, LayoutTable::Ordinates, Real48(1.0L)),
            (std::vector<std::string>{"0.00000 0.00000", "1.00000 0.81513", "2.00000 1.35252",
                                      "3.00000 1.68499", "4.00000 1.84483", "5.00000 1.84508",
                                      "6.00000 1.68576", "7.00000 1.35388", "8.00000 0.81721",
                                      "9.00000 0.00316", "9.00316 0.00000"}));
  EXPECT_EQ(table->back().offset, store.Chord());
}

TEST(Stakeout, GivesEachStationsDeflectionChordAndTangentOffsets) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const auto table = stakeoutTable(store, Real48(2.5L));
  ASSERT_TRUE(table);
  EXPECT_EQ(rowTexts(store, LayoutTable::Stakeout, Real48(2.5L)),
            (std::vector<std::string>{"0.00000 0.00000 0°00'00.00\" 0.00000 0.00000 0.00000",
                                      "2.50000 11.25000 11°15'00.00\" 2.48397 2.43624 0.48460",
                                      "5.00000 22.50000 22°30'00.00\" 4.87248 4.50158 1.86462",
                                      "7.50000 33.75000 33°45'00.00\" 7.07374 5.88160 3.92996",
                                      "10.00000 45.00000 45°00'00.00\" 9.00316 6.36620 6.36620"}));
  // The end is a whole number of steps and is written once.
  EXPECT_EQ(table->back().arc, store.Arc());
}

struct PlanCase {
  const char* name;
  Known first;
  Known second;
  long double step;
  std::optional<Code> ordinates;  // nothing: the table is built
  std::optional<Code> stakeout;
  std::size_t ordinateRows;
  std::size_t stakeoutRows;
};

void PrintTo(const PlanCase& c, std::ostream* os) {
  *os << c.name;
}

class TablePlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(TablePlans, CheckTheStepAndTheArcBeforeAnyRowIsMade) {
  const PlanCase& c = GetParam();
  const QuantityStore store = test::solvedStore(c.first, c.second);
  const Real48 step(c.step);
  const auto ordinates = ordinateTable(store, step);
  const auto stakeout = stakeoutTable(store, step);
  EXPECT_EQ(faultOf(ordinates), c.ordinates);
  EXPECT_EQ(faultOf(stakeout), c.stakeout);
  EXPECT_EQ(ordinates ? ordinates->size() : 0, c.ordinateRows);
  EXPECT_EQ(stakeout ? stakeout->size() : 0, c.stakeoutRows);
  EXPECT_EQ(rowsOf(planOrdinates(store, step)), c.ordinateRows);
  EXPECT_EQ(rowsOf(planStakeout(store, step)), c.stakeoutRows);
}

constexpr std::optional<Code> kOk;
constexpr std::optional<Code> kStep = Code::StepNotPositive;
constexpr std::optional<Code> kRows = Code::TooManyRows;
constexpr std::optional<Code> kHalfTurn = Code::ArcPastHalfTurn;

INSTANTIATE_TEST_SUITE_P(
    Table, TablePlans,
    ::testing::Values(
        PlanCase{"ZeroStep", {Q::Arc, "10"}, {Q::Angle, "90"}, 0, kStep, kStep, 0, 0},
        PlanCase{"NegativeStep", {Q::Arc, "10"}, {Q::Angle, "90"}, -1, kStep, kStep, 0, 0},
        // 0.1 stores a hair above a tenth; 100 of them still round to 10.
        PlanCase{"Tenths", {Q::Arc, "10"}, {Q::Angle, "90"}, 0.1L, kOk, kOk, 92, 101},
        PlanCase{"StepPastTheEnd", {Q::Arc, "10"}, {Q::Angle, "90"}, 50, kOk, kOk, 2, 2},
        PlanCase{"TinyStep", {Q::Arc, "10"}, {Q::Angle, "90"}, 1e-30L, kRows, kRows, 0, 0},
        PlanCase{"LargestStep", {Q::Arc, "10"}, {Q::Angle, "90"}, kLargest, kOk, kOk, 2, 2},
        // The stakeout's stations 0 to 99998 and its end 99999; the chord is
        // 1.27 shorter.
        PlanCase{"AllTheRows", {Q::Arc, "99999"}, {Q::Angle, "1"}, 1, kOk, kOk, 99999, 100000},
        PlanCase{
            "OneStationTooMany", {Q::Arc, "99999.5"}, {Q::Angle, "1"}, 1, kOk, kRows, 100000, 0},
        PlanCase{"OneOffsetTooMany", {Q::Chord, "99999.5"}, {Q::Angle, "1"}, 1, kRows, kRows, 0, 0},
        PlanCase{
            "ArcPastAHalfTurn", {Q::Radius, "1"}, {Q::Angle, "180.0001"}, 1, kHalfTurn, kOk, 0, 5},
        PlanCase{"HalfTurn", {Q::Radius, "1"}, {Q::Angle, "180"}, 1, kOk, kOk, 3, 5},
        PlanCase{"StepFirst", {Q::Radius, "1"}, {Q::Angle, "270"}, 0, kStep, kStep, 0, 0},
        PlanCase{
            "ArcBeforeRows", {Q::Radius, "1"}, {Q::Angle, "270"}, 1e-30L, kHalfTurn, kRows, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TablePlans, StakeoutOfAnArcTooLongForTheStore) {
  // The angle less 360 on a radius near the largest Real48: the whole arc does
  // not fit.
  const QuantityStore store = test::storeOf({-90, -kLargest, kLargest / 4, 1, 1});
  EXPECT_EQ(faultOf(planStakeout(store, Real48(1.0L))), Code::ArcTooLong);
  EXPECT_EQ(faultOf(stakeoutTable(store, Real48(1.0L))), Code::ArcTooLong);
  EXPECT_EQ(faultOf(planOrdinates(store, Real48(1.0L))), Code::ArcPastHalfTurn);
}

// The faults name their limits, for each front to word.
TEST(TablePlans, NameTheLimitsTheyMiss) {
  const QuantityStore store = test::solvedStore({Q::Radius, "1"}, {Q::Angle, "270"});
  const auto pastHalfTurn = planOrdinates(store, Real48(1.0L));
  ASSERT_FALSE(pastHalfTurn);
  EXPECT_EQ(pastHalfTurn.error().limit, 180u);
  const auto tooMany = planStakeout(store, Real48(1e-30L));
  ASSERT_FALSE(tooMany);
  EXPECT_EQ(tooMany.error().limit, 100000u);
  // The smallest Real48 step is above 0: too many rows, not no step.
  EXPECT_EQ(faultOf(planStakeout(store, Real48(1e-38L))), Code::TooManyRows);
  EXPECT_EQ(faultOf(planStakeout(store, Real48())), Code::StepNotPositive);
}

// Stores a correctly rounded solve would hold, and the exact formulas of them
// at the station k = 1 (tests/core/calc/layout_expected.py, mpmath at 60 digits).
// On the flat arc the stakeout's y is 5e-7 where 1 - cos would keep no digit.
struct ScaleRow {
  const char* name;
  StoreValues store;
  long double step;
  long double ordinate;
  // deflection, chord, tangent_x, tangent_y
  std::array<long double, 4> station;
};

const ScaleRow kScaleRows[] = {
    {"Radius1e12Angle1e-6",
     {0x1.0c6f7a0b5e000p-20L, 0x1.10b52b8a58000p+14L, 0x1.d1a94a2000000p+39L,
      0x1.10b52b8a58000p+14L, 0x1.3f6a1db140000p-15L},
     0x1.f400000000000p+9L,
     8.22664625996351270006e-6L,
     {2.86478897565371119471e-8L, 999.999999999999999958L, 999.999999999999999833L,
      4.99999999999999999958e-7L}},
    {"Radius1e6Angle120",
     {0x1.e000000000000p+6L, 0x1.ff53b1a368000p+20L, 0x1.e848000000000p+19L, 0x1.a6dd2cebce000p+20L,
      0x1.e848000000000p+18L},
     0x1.86a0000000000p+16L,
     142810.299199552479106L,
     {2.86478897565371119471L, 99958.3385413566575897L, 99833.4166468281523068L,
      4995.83472197423390444L}},
    {"Radius1e-20Angle60",
     {0x1.e000000000000p+5L, 0x1.8b9ebb8da8000p-67L, 0x1.79ca10c924000p-67L, 0x1.79ca10c924000p-67L,
      0x1.94e9d2b452000p-70L},
     0x1.79ca10c924000p-69L,
     1.02220432767408508930e-21L,
     {7.16197243913427798679L, 2.49349466770434843927e-21L, 2.47403959254502553837e-21L,
      3.10875782893526555366e-22L}},
};

TEST(LayoutTables, AreCorrectlyRoundedAtLargeAndTinyScales) {
  for (const ScaleRow& c : kScaleRows) {
    SCOPED_TRACE(c.name);
    const QuantityStore store = test::storeOf(c.store);
    const auto ordinates = ordinateTable(store, Real48(c.step));
    ASSERT_TRUE(ordinates);
    ASSERT_GT(ordinates->size(), 2u);
    EXPECT_EQ((*ordinates)[1].offset.value(), c.step);
    test::expectStoredNear((*ordinates)[1].ordinate, c.ordinate, "ordinate");
    const auto stakeout = stakeoutTable(store, Real48(c.step));
    ASSERT_TRUE(stakeout);
    ASSERT_GT(stakeout->size(), 2u);
    const StakeoutRow& row = (*stakeout)[1];
    EXPECT_EQ(row.arc.value(), c.step);
    test::expectStoredNear(row.deflection, c.station[0], "deflection");
    test::expectStoredNear(row.chord, c.station[1], "chord");
    test::expectStoredNear(row.tangentX, c.station[2], "tangent_x");
    test::expectStoredNear(row.tangentY, c.station[3], "tangent_y");
  }
}

// The last place of a Real48 at x.
long double lastPlace(long double x) {
  int exponent = 0;
  std::frexp(x, &exponent);
  return std::ldexp(1.0L, exponent - 40);
}

std::string decimalText(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

// Arcs of radius 1e-20 to 1e12 and any angle, solved from the Radius and the
// Angle. Each stored value carries its own rounding, so the properties hold
// to a few units in the last place (the largest seen in brackets):
// - the ordinate at mid-chord, (C/2)^2 / (2R - V), is the versine within 3
//   units of the versine: the chord's half unit counts twice in its square,
//   the versine's and the ordinate's once each (2 seen);
// - the last station's chord is the chord within one unit of the arc and one
//   of the chord: the arc's rounding moves the end by half a unit of the arc
//   (half of that seen), which past a half turn is much more than a unit of
//   the shrinking chord;
// - every station lies on the circle: sqrt(x^2 + (R - y)^2) is R within
//   2 units of R (1.05 seen).
TEST(LayoutTables, HoldForAnyArc) {
  std::mt19937_64 random(1414);
  std::uniform_real_distribution<long double> logRadius(-20, 12);
  std::uniform_real_distribution<long double> angle(0, 360);
  for (int i = 0; i < 3000; ++i) {
    const long double degrees = std::nextafter(angle(random), 360.0L);
    const std::string radiusText = decimalText(std::pow(10.0L, logRadius(random)));
    const QuantityStore store =
        test::solvedStore({Q::Radius, radiusText}, {Q::Angle, decimalText(degrees)});
    SCOPED_TRACE("radius " + radiusText + ", angle " + decimalText(store.Angle().value()));
    const long double radius = store.Radius().value();

    if (store.Angle().value() <= 180) {
      const auto ordinates = ordinateTable(store, Real48(store.Chord().value() / 2));
      ASSERT_TRUE(ordinates);
      ASSERT_EQ(ordinates->size(), 3u);
      const long double apart =
          test::lastPlacesApart(*(*ordinates)[1].ordinate, store.Versine().value());
      EXPECT_LE(apart, 3);
    }

    const auto whole = stakeoutTable(store, store.Arc());
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->size(), 2u);
    const long double chordError = std::fabs((*whole)[1].chord->value() - store.Chord().value());
    const long double chordTolerance =
        lastPlace(store.Arc().value()) + lastPlace(store.Chord().value());
    EXPECT_LE(chordError, chordTolerance);

    const auto stations = stakeoutTable(store, Real48(store.Arc().value() / 16));
    ASSERT_TRUE(stations);
    ASSERT_GE(stations->size(), 17u);
    for (const StakeoutRow& row : *stations) {
      const long double x = row.tangentX->value();
      const long double fromCentre = radius - row.tangentY->value();
      const long double distance = std::sqrt(x * x + fromCentre * fromCentre);
      EXPECT_LE(std::fabs(distance - radius), 2 * lastPlace(radius));
    }
  }
}

// The two other forms a store can describe an arc in give the tables of the
// arc as it lies.
TEST(LayoutTables, LayOutTheArcAsItLies) {
  const auto expectSameStations = [](const QuantityStore& form, const QuantityStore& plain,
                                     Real48 step) {
    const auto a = stakeoutTable(form, step);
    const auto b = stakeoutTable(plain, step);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), b->size());
    for (std::size_t i = 0; i < a->size(); ++i) {
      EXPECT_EQ((*a)[i].arc, (*b)[i].arc) << i;
      EXPECT_EQ((*a)[i].deflection, (*b)[i].deflection) << i;
      EXPECT_EQ((*a)[i].chord, (*b)[i].chord) << i;
      EXPECT_EQ((*a)[i].tangentX, (*b)[i].tangentX) << i;
      EXPECT_EQ((*a)[i].tangentY, (*b)[i].tangentY) << i;
    }
  };

  const QuantityStore major = test::solvedStore({Q::Versine, "8"}, {Q::Chord, "10"});
  QuantityStore lessTurn = major;
  lessTurn.Angle() = Real48(major.Angle().value() - 360);
  lessTurn.Arc() = Real48(DegToRad.value() * (lessTurn.Angle().value() * major.Radius().value()));
  expectSameStations(lessTurn, major, Real48(1.0L));
  EXPECT_EQ(stakeoutTable(lessTurn, Real48(1.0L))->back().arc, major.Arc());
  EXPECT_EQ(faultOf(planOrdinates(lessTurn, Real48(1.0L))), Code::ArcPastHalfTurn);

  const QuantityStore longArc = test::solvedStore({Q::Arc, "1000000"}, {Q::Chord, "900000"});
  QuantityStore mirrored = longArc;
  mirrored.Radius() = Real48(-longArc.Radius().value());
  mirrored.Angle() = Real48(-longArc.Angle().value());
  mirrored.Versine() = Real48(-longArc.Versine().value());
  expectSameStations(mirrored, longArc, Real48(100000.0L));
  const auto a = ordinateTable(mirrored, Real48(100000.0L));
  const auto b = ordinateTable(longArc, Real48(100000.0L));
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->size(), 10u);
  ASSERT_EQ(b->size(), 10u);
  for (std::size_t i = 0; i < a->size(); ++i) {
    EXPECT_EQ((*a)[i].offset, (*b)[i].offset);
    EXPECT_EQ((*a)[i].ordinate, (*b)[i].ordinate);
    EXPECT_GE((*a)[i].ordinate->value(), 0);
  }
}

TEST(LayoutTables, ShowADashWhereTheStoreIsNoArc) {
  // The start state: one row at 0, no radius to turn through.
  const auto ordinates = ordinateTable(QuantityStore{}, Real48(1.0L));
  ASSERT_TRUE(ordinates);
  ASSERT_EQ(ordinates->size(), 1u);
  EXPECT_EQ((*ordinates)[0].ordinate, Real48());
  EXPECT_EQ(rowTexts(QuantityStore{}, LayoutTable::Stakeout, Real48(1.0L)),
            std::vector<std::string>{"0.00000 - - - - -"});
  // A chord longer than the diameter leaves no height to take a root of.
  const QuantityStore wide = test::storeOf({90, 10, 1, 10, 1});
  EXPECT_EQ(rowTexts(wide, LayoutTable::Ordinates, Real48(2.0L)),
            (std::vector<std::string>{"0.00000 0.00000", "2.00000 -", "4.00000 -", "6.00000 -",
                                      "8.00000 -", "10.00000 0.00000"}));
}

TEST(LayoutTables, NeverFaultOrRunAwayWhateverTheStoreHolds) {
  std::mt19937_64 random(1400);
  const auto randomReal = [&random] {
    Real48::Bytes bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return Real48::fromBytes(bytes);
  };
  for (int i = 0; i < 10000; ++i) {
    QuantityStore store;
    for (Quantity q : kAllQuantities) store[q] = randomReal();
    // Steps of any size, and steps that give tables of about a hundred rows.
    const Real48 step = i % 2 ? randomReal() : Real48(std::fabs(store.Arc().value()) / 100);
    EXPECT_NO_THROW({
      for (const TableDescription& table : layoutTables()) {
        const auto plan = table.plan(store, step);
        const std::size_t rows = rowsOf(plan);
        EXPECT_LE(rows, kMaxTableRows);
        // The big tables cost time, not coverage: their rows are made as the small ones are.
        if (!plan || rows > 200) continue;
        auto texts = layoutTableRows(store, table.table, step, {true, '.'}, ColumnNames::CsvNames);
        ASSERT_TRUE(texts);
        // At most the one station that shows as the end is left out.
        EXPECT_GE(heldTable(*texts).rows() + 1, rows);
      }
    });
  }
}

}  // namespace
}  // namespace tolvane
