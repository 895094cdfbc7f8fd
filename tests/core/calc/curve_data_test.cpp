#include "solver/curve_data.h"
#include "numeric/constants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/layout_report.h"
#include "layout_case.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/real48_fit.h"

namespace tolvane {
namespace {

using test::Known;
using test::StoreValues;
using Q = Quantity;

// The seven texts in table order: Tangent, External, Segment area, Sector
// area, Degree (arc), Degree (chord), Angle (DMS).
using CurveTexts = std::array<const char*, kCurveDataRows>;

std::array<std::string, kCurveDataRows> textsOf(const QuantityStore& store, TextStyle style) {
  std::array<std::string, kCurveDataRows> texts;
  const auto rows = curveDataRows(store, style);
  for (std::size_t i = 0; i < rows.size(); ++i) texts[i] = rows[i].text;
  return texts;
}

void expectTexts(const QuantityStore& store, TextStyle style, const CurveTexts& expected) {
  const auto texts = textsOf(store, style);
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << i;
}

struct SolvedCase {
  const char* name;
  Known first;
  Known second;
  CurveTexts texts;
};

void PrintTo(const SolvedCase& c, std::ostream* os) {
  *os << c.name;
}

class CurveDataOfASolve : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(CurveDataOfASolve, ShowsEachRowOrADash) {
  const SolvedCase& c = GetParam();
  expectTexts(test::solvedStore(c.first, c.second), {}, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurveDataOfASolve,
    ::testing::Values(SolvedCase{"Arc10Angle90",
                                 {Q::Arc, "10"},
                                 {Q::Angle, "90"},
                                 {"   6.36620", "   2.63697", "  11.56675", "  31.83099",
                                  " 900.00000", "         -", "90°00'00.00\""}},
                      SolvedCase{"Radius1000Angle30",
                                 {Q::Radius, "1000"},
                                 {Q::Angle, "30"},
                                 {" 267.94919", "  35.27618", "11799.38780", "261799.38780",
                                  "   5.72958", "   5.73197", "30°00'00.00\""}},
                      // Past a half turn the end tangents meet behind the arc: no tangent.
                      SolvedCase{"Radius100Angle270",
                                 {Q::Radius, "100"},
                                 {Q::Angle, "270"},
                                 {"         -", "         -", "28561.94490", "23561.94490",
                                  "  57.29578", "  60.00000", "270°00'00.00\""}},
                      // The smallest radius with a degree of chord: a 100-unit chord is a diameter.
                      SolvedCase{"Radius50",
                                 {Q::Radius, "50"},
                                 {Q::Angle, "12.3456789"},
                                 {"   5.40776", "   0.29159", "   2.07935", " 269.34093",
                                  " 114.59156", " 180.00000", "12°20'44.44\""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CurveData, WritesLengthsInTheChosenFormatAndTheRestAsDecimalText) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  expectTexts(store, {true, '.'},
              {"6-4 13/32", "2-7 21/32", "  11.56675", "  31.83099", " 900.00000", "         -",
               "90°00'00.00\""});
  expectTexts(store, {false, ','},
              {"   6,36620", "   2,63697", "  11,56675", "  31,83099", " 900,00000", "         -",
               "90°00'00,00\""});
  const auto rows = curveDataRows(store, {});
  for (const NamedText& row : rows) EXPECT_LE(std::strlen(row.name), kCurveDataNameColumns);
  EXPECT_STREQ(rows[5].name, "Degree (chord)");
}

// Stores a correctly rounded solve would hold, and the exact formulas of them
// (tests/core/calc/layout_expected.py, mpmath at 60 digits): flat arcs, where the
// segment area is all in the digits that theta - sin theta by subtraction
// would lose, and arcs at large and tiny scales.
struct ScaleCase {
  const char* name;
  StoreValues store;
  // Tangent, External, Segment area, Sector area, Degree (arc), Degree (chord).
  std::array<std::optional<long double>, 6> exact;
};

const ScaleCase kScaleCases[] = {
    {"Radius1e12Angle0.001",
     {0x1.0624dd2f1a000p-10L, 0x1.0a50ec851a000p+24L, 0x1.d1a94a2000000p+39L,
      0x1.0a50ec850c000p+24L, 0x1.309e0f3916000p+5L},
     {8726646.26018956865353L, 38.0771774745153566591L, 443048077.843352190470L,
      8726646259968044614.59L, 5.72957795130742238943e-9L, 5.72957795130742238943e-9L}},
    {"Radius1e12Angle1e-6",
     {0x1.0c6f7a0b5e000p-20L, 0x1.10b52b8a58000p+14L, 0x1.d1a94a2000000p+39L,
      0x1.10b52b8a58000p+14L, 0x1.3f6a1db140000p-15L},
     {8726.64625996647045103L, 3.80771774732933925620e-5L, 0.443048077849860399276L,
      8726646259966470.22951L, 5.72957795130742238943e-9L, 5.72957795130742238943e-9L}},
    {"Radius1e6Angle120",
     {0x1.e000000000000p+6L, 0x1.ff53b1a368000p+20L, 0x1.e848000000000p+19L, 0x1.a6dd2cebce000p+20L,
      0x1.e848000000000p+18L},
     {1732050.80756946924919L, 1000000.00000051264864L, 614184849304.600406145L,
      1047197551196.74573507L, 0.00572957795130742238943L, 0.00572957795369474653849L}},
    // The areas lie below the smallest Real48 and store as 0.
    {"Radius1e-20Angle60",
     {0x1.e000000000000p+5L, 0x1.8b9ebb8da8000p-67L, 0x1.79ca10c924000p-67L, 0x1.79ca10c924000p-67L,
      0x1.94e9d2b452000p-70L},
     {5.77350269189676874223e-21L, 1.54700538379288117790e-21L, 9.05860737061016259013e-42L,
      5.23598775598286622167e-41L, 5.72957795130789426750e+23L, std::nullopt}},
    {"Radius1e-10Angle0.001",
     {0x1.0624dd2f1a000p-10L, 0x1.f70e9171dc000p-50L, 0x1.b7cdfd9d7c000p-34L,
      0x1.f70e9171c0000p-50L, 0x1.1fb3f907e0000p-68L},
     {8.72664626019022427705e-16L, 3.80771774745182173564e-21L, 4.43048077843418761919e-36L,
      8.72664625996935586165e-26L, 57295779513069.9193241L, std::nullopt}},
};

TEST(CurveData, IsCorrectlyRoundedAtLargeAndTinyScales) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    const CurveData data = curveData(test::storeOf(c.store));
    test::expectStoredNear(data.tangent, c.exact[0], "tangent");
    test::expectStoredNear(data.external, c.exact[1], "external");
    test::expectStoredNear(data.segmentArea, c.exact[2], "segment area");
    test::expectStoredNear(data.sectorArea, c.exact[3], "sector area");
    test::expectStoredNear(data.degreeOfArc, c.exact[4], "degree of arc");
    test::expectStoredNear(data.degreeOfChord, c.exact[5], "degree of chord");
    EXPECT_EQ(data.angle, Real48(c.store.angle));
  }
}

TEST(CurveData, ThetaLessSineKeepsEveryDigitOnBothSidesOfTheSeries) {
  // Exact values from mpmath; the series runs below 1 radian.
  const struct {
    long double theta;
    long double exact;
  } cases[] = {{0x1p-33L, 2.62953635073670601804e-31L}, {0x1p-10L, 1.55220421701093089832e-10L},
               {0.5L, 0.0205744613957969997267L},       {0x1.fffffp-1L, 0.158528795991257055147L},
               {1.0L, 0.158529015192103493347L},        {2.0L, 1.0907025731743183046L},
               {6.0L, 6.27941549819892587281L}};
  for (const auto& c : cases) {
    // 2^-60 relative: a few units of extended precision, far below a Real48's.
    EXPECT_NEAR(static_cast<double>(thetaLessSine(c.theta) / c.exact), 1.0, 0x1p-60)
        << static_cast<double>(c.theta);
    EXPECT_EQ(thetaLessSine(-c.theta), -thetaLessSine(c.theta));
  }
  EXPECT_EQ(thetaLessSine(0), 0);
}

// The two other forms a store can describe an arc in give the curve data of
// the arc as it lies.
TEST(CurveData, DescribesTheArcAsItLies) {
  const auto expectSame = [](const QuantityStore& form, const QuantityStore& plain) {
    const CurveData a = curveData(form);
    const CurveData b = curveData(plain);
    EXPECT_EQ(a.tangent, b.tangent);
    EXPECT_EQ(a.external, b.external);
    EXPECT_EQ(a.segmentArea, b.segmentArea);
    EXPECT_EQ(a.sectorArea, b.sectorArea);
    EXPECT_EQ(a.degreeOfArc, b.degreeOfArc);
    EXPECT_EQ(a.degreeOfChord, b.degreeOfChord);
    EXPECT_EQ(a.angle, b.angle);
  };

  // More than half a circle, its angle given less 360 and the arc with it.
  const QuantityStore major = test::solvedStore({Q::Versine, "8"}, {Q::Chord, "10"});
  QuantityStore lessTurn = major;
  lessTurn.Angle() = Real48(major.Angle().value() - 360);
  lessTurn.Arc() = Real48(DegToRad.value() * (lessTurn.Angle().value() * major.Radius().value()));
  ASSERT_LT(lessTurn.Arc().value(), 0);
  expectSame(lessTurn, major);
  expectTexts(lessTurn, {},
              {"         -", "         -", "  74.82510", "  62.63760", "1030.03649", "         -",
               "231°58'42.48\""});

  // A negative radius, with the angle and the versine negative too.
  const QuantityStore longArc = test::solvedStore({Q::Arc, "1000000"}, {Q::Chord, "900000"});
  QuantityStore mirrored = longArc;
  mirrored.Radius() = Real48(-longArc.Radius().value());
  mirrored.Angle() = Real48(-longArc.Angle().value());
  mirrored.Versine() = Real48(-longArc.Versine().value());
  expectSame(mirrored, longArc);
  EXPECT_GT(curveData(mirrored).tangent->value(), 0);
}

TEST(CurveData, StartStateAndValuesBeyondTheStoreGiveDashes) {
  expectTexts(QuantityStore{}, {},
              {"   0.00000", "   0.00000", "   0.00000", "   0.00000", "         -", "         -",
               "0°00'00.00\""});
  constexpr long double kLargest = 0x1.fffffffffep126L;
  // The areas and the tangent are far beyond the largest Real48.
  const QuantityStore huge = test::storeOf({179, 1, kLargest, 1, 1});
  const CurveData data = curveData(huge);
  EXPECT_FALSE(data.tangent);
  EXPECT_FALSE(data.segmentArea);
  EXPECT_FALSE(data.sectorArea);
  EXPECT_TRUE(data.degreeOfArc);
  EXPECT_TRUE(data.degreeOfChord);
  // 100 / R degrees beyond the largest Real48.
  EXPECT_FALSE(curveData(test::storeOf({90, 1, 0x1p-128L, 1, 1})).degreeOfArc);
}

TEST(CurveData, NeverFaultsWhateverTheStoreHolds) {
  std::mt19937_64 random(14);
  for (int i = 0; i < 20000; ++i) {
    QuantityStore store;
    for (Quantity q : kAllQuantities) {
      Real48::Bytes bytes;
      for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
      store[q] = Real48::fromBytes(bytes);
    }
    EXPECT_NO_THROW({
      textsOf(store, {false, '.'});
      textsOf(store, {true, '.'});
    });
  }
}

TEST(FitReal48, GivesNothingExactlyWhereStoringWouldFault) {
  const long double edge = kRoundsBeyondReal48;
  // The next extended value below: one unit of its 64th bit less.
  const long double below = edge - 0x1p63L;
  for (long double sign : {1.0L, -1.0L}) {
    EXPECT_THROW(Real48{sign * edge}, ArithmeticFault);
    EXPECT_FALSE(fitReal48(sign * edge));
    EXPECT_EQ(fitReal48(sign * below), Real48(sign * below));
    EXPECT_EQ(fitReal48(sign * below)->value(), sign * 0x1.fffffffffep126L);
  }
  EXPECT_FALSE(fitReal48(std::numeric_limits<long double>::infinity()));
  EXPECT_FALSE(fitReal48(std::numeric_limits<long double>::quiet_NaN()));
  EXPECT_EQ(fitReal48(1e-40L), Real48());
  EXPECT_EQ(fitReal48(0.1L), Real48(0.1L));
}

}  // namespace
}  // namespace tolvane
