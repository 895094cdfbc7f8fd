// The degree of curve on another base than 100: the degrees read and the
// curve data's written on it, against a high-precision model, near the half
// circle too; how a base is read and refused; and the line that names it.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "calc/calculator.h"
#include "calc/curve_solve.h"
#include "calc/layout_report.h"
#include "calc/memory_host.h"
#include "calc/route_report.h"
#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "solver/curve_data.h"

namespace tolvane {
namespace {

using K = Known;

// A degree of curve (or a radius) with another known, on a base as typed;
// the five boxes and the Tangent, External, Degree (arc) and Degree (chord)
// rows as shown, from tests/core/calc/degree_base_expected.py (mpmath at 60
// digits, each stored value rounded as the store rounds it; the Tangent and
// External from the two knowns). The chords and tangents scale with the base,
// so every base has arcs of the same shape; the last three lie within 0.05
// degrees of the half circle, where 2R - C and R - V must keep every digit.
struct BaseRow {
  // The name becomes the last part of the generated test's name, so it must be unique and hold
  // letters, digits and underscores alone, which is why a base of 0.5 is spelled 0_5 here.
  const char* name;
  // Kept as text so that each row also passes through readDegreeBase; "1e6" and "0.5" are read
  // with "." as the decimal mark.
  const char* base;
  // The degree or radius stands first and the known that goes with it second, and both reach
  // solveCurve in that order.
  KnownEntry first;
  KnownEntry second;
  // Angle, Arc, Radius, Chord, Versine, Tangent, External, Degree (arc),
  // Degree (chord), without their leading blanks.
  std::array<const char*, 9> texts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BaseRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const BaseRow& row, std::ostream* os) {
  *os << row.name;
}

// Worked for base 20 and degree 5. By arc, the radius is 20 * 180 / (pi * 5) = 229.18312, and an
// angle of 30 spans 30 / 5 * 20 = 120 of arc. By chord, the radius is 10 / sin(2.5 degrees) =
// 229.25586. Each row shows both degrees, so the one not given differs slightly: a chord degree of
// 5 is an arc degree of 5 * 229.18312 / 229.25586 = 4.99841.
const BaseRow kBaseRows[] = {
    {"Base20DegArcWithAngle",
     "20",
     {K::DegreeArc, "5"},
     {K::Angle, "30"},
     {"30.00000", "120.00000", "229.18312", "118.63391", "7.80923", "61.40943", "8.08471",
      "5.00000", "5.00159"}},
    {"Base20DegChordWithAngle",
     "20",
     {K::DegreeChord, "5"},
     {K::Angle, "30"},
     {"30.00000", "120.03809", "229.25586", "118.67156", "7.81170", "61.42892", "8.08727",
      "4.99841", "5.00000"}},
    {"Base20DegArcWithChord",
     "20",
     {K::DegreeArc, "5"},
     {K::Chord, "80.0"},
     {"20.10296", "80.41183", "229.18312", "80.00000", "3.51765", "40.62352", "3.57249", "5.00000",
      "5.00159"}},
    {"Base20DegChordWithChord",
     "20",
     {K::DegreeChord, "5"},
     {K::Chord, "80.0"},
     {"20.09651", "80.41156", "229.25586", "80.00000", "3.51652", "40.62311", "3.57130", "4.99841",
      "5.00000"}},
    {"Base20DegArcWithTangent",
     "20",
     {K::DegreeArc, "5"},
     {K::Tangent, "60.0"},
     {"29.34149", "117.36594", "229.18312", "116.08766", "7.47201", "60.00000", "7.72383",
      "5.00000", "5.00159"}},
    {"Base20DegChordWithTangent",
     "20",
     {K::DegreeChord, "5"},
     {K::Tangent, "60.0"},
     {"29.33258", "117.36755", "229.25586", "116.09003", "7.46987", "60.00000", "7.72146",
      "4.99841", "5.00000"}},
    {"Base20RadiusWithAngle",
     "20",
     {K::Radius, "200.0"},
     {K::Angle, "30"},
     {"30.00000", "104.71976", "200.00000", "103.52762", "6.81483", "53.58984", "7.05524",
      "5.72958", "5.73197"}},
    {"Base30DegArcWithAngle",
     "30",
     {K::DegreeArc, "5"},
     {K::Angle, "30"},
     {"30.00000", "180.00000", "343.77468", "177.95087", "11.71384", "92.11415", "12.12706",
      "5.00000", "5.00159"}},
    {"Base30DegChordWithAngle",
     "30",
     {K::DegreeChord, "5"},
     {K::Angle, "30"},
     {"30.00000", "180.05713", "343.88378", "178.00735", "11.71756", "92.14338", "12.13091",
      "4.99841", "5.00000"}},
    {"Base30DegArcWithChord",
     "30",
     {K::DegreeArc, "5"},
     {K::Chord, "120.0"},
     {"20.10296", "120.61774", "343.77468", "120.00000", "5.27648", "60.93527", "5.35873",
      "5.00000", "5.00159"}},
    {"Base30DegChordWithChord",
     "30",
     {K::DegreeChord, "5"},
     {K::Chord, "120.0"},
     {"20.09651", "120.61734", "343.88378", "120.00000", "5.27478", "60.93467", "5.35695",
      "4.99841", "5.00000"}},
    {"Base30DegArcWithTangent",
     "30",
     {K::DegreeArc, "5"},
     {K::Tangent, "90.0"},
     {"29.34149", "176.04892", "343.77468", "174.13150", "11.20802", "90.00000", "11.58574",
      "5.00000", "5.00159"}},
    {"Base30DegChordWithTangent",
     "30",
     {K::DegreeChord, "5"},
     {K::Tangent, "90.0"},
     {"29.33258", "176.05133", "343.88378", "174.13504", "11.20480", "90.00000", "11.58219",
      "4.99841", "5.00000"}},
    {"Base30RadiusWithAngle",
     "30",
     {K::Radius, "300.0"},
     {K::Angle, "30"},
     {"30.00000", "157.07963", "300.00000", "155.29143", "10.22225", "80.38476", "10.58285",
      "5.72958", "5.73197"}},
    {"Base100DegArcWithAngle",
     "100",
     {K::DegreeArc, "5"},
     {K::Angle, "30"},
     {"30.00000", "600.00000", "1145.91559", "593.16956", "39.04613", "307.04716", "40.42353",
      "5.00000", "5.00159"}},
    {"Base100DegChordWithAngle",
     "100",
     {K::DegreeChord, "5"},
     {K::Angle, "30"},
     {"30.00000", "600.19043", "1146.27928", "593.35782", "39.05852", "307.14461", "40.43635",
      "4.99841", "5.00000"}},
    {"Base100DegArcWithChord",
     "100",
     {K::DegreeArc, "5"},
     {K::Chord, "400.0"},
     {"20.10296", "402.05914", "1145.91559", "400.00000", "17.58827", "203.11758", "17.86244",
      "5.00000", "5.00159"}},
    {"Base100DegChordWithChord",
     "100",
     {K::DegreeChord, "5"},
     {K::Chord, "400.0"},
     {"20.09651", "402.05781", "1146.27928", "400.00000", "17.58260", "203.11556", "17.85650",
      "4.99841", "5.00000"}},
    {"Base100DegArcWithTangent",
     "100",
     {K::DegreeArc, "5"},
     {K::Tangent, "300.0"},
     {"29.34149", "586.82972", "1145.91559", "580.43832", "37.36005", "300.00000", "38.61915",
      "5.00000", "5.00159"}},
    {"Base100DegChordWithTangent",
     "100",
     {K::DegreeChord, "5"},
     {K::Tangent, "300.0"},
     {"29.33258", "586.83775", "1146.27928", "580.45013", "37.34935", "300.00000", "38.60729",
      "4.99841", "5.00000"}},
    {"Base100RadiusWithAngle",
     "100",
     {K::Radius, "1000.0"},
     {K::Angle, "30"},
     {"30.00000", "523.59878", "1000.00000", "517.63809", "34.07417", "267.94919", "35.27618",
      "5.72958", "5.73197"}},
    {"Base0_5DegArcWithAngle",
     "0.5",
     {K::DegreeArc, "5"},
     {K::Angle, "30"},
     {"30.00000", "3.00000", "5.72958", "2.96585", "0.19523", "1.53524", "0.20212", "5.00000",
      "5.00159"}},
    {"Base0_5DegChordWithAngle",
     "0.5",
     {K::DegreeChord, "5"},
     {K::Angle, "30"},
     {"30.00000", "3.00095", "5.73140", "2.96679", "0.19529", "1.53572", "0.20218", "4.99841",
      "5.00000"}},
    {"Base0_5DegArcWithChord",
     "0.5",
     {K::DegreeArc, "5"},
     {K::Chord, "2.0"},
     {"20.10296", "2.01030", "5.72958", "2.00000", "0.08794", "1.01559", "0.08931", "5.00000",
      "5.00159"}},
    {"Base0_5DegChordWithChord",
     "0.5",
     {K::DegreeChord, "5"},
     {K::Chord, "2.0"},
     {"20.09651", "2.01029", "5.73140", "2.00000", "0.08791", "1.01558", "0.08928", "4.99841",
      "5.00000"}},
    {"Base0_5DegArcWithTangent",
     "0.5",
     {K::DegreeArc, "5"},
     {K::Tangent, "1.5"},
     {"29.34149", "2.93415", "5.72958", "2.90219", "0.18680", "1.50000", "0.19310", "5.00000",
      "5.00159"}},
    {"Base0_5DegChordWithTangent",
     "0.5",
     {K::DegreeChord, "5"},
     {K::Tangent, "1.5"},
     {"29.33258", "2.93419", "5.73140", "2.90225", "0.18675", "1.50000", "0.19304", "4.99841",
      "5.00000"}},
    {"Base0_5RadiusWithAngle",
     "0.5",
     {K::Radius, "5.0"},
     {K::Angle, "30"},
     {"30.00000", "2.61799", "5.00000", "2.58819", "0.17037", "1.33975", "0.17638", "5.72958",
      "5.73197"}},
    {"Base1E6DegArcWithAngle",
     "1e6",
     {K::DegreeArc, "5"},
     {K::Angle, "30"},
     {"30.00000", "6000000.00000", "11459155.90262", "5931695.57680", "390461.26881",
      "3070471.57005", "404235.25097", "5.00000", "5.00159"}},
    {"Base1E6DegChordWithAngle",
     "1e6",
     {K::DegreeChord, "5"},
     {K::Angle, "30"},
     {"30.00000", "6001904.28184", "11462792.81302", "5933578.18015", "390585.19352",
      "3071446.07726", "404363.54728", "4.99841", "5.00000"}},
    {"Base1E6DegArcWithChord",
     "1e6",
     {K::DegreeArc, "5"},
     {K::Chord, "4000000.0"},
     {"20.10296", "4020591.35785", "11459155.90262", "4000000.00000", "175882.70729",
      "2031175.83067", "178624.35204", "5.00000", "5.00159"}},
    {"Base1E6DegChordWithChord",
     "1e6",
     {K::DegreeChord, "5"},
     {K::Chord, "4000000.0"},
     {"20.09651", "4020578.11037", "11462792.81302", "4000000.00000", "175826.03384",
      "2031155.58631", "178565.01543", "4.99841", "5.00000"}},
    {"Base1E6DegArcWithTangent",
     "1e6",
     {K::DegreeArc, "5"},
     {K::Tangent, "3000000.0"},
     {"29.34149", "5868297.22102", "11459155.90262", "5804383.21861", "373600.53253",
      "3000000.00000", "386191.45407", "5.00000", "5.00159"}},
    {"Base1E6DegChordWithTangent",
     "1e6",
     {K::DegreeChord, "5"},
     {K::Tangent, "3000000.0"},
     {"29.33258", "5868377.53056", "11462792.81302", "5804501.32938", "373493.45943",
      "3000000.00000", "386072.91642", "4.99841", "5.00000"}},
    {"Base1E6RadiusWithAngle",
     "1e6",
     {K::Radius, "10000000.0"},
     {K::Angle, "30"},
     {"30.00000", "5235987.75598", "10000000.00000", "5176380.90205", "340741.73711",
      "2679491.92431", "352761.80410", "5.72958", "5.73197"}},
    {"Base20DegChordWithChordNearHalfCircle",
     "20",
     {K::DegreeChord, "5"},
     {K::Chord, "458.5117"},
     {"179.97322", "720.12136", "229.25586", "458.51170", "229.20228", "980987.95315",
      "980758.72408", "4.99841", "5.00000"}},
    {"Base30DegArcWithVersineNearHalfCircle",
     "30",
     {K::DegreeArc, "5"},
     {K::Versine, "343.7746"},
     {"179.99997", "1079.99985", "343.77468", "687.54935", "343.77460", "1533258917.42312",
      "1533258573.64849", "5.00000", "5.00159"}},
    {"Base20DegArcWithChordNearHalfCircle",
     "20",
     {K::DegreeArc, "5"},
     {K::Chord, "458.3662"},
     {"179.95452", "719.81807", "229.18312", "458.36620", "229.09215", "577421.51938",
      "577192.38174", "5.00000", "5.00159"}},
};

// Builds a style that differs from the default in its base alone, so the tests change nothing else
// about how values are read or written.
TextStyle onBase(const char* base) {
  TextStyle style;
  const Result<Real48, DegreeBaseFault> read = readDegreeBase(base, '.');
  // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
  // function that returns a TextStyle.
  EXPECT_TRUE(read) << base;
  // A refused base has no value to take. The style then keeps its default base, and the failure
  // recorded above marks the test as failed.
  if (read) style.degreeBase = *read;
  return style;
}

// Holds no state; each test gets its row from GetParam. The plain TESTs below share the suite name
// but run as OnBase.*, while the rows run as Model/OnBase.*, so a filter on OnBase.* alone leaves
// the rows out.
class OnBase : public ::testing::TestWithParam<BaseRow> {};

TEST_P(OnBase, SolvesAndShowsTheDegreesOnIt) {
  const BaseRow& row = GetParam();
  // The same style serves the solve and the curve rows. A degree read on one base and written on
  // another would not come back as the 5.00000 that was typed.
  const TextStyle style = onBase(row.base);
  const CurveSolve solve = solveCurve({row.first, row.second}, style);
  // Stops here on an unsolved row, since the store and the givens compared below mean something
  // just for a solved curve.
  ASSERT_EQ(solve.status, CurveStatus::Solved);
  MemoryHost host;
  Calculator calc;
  // The solved store is put straight into the calculator, so the boxes test how stored values are
  // shown and not a second solve. No base is passed along: the boxes hold the angle and lengths,
  // which no longer depend on it once solved.
  calc.store() = solve.store;
  calc.showStored(host);
  // One index runs through both loops. The texts must therefore follow the order of kAllQuantities
  // first and then that of the curve data rows.
  std::size_t i = 0;
  for (Quantity q : kAllQuantities) {
    EXPECT_EQ(withoutLeadingBlanks(host.box(q)), row.texts[i++]) << quantityName(q);
  }
  // The givens go in beside the store because the tangent is very sensitive near the half circle.
  // In Base20DegChordWithChordNearHalfCircle half the angle is 0.01339 degrees short of 90, and a
  // change of 0.00001 in the angle would move the tangent of 980987.95315 by about 366.
  for (const NamedText& curve : givenCurveDataRows(solve.store, solve.given, style)) {
    // Copied into a string so that the comparisons below look at the characters; == on the bare
    // pointers would compare addresses.
    const std::string name = curve.name;
    // These three rows have no text in BaseRow. The other four and the five boxes make up its nine
    // texts, so a row added to the curve data must be skipped here or given a text, or the
    // unchecked index runs past the array.
    if (name == "Segment area" || name == "Sector area" || name == "Angle (DMS)") continue;
    EXPECT_EQ(withoutLeadingBlanks(curve.text), row.texts[i++]) << name;
  }
}

// The lambda names each test after its row instead of its position, so inserting a row does not
// rename the ones after it.
INSTANTIATE_TEST_SUITE_P(Model, OnBase, ::testing::ValuesIn(kBaseRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The issue's figures: Radius for Degree (arc) 5 and Degree (chord) 5 on each
// base (and 100 as without a base), with Angle 30.
TEST(OnBase, GivesTheIssuesRadii) {
  // The degree is always typed as 5, so a case needs to say just which of the two definitions it
  // means, on which base, and the radius expected.
  struct Case {
    const char* base;
    Known degree;
    const char* radius;
  };
  // The radius grows in step with the base: 229.18312 * 30 / 20 = 343.77468, and five times
  // 229.18312 gives the 1145.91559 of base 100, up to rounding in the last digit.
  const Case cases[] = {
      {"20", K::DegreeArc, "229.18312"},   {"30", K::DegreeArc, "343.77468"},
      {"20", K::DegreeChord, "229.25586"}, {"30", K::DegreeChord, "343.88378"},
      {"100", K::DegreeArc, "1145.91559"}, {"100", K::DegreeChord, "1146.27928"},
  };
  for (const Case& c : cases) {
    // The angle of 30 completes the pair of knowns and has no part in the radius, which follows
    // from the degree and the base alone.
    const CurveSolve solve = solveCurve({{c.degree, "5"}, {K::Angle, "30"}}, onBase(c.base));
    ASSERT_EQ(solve.status, CurveStatus::Solved);
    // Formatted directly from the store, without a calculator or host. The text is padded to a
    // fixed width, so its leading blanks are removed before comparing.
    EXPECT_EQ(withoutLeadingBlanks(FormatDecimal(solve.store.Radius().value())), c.radius)
        << c.base << " " << knownName(c.degree);
  }
}

// A base of 100 typed is the same store and the same rows as none.
TEST(OnBase, OneHundredIsNoBase) {
  // The radius is 50 / sin(3.75 degrees), about 764.49, so the chord of 1520.3 is close to the
  // diameter of about 1528.98. There the angle reacts strongly to small differences in the radius,
  // which makes this pair a sharp check that both paths compute alike.
  const CurveSolve typed =
      solveCurve({{K::DegreeChord, "7.5"}, {K::Chord, "1520.3"}}, onBase("100"));
  const CurveSolve none = solveCurve({{K::DegreeChord, "7.5"}, {K::Chord, "1520.3"}}, {});
  ASSERT_EQ(typed.status, CurveStatus::Solved);
  // Compares the stored values themselves and not their texts, so a difference too small to show
  // in five decimals still fails.
  for (Quantity q : kAllQuantities) EXPECT_EQ(typed.store[q], none.store[q]);
  const auto a = givenCurveDataRows(typed.store, typed.given, onBase("100"));
  const auto b = givenCurveDataRows(none.store, none.given, {});
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].text, b[i].text) << a[i].name;
  // The line naming the base is left out for 100 even when it was typed, just as for a default
  // style.
  EXPECT_FALSE(degreeBaseRow(onBase("100")).has_value());
  EXPECT_FALSE(degreeBaseRow({}).has_value());
}

// The degree of chord needs a radius of half the base: a chord of the base
// fits no smaller circle.
TEST(OnBase, TheDegreeOfChordNeedsHalfTheBase) {
  // Filled by hand with an arc of 10 * pi / 6 = 5.23598775598 to match the radius and angle. Chord
  // and versine keep their initial values, since the degrees rest on the radius and base.
  QuantityStore store;
  store.Radius() = Real48(10.0L);
  store.Angle() = Real48(30.0L);
  store.Arc() = Real48(5.23598775598L);
  // The limit itself counts as fitting: a chord of 20 is the diameter of a circle of radius 10,
  // and the degree is 2 * asin(10 / 10) = 180.
  EXPECT_TRUE(curveData(store, 20).degreeOfChord.has_value());
  // Half the base is 15, and 15 / 10 is above 1 and has no arcsine, so there is no degree to give.
  EXPECT_FALSE(curveData(store, 30).degreeOfChord.has_value());
  // The degree of arc has no such limit, as an arc of 30 can be laid along a circle of any size:
  // here 30 * 180 / (pi * 10), about 171.89 degrees.
  EXPECT_TRUE(curveData(store, 30).degreeOfArc.has_value());
}

// The base is read as the stations' interval is: decimal with the mark or
// ".", in either format, stored, above 0; the window's words for each
// refusal.
TEST(DegreeBase, IsReadAsTheIntervalIs) {
  struct Case {
    const char* text;
    char mark;
    // Each case sets either this or the fault, never both; the test reads from this one whether
    // the text should be accepted.
    std::optional<long double> value;
    std::optional<DegreeBaseFault::Code> fault;
    // Left empty for an accepted text, where it is not looked at.
    const char* words;
  };
  using Code = DegreeBaseFault::Code;
  // The order of the checks shows at the small end: 1e-45 is above 0 but would store as 0, and is
  // reported as too small and not as not positive. At the large end 1e39 is beyond the largest
  // Real48, about 1.7e38.
  const Case cases[] = {
      {"20", '.', 20.0L, {}, ""},
      {"0,5", ',', 0.5L, {}, ""},
      {"0.5", ',', 0.5L, {}, ""},
      {"1e6", '.', 1e6L, {}, ""},
      {"abc", '.', {}, Code::NotANumber, "The degree base is not a number."},
      {"20-0", '.', {}, Code::NotANumber, "The degree base is not a number."},
      {"nan", '.', {}, Code::NotANumber, "The degree base is not a number."},
      {"", '.', {}, Code::NotANumber, "The degree base is not a number."},
      {"1e39", '.', {}, Code::TooLarge, "The degree base is too large to store."},
      {"1e-45", '.', {}, Code::TooSmall, "The degree base is too small to store."},
      {"0", '.', {}, Code::NotPositive, "The degree base must be a length above 0."},
      {"-20", '.', {}, Code::NotPositive, "The degree base must be a length above 0."},
  };
  for (const Case& c : cases) {
    const Result<Real48, DegreeBaseFault> read = readDegreeBase(c.text, c.mark);
    // Must be an ASSERT: the branches below dereference the case's value or fault, and an
    // unexpected outcome would read an empty optional.
    ASSERT_EQ(static_cast<bool>(read), c.value.has_value()) << c.text;
    if (read) {
      // The expected number is rounded to a Real48 too, so the comparison is exact and needs no
      // tolerance.
      EXPECT_EQ(*read, Real48(*c.value)) << c.text;
    } else {
      EXPECT_EQ(read.error().code, *c.fault) << c.text;
      EXPECT_EQ(degreeBaseFaultMessage(read.error()), c.words) << c.text;
    }
  }
}

TEST(DegreeBase, IsNamedBesideTheDegrees) {
  // Held in a variable so that its presence can be asserted before the name and text are read.
  const std::optional<NamedText> twenty = degreeBaseRow(onBase("20"));
  ASSERT_TRUE(twenty.has_value());
  EXPECT_STREQ(twenty->name, "Degree base");
  // Ten columns with five decimals, blanks included, so that the base lines up with the degrees it
  // stands beside.
  EXPECT_EQ(twenty->text, "  20.00000");
  // The base is read with "." and the mark changed afterwards. The style holds the base as a
  // number, so the mark affects just how it is written.
  TextStyle comma = onBase("0.5");
  comma.decimalMark = ',';
  EXPECT_EQ(degreeBaseRow(comma)->text, "   0,50000");
}

}  // namespace
}  // namespace tolvane
