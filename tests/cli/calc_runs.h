#pragma once

// The table of process runs: each case runs tolvane-calc and compares what it
// printed on each stream, and its exit status, with what is documented. The
// test is in calc_process_test.cpp; each test file adds its cases.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "run_process.h"

namespace tolvane::cli::testing {

inline constexpr const char* kUsage =
    "usage: tolvane-calc [--feet] [--more] [--major] [TABLE] [--svg FILE [--size WxH]] "
    "NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] [--major] TABLE --csv [--svg FILE [--size WxH]] NAME=VALUE "
    "NAME=VALUE\n"
    "       tolvane-calc [--feet] ROAD [--interval LENGTH [--csv]] NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] [--pc STATION [--interval LENGTH [--csv]]] --through N,E "
    "--through N,E --through N,E\n"
    "       tolvane-calc [--feet] [--more] [--major] --batch\n"
    "       tolvane-calc --help | --version\n"
    "TABLE is --ordinates STEP or --stakeout STEP\n"
    "ROAD is --pc STATION or --pi STATION, --pi-at N,E --bearing AZIMUTH --turn left|right,\n"
    "or both\n"
    "Each form but the last takes --decimals N and, with --feet, --fraction D\n";

// Rows are filled by position, so a change to the order of the fields changes what existing rows
// mean. The name is kept as a pointer and must outlive the tests, as a literal does.
struct RunCase {
  const char* name;
  ProcessRun run;
  int status;
  std::string out;
  std::string err;
};

// gtest finds this through the namespace of RunCase. Without it a failure would dump the bytes of
// the object, pointers included.
inline void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

// gtest accepts letters, digits and underscores here, and two rows of one instantiation may not
// share a name.
inline std::string caseName(const ::testing::TestParamInfo<RunCase>& info) {
  return info.param.name;
}

// It stays outside an unnamed namespace so that each file means the same type. Otherwise rows from
// another file would belong to a different fixture and miss the test body.
class CalcRuns : public ::testing::TestWithParam<RunCase> {};

// The reason is given without the program's name in front and without a newline at its end; both
// are added here.
inline RunCase usageCase(const char* name, std::vector<std::string> args,
                         const std::string& reason) {
  // For "expected two NAME=VALUE, got 1" the expected error is "tolvane-calc: expected two
  // NAME=VALUE, got 1", a newline and the usage lines.
  return {name, {std::move(args)}, 64, "", "tolvane-calc: " + reason + "\n" + kUsage};
}

}  // namespace tolvane::cli::testing
