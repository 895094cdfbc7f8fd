/*
 * Gives the process test files one way to describe a run of the program and what it must print. A
 * file lists RunCase rows, written out or built by usageCase, in an instantiation of CalcRuns; the
 * test body starts the program with each row's run and compares the results, while caseName and
 * PrintTo supply the names shown. Rows and body meet through the gtest registry, so the files must
 * be linked into one test program. The constants and functions are inline because several files
 * include them.
 */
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

// This text heads the help and ends each usage error, so one edit here changes both expectations.
// Neighbouring literals are joined with nothing between them: the space before a closing quote is
// part of the line.
inline constexpr const char* kUsage =
    "usage: tolvane-calc [--feet] [--more] [--major] [TABLE] [--svg FILE [--size WxH]] "
    "NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] [--major] TABLE --csv [--svg FILE [--size WxH]] NAME=VALUE "
    "NAME=VALUE\n"
    "       tolvane-calc [--feet] ROAD [--interval LENGTH [--csv]] NAME=VALUE NAME=VALUE\n"
    "       tolvane-calc [--feet] [--more] [--major] --batch\n"
    "       tolvane-calc --help | --version\n"
    "TABLE is --ordinates STEP or --stakeout STEP\n"
    "ROAD is --pc STATION or --pi STATION, --pi-at N,E --bearing AZIMUTH --turn left|right,\n"
    "or both\n"
    "Each form but the last takes --decimals N and, with --feet, --fraction D\n";

// The help's last section, on the road's knowns and options, written out in full.
inline constexpr const char* kRouteHelpDetails =
    "\n"
    "Curves on a road: NAME may also be tangent, external, degree-arc (the angle\n"
    "that 100 units of arc subtend) or degree-chord (that a 100-unit chord\n"
    "subtends). Any two different names that fix one arc are solved; radius,\n"
    "degree-arc and degree-chord each fix the radius, so two of them are refused.\n"
    "Tangent and external need an angle below 180 degrees. Where two arcs fit the\n"
    "pair (tangent and versine) the flatter is given. An angle (angle, degree-arc,\n"
    "degree-chord, the bearing) is decimal degrees or degrees, minutes and\n"
    "seconds: 45°49'45\", 45°49'45.5\", 45°49', 45d49m45s or 45d49.5m. A value\n"
    "given shows as given in its row, every other value to all its digits.\n"
    "\n"
    "  --major    the arc above 180 degrees of a chord with a radius or a degree of\n"
    "             curve\n"
    "  --pc STATION\n"
    "             the station of the PC: 50+84.98 (100 units a station), 1+234.567\n"
    "             (1000 units) or a plain number; prints the curve data and the PI,\n"
    "             PC and PT stations (PC = PI - Tangent, PT = PC + Arc), written as\n"
    "             STATION is, in decimal even with --feet\n"
    "  --pi STATION\n"
    "             the station of the PI instead\n"
    "  --interval LENGTH\n"
    "             after an empty line, the stakeout at the PC, at every whole\n"
    "             multiple of LENGTH of station between the PC and the PT, and at the\n"
    "             PT: station, arc from the PC, deflection from the back tangent in\n"
    "             degrees and in DMS, chord from the PC and chord from the previous\n"
    "             station (subchord); LENGTH is decimal, above 0, at most 100000 rows\n"
    "  --pi-at N,E\n"
    "             the PI's northing and easting: adds the PC, PT, centre and\n"
    "             mid-curve points, the back and forward bearings, and northing and\n"
    "             easting to every station; needs --bearing and --turn\n"
    "  --bearing AZIMUTH\n"
    "             the direction of travel on the back tangent, PC toward PI: an\n"
    "             azimuth clockwise from north (45, 45°00'00\") or a quadrant bearing\n"
    "             (N45°00'00\"E, S30dW)\n"
    "  --turn left|right\n"
    "             the way the curve turns\n"
    "\n"
    "With --interval, --csv prints the stakeout alone: station, arc, deflection,\n"
    "deflection_dms, chord, subchord (and northing, easting). A PI, its points and\n"
    "bearings need an angle below 180 degrees, stations one below 360.\n"
    "\n"
    "Examples:\n"
    "  tolvane-calc --more degree-arc=7d09m43.1s angle=45d49m45s\n"
    "  tolvane-calc --pc 50+84.98 --interval 100 degree-arc=7d09m43.1s angle=45d49m45s\n"
    "  tolvane-calc --pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing 45 \\\n"
    "               --turn right radius=300 angle=38d15m20s\n"
    "  tolvane-calc --major radius=5729.58 chord=1000\n";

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
