#pragma once

// The formulas that finish an arc once its Radius is stored: the angle from
// the arc, and the arc, chord and versine from the angle. Each reads the
// stored values and stores its result rounded to Real48.

#include "solver/quantity_store.h"

namespace tolvane {

// a = DegToRad * Angle, worked out afresh from the stored angle in each formula.
long double radians(const QuantityStore& q);

// Angle := (Arc / Radius) / DegToRad.
void storeAngleFromArc(QuantityStore& q);
// Arc := DegToRad * (Angle * Radius).
void storeArcFromRadius(QuantityStore& q);
// Chord := sin(a / 2) * (Radius * 2).
void storeChordFromRadius(QuantityStore& q);
// Versine := (1 - cos(a / 2)) * Radius.
void storeVersineFromRadius(QuantityStore& q);

}  // namespace tolvane
