/*
 * Solves a curve from two known values, either the arc with the angle or radius, or the angle with
 * the radius, versine or chord, and compares the resulting texts and messages with a table. Each
 * row starts from two typed texts and ends in five shown texts, so reading, solving, storing and
 * formatting all have a part in a match. A separate sweep then runs angles around the accepted
 * limits through one pair and looks at the messages and the stored arc, not at the shown texts.
 * Rows and angles do not depend on one another, so either table can grow or be reordered.
 */
#include "solver/direct_pairs.h"
#include "numeric/constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_driver.h"
#include "pair_case.h"

namespace tolvane {
namespace {

using test::CalcCase;
using test::Known;
using Q = Quantity;

// The text of a zero value, padded to ten columns like the other short texts in the table. It
// stands for a result that really is 0, such as the chord of a full turn, for a typed text that
// gives no number, such as the chord "abc", and for a value that a rejected case never worked out.
// A zero in a row therefore does not show a rejection by itself; the message list does.
constexpr const char* kZero = "   0.00000";

// The fixture keeps no state; a row is its whole input. After the two givens a row lists the texts
// in the fixed order angle, arc, radius, chord, versine, whichever pair was given, and then the
// messages. In arcAngle90 the arc of 10 spans pi/2 radians, so the radius is 10 / 1.570796 =
// 6.36620, the chord 2 * 6.36620 * sin 45 = 9.00316 and the versine 6.36620 * (1 - cos 45) =
// 1.86462. Row names have to stay unique and made of letters, digits or underscores, since gtest
// builds test names from what the name function returns.
class DirectPairs : public ::testing::TestWithParam<CalcCase> {};

// A rejected row still expects the two typed values as they were read, with zeros for the other
// three and exactly one message. Which limit applies depends on the pair. With a radius of 5 the
// whole circle is 31.41593 long, so an arc of 20 is solved although it passes the half circle at
// 15.70796, and an arc of 31.5 is rejected. A full turn is accepted with an arc, radius or versine
// but not with a chord, and an arc of 0 is accepted with a positive radius but not with an angle.
TEST_P(DirectPairs, ShowTheirResultsOrTheirMessage) {
  // The texts are those of the stored values, not of the typed ones, so expected texts for large
  // inputs have to allow for the 40 significant bits of a Real48. Between 2^39 and 2^40 stored
  // values lie 1 apart, and the arc 987654321098.7 shows as 987654321099.00000. Between 2^41 and
  // 2^42 they lie 4 apart, and 3141592653589 shows as 3141592653588.00000. Near 4.5 billion the
  // step is 1/128, which turns the versine 4567890123.456 into 4567890123.45313.
  test::expectCalcShows(GetParam());
}

// The rows from a million to a trillion were worked out once at high precision,
// with each stored value rounded to Real48 and DegToRad as stored. From there
// on the five decimals show about every bit of the store, so a changed
// formula, a working value no longer stored or another rounding of DegToRad
// changes their texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectPairs,
    ::testing::Values(
        CalcCase{"arcAngle90",
                 {Q::Arc, "10"},
                 {Q::Angle, "90"},
                 {"  90.00000", "  10.00000", "   6.36620", "   9.00316", "   1.86462"},
                 {}},
        // An angle above 180 keeps its own arc: no reduction by 180.
        CalcCase{"arcAngle270",
                 {Q::Arc, "10"},
                 {Q::Angle, "270"},
                 {" 270.00000", "  10.00000", "   2.12207", "   3.00105", "   3.62259"},
                 {}},
        CalcCase{"arcAngle360",
                 {Q::Arc, "10"},
                 {Q::Angle, "360"},
                 {" 360.00000", "  10.00000", "   1.59155", kZero, "   3.18310"},
                 {}},
        CalcCase{"arcAngle180",
                 {Q::Arc, "10"},
                 {Q::Angle, "180"},
                 {" 180.00000", "  10.00000", "   3.18310", "   6.36620", "   3.18310"},
                 {}},
        CalcCase{"arcAngleNearAMillion",
                 {Q::Arc, "1234567.891"},
                 {Q::Angle, "123.456"},
                 {" 123.45600", "1234567.89100", "572961.45733", "1009224.54584", "301573.75383"},
                 {}},
        CalcCase{"arcAngleNearATrillion",
                 {Q::Arc, "987654321098.7"},
                 {Q::Angle, "33.3"},
                 {"  33.30000", "987654321099.00000", "1699352078584.00000", "973812188486.00000",
                  "71248905447.62500"},
                 {}},
        CalcCase{"arcAngleInTheBillions",
                 {Q::Arc, "5462735454.77"},
                 {Q::Angle, "266.559742"},
                 {" 266.55974", "5462735454.77344", "1174189634.96289", "1709652170.00977",
                  "1979170170.90625"},
                 {}},
        // A full turn: the half angle lands a hair past 180 degrees, and the chord
        // that comes out below 0 is stored as 0.
        CalcCase{"arcAngleFullTurnOnALongArc",
                 {Q::Arc, "1e12"},
                 {Q::Angle, "360"},
                 {" 360.00000", "1000000000000.00000", "159154943091.75000", kZero,
                  "318309886183.50000"},
                 {}},
        CalcCase{"arcAngleZeroAngle",
                 {Q::Arc, "10"},
                 {Q::Angle, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        CalcCase{"arcAngleNegativeAngle",
                 {Q::Arc, "10"},
                 {Q::Angle, "-90"},
                 {" -90.00000", "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        CalcCase{"arcAngle361",
                 {Q::Arc, "10"},
                 {Q::Angle, "361"},
                 {" 361.00000", "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        CalcCase{"arcAngleZeroArc",
                 {Q::Arc, "0"},
                 {Q::Angle, "90"},
                 {"  90.00000", kZero, kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        CalcCase{"arcRadius",
                 {Q::Arc, "10"},
                 {Q::Radius, "5"},
                 {" 114.59156", "  10.00000", "   5.00000", "   8.41471", "   2.29849"},
                 {}},
        // Only an arc longer than the whole circle is rejected, not one past half of it.
        CalcCase{"arcRadiusPastHalfCircle",
                 {Q::Arc, "20"},
                 {Q::Radius, "5"},
                 {" 229.18312", "  20.00000", "   5.00000", "   9.09297", "   7.08073"},
                 {}},
        CalcCase{"arcRadiusLongerThanCircle",
                 {Q::Arc, "31.5"},
                 {Q::Radius, "5"},
                 {kZero, "  31.50000", "   5.00000", kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        CalcCase{"arcRadiusZeroRadius",
                 {Q::Arc, "10"},
                 {Q::Radius, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        CalcCase{"arcRadiusNegativeRadius",
                 {Q::Arc, "10"},
                 {Q::Radius, "-5"},
                 {kZero, "  10.00000", "  -5.00000", kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        // Without a radius an arc of 0 is rejected too, before it reaches 0 / 0.
        CalcCase{"arcRadiusZeroArcNoRadius",
                 {Q::Arc, "0"},
                 {Q::Radius, "0"},
                 {kZero, kZero, kZero, kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        CalcCase{"arcRadiusNegativeArc",
                 {Q::Arc, "-10"},
                 {Q::Radius, "5"},
                 {kZero, " -10.00000", "   5.00000", kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        CalcCase{"arcRadiusZeroArc",
                 {Q::Arc, "0"},
                 {Q::Radius, "5"},
                 {kZero, kZero, "   5.00000", kZero, kZero},
                 {}},
        // A very flat arc keeps its versine: 1 - cos(a/2) would cancel to 0.
        CalcCase{"arcRadiusVeryFlat",
                 {Q::Arc, "1e10"},
                 {Q::Radius, "1e20"},
                 {kZero, "10000000000.00000", "9.99999999999486198E19", "10000000000.00000",
                  "   0.12500"},
                 {}},
        CalcCase{"arcRadiusNearAMillion",
                 {Q::Arc, "2345678.9"},
                 {Q::Radius, "1000003"},
                 {" 134.39710", "2345678.90000", "1000003.00000", "1843712.20539", "612462.90409"},
                 {}},
        CalcCase{"arcRadiusNearATrillion",
                 {Q::Arc, "3141592653589"},
                 {Q::Radius, "876543210987"},
                 {" 205.35211", "3141592653588.00000", "876543210987.00000", "1710357275638.00000",
                  "1068890548231.00000"},
                 {}},
        CalcCase{"arcRadiusInTheHundredsOfBillions",
                 {Q::Arc, "345163885000"},
                 {Q::Radius, "59042045265.1"},
                 {" 334.95509", "345163885000.00000", "59042045265.12500", "25603250262.03125",
                  "116679546105.25000"},
                 {}},
        // The angle through the stored DegToRad, as every pair takes it: an
        // exact pi/180 shows the chord as 25590261.28772.
        CalcCase{
            "arcRadiusInTheTensOfMillions",
            {Q::Arc, "26134534.3337"},
            {Q::Radius, "36850439.5582"},
            {"  40.63448", "26134534.33371", "36850439.55823", "25590261.28769", "2292668.68913"},
            {}},
        CalcCase{"radiusAngle",
                 {Q::Radius, "10"},
                 {Q::Angle, "90"},
                 {"  90.00000", "  15.70796", "  10.00000", "  14.14214", "   2.92893"},
                 {}},
        CalcCase{"radiusAngleFullTurn",
                 {Q::Radius, "1e7"},
                 {Q::Angle, "360"},
                 {" 360.00000", "62831853.07178", "10000000.00000", kZero, "20000000.00000"},
                 {}},
        CalcCase{"radiusAngleAtAMillion",
                 {Q::Radius, "1000000"},
                 {Q::Angle, "72.5"},
                 {"  72.50000", "1265363.70770", "1000000.00000", "1182619.29673", "193555.39573"},
                 {}},
        CalcCase{"radiusAngleNearATrillion",
                 {Q::Radius, "987654321012.3"},
                 {Q::Angle, "1.5"},
                 {"   1.50000", "25856729659.81250", "987654321012.00000", "25855991252.68750",
                  "84614741.72351"},
                 {}},
        CalcCase{"radiusAngleInTheTensOfBillions",
                 {Q::Radius, "27503720657.6"},
                 {Q::Angle, "331.192349"},
                 {" 331.19235", "158982422933.00000", "27503720657.59375", "13683351671.60938",
                  "54142904612.25000"},
                 {}},
        CalcCase{"radiusAngleNoRadius",
                 {Q::Radius, ""},
                 {Q::Angle, "60"},
                 {"  60.00000", kZero, kZero, kZero, kZero},
                 {"Enter the Radius."}},
        CalcCase{"versineAngle",
                 {Q::Versine, "1"},
                 {Q::Angle, "60"},
                 {"  60.00000", "   7.81639", "   7.46410", "   7.46410", "   1.00000"},
                 {}},
        // The radius comes from the versine, so a full turn has a chord of 0 and
        // a radius of half the versine.
        CalcCase{"versineAngleFullTurn",
                 {Q::Versine, "5"},
                 {Q::Angle, "360"},
                 {" 360.00000", "  15.70796", "   2.50000", kZero, "   5.00000"},
                 {}},
        CalcCase{"versineAngleFullTurnOnAHugeVersine",
                 {Q::Versine, "1e20"},
                 {Q::Angle, "360"},
                 {" 360.00000", "3.14159265359052407E20", "4.99999999999743099E19", kZero,
                  "9.99999999999486198E19"},
                 {}},
        CalcCase{"versineAngleAtAMillion",
                 {Q::Versine, "1000000"},
                 {Q::Angle, "200"},
                 {" 200.00000", "2974194.96780", "852044.09552", "1678199.26235", "1000000.00000"},
                 {}},
        CalcCase{"versineAngleNearATrillion",
                 {Q::Versine, "4567890123.456"},
                 {Q::Angle, "12.345"},
                 {"  12.34500", "169768551920.25000", "787932079309.00000", "169440357717.75000",
                  "4567890123.45313"},
                 {}},
        CalcCase{"versineAngleInTheBillions",
                 {Q::Versine, "2460733238.38"},
                 {Q::Angle, "64.608770"},
                 {"  64.60877", "17927558914.78125", "15898359662.14063", "16992708558.92188",
                  "2460733238.37891"},
                 {}},
        CalcCase{"versineAngleNoVersine",
                 {Q::Versine, "0"},
                 {Q::Angle, "60"},
                 {"  60.00000", kZero, kZero, kZero, kZero},
                 {"Enter the Versine."}},
        // A reported angle ends its case: no fault from dividing by sin(0).
        CalcCase{"versineAngleZeroAngle",
                 {Q::Versine, "1"},
                 {Q::Angle, "0"},
                 {kZero, kZero, kZero, kZero, "   1.00000"},
                 {"Invalid Angle, try again."}},
        CalcCase{"versineAngle361",
                 {Q::Versine, "1"},
                 {Q::Angle, "361"},
                 {" 361.00000", kZero, kZero, kZero, "   1.00000"},
                 {"Invalid Angle, try again."}},
        CalcCase{"chordAngle",
                 {Q::Chord, "10"},
                 {Q::Angle, "60"},
                 {"  60.00000", "  10.47198", "  10.00000", "  10.00000", "   1.33975"},
                 {}},
        CalcCase{"chordAngleAtAMillion",
                 {Q::Chord, "1000000"},
                 {Q::Angle, "300"},
                 {" 300.00000", "5235987.75599", "1000000.00000", "1000000.00000", "1866025.40379"},
                 {}},
        CalcCase{"chordAngleNearATrillion",
                 {Q::Chord, "750000000000"},
                 {Q::Angle, "90.5"},
                 {"  90.50000", "834037330571.00000", "528031149150.00000", "750000000000.00000",
                  "156289445177.00000"},
                 {}},
        CalcCase{"chordAngleInTheTensOfBillions",
                 {Q::Chord, "24546328400.4"},
                 {Q::Angle, "341.027885"},
                 {" 341.02789", "443247791095.50000", "74469651384.25000", "24546328400.40625",
                  "147920985053.75000"},
                 {}},
        CalcCase{"chordAngleNoChord",
                 {Q::Chord, "abc"},
                 {Q::Angle, "60"},
                 {"  60.00000", kZero, kZero, kZero, kZero},
                 {"Enter the Chord."}},
        CalcCase{"chordAngleZeroAngle",
                 {Q::Chord, "10"},
                 {Q::Angle, "0"},
                 {kZero, kZero, kZero, "  10.00000", kZero},
                 {"Invalid Angle, try again."}},
        CalcCase{"chordAngle361",
                 {Q::Chord, "10"},
                 {Q::Angle, "361"},
                 {" 361.00000", kZero, kZero, "  10.00000", kZero},
                 {"Invalid Angle, try again."}},
        // Past a half turn the chord still has its arc; only the full turn has none.
        CalcCase{"chordAngle270",
                 {Q::Chord, "10"},
                 {Q::Angle, "270"},
                 {" 270.00000", "  33.32162", "   7.07107", "  10.00000", "  12.07107"},
                 {}},
        // A full turn has no chord but 0: the half-angle sine would give a huge radius.
        CalcCase{"chordAngle360",
                 {Q::Chord, "10"},
                 {Q::Angle, "360"},
                 {" 360.00000", kZero, kZero, "  10.00000", kZero},
                 {"Invalid Angle, try again."}}),
    test::pairCaseName);

// The angle check, through the Radius-and-Angle case.
TEST(AngleCheck, AcceptsMoreThanZeroUpToAFullTurn) {
  // The accepted range is open at 0 and closed at 360, and the rows sit close to both ends: 0 is
  // reported but 0.00001 is not, 360 is accepted but 360.5 is not. 180 and 181 show that nothing
  // changes at the half turn, and 720 that whole turns are not taken off before the check.
  const struct {
    // Kept as typed text and not as a number, so that the empty box can be a row too; it is
    // reported just as 0 is.
    const char* angle;
    bool reported;
  } cases[] = {{"0", true},    {"-90", true},     {"360.5", true},      {"720", true},
               {"", true},     {"360", false},    {"359.99999", false}, {"180", false},
               {"181", false}, {"0.00001", false}};
  for (const auto& c : cases) {
    // A new session for each angle is needed because messages add up over several solves and a
    // rejected solve leaves earlier results in the store. With a shared session, 360 would be
    // compared against the messages of the rows before it, and a rejected angle placed after an
    // accepted one would still find that one's arc.
    test::CalcSession s;
    // The radius is a valid 10 throughout, so a message can only come from the angle; an empty
    // radius would bring "Enter the Radius." instead. The pair matters as well, since Arc and
    // Angle reports a bad angle with a different text.
    s.solve({Q::Radius, "10"}, {Q::Angle, c.angle});
    // The whole list is compared, so a second message or a different text fails as surely as a
    // missing one.
    const std::vector<std::string> expected =
        c.reported ? std::vector<std::string>{"Invalid Angle, try again."}
                   : std::vector<std::string>{};
    // The quotes around the angle keep the row with the empty text recognisable in a failure
    // report.
    EXPECT_EQ(s.host.messages(), expected) << '"' << c.angle << '"';
    // A rejected angle must stop the case before the arc is worked out: 360.5 would otherwise
    // store about 62.9. The store is asked and not the box, because 0.00001 degrees on a radius of
    // 10 gives an arc of about 0.0000017, which is not zero but would show as 0.00000 with five
    // decimals.
    EXPECT_EQ(s.calc.store().Arc().isZero(), c.reported) << '"' << c.angle << '"';
  }
}

}  // namespace
}  // namespace tolvane
