// Runs the registered benchmarks, then prints their ratios. With repetitions
// (--benchmark_repetitions) the medians are compared.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ratios.h"

namespace tolvane::bench {

namespace {

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> all;
  return all;
}

// The console table as usual, and the CPU seconds per call of each benchmark.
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
        seconds_[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (median) medians_.insert(name);
      }
    }
  }

  void printRatios() const {
    bool header = false;
    for (const Ratio& r : ratios()) {
      const auto measured = seconds_.find(r.measured);
      const auto baseline = seconds_.find(r.baseline);
      if (measured == seconds_.end() || baseline == seconds_.end()) continue;
      if (!header) {
        std::printf("\nratio (CPU time per call)                       value   target\n");
        header = true;
      }
      const double value = measured->second / baseline->second;
      const std::string pair = std::string(r.measured) + " / " + r.baseline;
      if (r.target > 0) {
        std::printf("%-45s %7.3f   <= %.2f %s\n", pair.c_str(), value, r.target,
                    value <= r.target ? "met" : "MISSED");
      } else {
        std::printf("%-45s %7.3f\n", pair.c_str(), value);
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
