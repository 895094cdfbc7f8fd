// The solves of every pair with a tangent, an external or a degree of curve,
// and of the major arc: the issue's worked examples, each pair at three
// scales against independent high-precision values, the refusals, and the
// properties that hold on random arcs.

#include "solver/known_pairs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/curve_solve.h"
#include "calc/memory_host.h"
#include "calc/route_report.h"
#include "calc/selection.h"
#include "layout_case.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/constants.h"
#include "numeric/tangent_half_angle.h"
#include "solver/curve_data.h"
#include "solver/pair_cases.h"

namespace tolvane {
namespace {

using K = Known;

// The issue's worked examples, typed as the command line takes them: the five
// boxes and the curve data as shown (the published figures, checked with
// 40 digits in tests/core/calc/route_expected.py).
struct ExampleRow {
  // Becomes the last part of the gtest test name through the generator passed to
  // INSTANTIATE_TEST_SUITE_P, so it must be unique among the rows and hold nothing but letters,
  // digits and underscores. A space or a hyphen here would stop the suite from registering.
  const char* name;
  // The two entries go to solveCurve in this order. The first two rows give the same two values in
  // opposite orders, once with degree signs and once in ASCII, and expect identical texts, so both
  // the order and the spelling of an angle are shown not to matter.
  KnownEntry first;
  KnownEntry second;
  // Angle, Arc, Radius, Chord, Versine, Tangent, External, Degree (arc),
  // Degree (chord), Angle (DMS), without their leading blanks.
  std::array<const char*, 10> texts;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ExampleRow. Without it a failing row would be printed as the raw bytes of the struct instead of
// its name.
void PrintTo(const ExampleRow& row, std::ostream* os) {
  *os << row.name;
}

// The first row can be followed by hand. 7 degrees 9 minutes 43.1 seconds is 7 + 9/60 + 43.1/3600
// = 7.1619722 degrees, and an arc of 100 at that angle has the radius 5729.57795 / 7.1619722 =
// 800.00002. The angle is 45 + 49/60 + 45/3600 = 45.82917 degrees. The typed degree is itself
// rounded to a tenth of a second, which is why the radius is not a plain 800.
const ExampleRow kExamples[] = {
    {"DegreeOfArcAndAngleInDms",
     {K::DegreeArc, "7\u00B009'43.1\""},
     {K::Angle, "45\u00B049'45\""},
     {"45.82917", "639.89590", "800.00002", "622.97347", "63.13094", "338.17322", "68.53965",
      "7.16197", "7.16664", "45\u00B049'45.00\""}},
    {"TheSameInAsciiDms",
     {K::Angle, "45d49m45s"},
     {K::DegreeArc, "7d09m43.1s"},
     {"45.82917", "639.89590", "800.00002", "622.97347", "63.13094", "338.17322", "68.53965",
      "7.16197", "7.16664", "45\u00B049'45.00\""}},
    // Within a last-place unit of 300: the published tangent is itself
    // rounded, 104.0472259518 to five places.
    {"TangentAndAngle",
     {K::Tangent, "104.04723"},
     {K::Angle, "38\u00B015'20\""},
     {"38.25556", "200.30563", "300.00001", "196.60560", "16.56295", "104.04723", "17.53083",
      "19.09859", "19.18814", "38\u00B015'20.00\""}},
};

// The instantiation below runs this fixture's tests under the name Issue/Examples. That prefix
// keeps them apart from the plain TESTs called Examples further down, which form a suite of their
// own; gtest does not allow two fixture classes in one suite.
class Examples : public ::testing::TestWithParam<ExampleRow> {};

// Takes a row from typed text to shown text: solveCurve reads and solves the pair, a Calculator
// writes the five boxes from the solved store, and givenCurveDataRows words the rest. A fault in
// reading, solving or formatting therefore shows up as a different string here.
TEST_P(Examples, ShowThePublishedValues) {
  const ExampleRow& row = GetParam();
  const CurveSolve solve = solveCurve({row.first, row.second}, {});
  // Has to be an ASSERT: after a refused pair the store does not hold the arc, and the ten
  // comparisons that follow would only add noise to the real failure.
  ASSERT_EQ(solve.status, CurveStatus::Solved);
  MemoryHost host;
  Calculator calc;
  // The solved values are put into the Calculator's own store so that showStored formats them. The
  // texts compared are then those of the window's boxes and not of a formatter written for the
  // test.
  calc.store() = solve.store;
  calc.showStored(host);
  // One index runs through both loops: texts 0 to 4 belong to the boxes, 5 to 9 to the curve data.
  // Restarting it for the second loop would compare the Tangent with the Angle's text.
  std::size_t i = 0;
  // Relies on kAllQuantities running Angle, Arc, Radius, Chord, Versine, the order in which the
  // texts are written. Leading blanks are stripped because the expected texts are kept without the
  // padding of the boxes.
  for (Quantity q : kAllQuantities) EXPECT_EQ(withoutLeadingBlanks(host.box(q)), row.texts[i++]);
  // solve.given is passed along with the store because a tangent or external that was typed is
  // shown from there. The third row depends on it: its Tangent must read 104.04723, exactly as
  // entered.
  for (const NamedText& curve : givenCurveDataRows(solve.store, solve.given, {})) {
    // The examples give no figures for the two areas. They are skipped without advancing the
    // index, so the five rows left line up with Tangent, External, Degree (arc), Degree (chord)
    // and Angle (DMS). A row added to the curve data needs either a skip here or an eleventh text,
    // because texts[i++] does no range check.
    if (std::string(curve.name) == "Segment area" || std::string(curve.name) == "Sector area") {
      continue;
    }
    EXPECT_EQ(withoutLeadingBlanks(curve.text), row.texts[i++]) << curve.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Issue, Examples, ::testing::ValuesIn(kExamples),
                         [](const auto& row) { return std::string(row.param.name); });

// With the rounded tangent 104.04723 the radius comes out as 300.0000117, not 300. A tangent
// worked out again from that stored radius and angle could differ in its last places from the one
// typed, so these checks follow the typed value itself through the solve.
TEST(Examples, TheTangentGivenShowsAsGiven) {
  const CurveSolve solve = solveCurve({{K::Tangent, "104.04723"}, {K::Angle, "38d15m20s"}}, {});
  ASSERT_EQ(solve.status, CurveStatus::Solved);
  // 300.0000117 (40 digits): within a last-place unit of the published 300.
  EXPECT_NEAR(static_cast<double>(solve.store.Radius().value()), 300.0000117, 1e-7);
  // An exact comparison, with no tolerance: the known kept beside the store is the typed number
  // rounded once to Real48. The next line asks the same of curveTangent, which must hand back the
  // kept value when there is one.
  EXPECT_EQ(solve.given.tangent, Real48(104.04723L));
  EXPECT_EQ(curveTangent(solve), Real48(104.04723L));
  // Nothing but the Tangent and the Angle was typed. An external found here would be taken for a
  // typed value and shown in place of the one that belongs to the arc.
  EXPECT_FALSE(solve.given.external.has_value());
}

// In twelve decimals the Tangent row is the store of the text typed, not a
// tangent worked out again from the arc: 98765.4321 stores as
// 98765.4321000576..., twelve digits 98765.4321001, and then zeros.
TEST(Examples, TheTangentGivenShowsAsStoredInTwelveDecimals) {
  // Near 98765 a Real48, with its 40 significant bits, moves in steps of 2^-23, about 0.00000012.
  // The typed 98765.4321 therefore lands on 98765.4321000576, off by less than half a step, and
  // twelve decimals are enough to make that visible.
  const CurveSolve solve = solveCurve({{K::Tangent, "98765.4321"}, {K::Angle, "170"}}, {});
  ASSERT_EQ(solve.status, CurveStatus::Solved);
  const TextStyle twelve{false, '.', Precision{12}};
  // Stays empty if no row is called Tangent, so a missing or renamed row fails the comparison at
  // the end instead of passing unnoticed.
  std::string tangent;
  for (const NamedText& row : givenCurveDataRows(solve.store, solve.given, twelve)) {
    if (std::string(row.name) == "Tangent") tangent = withoutLeadingBlanks(row.text);
  }
  EXPECT_EQ(tangent, "98765.432100100000");
}

// Every new pair at three scales: an arc's two knowns, exactly worked out and
// stored, and the five values each solve step should store, each the exact
// formula of the values stored before it (tests/core/calc/route_expected.py,
// mpmath at 60 digits): Angle, Arc, Radius, Chord, Versine. The small scale
// of the degree of chord is its smallest radius's neighbourhood, 50.0625;
// the large Tangent and Versine row gets the flatter of its two arcs.
struct ScaleRow {
  // Goes into the failure trace only. These rows run in a plain loop and not as gtest parameters,
  // so the name does not have to satisfy gtest's rules, but it is what tells the rows apart when
  // one fails.
  const char* name;
  Known first;
  // Written in hexadecimal so that the value is already one a Real48 can hold: 39 bits after the
  // point, as in 0x1.66de32f9b8p-10. Converting it then rounds nothing, and the solve starts from
  // exactly the number the model used. A decimal literal here could add a rounding that the
  // expected values know nothing of.
  long double firstValue;
  Known second;
  long double secondValue;
  // In the order of kAllQuantities, since the test walks both together. The digits run past what a
  // Real48 holds, so that the distance from the stored value can be measured in fractions of a
  // last place.
  std::array<long double, 5> expected;
};

const ScaleRow kScaleRows[] = {
    {"TangentAngleSmall",
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     K::Angle,
     0x1.9000000000000p+3L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"TangentAngleOrdinary",
     K::Tangent,
     0x1.522c579812000p+8L,
     K::Angle,
     0x1.6ea2222222000p+5L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"TangentAngleLarge",
     K::Tangent,
     0x1.188182d9ca000p+33L,
     K::Angle,
     0x1.2c80000000000p+7L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"ExternalAngleSmall",
     K::External,
     0x1.397b772e30000p-14L,
     K::Angle,
     0x1.9000000000000p+3L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"ExternalAngleOrdinary",
     K::External,
     0x1.1228999e4a000p+6L,
     K::Angle,
     0x1.6ea2222222000p+5L,
     {45.8291666666627861559L, 639.895881421864032745L, 799.999999999068677425L,
      622.973446813412010670L, 63.1309335159021429718L}},
    {"ExternalAngleLarge",
     K::External,
     0x1.af73dde522000p+32L,
     K::Angle,
     0x1.2c80000000000p+7L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"TangentArcSmall",
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     K::Arc,
     0x1.657184ae74000p-9L,
     {12.5000000011787051335L, 0.00272707695624063717332L, 0.0124999999988091303749L,
      0.00272167187129568333148L, 7.42957722279502519314e-5L}},
    {"TangentArcOrdinary",
     K::Tangent,
     0x1.522c579812000p+8L,
     K::Arc,
     0x1.3ff2ac3e12000p+9L,
     {45.8291666668956167996L, 639.895881422795355320L, 799.999999996274709702L,
      622.973446814343333244L, 63.1309335163678042591L}},
    {"TangentArcLarge",
     K::Tangent,
     0x1.188182d9ca000p+33L,
     K::Arc,
     0x1.86c2fd0ace000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"ExternalArcSmall",
     K::External,
     0x1.397b772e30000p-14L,
     K::Arc,
     0x1.657184ae74000p-9L,
     {12.5000000000145519152L, 0.00272707695624063717332L, 0.0124999999999886313162L,
      0.00272167187129923604516L, 7.42957722211778914811e-5L}},
    {"ExternalArcOrdinary",
     K::External,
     0x1.1228999e4a000p+6L,
     K::Arc,
     0x1.3ff2ac3e12000p+9L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"ExternalArcLarge",
     K::External,
     0x1.af73dde522000p+32L,
     K::Arc,
     0x1.86c2fd0ace000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"TangentChordSmall",
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     K::Chord,
     0x1.64bc275af8000p-9L,
     {12.5000000005529727787L, 0.00272707695624063717332L, 0.0124999999994486188371L,
      0.00272167187129923604516L, 7.42957722242865159501e-5L}},
    {"TangentChordOrdinary",
     K::Tangent,
     0x1.522c579812000p+8L,
     K::Chord,
     0x1.377c99e7bc000p+9L,
     {45.8291666668956167996L, 639.895881422795355320L, 799.999999996274709702L,
      622.973446814343333244L, 63.1309335163678042591L}},
    {"TangentChordLarge",
     K::Tangent,
     0x1.188182d9ca000p+33L,
     K::Chord,
     0x1.200932515c000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"TangentVersineSmall",
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     K::Versine,
     0x1.379e7a5ce8000p-14L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"TangentVersineOrdinary",
     K::Tangent,
     0x1.522c579812000p+8L,
     K::Versine,
     0x1.f90c26df0a000p+5L,
     {45.8291666666627861559L, 639.895881423726677895L, 800.000000000931322575L,
      622.973446815274655819L, 63.1309335160185582936L}},
    {"TangentVersineLarge",
     K::Tangent,
     0x1.188182d9ca000p+33L,
     K::Versine,
     0x1.bb08e25c32000p+30L,
     {48.9569139793748036027L, 17664938131.0937500000L, 20673819446.5937500000L,
      17132438464.2500000000L, 1858222231.04882812500L}},
    {"TangentExternalSmall",
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     K::External,
     0x1.397b772e30000p-14L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"TangentExternalOrdinary",
     K::Tangent,
     0x1.522c579812000p+8L,
     K::External,
     0x1.1228999e4a000p+6L,
     {45.8291666666045784950L, 639.895881422795355320L, 800.000000000931322575L,
      622.973446814343333244L, 63.1309335159021429718L}},
    {"TangentExternalLarge",
     K::Tangent,
     0x1.188182d9ca000p+33L,
     K::External,
     0x1.af73dde522000p+32L,
     {150.250000000232830644L, 6555893002.78125000000L, 2499999999.98828125000L,
      4832440913.34375000000L, 1858222231.04492187500L}},
    {"ExternalChordSmall",
     K::External,
     0x1.397b772e30000p-14L,
     K::Chord,
     0x1.64bc275af8000p-9L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0124999999999886313162L,
      0.00272167187129923604516L, 7.42957722209558468762e-5L}},
    {"ExternalChordOrdinary",
     K::External,
     0x1.1228999e4a000p+6L,
     K::Chord,
     0x1.377c99e7bc000p+9L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"ExternalChordLarge",
     K::External,
     0x1.af73dde522000p+32L,
     K::Chord,
     0x1.200932515c000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"ExternalVersineSmall",
     K::External,
     0x1.397b772e30000p-14L,
     K::Versine,
     0x1.379e7a5ce8000p-14L,
     {12.4999999999272404239L, 0.00272707695625840074172L, 0.0125000000001449507181L,
      0.00272167187131699961355L, 7.42957722210668691787e-5L}},
    {"ExternalVersineOrdinary",
     K::External,
     0x1.1228999e4a000p+6L,
     K::Versine,
     0x1.f90c26df0a000p+5L,
     {45.8291666664299555123L, 639.895881426520645618L, 800.000000008381903172L,
      622.973446818068623543L, 63.1309335160185582936L}},
    {"ExternalVersineLarge",
     K::External,
     0x1.af73dde522000p+32L,
     K::Versine,
     0x1.bb08e25c32000p+30L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"RadiusTangentSmall",
     K::Radius,
     0x1.999999999a000p-7L,
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"RadiusTangentOrdinary",
     K::Radius,
     0x1.9000000000000p+9L,
     K::Tangent,
     0x1.522c579812000p+8L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"RadiusTangentLarge",
     K::Radius,
     0x1.2a05f20000000p+31L,
     K::Tangent,
     0x1.188182d9ca000p+33L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"RadiusExternalSmall",
     K::Radius,
     0x1.999999999a000p-7L,
     K::External,
     0x1.397b772e30000p-14L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"RadiusExternalOrdinary",
     K::Radius,
     0x1.9000000000000p+9L,
     K::External,
     0x1.1228999e4a000p+6L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"RadiusExternalLarge",
     K::Radius,
     0x1.2a05f20000000p+31L,
     K::External,
     0x1.af73dde522000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeArcAngleSmall",
     K::DegreeArc,
     0x1.bf9f8f1c56000p+18L,
     K::Angle,
     0x1.9000000000000p+3L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"DegreeArcAngleOrdinary",
     K::DegreeArc,
     0x1.ca5dc1a63c000p+2L,
     K::Angle,
     0x1.6ea2222222000p+5L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeArcAngleLarge",
     K::DegreeArc,
     0x1.339ab8414c000p-19L,
     K::Angle,
     0x1.2c80000000000p+7L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeArcArcSmall",
     K::DegreeArc,
     0x1.bf9f8f1c56000p+18L,
     K::Arc,
     0x1.657184ae74000p-9L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"DegreeArcArcOrdinary",
     K::DegreeArc,
     0x1.ca5dc1a63c000p+2L,
     K::Arc,
     0x1.3ff2ac3e12000p+9L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeArcArcLarge",
     K::DegreeArc,
     0x1.339ab8414c000p-19L,
     K::Arc,
     0x1.86c2fd0ace000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeArcChordSmall",
     K::DegreeArc,
     0x1.bf9f8f1c56000p+18L,
     K::Chord,
     0x1.64bc275af8000p-9L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722209558468762e-5L}},
    {"DegreeArcChordOrdinary",
     K::DegreeArc,
     0x1.ca5dc1a63c000p+2L,
     K::Chord,
     0x1.377c99e7bc000p+9L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335159603506327L}},
    {"DegreeArcChordLarge",
     K::DegreeArc,
     0x1.339ab8414c000p-19L,
     K::Chord,
     0x1.200932515c000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04687500000L}},
    {"DegreeArcVersineSmall",
     K::DegreeArc,
     0x1.bf9f8f1c56000p+18L,
     K::Versine,
     0x1.379e7a5ce8000p-14L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"DegreeArcVersineOrdinary",
     K::DegreeArc,
     0x1.ca5dc1a63c000p+2L,
     K::Versine,
     0x1.f90c26df0a000p+5L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeArcVersineLarge",
     K::DegreeArc,
     0x1.339ab8414c000p-19L,
     K::Versine,
     0x1.bb08e25c32000p+30L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeArcTangentSmall",
     K::DegreeArc,
     0x1.bf9f8f1c56000p+18L,
     K::Tangent,
     0x1.66de32f9b8000p-10L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"DegreeArcTangentOrdinary",
     K::DegreeArc,
     0x1.ca5dc1a63c000p+2L,
     K::Tangent,
     0x1.522c579812000p+8L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeArcTangentLarge",
     K::DegreeArc,
     0x1.339ab8414c000p-19L,
     K::Tangent,
     0x1.188182d9ca000p+33L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeArcExternalSmall",
     K::DegreeArc,
     0x1.bf9f8f1c56000p+18L,
     K::External,
     0x1.397b772e30000p-14L,
     {12.5000000000000000000L, 0.00272707695624063717332L, 0.0125000000000028421709L,
      0.00272167187129923604516L, 7.42957722210668691787e-5L}},
    {"DegreeArcExternalOrdinary",
     K::DegreeArc,
     0x1.ca5dc1a63c000p+2L,
     K::External,
     0x1.1228999e4a000p+6L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeArcExternalLarge",
     K::DegreeArc,
     0x1.339ab8414c000p-19L,
     K::External,
     0x1.af73dde522000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeChordAngleSmall",
     K::DegreeChord,
     0x1.5c8bfb9538000p+7L,
     K::Angle,
     0x1.9000000000000p+3L,
     {12.5000000000000000000L, 10.9219432097452227026L, 50.0625000000000000000L,
      10.9002958445489639416L, 0.297554567745009990176L}},
    {"DegreeChordAngleOrdinary",
     K::DegreeChord,
     0x1.caaa4910fe000p+2L,
     K::Angle,
     0x1.6ea2222222000p+5L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeChordAngleLarge",
     K::DegreeChord,
     0x1.339ab8414c000p-19L,
     K::Angle,
     0x1.2c80000000000p+7L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeChordArcSmall",
     K::DegreeChord,
     0x1.5c8bfb9538000p+7L,
     K::Arc,
     0x1.5d808f0bd4000p+3L,
     {12.5000000000000000000L, 10.9219432097452227026L, 50.0625000000000000000L,
      10.9002958445489639416L, 0.297554567745009990176L}},
    {"DegreeChordArcOrdinary",
     K::DegreeChord,
     0x1.caaa4910fe000p+2L,
     K::Arc,
     0x1.3ff2ac3e12000p+9L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeChordArcLarge",
     K::DegreeChord,
     0x1.339ab8414c000p-19L,
     K::Arc,
     0x1.86c2fd0ace000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeChordChordSmall",
     K::DegreeChord,
     0x1.5c8bfb9538000p+7L,
     K::Chord,
     0x1.5ccf393b22000p+3L,
     {12.5000000000000000000L, 10.9219432097452227026L, 50.0625000000000000000L,
      10.9002958445489639416L, 0.297554567745009990176L}},
    {"DegreeChordChordOrdinary",
     K::DegreeChord,
     0x1.caaa4910fe000p+2L,
     K::Chord,
     0x1.377c99e7bc000p+9L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335159603506327L}},
    {"DegreeChordChordLarge",
     K::DegreeChord,
     0x1.339ab8414c000p-19L,
     K::Chord,
     0x1.200932515c000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04687500000L}},
    {"DegreeChordVersineSmall",
     K::DegreeChord,
     0x1.5c8bfb9538000p+7L,
     K::Versine,
     0x1.30b22504f6000p-2L,
     {12.5000000000000000000L, 10.9219432097452227026L, 50.0625000000000000000L,
      10.9002958445489639416L, 0.297554567745009990176L}},
    {"DegreeChordVersineOrdinary",
     K::DegreeChord,
     0x1.caaa4910fe000p+2L,
     K::Versine,
     0x1.f90c26df0a000p+5L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeChordVersineLarge",
     K::DegreeChord,
     0x1.339ab8414c000p-19L,
     K::Versine,
     0x1.bb08e25c32000p+30L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeChordTangentSmall",
     K::DegreeChord,
     0x1.5c8bfb9538000p+7L,
     K::Tangent,
     0x1.5ee52337cc000p+2L,
     {12.5000000000145519152L, 10.9219432097597746179L, 50.0625000000000000000L,
      10.9002958445635158569L, 0.297554567745919484878L}},
    {"DegreeChordTangentOrdinary",
     K::DegreeChord,
     0x1.caaa4910fe000p+2L,
     K::Tangent,
     0x1.522c579812000p+8L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeChordTangentLarge",
     K::DegreeChord,
     0x1.339ab8414c000p-19L,
     K::Tangent,
     0x1.188182d9ca000p+33L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
    {"DegreeChordExternalSmall",
     K::DegreeChord,
     0x1.5c8bfb9538000p+7L,
     K::External,
     0x1.328488f858000p-2L,
     {12.5000000000000000000L, 10.9219432097452227026L, 50.0625000000000000000L,
      10.9002958445489639416L, 0.297554567745009990176L}},
    {"DegreeChordExternalOrdinary",
     K::DegreeChord,
     0x1.caaa4910fe000p+2L,
     K::External,
     0x1.1228999e4a000p+6L,
     {45.8291666666627861559L, 639.895881422795355320L, 800.000000000000000000L,
      622.973446814343333244L, 63.1309335160185582936L}},
    {"DegreeChordExternalLarge",
     K::DegreeChord,
     0x1.339ab8414c000p-19L,
     K::External,
     0x1.af73dde522000p+32L,
     {150.250000000000000000L, 6555893002.80468750000L, 2500000000.00000000000L,
      4832440913.35937500000L, 1858222231.04882812500L}},
};

