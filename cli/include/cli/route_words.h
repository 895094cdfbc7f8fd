#pragma once

// What the command line says for each code of the curve solve and the route.

#include <string>

#include "calc/curve_solve.h"
#include "solver/known_pairs.h"
#include "solver/route_stations.h"

namespace tolvane::cli {

// A refused pair, one sentence:
//   "Radius and Degree (arc) both give the radius: give one of them and one
//    other value."
//   "No arc has a Chord of twice its Tangent or more."
// A case of the five says its own message; the names problems (a name twice,
// both giving the radius, --major without a chord and a radius) are said as
// usage reasons.
[[nodiscard]] std::string pairRejectionText(const PairRejection& rejection);

// The warning for a text read as 0, without the program's name:
//   "tangent \"abc\" is not a number; read as 0"
//   "angle \"45°60'\" has minutes of 60 or more; read as 0"
[[nodiscard]] std::string knownTextWarning(const KnownEntry& entry, KnownTextProblem problem);

// "Stations need an arc of less than a full turn." and the like; the two of
// the interval are usage reasons: "the interval must be above 0".
[[nodiscard]] const char* routeProblemText(RouteProblem problem) noexcept;

// Whether the problem is the interval's, a usage error.
[[nodiscard]] constexpr bool isIntervalProblem(RouteProblem problem) noexcept {
  return problem == RouteProblem::IntervalNotPositive || problem == RouteProblem::TooManyRows;
}

}  // namespace tolvane::cli
