#pragma once

// The three known pairs of lengths without the arc (Radius and Versine, Chord
// and Radius, Versine and Chord): each finds the central angle through an
// arctangent of half the angle. Each case tests the two values
// just read into the store, rejects them with its message when they are unusable, and
// otherwise computes and stores the other three quantities.

#include "solver/decision.h"
#include "solver/quantity_store.h"

namespace tolvane {

// Radius 10, Versine 1 -> Chord 8.71780, Arc 9.02054, Angle 51.68387. Every
// digit holds up to the half circle: Radius 10000, Versine 9999.99 -> Angle
// 179.99989, Arc 31415.90654.
Decision solveRadiusAndVersine(QuantityStore& q);
// Always the arc of at most half the circle: Chord 10, Radius 10 -> Versine
// 1.33975, Angle 60. A short chord on a huge radius keeps its tiny versine:
// Chord 1, Radius 7e18 -> Versine 1.8e-20, Arc 1.
Decision solveChordAndRadius(QuantityStore& q);
// A versine above half the chord is an arc of more than half the circle:
// Versine 8, Chord 10 -> Radius 5.5625, Angle 231.97847, Arc 22.52138.
Decision solveVersineAndChord(QuantityStore& q);

}  // namespace tolvane