// Solves every row through the same entry point and compares all five stored quantities, including
// the ones that were given, so a step that overwrote a known with a slightly different value would
// be caught too.
TEST(KnownPairs, AreCorrectlyRoundedAtSmallOrdinaryAndLargeScales) {
  for (const ScaleRow& row : kScaleRows) {
    SCOPED_TRACE(row.name);
    // A new store for every row, so that a quantity the solve forgot to write cannot pass on the
    // value left by the row before. Several neighbouring rows expect the very same numbers, which
    // would hide such a slip.
    QuantityStore store;
    const Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(store, {row.first, Real48(row.firstValue)},
                       {row.second, Real48(row.secondValue)}, ArcChoice::Minor);
    // Stops the whole loop at the first pair refused; the trace names the row. Reading the
    // quantities of a refused pair would compare values that were never solved.
    ASSERT_TRUE(solved.ok());
    std::size_t i = 0;
    for (Quantity q : kAllQuantities) {
      // The quantity's name is passed as the label, which together with the trace says which of
      // the five values of which row is off.
      test::expectStoredNear(store[q], row.expected[i++], quantityName(q));
    }
  }
}

// Toward the half circle, where tan(theta/2) through the stored angle loses up
// to eight digits, the tangent and external are worked out from the two
// knowns: within a few units of extended precision of the exact values of the
// stored knowns (tests/core/calc/route_expected.py, near_half_circle). A
// Radius of 100 at each angle; a degree of curve with a chord or a versine
// too, whose 2R - C and R - V are worked out without the radius it gives
// (held to extended precision only, it lost 4e-4 of 11420079.14953 and 4e-3
// of 11427430.56411 at 179.999 degrees), up to where the stored chord passes
// the diameter.
struct HalfCircleRow {
  // The row names its knowns by Known and not by Quantity, because it needs the tangent, the
  // external and the two degrees of curve, which have no place in the store.
  Known first;
  long double firstValue;
  Known second;
  long double secondValue;
  // The exact tangent of the knowns as stored, not of the round angle noted beside the row. At
  // 179.999 degrees the tangent of the arc is 11459156.19, yet the row for Degree (arc) and Chord
  // expects 11420079.15, since the rounding of the chord alone moves it that far.
  long double tangent;
  long double external;
};

