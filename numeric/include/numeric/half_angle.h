#pragma once

// The half angle x = Arc / (2 Radius) of an arc whose length and chord, or
// length and versine, are known, solved in extended precision by Newton steps
// kept inside a bracket (a step that would leave it bisects instead).
//
//   chord:   sin(x) / x = Chord / Arc has exactly one root in (0, pi);
//   versine: (1 - cos x) / (2x) = Versine / Arc rises on (0, kTopHalfAngle]
//            to kTopVersineRatio, and the root on that stretch is taken.
//
// Nearly flat arcs are worked out from 1 - sin(x) / x and 1 - cos x in forms
// that keep every digit, so the radius Arc / (2x) of Arc 10, Chord 9.999 is
// 204.12108 to the last bit Real48 holds.

#include <optional>

#include "numeric/extended.h"

namespace tolvane {

// Where x sin x = 1 - cos x: the half angle (about 133.56 degrees) of the arc
// with the largest versine for its length.
inline constexpr long double kTopHalfAngle = 2.33112237041442261366783595591712134L;
// (1 - cos x) / (2x) at kTopHalfAngle: no arc has a larger Versine / Arc.
inline constexpr long double kTopVersineRatio = 0.362305676888354237869495226762815892L;

// Needs 0 < chord < arc. A start inside (0, pi) is taken as the first trial.
[[nodiscard]] Extended chordHalfAngle(Extended arc, Extended chord, std::optional<Extended> start);

// Needs versine > 0 and versine / arc <= kTopVersineRatio. A start inside
// (0, kTopHalfAngle) is taken as the first trial.
[[nodiscard]] Extended versineHalfAngle(Extended arc, Extended versine,
                                        std::optional<Extended> start);

}  // namespace tolvane
