// The texts a road's plans are written in: angles in degrees, minutes and
// seconds, bearings, stations and N,E points, read and written.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "formats/angle_text.h"
#include "formats/grid_text.h"
#include "formats/station_text.h"

namespace tolvane {
namespace {

// The expected values are decimal literals, each the extended value nearest
// the exact angle (a whole count of seconds divided once by 3600 rounds to
// it).
struct AngleRow {
  // Becomes the last part of the test's name through the suite's naming lambda, so it must be
  // unique within the table and made of letters and digits only.
  const char* name;
  const char* text;
  // The decimal mark handed to the reader, a point or a comma. It settles how "45,5" and "30,5'"
  // are read.
  char mark;
  std::optional<long double> degrees;  // nothing when refused
  // Compared only when the text is read. In refused rows it is a filler and says nothing about the
  // text.
  bool dms;
  // Compared only when degrees is empty.
  AngleTextProblem problem;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name in a failure,
// where it would otherwise dump the struct's bytes. It has to stay in the same namespace as the
// row type.
void PrintTo(const AngleRow& row, std::ostream* os) {
  *os << row.name;
}

constexpr AngleTextProblem kNone = AngleTextProblem::Blank;  // unused where read

// The universal character names take exactly four hex digits, so the text in
// TwoApostrophesForSeconds is a degree sign followed by 02, not one longer escape. Its value is 1
// + 2/60 + 3/3600 = 1.0341666..., and that of Seconds is 45 + (49 * 60 + 45) / 3600 = 45 +
// 2985/3600 = 45.8291666...
const AngleRow kAngles[] = {
    {"Seconds", "45\u00B049'45\"", '.', 45.829166666666666666666667L, true, kNone},
    {"DecimalSeconds", "45\u00B049'45.5\"", '.', 45.829305555555555555555556L, true, kNone},
    {"Minutes", "45\u00B049'", '.', 45.816666666666666666666667L, true, kNone},
    {"AsciiSeconds", "45d49m45s", '.', 45.829166666666666666666667L, true, kNone},
    {"AsciiDecimalMinutes", "45d49.5m", '.', 45.825L, true, kNone},
    {"AsciiInCapitals", "45D49M45S", '.', 45.829166666666666666666667L, true, kNone},
    {"AsciiInCapitalsWithoutSeconds", "45D30M", '.', 45.5L, true, kNone},
    {"DegreesAlone", "45\u00B0", '.', 45, true, kNone},
    {"DecimalDegreesMarked", "45.5d", '.', 45.5L, true, kNone},
    // The degrees are decimal text, as a decimal angle is: an exponent, a
    // point first, beyond what a Real48 holds; and then the last part.
    {"DegreesWithAnExponent", "1e2d", '.', 100, true, kNone},
    {"DegreesWithAHexExponent", "1E$A\u00B0", '.', 1e10L, true, kNone},
    {"DegreesPastAReal48", "-1e400\u00B0", '.', -1e400L, true, kNone},
    {"DegreesFromThePoint", ".5d", '.', 0.5L, true, kNone},
    // Not 27.00027 * 3600 / 3600, a unit off in the last place.
    {"DecimalDegreesAsTheDecimalIs", "27.00027d", '.', 27.00027L, true, kNone},
    {"DegreesPastTheExponentsRange", "1e4999d", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"DegreesWithAnExponentAndNoDigits", "1e+d", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"ExponentBeforeTheMinutes", "1e2d30m", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"PrimesAndSpaces", "  45\u00B0 49\u2032 45\u2033", '.', 45.829166666666666666666667L, true,
     kNone},
    {"TwoApostrophesForSeconds", "1\u00B002'03''", '.', 1.0341666666666666666666667L, true, kNone},
    {"Negative", "-1d30m", '.', -1.5L, true, kNone},
    {"CommaMark", "45\u00B030,5'", ',', 45.508333333333333333333333L, true, kNone},
    {"Decimal", "45.5", '.', 45.5L, false, kNone},
    {"DecimalWithExponent", "1e2", '.', 100, false, kNone},
    {"DecimalCommaMark", "45,5", ',', 45.5L, false, kNone},
    {"LastSecondOfAMinute", "0d59m59.99s", '.', 0.99999722222222222222222222L, true, kNone},
    {"SixtyMinutes", "45\u00B060'", '.', {}, true, AngleTextProblem::MinutesNotBelow60},
    {"SixtySeconds", "45\u00B010'60\"", '.', {}, true, AngleTextProblem::SecondsNotBelow60},
    {"DecimalsBeforeTheLastPart", "45.5\u00B030'", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"MinutesWithoutAMark", "45\u00B049", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"SecondsMarkForMinutes", "45\u00B049\"", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"TrailingSpace", "45\u00B049' ", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"TrailingText", "45\u00B049'x", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"Word", "abc", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"MarkAlone", "\u00B0", '.', {}, true, AngleTextProblem::NotAnAngle},
    {"Empty", "", '.', {}, true, AngleTextProblem::Blank},
    {"Spaces", "   ", '.', {}, true, AngleTextProblem::Blank},
};

class AngleTexts : public ::testing::TestWithParam<AngleRow> {};

// Runs one row both ways: a row with degrees must be read to that value and form, a row without
// must be refused with its problem.
TEST_P(AngleTexts, ReadDecimalDegreesOrDms) {
  const AngleRow& row = GetParam();
  const Result<AngleReading, AngleTextProblem> angle = readAngle(row.text, row.mark);
  // This has to be an ASSERT: it stops the test when reader and row disagree, so that the code
  // below never takes the value of a refused reading or of an empty optional.
  ASSERT_EQ(angle.ok(), row.degrees.has_value());
  if (!angle) {
    EXPECT_EQ(angle.error(), row.problem);
    return;
  }
  // An exact comparison of long doubles, with no tolerance and no rounding to Real48, so a result
  // one unit off in the last place fails. That is why the table's literals carry so many digits.
  EXPECT_EQ(angle->degrees, *row.degrees);
  EXPECT_EQ(angle->dms, row.dms);
}

INSTANTIATE_TEST_SUITE_P(Angles, AngleTexts, ::testing::ValuesIn(kAngles),
                         [](const auto& row) { return std::string(row.param.name); });

struct BearingRow {
  const char* name;
  const char* text;
  // The expected direction in degrees from north, at least 0 and below 360; empty when the text is
  // refused. It is also what decides which of the other fields the test compares.
  std::optional<long double> azimuth;
  // Whether the text was a quadrant bearing rather than an azimuth. Not compared in refused rows.
  bool quadrant;
  BearingProblem problem;
};

void PrintTo(const BearingRow& row, std::ostream* os) {
  *os << row.name;
}

constexpr BearingProblem kRead = BearingProblem::Blank;  // unused where read

// A quadrant angle counts from north or south toward the letter at its end: S45E is 180 - 45 =
// 135, S30dW is 180 + 30 = 210 and N10.5W is 360 - 10.5 = 349.5. The two hair rows lie closer to
// 360 than a Real48 can tell apart (its steps there are about 5e-10), so they must come out as 0
// and not as the excluded 360.
const BearingRow kBearings[] = {
    {"AzimuthInDms", "45\u00B000'00\"", 45, false, kRead},
    {"AzimuthInDegrees", "83.5", 83.5L, false, kRead},
    {"Zero", "0", 0, false, kRead},
    {"NorthEast", "N45\u00B000'00\"E", 45, true, kRead},
    {"SouthEast", "S45E", 135, true, kRead},
    {"SouthWest", "S30dW", 210, true, kRead},
    {"NorthWestInLowerCaseWithSpaces", " n 10.5 w ", 349.5L, true, kRead},
    {"DueNorthTowardWest", "N0W", 0, true, kRead},
    {"DueWest", "S90W", 270, true, kRead},
    {"AHairWestOfNorth", "N0.0000000000001W", 0, true, kRead},
    {"AHairBelowAWholeTurn", "359.99999999999999", 0, false, kRead},
    {"WholeTurn", "360", {}, false, BearingProblem::AzimuthOutOfRange},
    {"Negative", "-1", {}, false, BearingProblem::AzimuthOutOfRange},
    {"QuadrantPastARightAngle", "N91E", {}, true, BearingProblem::QuadrantOutOfRange},
    {"NegativeQuadrant", "N-1E", {}, true, BearingProblem::QuadrantOutOfRange},
    {"NegativeQuadrantInDms", "N-45\u00B0E", {}, true, BearingProblem::QuadrantOutOfRange},
    {"NoEastOrWest", "N45", {}, true, BearingProblem::NotABearing},
    {"OtherLetter", "X45E", {}, true, BearingProblem::NotABearing},
    {"SixtyMinutes", "N45\u00B060'E", {}, true, BearingProblem::MinutesNotBelow60},
    {"SixtySeconds", "12d00m60s", {}, false, BearingProblem::SecondsNotBelow60},
    {"Empty", "", {}, false, BearingProblem::Blank},
};

class BearingTexts : public ::testing::TestWithParam<BearingRow> {};

TEST_P(BearingTexts, ReadAnAzimuthOrAQuadrantBearing) {
  const BearingRow& row = GetParam();
  const Result<Bearing, BearingProblem> bearing = readBearing(row.text);
  ASSERT_EQ(bearing.ok(), row.azimuth.has_value());
  if (!bearing) {
    EXPECT_EQ(bearing.error(), row.problem);
    return;
  }
  // The expected literal is rounded to Real48 first, since a bearing is compared at that width.
  // Angles, by contrast, are compared as long doubles.
  EXPECT_EQ(bearing->azimuth, Real48(*row.azimuth));
  EXPECT_EQ(bearing->quadrant, row.quadrant);
}

INSTANTIATE_TEST_SUITE_P(Bearings, BearingTexts, ::testing::ValuesIn(kBearings),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BearingText, WritesAnAzimuthOrAQuadrantBearing) {
  // Leaves out the mark, so these texts use the default point; the last check of the test passes a
  // comma.
  const auto text = [](long double azimuth, bool quadrant) {
    return bearingText(Real48(azimuth), quadrant);
  };
  // 0.2555... of a degree is 920 seconds, which is 15 minutes and 20 seconds.
  EXPECT_EQ(text(83.255555555555556L, false), "83\u00B015'20.00\"");
  EXPECT_EQ(text(83.255555555555556L, true), "N83\u00B015'20.00\"E");
  EXPECT_EQ(text(135, true), "S45\u00B000'00.00\"E");
  EXPECT_EQ(text(210, true), "S30\u00B000'00.00\"W");
  EXPECT_EQ(text(300, true), "N60\u00B000'00.00\"W");
  EXPECT_EQ(text(90, true), "N90\u00B000'00.00\"E");
  // Directions outside one turn are brought into it first: -90 + 360 = 270, and below 720.5 - 720
  // = 0.5, which is 30 minutes.
  EXPECT_EQ(text(-90, false), "270\u00B000'00.00\"");
  EXPECT_EQ(text(720.5L, false), "0\u00B030'00.00\"");
  // A hair below a whole turn is north, not 360.
  EXPECT_EQ(text(359.9999999999L, false), "0\u00B000'00.00\"");
  EXPECT_EQ(bearingText(Real48(1.5L), false, ','), "1\u00B030'00,00\"");
}

// Due north and south take E, due east and west take N, after rounding to
// the hundredth of a second; each reads back as the direction it names.
TEST(BearingText, NamesTheDueDirections) {
  // The two rows near 270 stand on either side of the rounding. 269.999999 is 0.0036 seconds
  // short, which rounds to due west and takes N; 269.99999 is 0.036 seconds short, which stays
  // visible as 59.96 and keeps the S quadrant.
  const std::pair<long double, const char*> cases[] = {
      {0, "N0\u00B000'00.00\"E"},
      {90, "N90\u00B000'00.00\"E"},
      {180, "S0\u00B000'00.00\"E"},
      {270, "N90\u00B000'00.00\"W"},
      {269.999999L, "N90\u00B000'00.00\"W"},
      {269.99999L, "S89\u00B059'59.96\"W"},
      {-90, "N90\u00B000'00.00\"W"},
  };
  for (const auto& [azimuth, text] : cases) {
    EXPECT_EQ(bearingText(Real48(azimuth), true), text) << static_cast<double>(azimuth);
    const Result<Bearing, BearingProblem> back = readBearing(text);
    ASSERT_TRUE(back.ok()) << text;
    // Compares texts, not azimuths: 269.999999 is written as due west and reads back as that, not
    // as the value it started from.
    EXPECT_EQ(bearingText(back->azimuth, true), text);
  }
}

TEST(BearingText, ReadsBackWhatItWrites) {
  std::mt19937_64 random(360);
  // Counts hundredths of a second, 360000 to the degree, and stops one short of a whole turn: the
  // largest draw, 129599999, is 359 degrees 59 minutes 59.99 seconds. Each draw is thus an angle
  // the text can show in full.
  std::uniform_int_distribution<int> hundredths(0, 360 * 360000 - 1);
  for (int i = 0; i < 2000; ++i) {
    const long double azimuth = hundredths(random) / 360000.0L;
    for (bool quadrant : {false, true}) {
      const std::string text = bearingText(Real48(azimuth), quadrant);
      const Result<Bearing, BearingProblem> back = readBearing(text);
      ASSERT_TRUE(back.ok()) << text;
      // The azimuth passes through Real48 twice, but its steps are far finer than a hundredth of a
      // second (about 2.8e-6 degrees), so the second text must equal the first.
      EXPECT_EQ(bearingText(back->azimuth, quadrant), text);
      EXPECT_EQ(back->quadrant, quadrant);
    }
  }
}

struct StationRow {
  const char* name;
  const char* text;
  char mark;
  std::optional<long double> value;
  // Follows from the digits after the plus, two or three, or from there being no plus. A filler in
  // refused rows, like decimals.
  StationStyle style;
  // The decimals the station will be written with, which need not be the number typed: "50+84.987"
  // gives 2, "1000" gives 2 and "12.1234567" gives 5.
  int decimals;
  StationProblem problem;
};

void PrintTo(const StationRow& row, std::ostream* os) {
  *os << row.name;
}

constexpr StationStyle kUs = StationStyle::Hundreds;
constexpr StationStyle kMetric = StationStyle::Thousands;
constexpr StationStyle kPlain = StationStyle::Plain;
constexpr StationProblem kFine = StationProblem::Blank;  // unused where read

// The part before the plus counts hundreds or thousands: 50+84.98 is 50 * 100 + 84.98, and
// 1+234.567 is 1 * 1000 + 234.567. A sign covers both parts, so -1+50.00 is -150, not -50. The
// size limit is 10^13: 99999999999+00 is 100 below it and is read, 100000000000+00 reaches it and
// is refused.
const StationRow kStations[] = {
    {"Us", "50+84.98", '.', 5084.98L, kUs, 2, kFine},
    {"Metric", "1+234.567", '.', 1234.567L, kMetric, 3, kFine},
    {"UsWithoutDecimals", "0+00", '.', 0, kUs, 2, kFine},
    {"UsWithMoreDecimals", "50+84.987", '.', 5084.987L, kUs, 2, kFine},
    {"Negative", "-1+50.00", '.', -150, kUs, 2, kFine},
    {"Spaces", "  50+84.98 ", '.', 5084.98L, kUs, 2, kFine},
    {"CommaMark", "50+84,98", ',', 5084.98L, kUs, 2, kFine},
    {"LargeUs", "99999999999+00", '.', 9999999999900.0L, kUs, 2, kFine},
    {"PlainWithTwoDecimals", "1000", '.', 1000, kPlain, 2, kFine},
    {"PlainWithThreeDecimals", "1234.567", '.', 1234.567L, kPlain, 3, kFine},
    {"PlainWithManyDecimals", "12.1234567", '.', 12.1234567L, kPlain, 5, kFine},
    {"PlainWithASign", "+50", '.', 50, kPlain, 2, kFine},
    {"OneDigitAfterThePlus", "50+8.5", '.', {}, kUs, 2, StationProblem::DigitsAfterPlus},
    {"FourDigitsAfterThePlus", "50+8450", '.', {}, kUs, 2, StationProblem::DigitsAfterPlus},
    {"NothingAfterThePlus", "50+", '.', {}, kUs, 2, StationProblem::DigitsAfterPlus},
    {"LetterBeforeThePlus", "a+84.98", '.', {}, kUs, 2, StationProblem::NotAStation},
    {"TrailingLetter", "50+84.98x", '.', {}, kUs, 2, StationProblem::NotAStation},
    {"TwoPoints", "50+84.9.8", '.', {}, kUs, 2, StationProblem::NotAStation},
    {"TwoPluses", "1+2+345", '.', {}, kUs, 2, StationProblem::NotAStation},
    {"Word", "pc", '.', {}, kUs, 2, StationProblem::NotAStation},
    {"TooLarge", "100000000000+00", '.', {}, kUs, 2, StationProblem::TooLarge},
    // 9999999999999.99 is stored as 10^13, whose decimals no Real48 holds.
    {"TooLargeOnceStored", "99999999999+99.99", '.', {}, kUs, 2, StationProblem::TooLarge},
    {"PlainTooLarge", "-1e13", '.', {}, kUs, 2, StationProblem::TooLarge},
    {"Empty", "", '.', {}, kUs, 2, StationProblem::Blank},
};

class StationTexts : public ::testing::TestWithParam<StationRow> {};

TEST_P(StationTexts, ReadUsMetricOrPlainStations) {
  const StationRow& row = GetParam();
  const Result<Station, StationProblem> station = readStation(row.text, row.mark);
  ASSERT_EQ(station.ok(), row.value.has_value());
  if (!station) {
    EXPECT_EQ(station.error(), row.problem);
    return;
  }
  // Both sides are rounded to Real48, so a large station such as 9999999999900, where neighbouring
  // stored values are 16 apart, still compares equal.
  EXPECT_EQ(station->value, Real48(*row.value));
  EXPECT_EQ(station->form.style, row.style);
  EXPECT_EQ(station->form.decimals, row.decimals);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationTexts, ::testing::ValuesIn(kStations),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StationText, WritesTheFormItWasReadIn) {
  const StationForm us{kUs, 2};
  const StationForm metric{kMetric, 3};
  EXPECT_EQ(stationText(Real48(5723.15322L), us), "57+23.15");
  EXPECT_EQ(stationText(Real48(1130.51977L), metric), "1+130.520");
  // Rounding comes before the split at the plus: 99.999 becomes 100.00 and carries into the
  // hundreds, where splitting first would give 0+100.00.
  EXPECT_EQ(stationText(Real48(99.999L), us), "1+00.00");
  // The sign has to be written even though the hundreds are 0. It is dropped only when the rounded
  // value is zero, as in the next check.
  EXPECT_EQ(stationText(Real48(-54.3L), us), "-0+54.30");
  EXPECT_EQ(stationText(Real48(-0.001L), us), "0+00.00");
  // An exact half goes away from zero.
  EXPECT_EQ(stationText(Real48(0.125L), us), "0+00.13");
  EXPECT_EQ(stationText(Real48(-0.125L), us), "-0+00.13");
  EXPECT_EQ(stationText(Real48(1234.5L), {kPlain, 3}), "1234.500");
  EXPECT_EQ(stationText(Real48(5723.15322L), us, ','), "57+23,15");
  // At 10^13, the size from which the reader refuses a station, a lone dash is written in place of
  // a number.
  EXPECT_EQ(stationText(Real48(1e13L), us), "-");
  EXPECT_EQ(stationText(Real48(12345678.9L), metric), "12345+678.900");
}

TEST(StationText, ReadsBackWhatItWrites) {
  std::mt19937_64 random(5084);
  // Thousandths from -100000 up to 100000000. Only about one draw in a thousand is negative, so
  // the signs are mostly left to the fixed rows above.
  std::uniform_int_distribution<long long> thousandths(-100000000, 100000000000LL);
  for (int i = 0; i < 3000; ++i) {
    const long double value = static_cast<long double>(thousandths(random)) / 1000;
    // Each form has the decimals its style is read back with. The value may have more than the
    // form shows, as with two decimals for thousandths, so the test asks for a stable text and not
    // for the same number.
    for (const StationForm form : {StationForm{kUs, 2}, StationForm{kMetric, 3},
                                   StationForm{kPlain, 3}, StationForm{kPlain, 5}}) {
      const std::string text = stationText(Real48(value), form);
      const Result<Station, StationProblem> back = readStation(text);
      ASSERT_TRUE(back.ok()) << text;
      EXPECT_EQ(stationText(back->value, form), text);
      // The style must be recognised from the text alone, since the reader is not told which form
      // wrote it.
      EXPECT_EQ(back->form.style, form.style) << text;
    }
  }
}

// North comes first and east second; the two different numbers in each point would show them
// swapped.
TEST(NorthEastText, ReadsTwoNumbersAroundAComma) {
  const Result<NorthEast, GridTextProblem> point = readNorthEast("5000.000,3000.000");
  ASSERT_TRUE(point.ok());
  EXPECT_EQ(point->north, Real48(5000.0L));
  EXPECT_EQ(point->east, Real48(3000.0L));
  const Result<NorthEast, GridTextProblem> spaced = readNorthEast(" 12.5 , -3 ");
  ASSERT_TRUE(spaced.ok());
  EXPECT_EQ(spaced->north, Real48(12.5L));
  EXPECT_EQ(spaced->east, Real48(-3.0L));
  // A comma mark cannot be the point as well: the point is read instead.
  const Result<NorthEast, GridTextProblem> comma = readNorthEast("5000.5,3000.25", ',');
  ASSERT_TRUE(comma.ok());
  EXPECT_EQ(comma->east, Real48(3000.25L));

  // Anything but exactly one comma counts as NoComma, so "1,2,3" is refused like "12.5". A lone
  // comma has its two sides but no number in either, while a lone space is Blank. 1e39 is a proper
  // number, but beyond the largest Real48, about 1.7e38.
  for (const auto& [text, problem] :
       {std::pair{"12.5", GridTextProblem::NoComma}, std::pair{"1,2,3", GridTextProblem::NoComma},
        std::pair{"a,3", GridTextProblem::NotANumber}, std::pair{",", GridTextProblem::NotANumber},
        std::pair{"1,2 3", GridTextProblem::NotANumber},
        std::pair{"1e39,0", GridTextProblem::TooLarge}, std::pair{" ", GridTextProblem::Blank}}) {
    const Result<NorthEast, GridTextProblem> refused = readNorthEast(text);
    ASSERT_FALSE(refused.ok()) << text;
    EXPECT_EQ(refused.error(), problem) << text;
  }
}

}  // namespace
}  // namespace tolvane
