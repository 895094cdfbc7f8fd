// The batch of tolvane-calc run in memory: line splitting, parsing, the solve
// and the result lines, against the same solves alone as the baseline, and
// with --more the curve data of each line too; with --decimals 12 against the
// default; and
// the batch reading a pipe, as the program does, with the check before each
// read of whether more input is ready. Under the table, each one's time per
// line against the solves alone. Then a batch of each pair's lines alone,
// over a spread of arcs, and of the cases where the iterated pairs work
// hardest, each against a batch of Arc and Angle lines.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/batch.h"
#include "cli/fd_stream.h"
#include "cli/memory_stream.h"
#include "cli/solve.h"
#include "ratios.h"

namespace {

using namespace tolvane::cli;

constexpr int kLines = 10000;

// The five direct pairs in turn, with values that vary from line to line.
std::string mixedInput() {
  static const char* const kPairs[][2] = {{"arc", "angle"},
                                          {"arc", "radius"},
                                          {"radius", "angle"},
                                          {"versine", "angle"},
                                          {"chord", "angle"}};
  std::string input;
  char line[96];
  for (int i = 0; i < kLines; ++i) {
    const auto& pair = kPairs[i % 5];
    const bool angle = std::string_view(pair[1]) == "angle";
    const double second = angle ? 1 + (i * 37) % 358 : 100 + (i * 53) % 800;
    std::snprintf(line, sizeof line, "%s=%.3f\t%s=%.2f\n", pair[0], 0.1 + (i * 7919) % 4999 / 10.0,
                  pair[1], second);
    input += line;
  }
  return input;
}

void BM_CalcAlone(benchmark::State& state) {
  const std::string input = mixedInput();
  std::vector<SolveRequest> requests;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t tab = input.find('\t', start);
    const std::size_t end = input.find('\n', tab);
    const Parsed<SolveRequest> request =
        parseRequest(std::string_view(input).substr(start, tab - start),
                     std::string_view(input).substr(tab + 1, end - tab - 1));
    requests.push_back(*request);
    start = end + 1;
  }
  tolvane::MemoryHost host(false);
  for (auto _ : state) {
    for (const SolveRequest& request : requests) {
      benchmark::DoNotOptimize(solveFromStart(request, '.', host));
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CalcAlone);

// Argument 1: with --more, the seven fields of curve data on each line.
void BM_BatchInMemory(benchmark::State& state) {
  const std::string input = mixedInput();
  const bool curveData = state.range(0) != 0;
  StringSink output;
  for (auto _ : state) {
    StringSource source(input);
    BatchSolver solver(false, '.', curveData);
    output.text.clear();
    benchmark::DoNotOptimize(runBatch(source, output, solver));
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<long>(input.size()));
}
BENCHMARK(BM_BatchInMemory)->ArgName("more")->Arg(0)->Arg(1);

// The same batch with --decimals N: twelve decimals, so the held digits decide.
void BM_BatchWithDecimals(benchmark::State& state) {
  const std::string input = mixedInput();
  const tolvane::Precision precision{static_cast<int>(state.range(0))};
  StringSink output;
  for (auto _ : state) {
    StringSource source(input);
    BatchSolver solver(false, '.', false, precision);
    output.text.clear();
    benchmark::DoNotOptimize(runBatch(source, output, solver));
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_BatchWithDecimals)->ArgName("decimals")->Arg(12);

void BM_BatchThroughPipe(benchmark::State& state) {
  const std::string input = mixedInput();
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      state.SkipWithError("pipe2 failed");
      break;
    }
    std::thread writer([&input, fd = fds[1]] {
      FdSink(fd).write(input.data(), input.size());
      close(fd);
    });
    FdSource source(fds[0]);
    FdSink sink(devNull);
    BatchSolver solver(false, '.');
    benchmark::DoNotOptimize(runBatch(source, sink, solver));
    writer.join();
    close(fds[0]);
  }
  close(devNull);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_BatchThroughPipe)->UseRealTime();

// One pair's lines over a spread of arcs: angles in (minAngle, maxAngle)
// degrees, radii from minRadius to maxRadius, each line's two values written
// to ten digits from the arc's own. Each is measured against the Arc and
// Angle lines, and a case with a baseline of its own against that too.
struct PairLines {
  const char* name;
  const char* first;
  const char* second;
  double minAngle;
  double maxAngle;
  double minRadius;
  double maxRadius;
  const char* against = nullptr;
};

constexpr int kPairLines = 2000;

// Within each pair's range of arcs that solve: a tangent, an external, or a
// versine with a radius or a degree of curve, only below a half circle.
constexpr PairLines kPairCases[] = {
    {"ArcAngle (baseline)", "arc", "angle", 0.5, 359.5, 1, 1e4},
    {"AngleRadius", "angle", "radius", 0.5, 359.5, 1, 1e4},
    {"AngleChord", "angle", "chord", 0.5, 359.5, 1, 1e4},
    {"AngleVersine", "angle", "versine", 0.5, 359.5, 1, 1e4},
    {"AngleTangent", "angle", "tangent", 0.5, 179.5, 1, 1e4},
    {"AngleExternal", "angle", "external", 0.5, 179.5, 1, 1e4},
    {"AngleDegreeArc", "angle", "degree-arc", 0.5, 359.5, 60, 1e4},
    {"AngleDegreeChord", "angle", "degree-chord", 0.5, 359.5, 60, 1e4},
    {"ArcRadius", "arc", "radius", 0.5, 359.5, 1, 1e4},
    {"ArcChord", "arc", "chord", 0.5, 359.5, 1, 1e4},
    {"ArcVersine", "arc", "versine", 0.5, 267, 1, 1e4},
    {"ArcTangent", "arc", "tangent", 0.5, 179.5, 1, 1e4},
    {"ArcExternal", "arc", "external", 0.5, 179.5, 1, 1e4},
    {"ArcDegreeArc", "arc", "degree-arc", 0.5, 359.5, 60, 1e4},
    {"ArcDegreeChord", "arc", "degree-chord", 0.5, 359.5, 60, 1e4},
    {"RadiusChord", "radius", "chord", 0.5, 359.5, 1, 1e4},
    {"RadiusVersine", "radius", "versine", 0.5, 179.5, 1, 1e4},
    {"RadiusTangent", "radius", "tangent", 0.5, 179.5, 1, 1e4},
    {"RadiusExternal", "radius", "external", 0.5, 179.5, 1, 1e4},
    {"ChordVersine", "chord", "versine", 0.5, 179.5, 1, 1e4},
    {"ChordTangent", "chord", "tangent", 0.5, 179.5, 1, 1e4},
    {"ChordExternal", "chord", "external", 0.5, 179.5, 1, 1e4},
    {"ChordDegreeArc", "chord", "degree-arc", 0.5, 359.5, 60, 1e4},
    {"ChordDegreeChord", "chord", "degree-chord", 0.5, 359.5, 60, 1e4},
    {"VersineTangent", "versine", "tangent", 0.5, 179.5, 1, 1e4},
    {"VersineExternal", "versine", "external", 0.5, 179.5, 1, 1e4},
    {"VersineDegreeArc", "versine", "degree-arc", 0.5, 179.5, 60, 1e4},
    {"VersineDegreeChord", "versine", "degree-chord", 0.5, 179.5, 60, 1e4},
    {"TangentExternal", "tangent", "external", 0.5, 179.5, 1, 1e4},
    {"TangentDegreeArc", "tangent", "degree-arc", 0.5, 179.5, 60, 1e4},
    {"TangentDegreeChord", "tangent", "degree-chord", 0.5, 179.5, 60, 1e4},
    {"ExternalDegreeArc", "external", "degree-arc", 0.5, 179.5, 60, 1e4},
    {"ExternalDegreeChord", "external", "degree-chord", 0.5, 179.5, 60, 1e4},
    // Where the iterated pairs work hardest: versines within 3 degrees of the
    // largest an arc can have (at 267.12), major arcs by their chord, and
    // lengths so long that the first trial chords are of huge angles. Their
    // texts of 21 to 31 digits cost most of such a line: those are measured
    // against Arc and Angle lines of the same arcs as well.
    {"ArcVersine near the top", "arc", "versine", 264, 267.1, 1, 1e4},
    {"ArcChord major", "arc", "chord", 181, 359.5, 1, 1e4},
    {"ArcAngle huge", "arc", "angle", 0.5, 359.5, 1e20, 1e30},
    {"ArcChord huge", "arc", "chord", 0.5, 359.5, 1e20, 1e30, "ArcAngle huge"},
};

long double knownOf(std::string_view name, long double radius, long double degrees) {
  const long double half = degrees * (3.14159265358979323846264338327950288L / 360);
  const long double toDegrees = 180 / 3.14159265358979323846264338327950288L;
  if (name == "angle") return degrees;
  if (name == "arc") return radius * 2 * half;
  if (name == "radius") return radius;
  if (name == "chord") return 2 * radius * std::sin(half);
  if (name == "versine") return radius * (1 - std::cos(half));
  if (name == "tangent") return radius * std::tan(half);
  if (name == "external") return radius * (1 / std::cos(half) - 1);
  if (name == "degree-arc") return 100 / radius * toDegrees;
  return 2 * std::asin(50 / radius) * toDegrees;  // degree-chord
}

std::string pairInput(const PairLines& pair) {
  std::string input;
  char line[128];
  for (int i = 0; i < kPairLines; ++i) {
    // Two interleaved low-discrepancy sequences spread the arcs evenly.
    const double a = std::fmod(i * 0.6180339887498949, 1.0);
    const double r = std::fmod(i * 0.7548776662466927, 1.0);
    const long double degrees = pair.minAngle + (pair.maxAngle - pair.minAngle) * a;
    const long double radius = pair.minRadius * std::pow(pair.maxRadius / pair.minRadius, r);
    std::snprintf(line, sizeof line, "%s=%.10Lg\t%s=%.10Lg\n", pair.first,
                  knownOf(pair.first, radius, degrees), pair.second,
                  knownOf(pair.second, radius, degrees));
    input += line;
  }
  return input;
}

void batchOfPair(benchmark::State& state, const PairLines& pair) {
  const std::string input = pairInput(pair);
  StringSink output;
  for (auto _ : state) {
    StringSource source(input);
    BatchSolver solver(false, '.');
    output.text.clear();
    benchmark::DoNotOptimize(runBatch(source, output, solver));
  }
  state.SetItemsProcessed(state.iterations() * kPairLines);
}

// Each pair against Arc and Angle, a closed formula: at most twice its time.
const bool kPairsRegistered = [] {
  // The ratios keep the names they are given: these outlive the run.
  static std::vector<std::string> names;
  names.reserve(2 * std::size(kPairCases));
  for (const PairLines& pair : kPairCases) {
    names.push_back(std::string("BM_PairLines/") + pair.name);
    benchmark::RegisterBenchmark(names.back().c_str(), batchOfPair, pair)
        ->Unit(benchmark::kMicrosecond);
    // Arc and Angle lines of other arcs only show what their texts cost.
    const bool arcAngle =
        std::string_view(pair.first) == "arc" && std::string_view(pair.second) == "angle";
    if (&pair != &kPairCases[0]) {
      tolvane::bench::addRatio({names.back().c_str(), names.front().c_str(), arcAngle ? 0.0 : 2.0});
    }
    if (pair.against != nullptr) {
      names.push_back(std::string("BM_PairLines/") + pair.against);
      tolvane::bench::addRatio({names[names.size() - 2].c_str(), names.back().c_str(), 2});
    }
  }
  return true;
}();

// Each against the solves alone, per 10,000 lines; and what --more adds.
const bool kRatios = [] {
  for (const char* measured :
       {"BM_BatchInMemory/more:0", "BM_BatchInMemory/more:1", "BM_BatchThroughPipe/real_time"}) {
    tolvane::bench::addRatio({measured, "BM_CalcAlone", 0});
  }
  tolvane::bench::addRatio({"BM_BatchInMemory/more:1", "BM_BatchInMemory/more:0", 0});
  // What twelve decimals cost against the window's five.
  tolvane::bench::addRatio({"BM_BatchWithDecimals/decimals:12", "BM_BatchInMemory/more:0", 0});
  return true;
}();

}  // namespace
