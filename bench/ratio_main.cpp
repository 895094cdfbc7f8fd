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
        for (const auto& [counter, value] : run.counters) counters_[name][counter] = value.value;
        if (median) medians_.insert(name);
      }
    }
  }

  void printRatios() const {
    printRatios(false);
    printRatios(true);
  }

 private:
  // The value of a benchmark's time or counter, if it ran and set it.
  const double* valueOf(const char* benchmark, const char* counter) const {
    if (counter == nullptr) {
      const auto found = seconds_.find(benchmark);
      return found == seconds_.end() ? nullptr : &found->second;
    }
    const auto named = counters_.find(benchmark);
    if (named == counters_.end()) return nullptr;
    const auto found = named->second.find(counter);
    return found == named->second.end() ? nullptr : &found->second;
  }

  void printRatios(bool ofCounters) const {
    // Only the ratios whose two benchmarks ran (a filter may leave some out),
    // in a column as wide as the longest pair of names.
    std::vector<std::pair<const Ratio*, std::string>> shown;
    int width = 45;
    for (const Ratio& r : ratios()) {
      if ((r.counter != nullptr) != ofCounters) continue;
      if (valueOf(r.measured, r.counter) == nullptr || valueOf(r.baseline, r.counter) == nullptr) {
        continue;
      }
      shown.emplace_back(&r, std::string(r.measured) + " / " + r.baseline);
      width = std::max(width, static_cast<int>(shown.back().second.size()));
    }
    if (shown.empty()) return;
    const std::string title = ofCounters
                                  ? std::string("ratio (") + shown.front().first->counter + ")"
                                  : std::string("ratio (time per call)");
    std::printf("\n%-*s %7s   target\n", width, title.c_str(), "value");
    for (const auto& [r, pair] : shown) {
      const double value = *valueOf(r->measured, r->counter) / *valueOf(r->baseline, r->counter);
      if (r->target > 0) {
        std::printf("%-*s %7.3f   <= %.2f %s\n", width, pair.c_str(), value, r->target,
                    value <= r->target ? "met" : "MISSED");
      } else {
        std::printf("%-*s %7.3f\n", width, pair.c_str(), value);
      }
    }
  }

  std::map<std::string, double> seconds_;
  std::map<std::string, std::map<std::string, double>> counters_;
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
