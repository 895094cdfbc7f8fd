// Runs the registered benchmarks, then prints their ratios. With repetitions
// (--benchmark_repetitions) the medians are compared.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ratios.h"

namespace tolvane::bench {

namespace {

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> all;
  return all;
}

// The console table as usual, and the seconds per call of each benchmark: CPU
// time, or the wall-clock time of a benchmark that measures it (UseRealTime,
// as a batch through a pipe does, whose reading waits on its writer).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration;
      const std::string name = run.run_name.str();
      if (median || (single && medians_.count(name) == 0)) {
        const bool realTime = !run.run_name.time_type.empty();
        const double time = realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        seconds_[name] = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (median) medians_.insert(name);
      }
    }
  }

  void printRatios() const {
    // Only the ratios whose two benchmarks ran (a filter may leave some out),
    // in a column as wide as the longest pair of names.
    std::vector<std::pair<const Ratio*, std::string>> shown;
    int width = 45;
    for (const Ratio& r : ratios()) {
      if (seconds_.count(r.measured) == 0 || seconds_.count(r.baseline) == 0) continue;
      shown.emplace_back(&r, std::string(r.measured) + " / " + r.baseline);
      width = std::max(width, static_cast<int>(shown.back().second.size()));
    }
    if (shown.empty()) return;
    std::printf("\n%-*s %7s   target\n", width, "ratio (time per call)", "value");
    for (const auto& [r, pair] : shown) {
      const double value = seconds_.at(r->measured) / seconds_.at(r->baseline);
      if (r->target > 0) {
        std::printf("%-*s %7.3f   <= %.2f %s\n", width, pair.c_str(), value, r->target,
                    value <= r->target ? "met" : "MISSED");
      } else {
        std::printf("%-*s %7.3f\n", width, pair.c_str(), value);
      }
    }
  }

 private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

}  // namespace

bool addRatio(const Ratio& ratio) {
  ratios().push_back(ratio);
  return true;
}

}  // namespace tolvane::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tolvane::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
