#pragma once

// Benchmarks measured against a baseline in the same run. Each benchmark file
// names its ratios; ratio_main.cpp runs the benchmarks and prints, under the
// usual table, each ratio of time per call (CPU time, or wall-clock time for a
// benchmark that measures that) or of a counter, with the target it should meet.

namespace tolvane::bench {

struct Ratio {
  const char* measured;  // benchmark names as registered
  const char* baseline;
  double target;  // the ratio should be at most this; 0 for none
  // A counter both set (peak_MB), whose ratio is taken in place of the times'.
  const char* counter = nullptr;
};

// Adds a ratio to the report; returns true so that it can initialise a
// namespace-scope constant.
bool addRatio(const Ratio& ratio);

}  // namespace tolvane::bench
