#include "numeric/tangent_half_angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane {
namespace {

// Arcs of radius 10 built from their half angle x: L = 2Rx, T = R tan x,
// E = R (sec x - 1), each length held to 64 bits; the root found from the
// two lengths is that x to within what the lengths' rounding moves it.
struct HalfAngleCase {
  const char* name;
  long double halfAngle;
};

// How far apart two values are, in long double (EXPECT_NEAR takes doubles).
long double gap(long double a, long double b) {
  return std::fabs(a - b);
}

constexpr HalfAngleCase kCases[] = {
    {"flat, a degree", 0.00872664625997164788L},
    {"below half a radian", 0.4L},
    {"about the header's L 100, T 60", 0.542606L},
    {"past pi/4", 0.9L},
    {"past a radian", 1.2L},
    {"150 degrees", 1.30899693899574718269L},
    {"near the half circle", 1.5607963267948966L},
};

TEST(TangentHalfAngle, FindsTheHalfAngleOfTheArcTheLengthsCameFrom) {
  for (const HalfAngleCase& c : kCases) {
    const long double x = c.halfAngle;
    const Extended arc = 2 * 10 * x;
    const Extended tangent = 10 * std::tan(x);
    const Extended external = 10 * (1 / std::cos(x) - 1);
    EXPECT_LE(gap(tangentArcHalfAngle(arc, tangent), x), x * 1e-14L) << c.name;
    EXPECT_LE(gap(externalArcHalfAngle(arc, external), x), x * 1e-14L) << c.name;
  }
}

// Over the whole range, the flat arcs' series and the right angle's guess
// among it: each root meets its equation to the last bits.
TEST(TangentHalfAngle, EachRootMeetsItsEquation) {
  for (int i = 1; i < 4000; ++i) {
    const long double x = 1.5705L * i / 4000;
    const Extended arc = 2 * x;
    const Extended tangent = std::tan(x);
    const Extended external = 1 / std::cos(x) - 1;
    const long double byTangent = tangentArcHalfAngle(arc, tangent);
    const long double byExternal = externalArcHalfAngle(arc, external);
    // x cot x = L / (2T), and 2 sin^2(x/2) / x = q cos x for q = 2E / L.
    ASSERT_LE(gap(byTangent / std::tan(byTangent), arc / (2 * tangent)), 1e-16L) << "x = " << x;
    const long double q = 2 * external / arc;
    const long double half = std::sin(byExternal / 2);
    ASSERT_LE(gap(2 * half * half / byExternal, q * std::cos(byExternal)), 1e-16L * q)
        << "x = " << x;
  }
}

// The same arc with another tangent or external is another arc: each solve
// answers its own two lengths, whatever came just before.
TEST(TangentHalfAngle, TheSameArcWithAnotherLengthIsSolvedAfresh) {
  const Extended arc = 2;
  const long double first = tangentArcHalfAngle(arc, 3);
  const long double second = tangentArcHalfAngle(arc, 5);
  EXPECT_NE(first, second);
  EXPECT_LE(gap(second / std::tan(second), 0.2L), 1e-18L);
  EXPECT_EQ(tangentArcHalfAngle(arc, 3), first);
  const long double byExternal = externalArcHalfAngle(arc, 0.5L);
  const long double half = std::sin(byExternal / 2);
  EXPECT_LE(gap(2 * half * half / byExternal, 0.5L * std::cos(byExternal)), 1e-18L);
  EXPECT_NE(externalArcHalfAngle(arc, 0.25L), byExternal);
}

}  // namespace
}  // namespace tolvane
