// The curve data and the layout tables of a solved arc, against the Calc that
// solves it: the curve data of one arc (its values, and its seven rows of
// text), and tables of 1,000 rows (their values, and their aligned and CSV
// texts), a table of 100,000 rows held and written as it is made (the time
// and the heap it takes), and the picture of one arc as the Layout window lays it out and as
// its SVG text. The baseline is one Calc as the window runs it (read two
// boxes, solve, write five) on the same arcs.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/full_size_template.h"
#include "calc/layout_picture.h"
#include "calc/layout_report.h"
#include "calc/layout_table.h"
#include "calc/memory_host.h"
#include "ratios.h"
#include "solver/curve_data.h"

namespace tolvane {
namespace {

struct Typed {
  Quantity quantity;
  const char* text;
};

struct Solve {
  Typed first;
  Typed second;
};

using Q = Quantity;

// A quarter circle, a flat arc, an arc past a half turn, and one found by
// the arctangent.
constexpr std::size_t kArcCount = 4;
constexpr Solve kArcs[kArcCount] = {{{Q::Arc, "10"}, {Q::Angle, "90"}},
                                    {{Q::Radius, "1000"}, {Q::Angle, "30"}},
                                    {{Q::Radius, "100"}, {Q::Angle, "270"}},
                                    {{Q::Versine, "1"}, {Q::Chord, "10"}}};

void solveInto(Calculator& calc, MemoryHost& host, const Solve& solve) {
  for (Quantity q : kAllQuantities) calc.selection().tick(q, false);
  calc.selection().tick(solve.first.quantity, true);
  calc.selection().tick(solve.second.quantity, true);
  host.box(solve.first.quantity) = solve.first.text;
  host.box(solve.second.quantity) = solve.second.text;
  calc.calculate(host);
}

QuantityStore solved(const Solve& solve) {
  Calculator calc;
  MemoryHost host;
  solveInto(calc, host, solve);
  return calc.store();
}

const std::array<QuantityStore, kArcCount> kStores = [] {
  std::array<QuantityStore, kArcCount> stores;
  for (std::size_t i = 0; i < kArcCount; ++i) stores[i] = solved(kArcs[i]);
  return stores;
}();

void BM_Calc(benchmark::State& state) {
  std::array<Calculator, kArcCount> calcs;
  std::array<MemoryHost, kArcCount> hosts;
  for (std::size_t i = 0; i < kArcCount; ++i) solveInto(calcs[i], hosts[i], kArcs[i]);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t arc = i++ % kArcCount;
    hosts[arc].box(kArcs[arc].first.quantity) = kArcs[arc].first.text;
    hosts[arc].box(kArcs[arc].second.quantity) = kArcs[arc].second.text;
    calcs[arc].calculate(hosts[arc]);
    benchmark::DoNotOptimize(calcs[arc].store());
  }
}
BENCHMARK(BM_Calc);

void BM_CurveData(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    QuantityStore store = kStores[i++ % kArcCount];
    benchmark::DoNotOptimize(store);
    CurveData data = curveData(store);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_CurveData);

void BM_CurveDataRows(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    QuantityStore store = kStores[i++ % kArcCount];
    benchmark::DoNotOptimize(store);
    auto rows = curveDataRows(store, {});
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_CurveDataRows);

// Arcs whose tables have 1,000 rows with a step of 1: a chord of 999 (the
// offsets 0 to 998 and the end), an arc of 999.
const QuantityStore kChordArc = solved({{Q::Chord, "999"}, {Q::Angle, "90"}});
const QuantityStore kLongArc = solved({{Q::Arc, "999"}, {Q::Angle, "90"}});
// And one of the most rows a table may have: the stations 0 to 99998 and the end.
const QuantityStore kLongestArc = solved({{Q::Arc, "99999"}, {Q::Angle, "1"}});
const Real48 kStep(1.0L);
constexpr std::size_t kTableRows = 1000;
constexpr std::size_t kMostRows = 100000;

bool hasRows(benchmark::State& state, const QuantityStore& store, LayoutTable table,
             std::size_t rows) {
  const auto plan = describe(table).plan(store, kStep);
  if (plan && plan->rows() == rows) return true;
  state.SkipWithError("the table does not have the rows it should");
  return false;
}

LayoutTableRows tableRows(const QuantityStore& store, LayoutTable table, TextStyle style = {}) {
  return *layoutTableRows(store, table, kStep, style, ColumnNames::CsvNames);
}

// The bytes the heap holds in use, its mapped blocks too.
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Takes the text and lets it go, noting the most the heap held meanwhile.
class PeakSink : public TextSink {
 public:
  explicit PeakSink(std::size_t start) noexcept : start_(start) {}
  bool write(std::string_view text) override {
    benchmark::DoNotOptimize(text.data());
    peak_ = std::max(peak_, heapInUse());
    return true;
  }
  double peakMegabytes() const noexcept {
    return static_cast<double>(peak_ > start_ ? peak_ - start_ : 0) / 1e6;
  }

