// The most memory tolvane-calc takes to write each layout table, written to
// /dev/null: its peak resident size as the kernel counts it for the child
// (wait4's ru_maxrss), at 1,000, 10,000 and 100,000 rows (the most a table may
// have). A table written as its rows are made takes the same at any count;
// under the table, each table's peak against the stakeout's at the same rows,
// and each one's at 100,000 rows against its own at 1,000.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "ratios.h"

extern char** environ;

namespace {

enum class Table { Ordinates, Stakeout, Stations, StationsOnTheGrid };

// The options of a table of `rows` rows at a step of 1: a chord or an arc of
// rows - 1 has the stations 0 to rows - 2 and its end; the stations from the
// PC at 0+00 on an arc of rows - 1.5, the PC, the multiples 1 to rows - 2 and
// the PT; on the grid with two lines beside the curve, four columns more.
std::vector<std::string> arguments(Table table, long rows) {
  const std::string last = std::to_string(rows - 1);
  switch (table) {
    case Table::Ordinates:
      return {"--ordinates", "1", "chord=" + last, "angle=1"};
    case Table::Stakeout:
      return {"--stakeout", "1", "arc=" + last, "angle=1"};
    case Table::Stations:
      return {"--interval", "1", "--pc", "0+00", "arc=" + std::to_string(rows - 2) + ".5",
              "angle=1"};
    case Table::StationsOnTheGrid:
      break;
  }
  return {"--interval",
          "1",
          "--pc",
          "0+00",
          "--pi-at",
          "5000,3000",
          "--bearing",
          "45",
          "--turn",
          "right",
          "--offset",
          "-3.5,3.5",
          "arc=" + std::to_string(rows - 2) + ".5",
          "angle=1"};
}

// The peak resident size of one run of tolvane-calc, in MB (10^6 bytes), or
// nothing where it did not run to a clean end.
bool peakOfRun(const std::vector<std::string>& options, double& megabytes) {
  std::vector<std::string> texts{TOLVANE_CALC_PATH};
  texts.insert(texts.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) return false;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  megabytes = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;  // ru_maxrss is in KiB
  return true;
}

void peakResident(benchmark::State& state, Table table) {
  const std::vector<std::string> options = arguments(table, state.range(0));
  double peak = 0;
  for (auto _ : state) {
    double megabytes = 0;
    if (!peakOfRun(options, megabytes)) {
      state.SkipWithError("tolvane-calc did not write the table");
      return;
    }
    peak = std::max(peak, megabytes);
  }
  state.counters["peak_MB"] = peak;
}

void rowCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
  // The child's time is not the parent's CPU time.
  benchmark->UseRealTime();
}

BENCHMARK_CAPTURE(peakResident, Ordinates, Table::Ordinates)->Apply(rowCounts);
BENCHMARK_CAPTURE(peakResident, Stakeout, Table::Stakeout)->Apply(rowCounts);
BENCHMARK_CAPTURE(peakResident, Stations, Table::Stations)->Apply(rowCounts);
BENCHMARK_CAPTURE(peakResident, StationsOnTheGrid, Table::StationsOnTheGrid)->Apply(rowCounts);

// Names as Google Benchmark gives them: "peakResident/Stations/100000/...".
const std::array<std::string, 3> kSuffixes = {"/1000/iterations:3/real_time",
                                              "/10000/iterations:3/real_time",
                                              "/100000/iterations:3/real_time"};
std::deque<std::string> gNames;  // kept in place as they grow

const char* named(const std::string& table, std::size_t rows) {
  gNames.push_back("peakResident/" + table + kSuffixes[rows]);
  return gNames.back().c_str();
}

const bool kRatios = [] {
  for (const char* table : {"Ordinates", "Stations", "StationsOnTheGrid"}) {
    for (std::size_t rows = 0; rows < kSuffixes.size(); ++rows) {
      tolvane::bench::addRatio({named(table, rows), named("Stakeout", rows), 0, "peak_MB"});
    }
  }
  for (const char* table : {"Ordinates", "Stakeout", "Stations", "StationsOnTheGrid"}) {
    tolvane::bench::addRatio({named(table, 2), named(table, 0), 0, "peak_MB"});
  }
  return true;
}();

}  // namespace
