#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "fake_host.h"
#include "pair_case.h"
#include "solver/arc_pairs.h"
#include "solver/arithmetic_fault.h"
#include "solver/constants.h"
#include "solver/half_angle.h"

namespace tolvane {
namespace {

using testing::FakeHost;
using testing::PairCase;
using Q = Quantity;

constexpr const char* kZero = "   0.00000";

class LengthPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(LengthPairs, ShowTheirResultsOrTheirMessage) {
  testing::expectCalcShows(GetParam());
}

// Box texts are Angle, Arc, Radius, Chord, Versine.
INSTANTIATE_TEST_SUITE_P(
    RadiusAndVersine, LengthPairs,
    ::testing::Values(
        PairCase{"halfCircle",
                 {Q::Radius, "5"},
                 {Q::Versine, "5"},
                 {" 180.00000", "  15.70796", "   5.00000", "  10.00000", "   5.00000"},
                 {}},
        PairCase{"minorArc",
                 {Q::Radius, "10"},
                 {Q::Versine, "1"},
                 {"  51.68387", "   9.02054", "  10.00000", "   8.71780", "   1.00000"},
                 {}},
        // The half sine stores as exactly 1: the half circle, not a division by zero.
        PairCase{"hairShortOfHalfCircle",
                 {Q::Radius, "10"},
                 {Q::Versine, "9.9999999"},
                 {" 180.00000", "  31.41593", "  10.00000", "  20.00000", "  10.00000"},
                 {}},
        PairCase{"versineAboveRadius",
                 {Q::Radius, "10"},
                 {Q::Versine, "15"},
                 {kZero, kZero, "  10.00000", kZero, "  15.00000"},
                 {"Invalid input, try again."}},
        PairCase{"noRadius",
                 {Q::Radius, ""},
                 {Q::Versine, "1"},
                 {kZero, kZero, kZero, kZero, "   1.00000"},
                 {"Invalid input, try again."}},
        PairCase{"noVersine",
                 {Q::Radius, "10"},
                 {Q::Versine, "0"},
                 {kZero, kZero, "  10.00000", kZero, kZero},
                 {"Invalid input, try again."}},
        // Equal, but no half circle: both are 0.
        PairCase{"bothZero",
                 {Q::Radius, "0"},
                 {Q::Versine, "0"},
                 {kZero, kZero, kZero, kZero, kZero},
                 {"Invalid input, try again."}}),
    testing::pairCaseName);

INSTANTIATE_TEST_SUITE_P(ChordAndRadius, LengthPairs,
                         ::testing::Values(PairCase{"halfCircle",
                                                    {Q::Chord, "10"},
                                                    {Q::Radius, "5"},
                                                    {" 180.00000", "  15.70796", "   5.00000",
                                                     "  10.00000", "   5.00000"},
                                                    {}},
                                           PairCase{"minorArc",
                                                    {Q::Chord, "10"},
                                                    {Q::Radius, "10"},
                                                    {"  60.00000", "  10.47198", "  10.00000",
                                                     "  10.00000", "   1.33975"},
                                                    {}},
                                           PairCase{
                                               "chordAboveDiameter",
                                               {Q::Chord, "10"},
                                               {Q::Radius, "4"},
                                               {kZero, kZero, "   4.00000", "  10.00000", kZero},
                                               {"Invalid Input, try again."}},
                                           PairCase{"noChord",
                                                    {Q::Chord, "0"},
                                                    {Q::Radius, "4"},
                                                    {kZero, kZero, "   4.00000", kZero, kZero},
                                                    {"Invalid Input, try again."}},
                                           PairCase{"bothZero",
                                                    {Q::Chord, "0"},
                                                    {Q::Radius, "0"},
                                                    {kZero, kZero, kZero, kZero, kZero},
                                                    {"Invalid Input, try again."}}),
                         testing::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    VersineAndChord, LengthPairs,
    ::testing::Values(
        PairCase{"halfCircle",
                 {Q::Versine, "5"},
                 {Q::Chord, "10"},
                 {" 180.00000", "  15.70796", "   5.00000", "  10.00000", "   5.00000"},
                 {}},
        PairCase{"minorArc",
                 {Q::Versine, "1"},
                 {Q::Chord, "10"},
                 {"  45.23973", "  10.26457", "  13.00000", "  10.00000", "   1.00000"},
                 {}},
        // A versine above half the chord: the major arc, its angle above 180.
        PairCase{"majorArc",
                 {Q::Versine, "8"},
                 {Q::Chord, "10"},
                 {" 231.97847", "  22.52138", "   5.56250", "  10.00000", "   8.00000"},
                 {}},
        PairCase{"largerMajorArc",
                 {Q::Versine, "9"},
                 {Q::Chord, "10"},
                 {" 243.78158", "  25.05599", "   5.88889", "  10.00000", "   9.00000"},
                 {}},
        PairCase{"versineNotBelowChord",
                 {Q::Versine, "10"},
                 {Q::Chord, "10"},
                 {kZero, kZero, kZero, "  10.00000", "  10.00000"},
                 {"Invalid input, enter the Versine and Chord."}},
        PairCase{"noVersine",
                 {Q::Versine, "x"},
                 {Q::Chord, "10"},
                 {kZero, kZero, kZero, "  10.00000", kZero},
                 {"Invalid input, enter the Versine and Chord."}},
        PairCase{"noChord",
                 {Q::Versine, "1"},
                 {Q::Chord, "0"},
                 {kZero, kZero, kZero, kZero, "   1.00000"},
                 {"Invalid input, enter the Versine and Chord."}}),
    testing::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    ArcAndVersine, LengthPairs,
    ::testing::Values(
        PairCase{"minorArc",
                 {Q::Arc, "10"},
                 {Q::Versine, "1"},
                 {"  46.46998", "  10.00000", "  12.32963", "   9.72816", "   1.00000"},
                 {}},
        // The trial radius falls below half the versine from its start at 100000.
        PairCase{"longArc",
                 {Q::Arc, "1000000"},
                 {Q::Versine, "100000"},
                 {"  46.46998", "1000000.00000", "1232963.18792", "972815.78438", "100000.00000"},
                 {}},
        PairCase{"nearlyFlat",
                 {Q::Arc, "10"},
                 {Q::Versine, "0.01"},
                 {"   0.45837", "  10.00000", "1249.99833", "   9.99997", "   0.01000"},
                 {}},
        PairCase{"majorArc",
                 {Q::Arc, "10"},
                 {Q::Versine, "3.62"},
                 {" 259.77520", "  10.00000", "   2.20559", "   3.38472", "   3.62000"},
                 {}},
        // The largest versine an arc of length 10 can have is 3.62306.
        PairCase{"justBelowTheLargestVersine",
                 {Q::Arc, "10"},
                 {Q::Versine, "3.623"},
                 {" 266.12300", "  10.00000", "   2.15298", "   3.14603", "   3.62300"},
                 {}},
        PairCase{"justAboveTheLargestVersine",
                 {Q::Arc, "10"},
                 {Q::Versine, "3.6231"},
                 {kZero, "  10.00000", kZero, kZero, "   3.62310"},
                 {"Invalid Input, try again."}},
        PairCase{"noArcHasIt",
                 {Q::Arc, "10"},
                 {Q::Versine, "5"},
                 {kZero, "  10.00000", kZero, kZero, "   5.00000"},
                 {"Invalid Input, try again."}},
        PairCase{"versineAsLongAsArc",
                 {Q::Arc, "10"},
                 {Q::Versine, "10"},
                 {kZero, "  10.00000", kZero, kZero, "  10.00000"},
                 {"Invalid Input, try again."}},
        PairCase{"noVersine",
                 {Q::Arc, "10"},
                 {Q::Versine, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Invalid Input, try again."}},
        // Versine / Arc is negative, below the largest there is: the arc itself rejects it.
        PairCase{"negativeArc",
                 {Q::Arc, "-10"},
                 {Q::Versine, "1"},
                 {kZero, " -10.00000", kZero, kZero, "   1.00000"},
                 {"Invalid Input, try again."}}),
    testing::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    ArcAndChord, LengthPairs,
    ::testing::Values(
        PairCase{"minorArc",
                 {Q::Arc, "10"},
                 {Q::Chord, "9"},
                 {"  90.14724", "  10.00000", "   6.35580", "   9.00000", "   1.86735"},
                 {}},
        // Here the trial-radius iteration settles within its passes.
        PairCase{"halfCircle",
                 {Q::Arc, "100000"},
                 {Q::Chord, "63662"},
                 {" 179.99994", "100000.00000", "31831.00000", "63662.00000", "31830.98212"},
                 {}},
        PairCase{"nearlyFlat",
                 {Q::Arc, "10"},
                 {Q::Chord, "9.999"},
                 {"   2.80695", "  10.00000", " 204.12108", "   9.99900", "   0.06124"},
                 {}},
        PairCase{"flatter",
                 {Q::Arc, "100"},
                 {Q::Chord, "99.9999"},
                 {"   0.28069", " 100.00000", "20412.41692", "  99.99990", "   0.06124"},
                 {}},
        PairCase{"majorArc",
                 {Q::Arc, "10"},
                 {Q::Chord, "2"},
                 {" 297.44979", "  10.00000", "   1.92623", "   2.00000", "   3.57256"},
                 {}},
        PairCase{"nearlyFullTurn",
                 {Q::Arc, "10"},
                 {Q::Chord, "1"},
                 {" 326.85430", "  10.00000", "   1.75295", "   1.00000", "   3.43307"},
                 {}},
        // The first trial chord is negative, and the trial radius with it.
        PairCase{"longArc",
                 {Q::Arc, "1000000"},
                 {Q::Chord, "900000"},
                 {"  90.14724", "1000000.00000", "635579.96576", "900000.00000", "186734.90020"},
                 {}},
        PairCase{"chordAsLongAsArc",
                 {Q::Arc, "10"},
                 {Q::Chord, "10"},
                 {kZero, "  10.00000", kZero, "  10.00000", kZero},
                 {"Invalid Input, try again."}},
        PairCase{"noChord",
                 {Q::Arc, "10"},
                 {Q::Chord, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Invalid Input, try again."}},
        PairCase{"negativeChord",
                 {Q::Arc, "10"},
                 {Q::Chord, "-1"},
                 {kZero, "  10.00000", kZero, "  -1.00000", kZero},
                 {"Invalid Input, try again."}}),
    testing::pairCaseName);

// A value too large to store ends the Calc where it is read, so whether the
// radius was stored before it shows the reading order.
TEST(ChordAndRadius, ReadsRadiusFirstInDecimalAndChordFirstInFeetInches) {
  for (bool feetInches : {false, true}) {
    Calculator calc;
    FakeHost host;
    host.feetInches = feetInches;
    EXPECT_THROW(testing::solve(calc, host, {Q::Radius, "5"}, {Q::Chord, "1e39"}), ArithmeticFault);
    EXPECT_EQ(calc.store.Radius.isZero(), feetInches) << feetInches;
  }
  Calculator calc;
  FakeHost host;
  host.feetInches = true;
  testing::solve(calc, host, {Q::Radius, "10-0"}, {Q::Chord, "10-0"});
  EXPECT_EQ(host.boxes[Q::Versine], "1-4 1/16");
  EXPECT_EQ(host.boxes[Q::Angle], "  60.00000");
}

// One unit in the last place of Real48's 40-bit significand, relative.
constexpr long double kUnit = 0x1p-40L;

// Arc minus the chord of an arc of length arc on the radius: 2r (x - sin x)
// with x = arc / 2r, summed from its series where x - sin x loses digits.
long double chordShortfall(long double arc, long double radius) {
  const long double x = arc / (2 * radius);
  if (x > 0.5L) return arc - 2 * radius * std::sin(x);
  long double sum = 0;
  long double term = x * x * x / 6;
  for (int k = 1; k <= 10; ++k) {
    sum += term;
    term *= -x * x / ((2 * k + 2) * (2 * k + 3));
  }
  return 2 * radius * sum;
}

// The versine of an arc of length arc on the radius: 2r sin(x/2)^2.
long double versineOf(long double arc, long double radius) {
  const long double halfSine = std::sin(arc / (4 * radius));
  return 2 * radius * halfSine * halfSine;
}

// Half angles spread over five decades down to nearly flat arcs, and crowded
// up against the far end of the range (a full turn, or the largest versine).
long double randomFraction(std::mt19937_64& random, int i) {
  std::uniform_real_distribution<long double> unit(0, 1);
  return i % 2 ? std::pow(10.0L, -5 * unit(random)) : 1 - std::pow(10.0L, -7 * unit(random));
}

Real48 randomArc(std::mt19937_64& random) {
  std::uniform_real_distribution<long double> decades(-30, 30);
  return Real48(std::pow(10.0L, decades(random)));
}

// The chord is matched through its shortfall from the arc, which a unit of
// the radius moves by at most two of its own units at every angle, so this
// checks the radius to the last place also for nearly flat arcs and nearly
// full turns.
TEST(ArcAndChord, TheRadiusGivesTheKnownChordOnRandomArcs) {
  std::mt19937_64 random(17);
  for (int i = 0; i < 4000; ++i) {
    const long double x = kPi * randomFraction(random, i);
    QuantityStore q;
    q.Arc = randomArc(random);
    q.Chord = Real48(q.Arc.value() * std::sin(x) / x);
    FakeHost host;
    solveArcAndChord(q, host);
    ASSERT_TRUE(host.messages.empty()) << "Arc " << q.Arc.value() << " Chord " << q.Chord.value();
    const long double shortfall = q.Arc.value() - q.Chord.value();
    EXPECT_NEAR(chordShortfall(q.Arc.value(), q.Radius.value()), shortfall, 3 * kUnit * shortfall)
        << "Arc " << q.Arc.value() << " Chord " << q.Chord.value();
  }
}

TEST(ArcAndVersine, TheRadiusGivesTheKnownVersineOnRandomArcs) {
  std::mt19937_64 random(9);
  int solved = 0;
  for (int i = 0; i < 4000; ++i) {
    const long double x = kTopHalfAngle * randomFraction(random, i);
    QuantityStore q;
    q.Arc = randomArc(random);
    const long double halfSine = std::sin(x / 2);
    q.Versine = Real48(q.Arc.value() * halfSine * halfSine / x);
    // Rounding can lift a versine at the very top just past the largest there is.
    if (q.Versine.value() / q.Arc.value() > kTopVersineRatio) continue;
    FakeHost host;
    solveArcAndVersine(q, host);
    ASSERT_TRUE(host.messages.empty())
        << "Arc " << q.Arc.value() << " Versine " << q.Versine.value();
    const long double versine = q.Versine.value();
    EXPECT_NEAR(versineOf(q.Arc.value(), q.Radius.value()), versine, 3 * kUnit * versine)
        << "Arc " << q.Arc.value() << " Versine " << versine;
    ++solved;
  }
  EXPECT_GT(solved, 3900);
}

}  // namespace
}  // namespace tolvane
