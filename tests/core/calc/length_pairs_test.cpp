#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calc_driver.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/constants.h"
#include "numeric/half_angle.h"
#include "pair_case.h"
#include "solver/arc_pairs.h"
#include "solver/direct_pairs.h"
#include "solver/pair_cases.h"
#include "solver/tangent_pairs.h"

namespace tolvane {
namespace {

using test::CalcCase;
using Q = Quantity;

constexpr const char* kZero = "   0.00000";

class LengthPairs : public ::testing::TestWithParam<CalcCase> {};

TEST_P(LengthPairs, ShowTheirResultsOrTheirMessage) {
  test::expectCalcShows(GetParam());
}

// Box texts are Angle, Arc, Radius, Chord, Versine.
// The rows from a million to a trillion were worked out once at high precision,
// with each stored value rounded to Real48 and DegToRad as stored. From there
// on the five decimals show about every bit of the store, so a changed
// formula, a working value no longer stored or another rounding of DegToRad
// changes their texts.
INSTANTIATE_TEST_SUITE_P(
    RadiusAndVersine, LengthPairs,
    ::testing::Values(
        CalcCase{"halfCircle",
                 {Q::Radius, "5"},
                 {Q::Versine, "5"},
                 {" 180.00000", "  15.70796", "   5.00000", "  10.00000", "   5.00000"},
                 {}},
        CalcCase{"minorArc",
                 {Q::Radius, "10"},
                 {Q::Versine, "1"},
                 {"  51.68387", "   9.02054", "  10.00000", "   8.71780", "   1.00000"},
                 {}},
        CalcCase{"nearAMillion",
                 {Q::Radius, "1000000"},
                 {Q::Versine, "300000"},
                 {"  91.14599", "1590797.66037", "1000000.00000", "1428285.68571", "300000.00000"},
                 {}},
        CalcCase{"nearATrillion",
                 {Q::Radius, "999999999999"},
                 {Q::Versine, "999999999990"},
                 {" 180.00000", "3141592653568.00000", "999999999999.00000", "1999999999998.00000",
                  "999999999990.00000"},
                 {}},
        CalcCase{
            "inTheTensOfMillions",
            {Q::Radius, "10062935.4133"},
            {Q::Versine, "2187788.05281"},
            {"  77.00344", "13524218.27693", "10062935.41330", "12529121.78612", "2187788.05281"},
            {}},
        // A ten-millionth short of the radius is 180 degrees to five decimals.
        CalcCase{"hairShortOfHalfCircle",
                 {Q::Radius, "10"},
                 {Q::Versine, "9.9999999"},
                 {" 180.00000", "  31.41593", "  10.00000", "  20.00000", "  10.00000"},
                 {}},
        // Up to the half circle every digit holds: the half angle comes from the
        // half chord and Radius - Versine, not from a half sine held in 40 bits.
        CalcCase{"aHundredthShortOfTheRadius",
                 {Q::Radius, "10000"},
                 {Q::Versine, "9999.99"},
                 {" 179.99989", "31415.90654", "10000.00000", "20000.00000", "9999.99000"},
                 {}},
        CalcCase{"aTenthShortOfTheRadius",
                 {Q::Radius, "10000"},
                 {Q::Versine, "9999.9"},
                 {" 179.99885", "31415.72654", "10000.00000", "20000.00000", "9999.90000"},
                 {}},
        CalcCase{"twelveMillionthsShort",
                 {Q::Radius, "10"},
                 {Q::Versine, "9.999988"},
                 {" 179.99986", "  31.41590", "  10.00000", "  20.00000", "   9.99999"},
                 {}},
        CalcCase{"thirteenMillionthsShort",
                 {Q::Radius, "10"},
                 {Q::Versine, "9.999987"},
                 {" 179.99985", "  31.41590", "  10.00000", "  20.00000", "   9.99999"},
                 {}},
        CalcCase{"versineAboveRadius",
                 {Q::Radius, "10"},
                 {Q::Versine, "15"},
                 {kZero, kZero, "  10.00000", kZero, "  15.00000"},
                 {"Invalid input, try again."}},
        CalcCase{"noRadius",
                 {Q::Radius, ""},
                 {Q::Versine, "1"},
                 {kZero, kZero, kZero, kZero, "   1.00000"},
                 {"Invalid input, try again."}},
        CalcCase{"noVersine",
                 {Q::Radius, "10"},
                 {Q::Versine, "0"},
                 {kZero, kZero, "  10.00000", kZero, kZero},
                 {"Invalid input, try again."}},
        // Equal, but no half circle: both are 0.
        CalcCase{"bothZero",
                 {Q::Radius, "0"},
                 {Q::Versine, "0"},
                 {kZero, kZero, kZero, kZero, kZero},
                 {"Invalid input, try again."}}),
    test::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    ChordAndRadius, LengthPairs,
    ::testing::Values(
        CalcCase{"halfCircle",
                 {Q::Chord, "10"},
                 {Q::Radius, "5"},
                 {" 180.00000", "  15.70796", "   5.00000", "  10.00000", "   5.00000"},
                 {}},
        CalcCase{"minorArc",
                 {Q::Chord, "10"},
                 {Q::Radius, "10"},
                 {"  60.00000", "  10.47198", "  10.00000", "  10.00000", "   1.33975"},
                 {}},
        // The versine (C/2)^2 / (R + h), with h the centre's distance to the
        // chord, neither cancels on a short chord nor overflows or underflows
        // where 4R^2 - C^2 would.
        CalcCase{"ordinaryArc",
                 {Q::Chord, "9"},
                 {Q::Radius, "10"},
                 {"  53.48737", "   9.33531", "  10.00000", "   9.00000", "   1.06971"},
                 {}},
        CalcCase{"shortChordOnALargeRadius",
                 {Q::Chord, "1"},
                 {Q::Radius, "123456789"},
                 {kZero, "   1.00000", "123456789.00000", "   1.00000", kZero},
                 {}},
        CalcCase{"shortChordOnAVeryLargeRadius",
                 {Q::Chord, "100"},
                 {Q::Radius, "1e12"},
                 {kZero, " 100.00000", "1000000000000.00000", " 100.00000", kZero},
                 {}},
        CalcCase{"longChordOnAHugeRadius",
                 {Q::Chord, "39504468500"},
                 {Q::Radius, "2.35689195e18"},
                 {kZero, "39504468500.00000", "2.35689195000037376E18", "39504468500.00000",
                  "  82.76806"},
                 {}},
        CalcCase{"chordOfOneOnTheLargestRadii",
                 {Q::Chord, "1"},
                 {Q::Radius, "7e18"},
                 {kZero, "   1.00000", "6.99999999999606784E18", "   1.00000", kZero},
                 {}},
        CalcCase{"smallestChordOnTheLargestRadius",
                 {Q::Chord, "1e-38"},
                 {Q::Radius, "1e38"},
                 {kZero, kZero, "9.99999999999918186E37", kZero, kZero},
                 {}},
        CalcCase{"tinyArc",
                 {Q::Chord, "1.06026e-27"},
                 {Q::Radius, "2.41893e-27"},
                 {"  25.31927", kZero, kZero, kZero, kZero},
                 {}},
        CalcCase{"nearAMillion",
                 {Q::Chord, "1000000"},
                 {Q::Radius, "700000"},
                 {"  91.16938", "1113844.13488", "700000.00000", "1000000.00000", "210102.05144"},
                 {}},
        CalcCase{"nearATrillion",
                 {Q::Chord, "1500000000000"},
                 {Q::Radius, "1000000000000"},
                 {"  97.18076", "1696124157964.00000", "1000000000000.00000", "1500000000000.00000",
                  "338562172234.00000"},
                 {}},
        CalcCase{
            "inTheTensOfMillions",
            {Q::Chord, "31753575.6858"},
            {Q::Radius, "16930784.7059"},
            {" 139.35305", "41178539.93872", "16930784.70590", "31753575.68579", "11050386.88353"},
            {}},
        // A chord one last place short of the diameter. The exact versine,
        // 3087212.0855465033, lies just above a halfway point of Real48 and stores
        // as ...0855484; an apothem from R^2 - (C/2)^2 lands below it, at ...08554.
        CalcCase{"aLastPlaceShortOfTheDiameter",
                 {Q::Chord, "6174433.877492659"},
                 {Q::Radius, "3087216.93875"},
                 {" 179.99982", "9698768.34840", "3087216.93875", "6174433.87749", "3087212.08555"},
                 {}},
        CalcCase{"chordAboveDiameter",
                 {Q::Chord, "10"},
                 {Q::Radius, "4"},
                 {kZero, kZero, "   4.00000", "  10.00000", kZero},
                 {"Invalid Input, try again."}},
        CalcCase{"noChord",
                 {Q::Chord, "0"},
                 {Q::Radius, "4"},
                 {kZero, kZero, "   4.00000", kZero, kZero},
                 {"Invalid Input, try again."}},
        CalcCase{"bothZero",
                 {Q::Chord, "0"},
                 {Q::Radius, "0"},
                 {kZero, kZero, kZero, kZero, kZero},
                 {"Invalid Input, try again."}}),
    test::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    VersineAndChord, LengthPairs,
    ::testing::Values(
        CalcCase{"halfCircle",
                 {Q::Versine, "5"},
                 {Q::Chord, "10"},
                 {" 180.00000", "  15.70796", "   5.00000", "  10.00000", "   5.00000"},
                 {}},
        CalcCase{"minorArc",
                 {Q::Versine, "1"},
                 {Q::Chord, "10"},
                 {"  45.23973", "  10.26457", "  13.00000", "  10.00000", "   1.00000"},
                 {}},
        // A versine above half the chord: the major arc, its angle above 180.
        CalcCase{"majorArc",
                 {Q::Versine, "8"},
                 {Q::Chord, "10"},
                 {" 231.97847", "  22.52138", "   5.56250", "  10.00000", "   8.00000"},
                 {}},
        CalcCase{"largerMajorArc",
                 {Q::Versine, "9"},
                 {Q::Chord, "10"},
                 {" 243.78158", "  25.05599", "   5.88889", "  10.00000", "   9.00000"},
                 {}},
        CalcCase{"nearAMillion",
                 {Q::Versine, "200000"},
                 {Q::Chord, "1000000"},
                 {"  87.20564", "1103468.49363", "725000.00000", "1000000.00000", "200000.00000"},
                 {}},
        CalcCase{"nearATrillion",
                 {Q::Versine, "800000000000"},
                 {Q::Chord, "1000000000000"},
                 {" 231.97847", "2252138350480.00000", "556250000000.00000", "1000000000000.00000",
                  "800000000000.00000"},
                 {}},
        CalcCase{"inTheHundredsOfMillions",
                 {Q::Versine, "32667579.0628"},
                 {Q::Chord, "115965382.564"},
                 {" 117.58803", "139128221.89697", "67791420.99280", "115965382.56396",
                  "32667579.06281"},
                 {}},
        CalcCase{
            "nearTwentyMillion",
            {Q::Versine, "3746624.01995"},
            {Q::Chord, "17876589.1681"},
            {"  90.96698", "19902002.32419", "12535325.28456", "17876589.16809", "3746624.01995"},
            {}},
        CalcCase{"versineNotBelowChord",
                 {Q::Versine, "10"},
                 {Q::Chord, "10"},
                 {kZero, kZero, kZero, "  10.00000", "  10.00000"},
                 {"Invalid input, enter the Versine and Chord."}},
        CalcCase{"noVersine",
                 {Q::Versine, "x"},
                 {Q::Chord, "10"},
                 {kZero, kZero, kZero, "  10.00000", kZero},
                 {"Invalid input, enter the Versine and Chord."}},
        CalcCase{"noChord",
                 {Q::Versine, "1"},
                 {Q::Chord, "0"},
                 {kZero, kZero, kZero, kZero, "   1.00000"},
                 {"Invalid input, enter the Versine and Chord."}}),
    test::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    ArcAndVersine, LengthPairs,
    ::testing::Values(
        CalcCase{"minorArc",
                 {Q::Arc, "10"},
                 {Q::Versine, "1"},
                 {"  46.46998", "  10.00000", "  12.32963", "   9.72816", "   1.00000"},
                 {}},
        // The trial radius falls below half the versine from its start at 100000.
        CalcCase{"longArc",
                 {Q::Arc, "1000000"},
                 {Q::Versine, "100000"},
                 {"  46.46998", "1000000.00000", "1232963.18792", "972815.78438", "100000.00000"},
                 {}},
        CalcCase{"nearAMillion",
                 {Q::Arc, "3000000"},
                 {Q::Versine, "250000"},
                 {"  38.55966", "3000000.00000", "4457698.72969", "2943704.71674", "250000.00000"},
                 {}},
        CalcCase{"nearATrillion",
                 {Q::Arc, "543210987654"},
                 {Q::Versine, "123456789012"},
                 {" 113.05084", "543210987654.00000", "275307086029.00000", "459284133902.50000",
                  "123456789012.00000"},
                 {}},
        CalcCase{"inTheBillions",
                 {Q::Arc, "4623440027.1"},
                 {Q::Versine, "1531886764.96"},
                 {" 193.99843", "4623440027.10156", "1365493513.36523", "2710635217.70313",
                  "1531886764.96094"},
                 {}},
        CalcCase{"nearlyFlat",
                 {Q::Arc, "10"},
                 {Q::Versine, "0.01"},
                 {"   0.45837", "  10.00000", "1249.99833", "   9.99997", "   0.01000"},
                 {}},
        CalcCase{"majorArc",
                 {Q::Arc, "10"},
                 {Q::Versine, "3.62"},
                 {" 259.77520", "  10.00000", "   2.20559", "   3.38472", "   3.62000"},
                 {}},
        // The largest versine an arc of length 10 can have is 3.62306.
        CalcCase{"justBelowTheLargestVersine",
                 {Q::Arc, "10"},
                 {Q::Versine, "3.623"},
                 {" 266.12300", "  10.00000", "   2.15298", "   3.14603", "   3.62300"},
                 {}},
        // There the versine hardly moves with the radius, so the random arcs
        // below cannot hold the radius through it: these hold the radius itself,
        // every bit of it at a trillion.
        CalcCase{"closeToTheLargestVersineNearAMillion",
                 {Q::Arc, "1000000"},
                 {Q::Versine, "362305.676888"},
                 {" 267.12669", "1000000.00000", "214489.15901", "310843.21692", "362305.67689"},
                 {}},
        CalcCase{"closeToTheLargestVersineNearATrillion",
                 {Q::Arc, "1000000000000"},
                 {Q::Versine, "362305676888"},
                 {" 267.12670", "1000000000000.00000", "214489155919.75000", "310843202505.50000",
                  "362305676888.00000"},
                 {}},
        // Less than 1e-12 below the largest ratio, on an arc past 2^64 (worked out
        // as the rows above): the half angle must be found to far more bits than
        // Real48 keeps; a search that stops at 2^-30 puts the radius a last place
        // off, at 5.39365402627538944E18.
        CalcCase{"closeToTheLargestVersineOnAHugeArc",
                 {Q::Arc, "2.5146496666448503e+19"},
                 {Q::Versine, "9.110718496091025e+18"},
                 {" 267.12654", "2.51464966664617984E19", "5.39365402626700083E18",
                  "7.81663239054924186E18", "9.11071849608957133E18"},
                 {}},
        CalcCase{"justAboveTheLargestVersine",
                 {Q::Arc, "10"},
                 {Q::Versine, "3.6231"},
                 {kZero, "  10.00000", kZero, kZero, "   3.62310"},
                 {"Invalid Input, try again."}},
        CalcCase{"noArcHasIt",
                 {Q::Arc, "10"},
                 {Q::Versine, "5"},
                 {kZero, "  10.00000", kZero, kZero, "   5.00000"},
                 {"Invalid Input, try again."}},
        CalcCase{"versineAsLongAsArc",
                 {Q::Arc, "10"},
                 {Q::Versine, "10"},
                 {kZero, "  10.00000", kZero, kZero, "  10.00000"},
                 {"Invalid Input, try again."}},
        CalcCase{"noVersine",
                 {Q::Arc, "10"},
                 {Q::Versine, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Invalid Input, try again."}},
        // Versine / Arc is negative, below the largest there is: the arc itself rejects it.
        CalcCase{"negativeArc",
                 {Q::Arc, "-10"},
                 {Q::Versine, "1"},
                 {kZero, " -10.00000", kZero, kZero, "   1.00000"},
                 {"Invalid Input, try again."}}),
    test::pairCaseName);

INSTANTIATE_TEST_SUITE_P(
    ArcAndChord, LengthPairs,
    ::testing::Values(
        CalcCase{"minorArc",
                 {Q::Arc, "10"},
                 {Q::Chord, "9"},
                 {"  90.14724", "  10.00000", "   6.35580", "   9.00000", "   1.86735"},
                 {}},
        // Here the trial-radius iteration settles within its passes.
        CalcCase{"halfCircle",
                 {Q::Arc, "100000"},
                 {Q::Chord, "63662"},
                 {" 179.99994", "100000.00000", "31831.00000", "63662.00000", "31830.98212"},
                 {}},
        CalcCase{"nearlyFlat",
                 {Q::Arc, "10"},
                 {Q::Chord, "9.999"},
                 {"   2.80695", "  10.00000", " 204.12108", "   9.99900", "   0.06124"},
                 {}},
        CalcCase{"flatter",
                 {Q::Arc, "100"},
                 {Q::Chord, "99.9999"},
                 {"   0.28069", " 100.00000", "20412.41692", "  99.99990", "   0.06124"},
                 {}},
        CalcCase{"majorArc",
                 {Q::Arc, "10"},
                 {Q::Chord, "2"},
                 {" 297.44979", "  10.00000", "   1.92623", "   2.00000", "   3.57256"},
                 {}},
        CalcCase{"nearlyFullTurn",
                 {Q::Arc, "10"},
                 {Q::Chord, "1"},
                 {" 326.85430", "  10.00000", "   1.75295", "   1.00000", "   3.43307"},
                 {}},
        // The first trial chord is negative, and the trial radius with it.
        CalcCase{"longArc",
                 {Q::Arc, "1000000"},
                 {Q::Chord, "900000"},
                 {"  90.14724", "1000000.00000", "635579.96576", "900000.00000", "186734.90020"},
                 {}},
        CalcCase{"nearAMillion",
                 {Q::Arc, "1000000"},
                 {Q::Chord, "950000"},
                 {"  63.24434", "1000000.00000", "905943.20346", "950000.00000", "134510.71264"},
                 {}},
        CalcCase{"nearATrillion",
                 {Q::Arc, "1234567890123"},
                 {Q::Chord, "345678901234"},
                 {" 275.40939", "1234567890124.00000", "256837753263.00000", "345678901234.00000",
                  "446817109540.50000"},
                 {}},
        CalcCase{"inTheBillions",
                 {Q::Arc, "1594455771.55"},
                 {Q::Chord, "1336262084.41"},
                 {" 115.88068", "1594455771.55078", "788359056.11035", "1336262084.41016",
                  "369896498.89307"},
                 {}},
        CalcCase{"chordAsLongAsArc",
                 {Q::Arc, "10"},
                 {Q::Chord, "10"},
                 {kZero, "  10.00000", kZero, "  10.00000", kZero},
                 {"Invalid Input, try again."}},
        CalcCase{"noChord",
                 {Q::Arc, "10"},
                 {Q::Chord, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Invalid Input, try again."}},
        CalcCase{"negativeChord",
                 {Q::Arc, "10"},
                 {Q::Chord, "-1"},
                 {kZero, "  10.00000", kZero, "  -1.00000", kZero},
                 {"Invalid Input, try again."}}),
    test::pairCaseName);

// A value too large to store ends the Calc where it is read, so whether the
// radius was stored before it shows the reading order.
TEST(ChordAndRadius, ReadsRadiusFirstInDecimalAndChordFirstInFeetInches) {
  for (bool feetInches : {false, true}) {
    test::CalcSession s;
    s.host.setFeetInches(feetInches);
    EXPECT_THROW(s.solve({Q::Radius, "5"}, {Q::Chord, "1e39"}), ArithmeticFault);
    EXPECT_EQ(s.calc.store().Radius().isZero(), feetInches) << feetInches;
  }
  test::CalcSession feet;
  feet.host.setFeetInches(true);
  feet.solve({Q::Radius, "10-0"}, {Q::Chord, "10-0"});
  EXPECT_EQ(feet.host.box(Q::Versine), "1-4 1/16");
  EXPECT_EQ(feet.host.box(Q::Angle), "  60.00000");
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
    q.Arc() = randomArc(random);
    q.Chord() = Real48(q.Arc().value() * std::sin(x) / x);
    ASSERT_TRUE(solveArcAndChord(q).ok())
        << "Arc " << q.Arc().value() << " Chord " << q.Chord().value();
    const long double shortfall = q.Arc().value() - q.Chord().value();
    EXPECT_NEAR(static_cast<double>(chordShortfall(q.Arc().value(), q.Radius().value())),
                static_cast<double>(shortfall), static_cast<double>(3 * kUnit * shortfall))
        << "Arc " << q.Arc().value() << " Chord " << q.Chord().value();
  }
}

// Near the largest versine the versine hardly moves with the radius; the
// table's rows close to it hold the radius itself.
TEST(ArcAndVersine, TheRadiusGivesTheKnownVersineOnRandomArcs) {
  std::mt19937_64 random(9);
  int solved = 0;
  for (int i = 0; i < 4000; ++i) {
    const long double x = kTopHalfAngle * randomFraction(random, i);
    QuantityStore q;
    q.Arc() = randomArc(random);
    const long double halfSine = std::sin(x / 2);
    q.Versine() = Real48(q.Arc().value() * halfSine * halfSine / x);
    // Rounding can lift a versine at the very top just past the largest there is.
    if (q.Versine().value() / q.Arc().value() > kTopVersineRatio) continue;
    ASSERT_TRUE(solveArcAndVersine(q).ok())
        << "Arc " << q.Arc().value() << " Versine " << q.Versine().value();
    const long double versine = q.Versine().value();
    EXPECT_NEAR(static_cast<double>(versineOf(q.Arc().value(), q.Radius().value())),
                static_cast<double>(versine), static_cast<double>(3 * kUnit * versine))
        << "Arc " << q.Arc().value() << " Versine " << versine;
    ++solved;
  }
  EXPECT_GT(solved, 3900);
}

std::string pairName(const PairCase& pair) {
  return std::string(quantityName(pair.first)) + " and " + quantityName(pair.second);
}

// Every pair on random arcs at every scale the store holds, from nearly flat
// to a full turn within the rounding of the stored angle: no arc faults, and
// no chord or versine comes out negative. A pair may turn an arc down by its
// own rule (a versine above the radius or not below the chord, a length
// stored as 0, a chord at a full turn), but each takes most of them.
TEST(EveryPair, SolvesRandomArcsWithoutAFaultOrANegativeLength) {
  std::mt19937_64 random(23);
  std::uniform_real_distribution<long double> unit(0, 1);
  std::uniform_real_distribution<long double> decades(-30, 30);
  int taken[std::size(kPairCases)] = {};
  constexpr int kArcs = 4000;
  for (int i = 0; i < kArcs; ++i) {
    const long double x = kPi * (i % 2 ? std::pow(10.0L, -12 * unit(random))
                                       : 1 - std::pow(10.0L, -13 * unit(random)));
    QuantityStore arc;
    arc.Radius() = Real48(std::pow(10.0L, decades(random)));
    const long double radius = arc.Radius().value();
    const long double halfSine = std::sin(x / 2);
    arc.Arc() = Real48(2 * radius * x);
    arc.Angle() = Real48(x / kPi * 360);
    arc.Chord() = Real48(2 * radius * std::sin(x));
    arc.Versine() = Real48(2 * radius * halfSine * halfSine);
    for (std::size_t p = 0; p < std::size(kPairCases); ++p) {
      const PairCase& pair = kPairCases[p];
      const std::string name = pairName(pair);
      QuantityStore q;
      q[pair.first] = arc[pair.first];
      q[pair.second] = arc[pair.second];
      bool solved = false;
      try {
        solved = pair.solve(q).ok();
      } catch (const ArithmeticFault& fault) {
        ADD_FAILURE() << name << ": " << fault.what() << " on Radius " << radius << ", half angle "
                      << x;
        continue;
      }
      if (solved) ++taken[p];
      EXPECT_GE(q.Chord().value(), 0) << name << " on Radius " << radius << ", half angle " << x;
      EXPECT_GE(q.Versine().value(), 0) << name << " on Radius " << radius << ", half angle " << x;
    }
  }
  for (std::size_t p = 0; p < std::size(kPairCases); ++p) {
    EXPECT_GT(taken[p], kArcs / 3) << pairName(kPairCases[p]);
  }
}

}  // namespace
}  // namespace tolvane