// The notes give the angle in degrees. The round values behind the hexadecimal ones are radius
// 100, Degree (arc) 5729.578 / 100 = 57.29578 and Degree (chord) 2 asin(50 / 100) = 60. At 178
// degrees the tangent is 100 tan(89) = 5728.996, the external 100 (1/cos(89) - 1) = 5629.869 and
// the versine 100 (1 - cos(89)) = 98.25476. At 179.99999 degrees the chord stores as 200 exactly,
// so the two degree of curve rows with a chord are left out there, while Tangent and Chord still
// has one.
const HalfCircleRow kHalfCircleRows[] = {
    {K::Radius, 0x1.9000000000000p+6L, K::Tangent, 0x1.660ff048c4000p+12L, 5728.99616314470767975L,
     5629.86884992377308541L},  // 178
    {K::Radius, 0x1.9000000000000p+6L, K::External, 0x1.5fdde6cf2e000p+12L, 5728.99616314663173721L,
     5629.86884992569684982L},  // 178
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Chord, 0x1.8ff0676b80000p+7L, 5728.99617472906848290L,
     5629.86886150637728179L},  // 178
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Versine, 0x1.8904dfa2fe000p+6L,
     5728.99616307283895442L, 5629.86884985192305353L},  // 178
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Chord, 0x1.8ff0676b80000p+7L,
     5728.99617565628247587L, 5629.86886243345490063L},  // 178
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Versine, 0x1.8904dfa2fe000p+6L,
     5728.99616308846584012L, 5629.86884986755240423L},  // 178
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Tangent, 0x1.660ff048c4000p+12L,
     5728.99616314470767975L, 5629.86884992378567795L},  // 178
    {K::Tangent, 0x1.660ff048c4000p+12L, K::External, 0x1.5fdde6cf2e000p+12L,
     5728.99616314470767975L, 5629.86884992569684982L},  // 178
    {K::External, 0x1.5fdde6cf2e000p+12L, K::Versine, 0x1.8904dfa2fe000p+6L,
     5728.99616314660111542L, 5629.86884992569684982L},  // 178
    {K::Tangent, 0x1.660ff048c4000p+12L, K::Chord, 0x1.8ff0676b80000p+7L, 5728.99616314470767975L,
     5629.86884992372030020L},  // 178
    {K::Radius, 0x1.9000000000000p+6L, K::Tangent, 0x1.bf9f87abe2000p+16L, 114591.529966473579407L,
     114491.573599707637223L},  // 179.9
    {K::Radius, 0x1.9000000000000p+6L, K::External, 0x1.bf3b92d76e000p+16L, 114591.529966462101542L,
     114491.573599696159363L},  // 179.9
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Chord, 0x1.8ffff604b0000p+7L, 114591.619436922144288L,
     114491.663070122142190L},  // 179.9
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Versine, 0x1.8fa6a39f94000p+6L,
     114591.530049019257376L, 114491.573682253291640L},  // 179.9
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Chord, 0x1.8ffff604b0000p+7L,
     114591.626856906565858L, 114491.670490103743371L},  // 179.9
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Versine, 0x1.8fa6a39f94000p+6L,
     114591.530055483107294L, 114491.573688717144023L},  // 179.9
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Tangent, 0x1.bf9f87abe2000p+16L,
     114591.529966473579407L, 114491.573599707650028L},  // 179.9
    {K::Tangent, 0x1.bf9f87abe2000p+16L, K::External, 0x1.bf3b92d76e000p+16L,
     114591.529966473579407L, 114491.573599696159363L},  // 179.9
    {K::External, 0x1.bf3b92d76e000p+16L, K::Versine, 0x1.8fa6a39f94000p+6L,
     114591.529966462156589L, 114491.573599696159363L},  // 179.9
    {K::Tangent, 0x1.bf9f87abe2000p+16L, K::Chord, 0x1.8ffff604b0000p+7L, 114591.529966473579407L,
     114491.573599707585694L},  // 179.9
    {K::Radius, 0x1.9000000000000p+6L, K::Tangent, 0x1.5db4a8633c000p+23L, 11459156.1938171386719L,
     11459056.1942534709738L},  // 179.999
    {K::Radius, 0x1.9000000000000p+6L, K::External, 0x1.5db3e06374000p+23L, 11459156.1938080524637L,
     11459056.1942443847656L},  // 179.999
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Chord, 0x1.8fffffffbe000p+7L, 11420079.1495307502703L,
     11419979.1499685756150L},  // 179.999
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Versine, 0x1.8fff1b3c78000p+6L,
     11459156.0944863028673L, 11459056.0949226351809L},  // 179.999
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Chord, 0x1.8fffffffbe000p+7L,
     11427430.5641092611747L, 11427330.5645468048655L},  // 179.999
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Versine, 0x1.8fff1b3c78000p+6L,
     11459156.1592366458872L, 11459056.1596729782033L},  // 179.999
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Tangent, 0x1.5db4a8633c000p+23L,
     11459156.1938171386719L, 11459056.1942534709866L},  // 179.999
    {K::Tangent, 0x1.5db4a8633c000p+23L, K::External, 0x1.5db3e06374000p+23L,
     11459156.1938171386719L, 11459056.1942443847656L},  // 179.999
    {K::External, 0x1.5db3e06374000p+23L, K::Versine, 0x1.8fff1b3c78000p+6L,
     11459156.1938080524483L, 11459056.1942443847656L},  // 179.999
    {K::Tangent, 0x1.5db4a8633c000p+23L, K::Chord, 0x1.8fffffffbe000p+7L, 11459156.1938171386719L,
     11459056.1942534710078L},  // 179.999
    {K::Radius, 0x1.9000000000000p+6L, K::Tangent, 0x1.113550a4ba000p+30L, 1145918505.18164062500L,
     1145918405.18164498831L},  // 179.99999
    {K::Radius, 0x1.9000000000000p+6L, K::External, 0x1.11354f14ba000p+30L, 1145918505.18163626169L,
     1145918405.18164062500L},  // 179.99999
    {K::DegreeArc, 0x1.ca5dc1a63c000p+5L, K::Versine, 0x1.8ffffdb65e000p+6L,
     1145921526.34305633466L, 1145921426.34306069797L},  // 179.99999
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Versine, 0x1.8ffffdb65e000p+6L,
     1145922173.86472379988L, 1145922073.86472816319L},  // 179.99999
    {K::DegreeChord, 0x1.e000000000000p+5L, K::Tangent, 0x1.113550a4ba000p+30L,
     1145918505.18164062500L, 1145918405.18164498832L},  // 179.99999
    {K::Tangent, 0x1.113550a4ba000p+30L, K::External, 0x1.11354f14ba000p+30L,
     1145918505.18164062500L, 1145918405.18164062500L},  // 179.99999
    {K::External, 0x1.11354f14ba000p+30L, K::Versine, 0x1.8ffffdb65e000p+6L,
     1145918505.18163626170L, 1145918405.18164062500L},  // 179.99999
    {K::Tangent, 0x1.113550a4ba000p+30L, K::Chord, 0x1.9000000000000p+7L, 1145918505.18164062500L,
     1145918405.18164498831L},  // 179.99999
};

