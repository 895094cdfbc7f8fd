#pragma once

// The formulas that finish an arc once its Radius is stored: the angle from
// the arc, and the arc, chord and versine from the angle. Each reads the
// stored values and stores its result rounded to Real48.

#include "solver/quantity_store.h"

namespace tolvane {

// a = DegToRad * Angle, worked out afresh from the stored angle in each formula.
[[nodiscard]] Extended radians(const QuantityStore& q);

// Angle := (Arc / Radius) / DegToRad.
void storeAngleFromArc(QuantityStore& q);
// Arc := DegToRad * (Angle * Radius).
void storeArcFromRadius(QuantityStore& q);
// Chord := sin(a / 2) * (Radius * 2), or 0 where that comes out below 0: at a
// full turn the rounded DegToRad puts a / 2 a hair past 180 degrees.
//   Radius 1e7, Angle 360 -> Chord 0, not -0.00001
void storeChordFromRadius(QuantityStore& q);
// Versine := sin(a / 4) * (sin(a / 4) * (Radius * 2)), which is
// (1 - cos(a / 2)) * Radius without its cancellation on flat arcs.
//   Arc 1e10, Radius 1e20 -> Versine 0.125, not 0
void storeVersineFromRadius(QuantityStore& q);

}  // namespace tolvane
