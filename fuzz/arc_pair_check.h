#pragma once

// What an accepted Arc-and-Chord or Arc-and-Versine solve must satisfy: the
// angle and the third length describe the arc of the known length on the
// radius found, and that radius gives the known chord (or versine) to within
// the rounding of the radius itself.
//
// The chord is compared through its shortfall from the arc, 2r (x - sin x),
// which one unit of the radius moves by about two of its own units at every
// angle, so nearly flat arcs are held to the last place too.

#include <algorithm>
#include <cmath>
#include <string>

#include "fuzz_input.h"
#include "numeric/constants.h"
#include "solver/quantity_store.h"

namespace tolvane::fuzz {

// Units of the last place the radius may miss by, in what it is checked on.
constexpr long double kAllowedUnits = 4;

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
  ArcFacts f{pair,
             q.Arc().value(),
             q.Angle().value(),
             q.Radius().value(),
             q.Chord().value(),
             q.Versine().value(),
             0,
             0};
  if (f.radius == 0) fail(std::string(pair) + ": solved with a radius of 0");
  f.halfAngle = f.arc / (2 * f.radius);
  // An angle below 2^-128 degrees is stored as 0: hence the term in the radius.
  // A computed length below 2^-128 is stored as 0 too.
  const long double radius = std::fabs(f.radius);
  f.rounding =
      8 * lastPlace(std::max({std::fabs(f.arc), std::fabs(f.chord), std::fabs(f.versine)})) +
      radius * DegToRad.value() * 0x1p-127L + 0x1p-128L;
  return f;
}

inline void expectNear(const ArcFacts& f, const char* what, long double got, long double want,
                       long double allowed) {
  if (std::fabs(got - want) <= allowed) return;
  fail(std::string(f.pair) + ": " + what + " " + show(got) + " against " + show(want) +
       " (allowed " + show(allowed) + ") for Arc " + show(f.arc) + ", Radius " + show(f.radius) +
       ", Chord " + show(f.chord) + ", Versine " + show(f.versine) + ", Angle " + show(f.angle));
}

// 2r (x - sin x), from its series where x - sin x loses digits.
inline long double chordShortfallOf(const ArcFacts& f) {
  const long double x = f.halfAngle;
  if (std::fabs(x) > 0.5L) return f.arc - 2 * f.radius * std::sin(x);
  long double sum = 0;
  long double term = x * x * x / 6;
  for (int k = 1; k <= 10; ++k) {
    sum += term;
    term *= -x * x / ((2 * k + 2) * (2 * k + 3));
  }
  return 2 * f.radius * sum;
}

inline long double chordOf(const ArcFacts& f) {
  return 2 * f.radius * std::sin(f.halfAngle);
}
// 2r sin^2(x/2), which keeps its digits on flat arcs as r (1 - cos x) does not.
inline long double versineOf(const ArcFacts& f) {
  const long double halfSine = std::sin(f.halfAngle / 2);
  return 2 * f.radius * halfSine * halfSine;
}

inline void checkAngle(const ArcFacts& f) {
  expectNear(f, "arc from the angle", DegToRad.value() * f.angle * f.radius, f.arc, f.rounding);
}

// The versine is worked out without cancellation from the stored angle, whose
// rounding (at most 2^-40 of it) moves the versine by at most twice as much:
// with its own rounding under five units of its last place at every angle.
constexpr long double kVersineUnits = 6;

inline void checkArcAndChord(const QuantityStore& q) {
  const ArcFacts f = factsOf("Arc and Chord", q);
  checkAngle(f);
  const long double versine = versineOf(f);
  expectNear(f, "versine", f.versine, versine, kVersineUnits * lastPlace(versine) + 0x1p-128L);
  const long double shortfall = f.arc - f.chord;
  expectNear(f, "chord shortfall of the radius", chordShortfallOf(f), shortfall,
             kAllowedUnits * lastPlace(shortfall) + f.rounding);
}

inline void checkArcAndVersine(const QuantityStore& q) {
  const ArcFacts f = factsOf("Arc and Versine", q);
  checkAngle(f);
  expectNear(f, "chord", f.chord, chordOf(f), f.rounding);
  expectNear(f, "versine of the radius", versineOf(f), f.versine,
             kAllowedUnits * lastPlace(f.versine) + f.rounding);
}

}  // namespace tolvane::fuzz
