#pragma once

// The five known pairs whose central angle is known or follows at once from the
// arc and the radius. Each case tests the two values just read into the store,
// rejects them with its message when they are unusable, and otherwise computes and stores
// the other three quantities; each stored value is rounded to Real48 before
// the next formula reads it.

#include "solver/decision.h"
#include "solver/quantity_store.h"

namespace tolvane {

Decision solveArcAndAngle(QuantityStore& q);
Decision solveArcAndRadius(QuantityStore& q);
Decision solveRadiusAndAngle(QuantityStore& q);
Decision solveVersineAndAngle(QuantityStore& q);
Decision solveChordAndAngle(QuantityStore& q);

}  // namespace tolvane
