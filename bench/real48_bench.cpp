// Rounding an extended value to Real48, the step every stored result takes,
// against one sinl call, the cheapest formula step it follows.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "numeric/real48.h"
#include "ratios.h"

namespace {

// Half-angles in radians with full 64-bit significands, as the formulas make.
constexpr std::size_t kInputCount = 256;
const std::array<long double, kInputCount> kHalfAngles = [] {
  std::array<long double, kInputCount> values{};
  for (std::size_t i = 0; i < kInputCount; ++i) {
    values[i] = (static_cast<long double>(i) + 0.5L) * 3.14159265358979323846L / kInputCount;
  }
  return values;
}();

void BM_Real48Rounding(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    long double x = kHalfAngles[i++ % kInputCount];
    benchmark::DoNotOptimize(x);
    tolvane::Real48 stored(x);
    benchmark::DoNotOptimize(stored);
  }
}
BENCHMARK(BM_Real48Rounding);

void BM_sinl(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    long double x = kHalfAngles[i++ % kInputCount];
    benchmark::DoNotOptimize(x);
    long double sine = sinl(x);
    benchmark::DoNotOptimize(sine);
  }
}
BENCHMARK(BM_sinl);

const bool kRatio = tolvane::bench::addRatio({"BM_Real48Rounding", "BM_sinl", 0.1});

}  // namespace