// Checks the values returned beside the store and not the store itself. The five stored quantities
// have 40 bits, too few to carry the tangent here, so the solve hands its own extended results
// back in fromKnowns for the curve data to use.
TEST(KnownPairs, WorkTheTangentAndExternalFromTheKnownsNearTheHalfCircle) {
  for (const HalfCircleRow& row : kHalfCircleRows) {
    // The rows have no names, so the trace is made from the two knowns and the expected tangent.
    // The tangent tells the same pair at different angles apart: 5728.99, 114591.5, 11459156 and
    // so on.
    SCOPED_TRACE(std::string(knownName(row.first)) + " and " + knownName(row.second) + " " +
                 std::to_string(static_cast<double>(row.tangent)));
    QuantityStore store;
    const Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(store, {row.first, Real48(row.firstValue)},
                       {row.second, Real48(row.secondValue)}, ArcChoice::Minor);
    ASSERT_TRUE(solved.ok());
    // Both levels are optional and have to be checked before they are read: fromKnowns may be
    // missing altogether, and within it the tangent and the external may each be missing.
    ASSERT_TRUE(solved->fromKnowns.has_value());
    const std::optional<Extended> tangent = solved->fromKnowns->tangent;
    const std::optional<Extended> external = solved->fromKnowns->external;
    ASSERT_TRUE(tangent && external);
    // A relative bound of 1e-17, about 92 times the 2^-63 spacing of an extended number with 64
    // significant bits. For the tangent 5728.996 that allows 5.7e-14, while neighbouring doubles
    // are 9.1e-13 apart there. The test therefore needs a long double wider than double, and no
    // step of the calculation may pass through a double.
    EXPECT_LE(std::fabs(static_cast<long double>(*tangent) - row.tangent), row.tangent * 1e-17L);
    // The external gets a bound of its own, relative to itself. It cannot simply be inferred from
    // the tangent: the two differ by nearly the radius, here 100, and an error in that difference
    // would not show in the tangent.
    EXPECT_LE(std::fabs(static_cast<long double>(*external) - row.external), row.external * 1e-17L);
  }
}

// Where the angle is given the curve data's own keep every digit, and past
// the half circle there is no tangent.
TEST(KnownPairs, LeaveTheTangentToTheCurveDataWhereTheAngleIsGivenOrPastTheHalfCircle) {
  // The first case is at 179.5 degrees, close enough to the half circle that a pair without the
  // angle would get its values from the knowns. The given Angle is what must leave fromKnowns
  // empty here, not the size of the arc.
  QuantityStore store;
  const Result<GivenKnowns, PairRejection> withAngle = solveKnownPair(
      store, {K::Tangent, Real48(100.0L)}, {K::Angle, Real48(179.5L)}, ArcChoice::Minor);
  ASSERT_TRUE(withAngle.ok());
  EXPECT_FALSE(withAngle->fromKnowns.has_value());
  // Degree (arc) 10 is a radius of 572.958, and a chord of 100 in it spans 2 asin(50 / 572.958) =
  // 10.013 degrees, so the major arc has 349.987 degrees. The two end tangents do not meet on the
  // side of such an arc, and the solve has to succeed without giving one.
  QuantityStore major;
  const Result<GivenKnowns, PairRejection> past = solveKnownPair(
      major, {K::DegreeArc, Real48(10.0L)}, {K::Chord, Real48(100.0L)}, ArcChoice::Major);
  ASSERT_TRUE(past.ok());
  EXPECT_FALSE(past->fromKnowns.has_value());
}

// The ten pairs of the five toward the half circle: the tangent and the
// external from the two knowns as stored, within 1e-17 of the high-precision
// model (route_expected.py, five_near_half_circle), where back through the
// stored angle they lose up to all their digits (Radius 100, Chord at
// 179.999 degrees: 11408353.26038, not the 11459156... the stored angle gives).
struct FiveHalfCircleRow {
  // Typed as Quantity, unlike the table above, since the test needs it twice: through knownOf for
  // the solve, and as the index into kSelectionCodes for the Calc's pair code.
  Quantity first;
  long double firstValue;
  Quantity second;
  long double secondValue;
  // Belongs to the two knowns in this row alone. All ten pairs at one angle describe the same arc,
  // but each has its own rounding, so at 179.99999 degrees the expected tangents range from about
  // 1145899117 to 1145932692.
  long double tangent;
  long double external;
};

