#pragma once

// What an accepted Arc-and-Chord or Arc-and-Versine solve must satisfy: the
// angle and the third length describe the arc of the known length on the
// radius found, and, where the passes converge, that radius gives the known
// chord (or versine).
//
// The passes converge while half the central angle stays below 2.0288 rad for
// the chord (where tan(t) = -t) and 2.3311 rad for the versine (where
// t sin(t) = 1 - cos(t)): there a pass shrinks the miss, and the radius found,
// one pass after a trial within 1e-6, misses by less than that (doubled here
// for the curvature of the pass) plus rounding. Beyond, a trial within 1e-6 is
// a chance hit and the next pass's radius need not solve anything.

#include <algorithm>
#include <cmath>
#include <string>

#include "fuzz/fuzz_input.h"
#include "solver/quantity_store.h"

namespace tolvane::fuzz {

constexpr long double kChordReach = 2.0287578381104342236L;
constexpr long double kVersineReach = 2.3311223704144226137L;
constexpr long double kAllowedMiss = 2e-6L;

// One unit in the last place of a Real48 value of this magnitude.
inline long double lastPlace(long double x) {
  return x == 0 ? 0 : std::ldexp(1.0L, std::ilogb(x) - 39);
}

struct ArcFacts {
  const char* pair;
  long double arc, angle, radius, chord, versine;
  long double halfAngle;  // radians, from the arc and the radius
  long double rounding;   // a few units in the last place of the lengths
};

inline ArcFacts factsOf(const char* pair, const QuantityStore& q) {
  ArcFacts f{
      pair, q.Arc.value(), q.Angle.value(), q.Radius.value(), q.Chord.value(), q.Versine.value(), 0,
      0};
  if (f.radius == 0) fail(std::string(pair) + ": solved with a radius of 0");
  f.halfAngle = f.arc / (2 * f.radius);
  // The versine's 1 - cos loses the last bits of cos to cancellation, and an
  // angle below 2^-128 degrees is stored as 0: hence the terms in the radius.
  // A computed length below 2^-128 is stored as 0 too.
  const long double radius = std::fabs(f.radius);
  f.rounding =
      8 * lastPlace(std::max({std::fabs(f.arc), std::fabs(f.chord), std::fabs(f.versine)})) +
      8 * std::ldexp(radius, -64) + radius * DegToRad.value() * 0x1p-127L + 0x1p-128L;
  return f;
}

inline void expectNear(const ArcFacts& f, const char* what, long double got, long double want,
                       long double allowed) {
  if (std::fabs(got - want) <= allowed) return;
  fail(std::string(f.pair) + ": " + what + " " + show(got) + " against " + show(want) +
       " (allowed " + show(allowed) + ") for Arc " + show(f.arc) + ", Radius " + show(f.radius) +
       ", Chord " + show(f.chord) + ", Versine " + show(f.versine) + ", Angle " + show(f.angle));
}

inline long double chordOf(const ArcFacts& f) {
  return 2 * f.radius * std::sin(f.halfAngle);
}
inline long double versineOf(const ArcFacts& f) {
  return f.radius * (1 - std::cos(f.halfAngle));
}

inline void checkAngle(const ArcFacts& f) {
  expectNear(f, "arc from the angle", DegToRad.value() * f.angle * f.radius, f.arc, f.rounding);
}

inline void checkArcAndChord(const QuantityStore& q) {
  const ArcFacts f = factsOf("Arc and Chord", q);
  checkAngle(f);
  expectNear(f, "versine", f.versine, versineOf(f), f.rounding);
  if (std::fabs(f.halfAngle) < kChordReach) {
    expectNear(f, "chord of the radius", chordOf(f), f.chord, kAllowedMiss + f.rounding);
  }
}

inline void checkArcAndVersine(const QuantityStore& q) {
  const ArcFacts f = factsOf("Arc and Versine", q);
  checkAngle(f);
  expectNear(f, "chord", f.chord, chordOf(f), f.rounding);
  if (std::fabs(f.halfAngle) < kVersineReach) {
    expectNear(f, "versine of the radius", versineOf(f), f.versine, kAllowedMiss + f.rounding);
  }
}

}  // namespace tolvane::fuzz