 private:
  std::size_t start_;
  std::size_t peak_ = 0;
};

void BM_OrdinateTable(benchmark::State& state) {
  if (!hasRows(state, kChordArc, LayoutTable::Ordinates, kTableRows)) return;
  for (auto _ : state) {
    QuantityStore store = kChordArc;
    benchmark::DoNotOptimize(store);
    auto table = ordinateTable(store, kStep);
    benchmark::DoNotOptimize(table->data());
  }
}
BENCHMARK(BM_OrdinateTable)->Unit(benchmark::kMicrosecond);

void BM_OrdinateText(benchmark::State& state) {
  if (!hasRows(state, kChordArc, LayoutTable::Ordinates, kTableRows)) return;
  for (auto _ : state) {
    QuantityStore store = kChordArc;
    benchmark::DoNotOptimize(store);
    LayoutTableRows rows = tableRows(store, LayoutTable::Ordinates);
    std::string text = tableText(rows, TableForm::Aligned);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_OrdinateText)->Unit(benchmark::kMicrosecond);

void BM_StakeoutTable(benchmark::State& state) {
  if (!hasRows(state, kLongArc, LayoutTable::Stakeout, kTableRows)) return;
  for (auto _ : state) {
    QuantityStore store = kLongArc;
    benchmark::DoNotOptimize(store);
    auto table = stakeoutTable(store, kStep);
    benchmark::DoNotOptimize(table->data());
  }
}
BENCHMARK(BM_StakeoutTable)->Unit(benchmark::kMicrosecond);

void BM_StakeoutText(benchmark::State& state) {
  if (!hasRows(state, kLongArc, LayoutTable::Stakeout, kTableRows)) return;
  for (auto _ : state) {
    QuantityStore store = kLongArc;
    benchmark::DoNotOptimize(store);
    LayoutTableRows rows = tableRows(store, LayoutTable::Stakeout);
    std::string text = tableText(rows, TableForm::Aligned);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_StakeoutText)->Unit(benchmark::kMicrosecond);

void BM_StakeoutCsv(benchmark::State& state) {
  if (!hasRows(state, kLongArc, LayoutTable::Stakeout, kTableRows)) return;
  for (auto _ : state) {
    QuantityStore store = kLongArc;
    benchmark::DoNotOptimize(store);
    LayoutTableRows rows = tableRows(store, LayoutTable::Stakeout);
    std::string text = tableText(rows, TableForm::Csv);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_StakeoutCsv)->Unit(benchmark::kMicrosecond);

// The aligned text of 100,000 stations, every row held before the text is
// made (as the window holds its table), against written as the rows are made
// (as tolvane-calc writes it): the time, and the most the heap held for it.
template <typename Write>
void longStakeout(benchmark::State& state, Write write) {
  if (!hasRows(state, kLongestArc, LayoutTable::Stakeout, kMostRows)) return;
  double peak = 0;
  for (auto _ : state) {
    PeakSink sink(heapInUse());
    LayoutTableRows rows = tableRows(kLongestArc, LayoutTable::Stakeout, {true, '.'});
    write(rows, sink);
    peak = sink.peakMegabytes();
  }
  state.counters["peak_MB"] = peak;
}

void BM_LongStakeoutHeld(benchmark::State& state) {
  longStakeout(state, [](LayoutTableRows& rows, PeakSink& sink) {
    sink.write(tableText(heldTable(rows), TableForm::Aligned));
  });
}
BENCHMARK(BM_LongStakeoutHeld)->Unit(benchmark::kMillisecond);

void BM_LongStakeoutWritten(benchmark::State& state) {
  longStakeout(state, [](LayoutTableRows& rows, PeakSink& sink) {
    writeTable(rows, TableForm::Aligned, sink);
  });
}
BENCHMARK(BM_LongStakeoutWritten)->Unit(benchmark::kMillisecond);

// The stations table of as many rows, from the PC at 0+00 every 1 on an arc
// of 99998.5 (the PC, the multiples 1 to 99998 and the PT), as tolvane-calc
// --interval writes it.
void BM_LongStationsWritten(benchmark::State& state) {
  const QuantityStore arc = solved({{Q::Arc, "99998.5"}, {Q::Angle, "1"}});
  const Result<StationPlacement, RouteProblem> placed =
      placeStations(arc, curveData(arc).tangent, StationGiven::Pc, Real48());
  const TableRoad road{*placed, {StationStyle::Hundreds, 2}, std::nullopt};
  auto table = [&] {
    return layoutTableRows(arc, LayoutTable::Stations, kStep, {true, '.'}, ColumnNames::CsvNames,
                           &road);
  };
  if (!table() || table()->rows() != kMostRows) {
    state.SkipWithError("the table does not have the rows it should");
    return;
  }
  double peak = 0;
  for (auto _ : state) {
    PeakSink sink(heapInUse());
    LayoutTableRows rows = *table();
    writeTable(rows, TableForm::Aligned, sink);
    peak = sink.peakMegabytes();
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_LongStationsWritten)->Unit(benchmark::kMillisecond);

// What the window does on every paint: fit the arc, place the labels (every
// choice of spots, a few rounds), build the picture.
void BM_Picture(benchmark::State& state) {
  const TextMetrics metrics = estimatedMetrics(kSavedPictureFontSize);
  std::size_t i = 0;
  for (auto _ : state) {
    QuantityStore store = kStores[i++ % kArcCount];
    benchmark::DoNotOptimize(store);
    VectorPicture picture =
        layoutPicture(store, {}, kSavedPictureWidth, kSavedPictureHeight, metrics);
    benchmark::DoNotOptimize(picture.labels.data());
  }
}
BENCHMARK(BM_Picture)->Unit(benchmark::kMicrosecond);

// The hardest frame the window's drawing gets: labels of 16 px in 300 x 200,
// where they break, shrink and the geometry gives up its share.
void BM_PictureSmallFrame(benchmark::State& state) {
  const TextMetrics metrics = estimatedMetrics(16);
  std::size_t i = 0;
  for (auto _ : state) {
    QuantityStore store = kStores[i++ % kArcCount];
    benchmark::DoNotOptimize(store);
    VectorPicture picture = layoutPicture(store, {}, 300, 200, metrics);
    benchmark::DoNotOptimize(picture.labels.data());
  }
}
BENCHMARK(BM_PictureSmallFrame)->Unit(benchmark::kMicrosecond);

// The full-size template of the arcs in metres on A4: the count and what each
// sheet holds. The quarter circle takes 114 sheets and the last arc 110; the
// other two are counted (6,118 and 3,596 sheets) and refused.
void BM_FullSizeTemplate(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    QuantityStore store = kStores[i++ % kArcCount];
    benchmark::DoNotOptimize(store);
    auto sheets = fullSizeTemplate(store, {}, FullSizeUnit::Metre, {190, 277}, std::nullopt);
    benchmark::DoNotOptimize(sheets);
  }
}
BENCHMARK(BM_FullSizeTemplate)->Unit(benchmark::kMicrosecond);

void BM_PictureSvg(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    QuantityStore store = kStores[i++ % kArcCount];
    benchmark::DoNotOptimize(store);
    std::string svg = layoutSvg(store, {});
    benchmark::DoNotOptimize(svg.data());
  }
}
BENCHMARK(BM_PictureSvg)->Unit(benchmark::kMicrosecond);

const bool kRatios = [] {
  for (const char* measured :
       {"BM_CurveData", "BM_CurveDataRows", "BM_OrdinateTable", "BM_OrdinateText",
        "BM_StakeoutTable", "BM_StakeoutText", "BM_StakeoutCsv", "BM_Picture",
        "BM_PictureSmallFrame", "BM_PictureSvg", "BM_FullSizeTemplate"}) {
    bench::addRatio({measured, "BM_Calc", 0});
  }
  // Made twice, to be measured first: the time is the price of the memory.
  bench::addRatio({"BM_LongStakeoutWritten", "BM_LongStakeoutHeld", 0});
  bench::addRatio({"BM_LongStationsWritten", "BM_LongStakeoutWritten", 0});
  bench::addRatio({"BM_LongStakeoutWritten", "BM_LongStakeoutHeld", 0, "peak_MB"});
  bench::addRatio({"BM_LongStationsWritten", "BM_LongStakeoutWritten", 0, "peak_MB"});
  return true;
}();

}  // namespace
}  // namespace tolvane