using Q = Quantity;
// Even an angle given outright is rounded: 179.9 has no exact Real48, and the nearest one moves
// the tangent from 114591.529966 to 114591.529860. 178 is exact. Radius and Chord has no row at
// 179.99999 degrees, because the chord stores as 200, twice the radius, and that is the half
// circle itself, which has no tangent; the test after this one covers it.
const FiveHalfCircleRow kFiveHalfCircleRows[] = {
    {Q::Arc, 0x1.36ab29d1a0000p+8L, Q::Angle, 0x1.6400000000000p+7L, 5728.99616314691856653L,
     5629.86884992600240428L},  // 178
    {Q::Arc, 0x1.36ab29d1a0000p+8L, Q::Radius, 0x1.9000000000000p+6L, 5728.99616305059474051L,
     5629.86884982967448003L},  // 178
    {Q::Radius, 0x1.9000000000000p+6L, Q::Angle, 0x1.6400000000000p+7L, 5728.99616314801293067L,
     5629.86884992707783292L},  // 178
    {Q::Versine, 0x1.8904dfa2fe000p+6L, Q::Angle, 0x1.6400000000000p+7L, 5728.99616314623435078L,
     5629.86884992533002733L},  // 178
    {Q::Chord, 0x1.8ff0676b80000p+7L, Q::Angle, 0x1.6400000000000p+7L, 5728.99616315108876369L,
     5629.86884993010044562L},  // 178
    {Q::Arc, 0x1.36ab29d1a0000p+8L, Q::Versine, 0x1.8904dfa2fe000p+6L, 5728.99616304320917535L,
     5629.86884982228860063L},  // 178
    {Q::Arc, 0x1.36ab29d1a0000p+8L, Q::Chord, 0x1.8ff0676b80000p+7L, 5728.99616276963631461L,
     5629.86884954870410036L},  // 178
    {Q::Radius, 0x1.9000000000000p+6L, Q::Versine, 0x1.8904dfa2fe000p+6L, 5728.99616304785070773L,
     5629.86884982693086517L},  // 178
    {Q::Radius, 0x1.9000000000000p+6L, Q::Chord, 0x1.8ff0676b80000p+7L, 5728.99617324640249085L,
     5629.86886002392935946L},  // 178
    {Q::Versine, 0x1.8904dfa2fe000p+6L, Q::Chord, 0x1.8ff0676b80000p+7L, 5728.99616287302199163L,
     5629.86884965207457147L},  // 178
    {Q::Arc, 0x1.39fc176cbe000p+8L, Q::Angle, 0x1.67cccccccc000p+7L, 114591.529859763070263L,
     114491.573492997160381L},  // 179.9
    {Q::Arc, 0x1.39fc176cbe000p+8L, Q::Radius, 0x1.9000000000000p+6L, 114591.529876941697812L,
     114491.573510175789720L},  // 179.9
    {Q::Radius, 0x1.9000000000000p+6L, Q::Angle, 0x1.67cccccccc000p+7L, 114591.529859753515969L,
     114491.573492987614422L},  // 179.9
    {Q::Versine, 0x1.8fa6a39f94000p+6L, Q::Angle, 0x1.67cccccccc000p+7L, 114591.529859909797824L,
     114491.573493143759955L},  // 179.9
    {Q::Chord, 0x1.8ffff604b0000p+7L, Q::Angle, 0x1.67cccccccc000p+7L, 114591.529859812697126L,
     114491.573493046743956L},  // 179.9
    {Q::Arc, 0x1.39fc176cbe000p+8L, Q::Versine, 0x1.8fa6a39f94000p+6L, 114591.530321550106208L,
     114491.573954784244425L},  // 179.9
    {Q::Arc, 0x1.39fc176cbe000p+8L, Q::Chord, 0x1.8ffff604b0000p+7L, 114591.529770411510455L,
     114491.573403645591267L},  // 179.9
    {Q::Radius, 0x1.9000000000000p+6L, Q::Versine, 0x1.8fa6a39f94000p+6L, 114591.530038683207092L,
     114491.573671917237413L},  // 179.9
    {Q::Radius, 0x1.9000000000000p+6L, Q::Chord, 0x1.8ffff604b0000p+7L, 114591.607571963379066L,
     114491.651205167886924L},  // 179.9
    {Q::Versine, 0x1.8fa6a39f94000p+6L, Q::Chord, 0x1.8ffff604b0000p+7L, 114591.529971081829926L,
     114491.573604315834461L},  // 179.9
    {Q::Arc, 0x1.3a28533b90000p+8L, Q::Angle, 0x1.67ff7ced92000p+7L, 11459156.9835488230911L,
     11459056.9839851554260L},  // 179.999
    {Q::Arc, 0x1.3a28533b90000p+8L, Q::Radius, 0x1.9000000000000p+6L, 11459155.6824590833342L,
     11459055.6828954156555L},  // 179.999
    {Q::Radius, 0x1.9000000000000p+6L, Q::Angle, 0x1.67ff7ced92000p+7L, 11459156.9835560514479L,
     11459056.9839923837197L},  // 179.999
    {Q::Versine, 0x1.8fff1b3c78000p+6L, Q::Angle, 0x1.67ff7ced92000p+7L, 11459156.9835473892239L,
     11459056.9839837215713L},  // 179.999
    {Q::Chord, 0x1.8fffffffbe000p+7L, Q::Angle, 0x1.67ff7ced92000p+7L, 11459156.9835521566418L,
     11459056.9839884889476L},  // 179.999
    {Q::Arc, 0x1.3a28533b90000p+8L, Q::Versine, 0x1.8fff1b3c78000p+6L, 11459156.5313893146272L,
     11459056.5318256469574L},  // 179.999
    {Q::Arc, 0x1.3a28533b90000p+8L, Q::Chord, 0x1.8fffffffbe000p+7L, 11459156.3835081093246L,
     11459056.3839444416533L},  // 179.999
    {Q::Radius, 0x1.9000000000000p+6L, Q::Versine, 0x1.8fff1b3c78000p+6L, 11459155.9909469570988L,
     11459055.9913832894085L},  // 179.999
    {Q::Radius, 0x1.9000000000000p+6L, Q::Chord, 0x1.8fffffffbe000p+7L, 11408353.2603839070115L,
     11408253.2608221823599L},  // 179.999
    {Q::Versine, 0x1.8fff1b3c78000p+6L, Q::Chord, 0x1.8fffffffbe000p+7L, 11459156.4372462809563L,
     11459056.4376826132829L},  // 179.999
    {Q::Arc, 0x1.3a28c47884000p+8L, Q::Angle, 0x1.67fffeb074000p+7L, 1145909779.63925444878L,
     1145909679.63925881201L},  // 179.99999
    {Q::Arc, 0x1.3a28c47884000p+8L, Q::Radius, 0x1.9000000000000p+6L, 1145932691.58129175046L,
     1145932591.58129611372L},  // 179.99999
    {Q::Radius, 0x1.9000000000000p+6L, Q::Angle, 0x1.67fffeb074000p+7L, 1145909779.63798158197L,
     1145909679.63798594531L},  // 179.99999
    {Q::Versine, 0x1.8ffffdb65e000p+6L, Q::Angle, 0x1.67fffeb074000p+7L, 1145909779.63891631391L,
     1145909679.63892067717L},  // 179.99999
    {Q::Chord, 0x1.9000000000000p+7L, Q::Angle, 0x1.67fffeb074000p+7L, 1145909779.63798594531L,
     1145909679.63799030866L},  // 179.99999
    {Q::Arc, 0x1.3a28c47884000p+8L, Q::Versine, 0x1.8ffffdb65e000p+6L, 1145899116.74838942385L,
     1145899016.74839378707L},  // 179.99999
    {Q::Arc, 0x1.3a28c47884000p+8L, Q::Chord, 0x1.9000000000000p+7L, 1145932613.04147875428L,
     1145932513.04148311754L},  // 179.99999
    {Q::Radius, 0x1.9000000000000p+6L, Q::Versine, 0x1.8ffffdb65e000p+6L, 1145920490.92194171532L,
     1145920390.92194607863L},  // 179.99999
    {Q::Versine, 0x1.8ffffdb65e000p+6L, Q::Chord, 0x1.9000000000000p+7L, 1145920440.92194826028L,
     1145920340.92195262358L},  // 179.99999
};

// The same demand as for the new pairs, but reached in two ways: from the solve that was given the
// knowns, and from a store and a pair code alone, which is all the Calc has after a calculation.
TEST(KnownPairs, WorkTheTangentAndExternalOfTheFivesPairsFromTheirKnownsNearTheHalfCircle) {
  for (const FiveHalfCircleRow& row : kFiveHalfCircleRows) {
    SCOPED_TRACE(std::string(quantityName(row.first)) + " and " + quantityName(row.second) + " " +
                 std::to_string(static_cast<double>(row.tangent)));
    QuantityStore store;
    const Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(store, {knownOf(row.first), Real48(row.firstValue)},
                       {knownOf(row.second), Real48(row.secondValue)}, ArcChoice::Minor);
    ASSERT_TRUE(solved.ok());
    // Pairs with an Angle are expected to have values here too, unlike Tangent and Angle above,
    // where fromKnowns stays empty. The rule of leaving the work to the curve data does not extend
    // to the five's own pairs.
    ASSERT_TRUE(solved->fromKnowns.has_value());
    const std::optional<Extended> tangent = solved->fromKnowns->tangent;
    const std::optional<Extended> external = solved->fromKnowns->external;
    ASSERT_TRUE(tangent && external);
    // The same relative bound as in the test of the new pairs. Near 1.1e9 it allows an error of
    // about 1e-8, so nothing here may be worked out from the 40 bits of the stored angle unless
    // that angle is itself a known.
    EXPECT_LE(std::fabs(static_cast<long double>(*tangent) - row.tangent), row.tangent * 1e-17L);
    EXPECT_LE(std::fabs(static_cast<long double>(*external) - row.external), row.external * 1e-17L);
    // The Calc's store and its pair code give the same.
    const std::int16_t code =
        static_cast<std::int16_t>(kSelectionCodes[row.first] + kSelectionCodes[row.second]);
    // A pair code is the sum of the two quantities' selection codes, cast back because adding two
    // small integers gives an int. No values are passed along: givenOfPairCode reads the knowns
    // from the store, so it works only if the solve left them there unchanged.
    const GivenKnowns calc = givenOfPairCode(store, code);
    ASSERT_TRUE(calc.fromKnowns.has_value());
    // Exact equality of the extended results and not a tolerance, so both ways have to carry out
    // the same arithmetic on the same stored knowns.
    EXPECT_EQ(calc.fromKnowns->tangent, tangent);
  }
}

