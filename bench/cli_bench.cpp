// The batch of tolvane-calc run in memory: line splitting, parsing, the solve
// and the result lines, against the same solves alone as the baseline, and
// with --more the curve data of each line too; with --decimals 12 against the
// default; and
// the batch reading a pipe, as the program does, with the check before each
// read of whether more input is ready. Under the table, each one's time per
// line against the solves alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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
