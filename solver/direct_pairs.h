#pragma once

// The five known pairs whose central angle is known or follows at once from the
// arc and the radius. Each case tests the two values just read into the store,
// shows its message when they are unusable, and otherwise computes and stores
// the other three quantities; each stored value is rounded to Real48 before
// the next formula reads it.

#include "solver/calc_host.h"
#include "solver/quantity_store.h"

namespace tolvane {

void solveArcAndAngle(QuantityStore& q, MessageSink& messages);
void solveArcAndRadius(QuantityStore& q, MessageSink& messages);
void solveRadiusAndAngle(QuantityStore& q, MessageSink& messages);
void solveVersineAndAngle(QuantityStore& q, MessageSink& messages);
void solveChordAndAngle(QuantityStore& q, MessageSink& messages);

}  // namespace tolvane
