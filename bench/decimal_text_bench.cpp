// ReadDecimal against strtold and FormatDecimal against snprintf("%10.5Lf"),
// on the same box texts and values.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "box_texts.h"
#include "formats/decimal_text.h"
#include "ratios.h"

namespace {

using tolvane::bench::kBoxCount;
using tolvane::bench::kDecimalTexts;
using tolvane::bench::kDecimalValues;

void BM_ReadDecimal(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    // The index runs 0, 1, 2, 3, 0 and so on, so the reported time is an average over the four
    // texts.
    const char* text = kDecimalTexts[i++ % kBoxCount];
    // Hides the pointer's value from the compiler, which could otherwise work out the result for a
    // constant text in advance.
    benchmark::DoNotOptimize(text);
    long double value = tolvane::ReadDecimal(text);
    // Marks the result as used, so that the call can't be dropped as dead code.
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ReadDecimal);

void BM_strtold(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const char* text = kDecimalTexts[i++ % kBoxCount];
    benchmark::DoNotOptimize(text);
    long double value = std::strtold(text, nullptr);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_strtold);

void BM_FormatDecimal(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    // A local copy, because the constant itself could be folded into the call.
    long double value = kDecimalValues[i++ % kBoxCount];
    benchmark::DoNotOptimize(value);
    // The string is made and destroyed inside the loop, so its cost is part of the time.
    std::string text = tolvane::FormatDecimal(value);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatDecimal);

// The same values with decimals chosen: twelve, the most on offer.
void BM_FormatDecimalDecimals12(benchmark::State& state) {
  std::size_t i = 0;
  // Made before the loop, to keep it out of the time.
  const tolvane::Precision precision{12};
  for (auto _ : state) {
    long double value = kDecimalValues[i++ % kBoxCount];
    benchmark::DoNotOptimize(value);
    std::string text = tolvane::FormatDecimal(value, '.', precision);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatDecimalDecimals12);

void BM_snprintf(benchmark::State& state) {
  std::size_t i = 0;
  // One buffer serves every pass, so this baseline allocates no string; -0.5 becomes "-0.50000"
  // with two spaces before it.
  char text[64];
  for (auto _ : state) {
    long double value = kDecimalValues[i++ % kBoxCount];
    benchmark::DoNotOptimize(value);
    std::snprintf(text, sizeof text, "%10.5Lf", value);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_snprintf);

// The constants exist for their initialisers, which add the ratios as the program starts.
// Benchmarks are named by strings here, so renaming a function means changing its string too.
const bool kReadRatio = tolvane::bench::addRatio({"BM_ReadDecimal", "BM_strtold", 1.0});
const bool kFormatRatio = tolvane::bench::addRatio({"BM_FormatDecimal", "BM_snprintf", 0.5});
const bool kDecimalsRatio =
    tolvane::bench::addRatio({"BM_FormatDecimalDecimals12", "BM_FormatDecimal", 0});

}  // namespace
