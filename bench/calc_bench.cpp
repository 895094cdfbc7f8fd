// The time of one Calc as the window runs it: read the two known boxes, solve
// their pair, write all five boxes. One input for each of the ten pairs, then
// the inputs that make the two solved pairs work hardest. Arc and Angle, a
// closed formula, is the baseline the others compare with; the ratio of each
// to it is printed under the table.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "calc/memory_host.h"
#include "ratios.h"

namespace tolvane {
namespace {

struct Typed {
  Quantity quantity;
  const char* text;
};

struct CalcInput {
  const char* name;
  Typed first;
  Typed second;
};

using Q = Quantity;

constexpr CalcInput kInputs[] = {
    {"ArcAngle 10 90 (baseline)", {Q::Arc, "10"}, {Q::Angle, "90"}},
    {"ArcRadius 10 5", {Q::Arc, "10"}, {Q::Radius, "5"}},
    {"RadiusAngle 10 90", {Q::Radius, "10"}, {Q::Angle, "90"}},
    {"ArcVersine 10 1", {Q::Arc, "10"}, {Q::Versine, "1"}},
    {"VersineAngle 1 60", {Q::Versine, "1"}, {Q::Angle, "60"}},
    {"RadiusVersine 10 1", {Q::Radius, "10"}, {Q::Versine, "1"}},
    {"ArcChord 10 9", {Q::Arc, "10"}, {Q::Chord, "9"}},
    {"ChordAngle 10 60", {Q::Chord, "10"}, {Q::Angle, "60"}},
    {"ChordRadius 10 10", {Q::Chord, "10"}, {Q::Radius, "10"}},
    {"VersineChord 8 10", {Q::Versine, "8"}, {Q::Chord, "10"}},
    // Nearly flat arcs, on which the trial radius creeps for millions of passes.
    {"ArcChord 10 9.999", {Q::Arc, "10"}, {Q::Chord, "9.999"}},
    {"ArcChord 10 9.9999", {Q::Arc, "10"}, {Q::Chord, "9.9999"}},
    {"ArcChord 100 99.9999", {Q::Arc, "100"}, {Q::Chord, "99.9999"}},
    // Major arcs, on which the trial radius never settles.
    {"ArcChord 10 2", {Q::Arc, "10"}, {Q::Chord, "2"}},
    {"ArcChord 10 1", {Q::Arc, "10"}, {Q::Chord, "1"}},
    // A long arc: the first trial radius is negative.
    {"ArcChord 1000000 900000", {Q::Arc, "1000000"}, {Q::Chord, "900000"}},
    // Arc 10 with Versine 1 is the pair's row above.
    {"ArcVersine 10 0.01", {Q::Arc, "10"}, {Q::Versine, "0.01"}},
    {"ArcVersine 10 3.62", {Q::Arc, "10"}, {Q::Versine, "3.62"}},
    // The slowest found by a search over many inputs: versines at the very top
    // of what an arc can have, and very long arcs, whose first trial chords
    // need the costly reduction of huge angles.
    {"ArcVersine 10 3.62305676888", {Q::Arc, "10"}, {Q::Versine, "3.62305676888"}},
    {"ArcVersine 14.07582323 5.09975066309588",
     {Q::Arc, "14.07582323"},
     {Q::Versine, "5.09975066309588"}},
    {"ArcChord 1.2345e22 5.937945e21", {Q::Arc, "1.2345e22"}, {Q::Chord, "5.937945e21"}},
    {"ArcChord 1e37 4e36", {Q::Arc, "1e37"}, {Q::Chord, "4e36"}},
};

void calcOnce(benchmark::State& state, const CalcInput& input) {
  Calculator calc;
  MemoryHost host;
  calc.selection().tick(input.first.quantity, true);
  calc.selection().tick(input.second.quantity, true);
  for (auto _ : state) {
    // Calc writes its results over the typed texts.
    host.box(input.first.quantity) = input.first.text;
    host.box(input.second.quantity) = input.second.text;
    calc.calculate(host);
    benchmark::DoNotOptimize(calc.store());
  }
}

// Registered as the program starts, as BENCHMARK does, each with its ratio to
// the baseline, the first input.
const bool kRegistered = [] {
  for (const CalcInput& input : kInputs) {
    benchmark::RegisterBenchmark(input.name, calcOnce, input)->Unit(benchmark::kMicrosecond);
    if (&input != &kInputs[0]) bench::addRatio({input.name, kInputs[0].name, 0});
  }
  return true;
}();

}  // namespace
}  // namespace tolvane
