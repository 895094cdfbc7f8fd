#pragma once

// The two known pairs of the arc with its chord or its versine. The radius
// whose arc of length Arc has that chord (or versine) is found to the last
// bit Real48 holds: the trial-radius iteration gives a first estimate, and the
// half angle Arc / (2 Radius) is then solved in extended precision. Each case
// tests the two values just read into the store, rejects them with its message
// when they are unusable, and otherwise computes and stores the other three quantities.

#include "solver/decision.h"
#include "solver/quantity_store.h"

namespace tolvane {

// Arc 10, Versine 1 -> Radius 12.32963, Angle 46.46998, Chord 9.72816. No arc
// has a versine above about 0.36231 of its length (Arc 10, Versine 5 is
// rejected); up to that, the arc is the one of at most about 267 degrees.
Decision solveArcAndVersine(QuantityStore& q);
// Arc 10, Chord 9 -> Radius 6.35580, Angle 90.14724, Versine 1.86735; every
// chord shorter than the arc has its arc, of less than a full turn (Arc 10,
// Chord 2 -> Angle 297.44979).
Decision solveArcAndChord(QuantityStore& q);

}  // namespace tolvane
