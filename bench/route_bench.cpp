// The road's knowns and stakeout against what they stand beside: each kind of
// new pair solve (closed forms, and the half-angle roots) against a solve of
// the five on the same arcs, the text road of a DMS-angle solve against the
// window's Calc, and a stakeout of 1,000 stations (its values, with the
// points on the grid, and its aligned and CSV texts) against the --stakeout
// table of 1,000 rows.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "calc/calculator.h"
#include "calc/curve_solve.h"
#include "calc/layout_table.h"
#include "calc/memory_host.h"
#include "ratios.h"
#include "solver/curve_data.h"
#include "solver/direct_pairs.h"
#include "solver/known_pairs.h"
#include "solver/layout_tables.h"
#include "solver/route_stations.h"

namespace tolvane {
namespace {

using K = Known;

// Four arcs: a quarter circle, a flat one, a road curve and a sharp one.
constexpr std::size_t kArcCount = 4;
constexpr std::array<std::array<long double, 2>, kArcCount> kRadiusAngle = {
    {{6.3662L, 90}, {1000, 3}, {800, 45.829166666667L}, {25, 150}}};

const std::array<QuantityStore, kArcCount> kArcs = [] {
  std::array<QuantityStore, kArcCount> arcs;
  for (std::size_t i = 0; i < kArcCount; ++i) {
    arcs[i].Radius() = Real48(kRadiusAngle[i][0]);
    arcs[i].Angle() = Real48(kRadiusAngle[i][1]);
    (void)solveRadiusAndAngle(arcs[i]);
  }
  return arcs;
}();

// The stored value of a known of an arc.
Real48 knownOf(const QuantityStore& arc, Known known) {
  const CurveData data = curveData(arc);
  switch (known) {
    case K::Tangent:
      return *data.tangent;
    case K::External:
      return *data.external;
    case K::DegreeArc:
      return *data.degreeOfArc;
    default:
      return arc[*storedQuantity(known)];
  }
}

void solvePair(benchmark::State& state, Known a, Known b) {
  std::array<KnownValue, kArcCount> first;
  std::array<KnownValue, kArcCount> second;
  for (std::size_t i = 0; i < kArcCount; ++i) {
    first[i] = {a, knownOf(kArcs[i], a)};
    second[i] = {b, knownOf(kArcs[i], b)};
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t arc = i++ % kArcCount;
    QuantityStore store;
    benchmark::DoNotOptimize(first[arc]);
    auto solved = solveKnownPair(store, first[arc], second[arc], ArcChoice::Minor);
    benchmark::DoNotOptimize(solved);
    benchmark::DoNotOptimize(store);
  }
}

// The baselines: a closed form and an iterated pair of the five, through the
// same function.
BENCHMARK_CAPTURE(solvePair, RadiusAngle, K::Radius, K::Angle);
BENCHMARK_CAPTURE(solvePair, ArcChord, K::Arc, K::Chord);
BENCHMARK_CAPTURE(solvePair, TangentAngle, K::Tangent, K::Angle);
BENCHMARK_CAPTURE(solvePair, DegreeArcAngle, K::DegreeArc, K::Angle);
BENCHMARK_CAPTURE(solvePair, TangentChord, K::Tangent, K::Chord);
BENCHMARK_CAPTURE(solvePair, TangentArc, K::Tangent, K::Arc);
BENCHMARK_CAPTURE(solvePair, ExternalArc, K::External, K::Arc);
BENCHMARK_CAPTURE(solvePair, TangentVersine, K::Tangent, K::Versine);
BENCHMARK_CAPTURE(solvePair, ExternalChord, K::External, K::Chord);

// From the texts: the curve solve of a degree of arc and a DMS angle, against
// the window's Calc of an arc and a decimal angle.
void BM_CalcArcAngle(benchmark::State& state) {
  Calculator calc;
  MemoryHost host;
  calc.selection().tick(Quantity::Arc, true);
  calc.selection().tick(Quantity::Angle, true);
  for (auto _ : state) {
    host.box(Quantity::Arc) = "639.89590";
    host.box(Quantity::Angle) = "45.829166666667";
    calc.calculate(host);
    benchmark::DoNotOptimize(calc.store());
  }
}
BENCHMARK(BM_CalcArcAngle);

void BM_CurveSolveDms(benchmark::State& state) {
  const CurveRequest request{{K::DegreeArc, "7\u00B009'43.1\""}, {K::Angle, "45\u00B049'45\""}};
  for (auto _ : state) {
    CurveSolve solve = solveCurve(request, {});
    benchmark::DoNotOptimize(solve.store);
  }
}
BENCHMARK(BM_CurveSolveDms);

// A stakeout of 1,000 rows: an arc of 999 from the PC 0+00.00 every 1 (the PC,
// the stations 1 to 998 and the PT at 999), against the --stakeout table of
// the same arc at the same step.
const QuantityStore kLongArc = [] {
  QuantityStore arc;
  arc.Arc() = Real48(999.0L);
  arc.Angle() = Real48(90.0L);
  (void)solveArcAndAngle(arc);
  return arc;
}();
const StationPlacement kStations =
    *placeStations(kLongArc, curveData(kLongArc).tangent, StationGiven::Pc, Real48(0.0L));
const std::optional<CurvePoints> kPoints = [] {
  const auto points = curvePoints(kLongArc, curveData(kLongArc).tangent,
                                  {{Real48(5000.0L), Real48(3000.0L)}, Real48(45.0L), Turn::Right});
  return std::optional<CurvePoints>(*points);
}();
const Real48 kInterval(1.0L);
constexpr std::size_t kRows = 1000;
constexpr StationForm kUs{StationStyle::Hundreds, 2};

bool hasRows(benchmark::State& state, std::size_t rows) {
  if (rows == kRows) return true;
  state.SkipWithError("the table does not have 1,000 rows");
  return false;
}

void BM_StakeoutTable(benchmark::State& state) {
  if (!hasRows(state, stakeoutTable(kLongArc, kInterval)->size())) return;
  for (auto _ : state) {
    QuantityStore store = kLongArc;
    benchmark::DoNotOptimize(store);
    auto table = stakeoutTable(store, kInterval);
    benchmark::DoNotOptimize(table->data());
  }
}
BENCHMARK(BM_StakeoutTable)->Unit(benchmark::kMicrosecond);

void stationTable(benchmark::State& state, bool points) {
  const std::optional<CurvePoints> frame = points ? kPoints : std::nullopt;
  if (!hasRows(state, stationRows(kLongArc, kStations, kInterval, 2, frame)->size())) return;
  for (auto _ : state) {
    QuantityStore store = kLongArc;
    benchmark::DoNotOptimize(store);
    auto rows = stationRows(store, kStations, kInterval, 2, frame);
    benchmark::DoNotOptimize(rows->data());
  }
}
BENCHMARK_CAPTURE(stationTable, Stations, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stationTable, StationsOnTheGrid, true)->Unit(benchmark::kMicrosecond);

// The stations table as tolvane-calc --interval writes it, the rows made and
// written by the layout tables' walker.
void stationText(benchmark::State& state, bool csv) {
  const TableRoad road{kStations, kUs, kPoints};
  for (auto _ : state) {
    QuantityStore store = kLongArc;
    benchmark::DoNotOptimize(store);
    auto rows =
        layoutTableRows(store, LayoutTable::Stations, kInterval, {}, ColumnNames::CsvNames, &road);
    std::string text = tableText(*rows, csv ? TableForm::Csv : TableForm::Aligned);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK_CAPTURE(stationText, Aligned, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stationText, Csv, true)->Unit(benchmark::kMicrosecond);

const bool kRatios = [] {
  for (const char* pair :
       {"solvePair/TangentAngle", "solvePair/DegreeArcAngle", "solvePair/TangentChord",
        "solvePair/TangentArc", "solvePair/ExternalArc", "solvePair/TangentVersine",
        "solvePair/ExternalChord", "solvePair/ArcChord"}) {
    bench::addRatio({pair, "solvePair/RadiusAngle", 0});
  }
  bench::addRatio({"solvePair/TangentArc", "solvePair/ArcChord", 0});
  bench::addRatio({"solvePair/ExternalArc", "solvePair/ArcChord", 0});
  bench::addRatio({"BM_CurveSolveDms", "BM_CalcArcAngle", 0});
  for (const char* table : {"stationTable/Stations", "stationTable/StationsOnTheGrid",
                            "stationText/Aligned", "stationText/Csv"}) {
    bench::addRatio({table, "BM_StakeoutTable", 0});
    bench::addRatio({table, "solvePair/RadiusAngle", 0});
  }
  return true;
}();

}  // namespace
}  // namespace tolvane