// From the half circle on there is no tangent: the chord that is the
// diameter, and the arcs past it.
TEST(KnownPairs, GiveTheFivesPairsNoTangentFromTheHalfCircleOn) {
  // Radius 100 with Chord 200 is exactly the half circle. The others lie just beyond it: an arc of
  // 314.16 on radius 100 is longer than 100 pi = 314.15927, and 314.2 / 199.99 = 1.57108 is more
  // than pi / 2 = 1.57080, the ratio of arc to chord at the half circle.
  const struct {
    Quantity first;
    long double firstValue;
    Quantity second;
    long double secondValue;
  } rows[] = {
      {Q::Radius, 100, Q::Chord, 200},   {Q::Radius, 100, Q::Angle, 180.00001L},
      {Q::Arc, 314.16, Q::Radius, 100},  {Q::Chord, 199.9, Q::Angle, 180.001L},
      {Q::Arc, 314.2, Q::Chord, 199.99},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(quantityName(row.first)) + " and " + quantityName(row.second));
    QuantityStore store;
    const Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(store, {knownOf(row.first), Real48(row.firstValue)},
                       {knownOf(row.second), Real48(row.secondValue)}, ArcChoice::Minor);
    // These pairs are valid arcs and must be solved. The lack of a tangent is expressed by an
    // empty fromKnowns and is no reason to refuse the pair.
    ASSERT_TRUE(solved.ok());
    // Guards the test itself: if rounding put one of these arcs below 180 degrees, the missing
    // tangent would prove nothing. The half circle itself counts as having none, hence the
    // comparison with equality.
    EXPECT_GE(store.Angle().value(), 180);
    EXPECT_FALSE(solved->fromKnowns.has_value());
    // The route by pair code has to draw the line at the same place as the solve, or a tangent
    // would appear or vanish depending on how the same arc was entered.
    const GivenKnowns given = givenOfPairCode(
        store, static_cast<std::int16_t>(kSelectionCodes[row.first] + kSelectionCodes[row.second]));
    EXPECT_FALSE(given.fromKnowns.has_value());
  }
}

// The major arcs of a chord and radius, the same way: Angle, Arc, Versine.
struct MajorRow {
  // Chord and radius are the knowns in every row, so the expected values cover the other three
  // quantities only, in the order Angle, Arc, Versine.
  long double chord;
  long double radius;
  std::array<long double, 3> expected;
};

// In plain numbers the rows are chord 1000 on radius 5729.58, 0.0015 on 0.001 and 5e10 on 3e10.
// For the second one, asin(0.0015 / 0.002) = 48.5904 degrees, so the minor arc has 97.1808 degrees
// and the major one 360 - 97.1808 = 262.8192. Its versine is 0.001 (1 + cos(48.5904)) =
// 0.00166144, longer than the radius, as it must be past the half circle.
const MajorRow kMajorRows[] = {
    {0x1.f400000000000p+9L,
     0x1.661947ae14000p+12L,
     {349.987267502583563328L, 34998.7392645478248596L, 11437.3016975224018097L}},
    {0x1.89374bc6a8000p-10L,
     0x1.0624dd2f1a000p-10L,
     {262.819244218524545431L, 0.00458706114921625385250L, 0.00166143782776551063307L}},
    {0x1.74876e8000000p+35L,
     0x1.bf08eb0000000p+34L,
     {247.114619523752480745L, 129388912215.125000000L, 46583123951.7500000000L}},
};

// Checks the major arc against exact values first and then against the minor arc of the same two
// knowns. The second check needs no table: two arcs on one chord fill the circle, and their
// versines add up to the diameter.
TEST(MajorArc, IsCorrectlyRoundedAndTheMinorArcsComplement) {
  for (const MajorRow& row : kMajorRows) {
    SCOPED_TRACE(static_cast<double>(row.radius));
    QuantityStore major;
    ASSERT_TRUE(solveKnownPair(major, {K::Chord, Real48(row.chord)},
                               {K::Radius, Real48(row.radius)}, ArcChoice::Major)
                    .ok());
    test::expectStoredNear(major.Angle(), row.expected[0], "angle");
    test::expectStoredNear(major.Arc(), row.expected[1], "arc");
    test::expectStoredNear(major.Versine(), row.expected[2], "versine");
    QuantityStore minor;
    ASSERT_TRUE(solveKnownPair(minor, {K::Chord, Real48(row.chord)},
                               {K::Radius, Real48(row.radius)}, ArcChoice::Minor)
                    .ok());
    // The sum cannot be exactly 360, as both angles are rounded. An angle between 256 and 512
    // degrees has steps of 2^-31, about 4.7e-10, so 1e-9 leaves room for roughly two of them.
    EXPECT_NEAR(static_cast<double>(major.Angle().value() + minor.Angle().value()), 360, 1e-9);
    // Divided by the diameter so that one tolerance serves radii from 0.001 to 3e10. In the first
    // row 11437.3017 and the minor arc's 21.8583 make 11459.16, twice 5729.58.
    EXPECT_NEAR(
        static_cast<double>((major.Versine().value() + minor.Versine().value()) / (2 * row.radius)),
        1, 1e-11);
  }
}

// Retyping 360 less the five decimals shown for the minor arc loses what the
// major solve keeps.
TEST(MajorArc, KeepsTheDigitsThatRetypingTheAngleLoses) {
  // The row with the longest arc for its radius. Its minor angle is 10.01273 degrees, so a user
  // who had only the minor arc would type 349.98727 to get the major one.
  const MajorRow& row = kMajorRows[0];
  QuantityStore minor;
  ASSERT_TRUE(solveKnownPair(minor, {K::Chord, Real48(row.chord)}, {K::Radius, Real48(row.radius)},
                             ArcChoice::Minor)
                  .ok());
  char shown[32];
  // Does what a user would do by hand: subtracts from 360 and keeps the five decimals that the box
  // shows. The angle 349.9872675 becomes 349.98727, a change of 0.0000025 degrees.
  std::snprintf(shown, sizeof shown, "%.5Lf",
                static_cast<long double>(360 - minor.Angle().value()));
  QuantityStore retyped;
  retyped.Radius() = Real48(row.radius);
  // Read back from the text and not taken from the minor arc's angle, because the lost digits are
  // the point of the test.
  retyped.Angle() = Real48(std::strtold(shown, nullptr));
  ASSERT_TRUE(solveRadiusAndAngle(retyped).ok());
  // On this radius 0.0000025 degrees shifts the arc by about 0.00025. Real48 steps near 34998.7
  // are 2^-24, or 0.00000006, so the retyped arc is some four thousand last places off. The limit
  // of 100 leaves a wide margin and still cannot be met by a correctly rounded arc.
  EXPECT_GT(test::lastPlacesApart(retyped.Arc(), row.expected[1]), 100);
}

// The five pairs go through their own cases: the store is bit for bit the
// window's Calc of the same values, also when the angle comes as DMS text.
TEST(KnownPairs, TheFivePairsAreTheirOwnCasesUnchanged) {
  // A fixed seed, so a failure comes back on the next run with the same library. The engine's
  // sequence is set by the C++ standard, but that of uniform_real_distribution is not, so another
  // standard library may try other arcs.
  std::mt19937_64 random(22);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (const PairCase& pair : kPairCases) {
    for (int i = 0; i < 50; ++i) {
      // The exponent is spread evenly from -3 to 9, which gives small and large radii the same
      // share. Spreading the radius itself would leave almost no arcs below a million.
      const long double radius = std::pow(10.0L, -3 + 12 * unit(random));
      // From 1 to 301 degrees, so a good part of the arcs lie past the half circle. Those are
      // included on purpose, as there a pair may fit another arc too, or be refused.
      const long double angle = 1 + 300 * unit(random);
      QuantityStore arc;
      arc.Radius() = Real48(radius);
      arc.Angle() = Real48(angle);
      // Solving a whole arc first yields five stored values that belong together. Any two of them
      // can then serve as knowns, already rounded to what a store can hold.
      ASSERT_TRUE(solveRadiusAndAngle(arc).ok());

      Calculator calc;
      MemoryHost host;
      // Ticking the two quantities is how the window chooses a pair. Both ticks and both boxes
      // have to be set before calculate is called, since it takes its input from them.
      calc.selection().tick(pair.first, true);
      calc.selection().tick(pair.second, true);
      for (Quantity q : {pair.first, pair.second}) {
        char text[48];
        // Twenty-one significant digits are enough to bring back any extended number with 64
        // significant bits, and so any Real48. With fewer digits the Calc could read a slightly
        // different known than the solve was given, and the stores would differ for no fault of
        // either.
        std::snprintf(text, sizeof text, "%.21Lg", static_cast<long double>(arc[q].value()));
        host.box(q) = text;
      }
      const bool solvedByCalc = calc.calculate(host) == CalcOutcome::Solved;
      QuantityStore store;
      const bool solvedHere =
          solveKnownPair(store, {knownOf(pair.first), arc[pair.first]},
                         {knownOf(pair.second), arc[pair.second]}, ArcChoice::Minor)
              .ok();
      // A refusal is not a failure here: the two must agree on it. This is why neither result is
      // asserted to be solved.
      EXPECT_EQ(solvedHere, solvedByCalc);
      // The comparison is with the Calc and not with the arc the values came from, as the two may
      // rightly differ. The chord and radius of a 200 degree arc, for instance, also fit one of
      // 160 degrees. The stores are compared after a refusal as well, so what is left in them must
      // agree too.
      EXPECT_TRUE(store == calc.store()) << quantityName(pair.first) << quantityName(pair.second);
    }
  }
}

// What each pair is refused for, and what the store holds then: the knowns of
// the five as given.
struct RefusalRow {
  const char* name;
  Known first;
  long double firstValue;
  Known second;
  long double secondValue;
  // Minor in every row but one. Asking for the major arc is itself a possible reason to refuse,
  // when the pair is not a chord with something that gives the radius.
  ArcChoice choice;
  // Some rows sit exactly on a limit and show that the limit itself is refused: an arc of 20 for a
  // tangent of 10, a versine equal to the external, an angle of exactly 180 degrees beside a
  // tangent.
  PairProblem problem;
  // The known that the message will be about, not necessarily the first one given. For Tangent 10
  // with Angle 180 it is the Angle, as a tangent of 10 is fine by itself.
  Known subject;
};

