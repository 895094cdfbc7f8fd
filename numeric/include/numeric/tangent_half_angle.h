#pragma once

// The half angle x (half the central angle, below a right angle) of an arc
// known by its tangent or its external and one length, where no closed form
// gives it. With R the radius:
//   tangent T = R tan x, external E = R (sec x - 1), arc L = 2 R x,
//   chord C = 2 R sin x, versine V = R (1 - cos x).
// Each equation is solved in Extended by Newton steps kept inside
// a bracket (rising_root.h), in a form that keeps every digit on nearly flat
// arcs, so that the radius worked out from the root rounds as the exact one.

#include "numeric/extended.h"

namespace tolvane {

// The x of x cot x = L / (2T), which falls from 1 at x = 0 to 0 at a right
// angle: one arc for each 0 < L < 2T.
//   L 100, T 60 -> x 0.5426 (an arc of 62.2 degrees)
[[nodiscard]] Extended tangentArcHalfAngle(Extended arc, Extended tangent);

// The x of (1 - cos x) / (x cos x) = 2E / L, which rises from 0 to beyond
// any bound below a right angle: one arc for every E > 0 and L > 0.
[[nodiscard]] Extended externalArcHalfAngle(Extended arc, Extended external);

// V / T = t (1 - t^2) / (1 + t^2) with t = tan(x / 2) rises from 0 to
// kTopVersinePerTangent at t = kTopVersineHalfTangent (an arc of about 103.65
// degrees) and falls back to 0 at the half circle: up to the top two arcs
// share the pair. This is the t of the flatter one.
//   V 1, T 10 -> t 0.1021 (an arc of 23.3 degrees; the fuller is 167.9)
inline constexpr long double kTopVersineHalfTangent = 0.485868271756645678182863875894532562L;
inline constexpr long double kTopVersinePerTangent = 0.300283106000777607886694709948426367L;
// Needs 0 < versine / tangent <= kTopVersinePerTangent.
[[nodiscard]] Extended tangentVersineHalfTangent(Extended tangent, Extended versine);

// E / C = t (1 + t^2) / (2 (1 - t^2)) with t = tan(x / 2) rises from 0 to
// beyond any bound as t goes to 1: one arc for every E > 0 and C > 0. The t
// of that arc.
[[nodiscard]] Extended externalChordHalfTangent(Extended external, Extended chord);

}  // namespace tolvane
