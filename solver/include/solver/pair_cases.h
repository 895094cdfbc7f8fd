#pragma once

// The ten known pairs and the case that solves each: which two quantities, and
// the function of the store that tests them and computes the other three.

#include "solver/arc_pairs.h"
#include "solver/decision.h"
#include "solver/direct_pairs.h"
#include "solver/quantity.h"
#include "solver/quantity_store.h"
#include "solver/tangent_pairs.h"

namespace tolvane {

using SolvePair = Decision (*)(QuantityStore&);

struct PairCase {
  // The two known quantities in the order their boxes are read in decimal text.
  Quantity first;
  Quantity second;
  SolvePair solve;
};

// In the order of their selection codes, 3, 5, 6, 9, 10, 12, 17, 18, 20, 24,
// which is the order Calc searches them in. Each pair is read in the order
// given: the value read first is stored before the second is read, so a first
// value too large to store ends the Calc before the second box is read.
inline constexpr PairCase kPairCases[] = {
    {Quantity::Arc, Quantity::Angle, solveArcAndAngle},
    {Quantity::Arc, Quantity::Radius, solveArcAndRadius},
    {Quantity::Radius, Quantity::Angle, solveRadiusAndAngle},
    {Quantity::Arc, Quantity::Versine, solveArcAndVersine},
    {Quantity::Versine, Quantity::Angle, solveVersineAndAngle},
    {Quantity::Radius, Quantity::Versine, solveRadiusAndVersine},
    {Quantity::Arc, Quantity::Chord, solveArcAndChord},
    {Quantity::Chord, Quantity::Angle, solveChordAndAngle},
    {Quantity::Radius, Quantity::Chord, solveChordAndRadius},
    {Quantity::Versine, Quantity::Chord, solveVersineAndChord},
};

}  // namespace tolvane