// Does for refusals what the overload for ExampleRow does. It needs its own overload because gtest
// picks the printer by the type of the row.
void PrintTo(const RefusalRow& row, std::ostream* os) {
  *os << row.name;
}

constexpr ArcChoice kMinor = ArcChoice::Minor;
using P = PairProblem;

// The limits for Degree (arc) 10 follow from its radius of 572.9578: the diameter is 1145.9156,
// just under the chord of 1146; the versine may not pass 572.9578; and the full circle is 3600, at
// 100 for every 10 degrees. For a tangent of 10 the highest versine is 3.00283, so 3.003 is
// refused here while a later test solves 3.0028. FirstValueFirst has two bad values and fixes
// which one is reported.
const RefusalRow kRefusals[] = {
    {"SameNameTwice", K::Tangent, 1, K::Tangent, 2, kMinor, P::SameKnownTwice, K::Tangent},
    {"RadiusAndDegreeOfArc", K::Radius, 10, K::DegreeArc, 2, kMinor, P::BothGiveTheRadius,
     K::Radius},
    {"TwoDegreesOfCurve", K::DegreeChord, 1, K::DegreeArc, 2, kMinor, P::BothGiveTheRadius,
     K::DegreeChord},
    {"MajorOfTangentAndChord", K::Tangent, 10, K::Chord, 5, ArcChoice::Major,
     P::MajorNeedsChordAndRadius, K::Tangent},
    {"NoTangent", K::Tangent, 0, K::Angle, 45, kMinor, P::NotAboveZero, K::Tangent},
    {"NegativeExternal", K::Arc, 10, K::External, -1, kMinor, P::NotAboveZero, K::External},
    {"NoDegreeOfArc", K::DegreeArc, 0, K::Chord, 5, kMinor, P::NotAboveZero, K::DegreeArc},
    {"FirstValueFirst", K::Tangent, 0, K::Angle, 0, kMinor, P::NotAboveZero, K::Tangent},
    {"TangentWithHalfCircle", K::Tangent, 10, K::Angle, 180, kMinor, P::AngleNotBelowHalfTurn,
     K::Angle},
    {"ExternalWithNoAngle", K::External, 10, K::Angle, 0, kMinor, P::AngleNotBelowHalfTurn,
     K::Angle},
    {"DegreeOfArcPastAFullTurn", K::DegreeArc, 5, K::Angle, 360.5L, kMinor, P::AngleOutOfRange,
     K::Angle},
    {"DegreeOfChordPastAHalfTurn", K::DegreeChord, 180.5L, K::Angle, 45, kMinor,
     P::DegreeChordOutOfRange, K::DegreeChord},
    {"NoDegreeOfChord", K::DegreeChord, 0, K::Angle, 45, kMinor, P::DegreeChordOutOfRange,
     K::DegreeChord},
    // Degree (arc) 10 is a radius of 572.95780.
    {"ChordPastTheDiameter", K::DegreeArc, 10, K::Chord, 1146, kMinor, P::ChordPastDiameter,
     K::Chord},
    {"VersinePastTheRadius", K::DegreeArc, 10, K::Versine, 573, kMinor, P::VersinePastRadius,
     K::Versine},
    {"ArcPastTheCircle", K::DegreeArc, 10, K::Arc, 3600.1L, kMinor, P::ArcPastFullCircle, K::Arc},
    {"ArcOfTwiceTheTangent", K::Tangent, 10, K::Arc, 20, kMinor, P::ArcNotBelowTwiceTangent,
     K::Arc},
    {"ChordLongerThanTwiceTheTangent", K::Tangent, 10, K::Chord, 25, kMinor,
     P::ChordNotBelowTwiceTangent, K::Chord},
    {"VersineAboveTheTopForItsTangent", K::Tangent, 10, K::Versine, 3.003L, kMinor,
     P::VersineTooLargeForTangent, K::Versine},
    {"ExternalAsLongAsTheTangent", K::Tangent, 10, K::External, 10, kMinor,
     P::ExternalNotBelowTangent, K::External},
    {"VersineAsLongAsTheExternal", K::Versine, 5, K::External, 5, kMinor,
     P::VersineNotBelowExternal, K::Versine},
};

