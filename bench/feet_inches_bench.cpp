// The feet-inches conversions per call, and against the decimal conversions
// of the same lengths (measured in decimal_text_bench.cpp, in the same run).

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "box_texts.h"
#include "formats/feet_inches.h"
#include "ratios.h"

namespace {

using tolvane::Real48;
using tolvane::bench::kBoxCount;

// Converted once at startup, so that going from long double to Real48 is not timed with the
// writer. The source values are constexpr, so this doesn't depend on the order in which other
// files are initialised.
const std::array<Real48, kBoxCount> kLengths = [] {
  std::array<Real48, kBoxCount> lengths;
  for (std::size_t i = 0; i < kBoxCount; ++i)
    lengths[i] = Real48(tolvane::bench::kDecimalValues[i]);
  return lengths;
}();

void BM_readFeetInches(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    // The fourth text is "0-6", a positive half foot, while the writers below get -0.5 at the same
    // index.
    const char* text = tolvane::bench::kFeetTexts[i++ % kBoxCount];
    benchmark::DoNotOptimize(text);
    Real48 feet = tolvane::readFeetInches(text);
    benchmark::DoNotOptimize(feet);
  }
}
BENCHMARK(BM_readFeetInches);

void BM_writeFeetInches(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    Real48 feet = kLengths[i++ % kBoxCount];
    benchmark::DoNotOptimize(feet);
    std::string text = tolvane::writeFeetInches(feet);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_writeFeetInches);

// The same lengths to 1/64 inch.
void BM_writeFeetInches64(benchmark::State& state) {
  std::size_t i = 0;
  tolvane::Precision precision;
  // Only the fraction is set; the other fields keep their defaults.
  precision.fraction = 64;
  for (auto _ : state) {
    Real48 feet = kLengths[i++ % kBoxCount];
    benchmark::DoNotOptimize(feet);
    std::string text = tolvane::writeFeetInches(feet, precision);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_writeFeetInches64);

// The second name belongs to a benchmark in the decimal file, so it must be kept in step with that
// one.
const bool kReadRatio = tolvane::bench::addRatio({"BM_readFeetInches", "BM_ReadDecimal", 0});
const bool kWriteRatio = tolvane::bench::addRatio({"BM_writeFeetInches", "BM_FormatDecimal", 0});
// Both sides write the same lengths in the same rotation, so the ratio shows what the finer
// fraction costs.
const bool kFractionRatio =
    tolvane::bench::addRatio({"BM_writeFeetInches64", "BM_writeFeetInches", 0});

}  // namespace
