#pragma once

// What the command line says for a pair the curve solve refuses, and for a
// known's text it reads as 0 or only in part.

#include <string>

#include "calc/curve_solve.h"
#include "numeric/real48.h"
#include "solver/known_pairs.h"
#include "solver/through_points.h"

namespace tolvane::cli {

// A refused pair, one sentence:
//   "Radius and Degree (arc) both give the radius: give one of them and one
//    other value."
//   "No arc has a Chord of twice its Tangent or more."
// A case of the five says its own message; the names problems (a name twice,
// both giving the radius, --major without a chord and a radius) are usage
// errors, said as usageReason says them.
[[nodiscard]] std::string pairRejectionText(const PairRejection& rejection);

// The warning for a text read as 0, without the program's name:
//   "tangent \"abc\" is not a number; read as 0"
//   "angle \"45°60'\" has minutes of 60 or more; read as 0"
[[nodiscard]] std::string knownTextWarning(const KnownEntry& entry, KnownTextProblem problem);

// The warning for a feet-inches length read only in part, as
// appendPartlyReadWarning words one of the five:
//   "tangent \"2.5e-3\" is not feet-inches text; read as 0-3"
[[nodiscard]] std::string knownPartlyReadWarning(const KnownEntry& entry, Real48 length);

// Three points that fit no arc, without the program's name:
//   "two of the three points are the same"   "the three points lie on a line"
[[nodiscard]] std::string throughProblemText(ThroughProblem problem);

}  // namespace tolvane::cli