// A separate fixture class, so these rows run as Pairs/Refusals, apart from the plain TESTs that
// use the bare suite name.
class Refusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, NameWhatIsWrongAndKeepTheKnownsOfTheFive) {
  const RefusalRow& row = GetParam();
  // Starts fresh, so that a known found in it after the refusal can only have been put there by
  // this solve.
  QuantityStore store;
  const Result<GivenKnowns, PairRejection> solved =
      solveKnownPair(store, {row.first, Real48(row.firstValue)},
                     {row.second, Real48(row.secondValue)}, row.choice);
  ASSERT_FALSE(solved.ok());
  EXPECT_EQ(solved.error().problem, row.problem);
  EXPECT_EQ(solved.error().subject, row.subject);
  // These three problems follow from the names and the choice of arc alone. The store is not
  // checked for them, because such a pair is turned down before its values matter.
  const bool namesOnly = row.problem == P::SameKnownTwice || row.problem == P::BothGiveTheRadius ||
                         row.problem == P::MajorNeedsChordAndRadius;
  // checkPair takes no values, so it has to accept every pair whose trouble lies in the numbers.
  // Radius with Degree (arc) fails it, whereas Tangent 0 with Angle 45 passes and is refused by
  // the solve.
  EXPECT_EQ(checkPair(row.first, row.second, row.choice).ok(), !namesOnly);
  for (const auto& [known, value] :
       {std::pair{row.first, row.firstValue}, std::pair{row.second, row.secondValue}}) {
    // storedQuantity is empty for a tangent, an external or a degree of curve, which have no place
    // in the store, so such a known is passed over. Tangent with External would leave nothing to
    // check.
    if (const std::optional<Quantity> q = storedQuantity(known); q && !namesOnly) {
      // Exact, even for the value that caused the refusal: an arc of 3600.1 or an angle of 360.5
      // has to stand in the store as it was given, not cleared and not brought into range.
      EXPECT_EQ(store[*q], Real48(value)) << quantityName(*q);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Refusals, AChordAndRadiusOfNoArcHasTheCasesOwnMessageAlsoForTheMajorArc) {
  // A chord of 25 cannot fit a circle with a diameter of 20, whichever side is asked for. The
  // major arc must not get a message of its own for the same impossible lengths.
  for (ArcChoice choice : {ArcChoice::Minor, ArcChoice::Major}) {
    QuantityStore store;
    const Result<GivenKnowns, PairRejection> solved =
        solveKnownPair(store, {K::Chord, Real48(25.0L)}, {K::Radius, Real48(10.0L)}, choice);
    ASSERT_FALSE(solved.ok());
    // Chord and Radius are a pair of the five, so the refusal comes from that pair's own case. The
    // problem then says only that, and the actual reason is carried in caseRejection, which
    // pairRejectionMessage has to look up.
    EXPECT_EQ(solved.error().problem, P::CaseMessage);
    EXPECT_EQ(solved.error().caseRejection, Rejection::LengthsUnusable);
    EXPECT_EQ(pairRejectionMessage(solved.error()), "Invalid Input, try again.");
  }
}

// The window's words: a page or window has no usage errors, so the names
// problems are sentences of their own too.
TEST(Refusals, AreWordedAsTheWindowShowsThem) {
  // A rejection lists the problem, the subject and the other known. Most of these sentences name
  // both, with the article to match, as in "With an External the Angle". The one about the major
  // arc names neither of the knowns given, since it says what is needed instead.
  const std::pair<PairRejection, const char*> rows[] = {
      {{P::SameKnownTwice, K::Tangent, K::Tangent},
       "The Tangent is given twice: give two different values."},
      {{P::BothGiveTheRadius, K::Radius, K::DegreeArc},
       "Radius and Degree (arc) both give the radius: give one of them and one other value."},
      {{P::MajorNeedsChordAndRadius, K::Tangent, K::Chord},
       "The major arc needs a Chord with a Radius or a degree of curve."},
      {{P::AngleNotBelowHalfTurn, K::Angle, K::External},
       "With an External the Angle must be above 0 and below 180 degrees."},
      {{P::ChordNotBelowTwiceTangent, K::Chord, K::Tangent},
       "No arc has a Chord of twice its Tangent or more."},
  };
  for (const auto& [rejection, text] : rows) EXPECT_EQ(pairRejectionMessage(rejection), text);

  // Each text fails in reading, before there is anything to solve. The wording depends on the kind
  // of known: a length is told it is not a number, an angle is shown the accepted forms. Sixty
  // minutes or sixty seconds is refused in both spellings and not carried over to the next unit.
  const std::pair<KnownEntry, const char*> readings[] = {
      {{K::Tangent, "abc"}, "The Tangent is not a number."},
      {{K::Angle, "45x"}, "The Angle is not an angle: 45.5, 45\u00B030'00\" or 45d30m."},
      {{K::DegreeArc, "7\u00B060'"}, "The Degree (arc) has minutes of 60 or more."},
      {{K::Angle, "7d10m60s"}, "The Angle has seconds of 60 or more."},
  };
  for (const auto& [entry, text] : readings) {
    const KnownReading reading = readKnown(entry, {});
    // Asserted because the next line reads the optional, which must not be done while it is empty.
    // The typed text is printed since several entries share the same known.
    ASSERT_TRUE(reading.problem.has_value()) << entry.text;
    EXPECT_EQ(knownTextMessage(entry.known, *reading.problem), text);
  }
}

// Up to the top of Versine / Tangent both arcs share the pair; the flatter
// one is given, and at the top they meet at 103.65458 degrees (the angles
// from mpmath: 4 atan(t) of the lower root of t (1 - t^2) = r (1 + t^2)).
TEST(TangentAndVersine, GiveTheFlatterOfTheirTwoArcs) {
  // With t as the tangent of a quarter of the angle, Versine / Tangent is t (1 - t^2) / (1 + t^2).
  // For 1 over 10 the lower root is t = 0.1021, and 4 atan(t) gives 23.32 degrees. The value
  // 3.0028 lies just under the top of 3.00283, where the two roots almost coincide and the wrong
  // one would be easiest to pick; 0.001 tries the flat end.
  for (const auto& [versine, angle] :
       {std::pair{1.0L, 23.3204122117L}, std::pair{3.0028L, 103.3804593075L},
        std::pair{0.001L, 0.0229183121872L}}) {
    QuantityStore store;
    ASSERT_TRUE(
        solveKnownPair(store, {K::Tangent, Real48(10.0L)}, {K::Versine, Real48(versine)}, kMinor)
            .ok());
    // Relative to the angle, because the three angles range from 0.02 to 103 degrees. A fixed
    // tolerance that suits the largest would hardly test the smallest.
    EXPECT_NEAR(static_cast<double>(store.Angle().value()), static_cast<double>(angle),
                1e-9 * static_cast<double>(angle));
  }
  // kTopVersineHalfTangent is used here as the tangent of a quarter of the arc's angle, so four
  // times its arctangent is the angle in radians, and dividing by DegToRad turns it into degrees.
  const long double top = 4 * std::atan(kTopVersineHalfTangent) / DegToRad.value();
  EXPECT_NEAR(static_cast<double>(top), 103.654584745976, 1e-10);
}

// The knowns of an arc, from its stored radius and angle in extended
// precision, as the curve data works them out.
std::array<long double, kKnownCount> knownsOf(const QuantityStore& store) {
  // Takes the radius and the angle alone from the store, so the other stored values cannot
  // influence the check. A wrong chord in the store, for instance, does not show here but in the
  // tables above.
  const long double r = store.Radius().value();
  const long double theta = DegToRad.value() * store.Angle().value();
  // The order has to be that of the Known enumeration, since callers index the result by casting a
  // Known. Versine and external are written with the sine and tangent of theta / 4 and not as
  // differences such as R - R cos(theta / 2), which would cancel nearly all digits at 0.001
  // degrees. For a radius below 50 the last entry is not a number, because 50 / r passes 1; the
  // random test keeps the radius above that when the entry is used.
  return {store.Angle().value(),
          DegToRad.value() * store.Angle().value() * r,
          r,
          2 * r * std::sin(theta / 2),
          2 * r * std::sin(theta / 4) * std::sin(theta / 4),
          r * std::tan(theta / 2),
          r * std::tan(theta / 2) * std::tan(theta / 4),
          100 / r / DegToRad.value(),
          2 * std::asin(50 / r) / DegToRad.value()};
}

// Every pair of different knowns that are not two radius givers.
std::vector<std::pair<Known, Known>> newPairs() {
  std::vector<std::pair<Known, Known>> pairs;
  for (Known a : kAllKnowns) {
    for (Known b : kAllKnowns) {
      // a < b takes each pair once and leaves out a known with itself. The middle condition drops
      // the pairs made of two stored quantities, and checkPair drops two givers of the radius. Of
      // the 36 pairs of nine knowns, 10 go for the first reason and 3 for the second, which leaves
      // 23.
      if (a < b && (!storedQuantity(a) || !storedQuantity(b)) && checkPair(a, b, kMinor).ok()) {
        pairs.emplace_back(a, b);
      }
    }
  }
  return pairs;
}

TEST(KnownPairs, EveryPairSolvesBackToItsOwnTwoValuesOnRandomArcs) {
  const std::vector<std::pair<Known, Known>> pairs = newPairs();
  // Pins the count worked out by newPairs. If its filter or checkPair became stricter, the loop
  // below would quietly test fewer pairs and still pass.
  ASSERT_EQ(pairs.size(), 23u);
  std::mt19937_64 random(1922);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (const auto& [a, b] : pairs) {
    // A Degree (chord) exists only for radii of 50 and more, since a chord of 100 needs a diameter
    // at least as long. Such pairs draw their radii from 10^1.8 = 63 upward, the others from
    // 0.001.
    const bool degreeOfChord = a == K::DegreeChord || b == K::DegreeChord;
    for (int i = 0; i < 200; ++i) {
      // Radii from 0.001 to 1e9 (60 and up for a degree of chord, where its
      // asin is not too steep to check); angles from 0.001 to 170 degrees,
      // below which a tangent's end point is not too steep either.
      const long double radius =
          std::pow(10.0L, degreeOfChord ? 1.8L + 7.2L * unit(random) : -3 + 12 * unit(random));
      // The top exponent is -3 + 5.23 = 2.23, and 10^2.23 is 169.8 degrees. This limit also holds
      // for pairs such as Degree (arc) with Arc, which could well describe more than a half
      // circle, and so lets the final check demand less than 180 degrees of every pair.
      const long double angle = std::pow(10.0L, -3 + 5.23L * unit(random));
      QuantityStore arc;
      arc.Radius() = Real48(radius);
      arc.Angle() = Real48(angle);
      ASSERT_TRUE(solveRadiusAndAngle(arc).ok());
      const auto given = knownsOf(arc);
      // Rounded to Real48, as a typed value would be. The two knowns then no longer belong to
      // exactly the same arc, so the solve cannot be expected to return the original radius and
      // angle to the last digit; only its own two knowns are checked.
      const Real48 first(given[static_cast<std::size_t>(a)]);
      const Real48 second(given[static_cast<std::size_t>(b)]);

      QuantityStore store;
      const Result<GivenKnowns, PairRejection> solved =
          solveKnownPair(store, {a, first}, {b, second}, kMinor);
      ASSERT_TRUE(solved.ok()) << knownName(a) << " " << knownName(b) << " R " << (double)radius
                               << " A " << (double)angle;
      const auto back = knownsOf(store);
      for (const auto& [known, value] : {std::pair{a, first}, std::pair{b, second}}) {
        // Worked out from the solved radius and angle, so a pair passes only if the arc found
        // really has the two values it was given.
        const long double again = back[static_cast<std::size_t>(known)];
        // A ratio, because the values range over many powers of ten. Rounding to Real48 alone
        // makes a relative error of up to 2^-40, about 9e-13; 1e-10 leaves about a hundred times
        // that for the steep places, where a small change in the angle moves a tangent a great
        // deal.
        EXPECT_NEAR(static_cast<double>(again / value.value()), 1, 1e-10)
            << knownName(a) << " and " << knownName(b) << ": " << knownName(known) << " R "
            << static_cast<double>(radius) << " A " << static_cast<double>(angle);
      }
      // A tangent or an external keeps the arc below 180 degrees.
      EXPECT_LT(store.Angle().value(), 180);
    }
  }
}

TEST(KnownPairs, NeverHangOrFaultOnOddValues) {
  // The first and last are the smallest and largest positive numbers of a Real48, 2^-128 and just
  // under 2^127. Between them are values at which knowns change meaning: 50, the smallest radius
  // for a degree of chord, and 179.999, just below the half circle.
  const long double odd[] = {0x1p-128L, 1e-30L,   1e-6L, 0.5L,  1,
                             50,        179.999L, 1e10L, 1e30L, 0x1.fffffffffep126L};
  // Runs through all ordered pairs, including a known with itself and two givers of the radius,
  // with every combination of values. Refusals are as welcome as solutions here; the result is not
  // looked at.
  for (Known a : kAllKnowns) {
    for (Known b : kAllKnowns) {
      for (long double x : odd) {
        for (long double y : odd) {
          QuantityStore store;
          // Only ArithmeticFault is caught, so any other exception still fails the test. Building
          // the Real48 values is inside the block as well. A search that does not converge would
          // show up as a test that does not end.
          try {
            (void)solveKnownPair(store, {a, Real48(x)}, {b, Real48(y)}, kMinor);
          } catch (const ArithmeticFault&) {
            // An arc too large or too small to store faults, as the five do.
          }
        }
      }
    }
  }
}

TEST(KnownNames, NameTheRowsThatShowThem) {
  // STREQ compares the characters; knownName returns a C string, and EXPECT_EQ would compare two
  // pointers. The words are the same as the names of the curve data rows, which tests above look
  // up by name.
  EXPECT_STREQ(knownName(K::Tangent), "Tangent");
  EXPECT_STREQ(knownName(K::DegreeArc), "Degree (arc)");
  EXPECT_STREQ(knownName(K::DegreeChord), "Degree (chord)");
  EXPECT_EQ(storedQuantity(K::Chord), Quantity::Chord);
  // Empty and not some default quantity: callers tell by this whether a known goes into the store
  // at all.
  EXPECT_EQ(storedQuantity(K::External), std::nullopt);
  EXPECT_EQ(knownOf(Quantity::Versine), K::Versine);
  // A degree of curve stands for the radius, so with a chord it leaves both arcs open, just as
  // Chord and Radius do. The chord is given second here, so its place in the pair must not matter.
  EXPECT_TRUE(hasMajorArc(K::DegreeChord, K::Chord));
  // The tangent already settles it: it exists only below the half circle, so the arc beyond the
  // chord is no candidate.
  EXPECT_FALSE(hasMajorArc(K::Tangent, K::Chord));
}

}  // namespace
}  // namespace tolvane
