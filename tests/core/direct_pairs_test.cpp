/*
 * Runs the Calc operation on pairs of known quantities that give the circle segment directly, and
 * checks the five shown texts and the messages. The first test is a table: a row holds two typed
 * texts, the five texts expected afterwards and the expected messages, where an empty list means
 * that Calc accepts the input. The second test presses Calc on a list of angles beside a fixed
 * radius and looks at the message and at the stored arc. Refused input must still leave the typed
 * values readable, with the quantities that could not be computed at zero.
 */
#include "solver/direct_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "pair_case.h"

namespace tolvane {
namespace {

using testing::FakeHost;
using testing::Known;
using testing::PairCase;
using Q = Quantity;

// Zero as a box shows it, with five decimals right-aligned in ten columns. The leading blanks are
// part of the text, and it is the same text that FakeHost puts into its boxes at the start.
constexpr const char* kZero = "   0.00000";

// Carries only the row as its parameter and keeps no state of its own, so a row cannot depend on
// the one before it.
class DirectPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(DirectPairs, ShowTheirResultsOrTheirMessage) {
  testing::expectCalcShows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectPairs,
    ::testing::Values(
        PairCase{"arcAngle90",
                 {Q::Arc, "10"},
                 {Q::Angle, "90"},
                 {"  90.00000", "  10.00000", "   6.36620", "   9.00316", "   1.86462"},
                 {}},
        // An angle above 180 keeps its own arc: no reduction by 180.
        PairCase{"arcAngle270",
                 {Q::Arc, "10"},
                 {Q::Angle, "270"},
                 {" 270.00000", "  10.00000", "   2.12207", "   3.00105", "   3.62259"},
                 {}},
        PairCase{"arcAngle360",
                 {Q::Arc, "10"},
                 {Q::Angle, "360"},
                 {" 360.00000", "  10.00000", "   1.59155", kZero, "   3.18310"},
                 {}},
        PairCase{"arcAngle180",
                 {Q::Arc, "10"},
                 {Q::Angle, "180"},
                 {" 180.00000", "  10.00000", "   3.18310", "   6.36620", "   3.18310"},
                 {}},
        PairCase{"arcAngleZeroAngle",
                 {Q::Arc, "10"},
                 {Q::Angle, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        PairCase{"arcAngleNegativeAngle",
                 {Q::Arc, "10"},
                 {Q::Angle, "-90"},
                 {" -90.00000", "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        PairCase{"arcAngle361",
                 {Q::Arc, "10"},
                 {Q::Angle, "361"},
                 {" 361.00000", "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        PairCase{"arcAngleZeroArc",
                 {Q::Arc, "0"},
                 {Q::Angle, "90"},
                 {"  90.00000", kZero, kZero, kZero, kZero},
                 {"Input a valid Arc and Angle."}},
        PairCase{"arcRadius",
                 {Q::Arc, "10"},
                 {Q::Radius, "5"},
                 {" 114.59156", "  10.00000", "   5.00000", "   8.41471", "   2.29849"},
                 {}},
        // Only an arc longer than the whole circle is rejected, not one past half of it.
        PairCase{"arcRadiusPastHalfCircle",
                 {Q::Arc, "20"},
                 {Q::Radius, "5"},
                 {" 229.18312", "  20.00000", "   5.00000", "   9.09297", "   7.08073"},
                 {}},
        PairCase{"arcRadiusLongerThanCircle",
                 {Q::Arc, "31.5"},
                 {Q::Radius, "5"},
                 {kZero, "  31.50000", "   5.00000", kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        PairCase{"arcRadiusZeroRadius",
                 {Q::Arc, "10"},
                 {Q::Radius, "0"},
                 {kZero, "  10.00000", kZero, kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        PairCase{"arcRadiusNegativeRadius",
                 {Q::Arc, "10"},
                 {Q::Radius, "-5"},
                 {kZero, "  10.00000", "  -5.00000", kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        // Without a radius an arc of 0 is rejected too, before it reaches 0 / 0.
        PairCase{"arcRadiusZeroArcNoRadius",
                 {Q::Arc, "0"},
                 {Q::Radius, "0"},
                 {kZero, kZero, kZero, kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        PairCase{"arcRadiusNegativeArc",
                 {Q::Arc, "-10"},
                 {Q::Radius, "5"},
                 {kZero, " -10.00000", "   5.00000", kZero, kZero},
                 {"Input a valid Arc and Radius."}},
        PairCase{"arcRadiusZeroArc",
                 {Q::Arc, "0"},
                 {Q::Radius, "5"},
                 {kZero, kZero, "   5.00000", kZero, kZero},
                 {}},
        PairCase{"radiusAngle",
                 {Q::Radius, "10"},
                 {Q::Angle, "90"},
                 {"  90.00000", "  15.70796", "  10.00000", "  14.14214", "   2.92893"},
                 {}},
        PairCase{"radiusAngleNoRadius",
                 {Q::Radius, ""},
                 {Q::Angle, "60"},
                 {"  60.00000", kZero, kZero, kZero, kZero},
                 {"Enter the Radius."}},
        PairCase{"versineAngle",
                 {Q::Versine, "1"},
                 {Q::Angle, "60"},
                 {"  60.00000", "   7.81639", "   7.46410", "   7.46410", "   1.00000"},
                 {}},
        PairCase{"versineAngleNoVersine",
                 {Q::Versine, "0"},
                 {Q::Angle, "60"},
                 {"  60.00000", kZero, kZero, kZero, kZero},
                 {"Enter the Versine."}},
        // A reported angle ends its case: no fault from dividing by sin(0).
        PairCase{"versineAngleZeroAngle",
                 {Q::Versine, "1"},
                 {Q::Angle, "0"},
                 {kZero, kZero, kZero, kZero, "   1.00000"},
                 {"Invalid Angle, try again."}},
        PairCase{"versineAngle361",
                 {Q::Versine, "1"},
                 {Q::Angle, "361"},
                 {" 361.00000", kZero, kZero, kZero, "   1.00000"},
                 {"Invalid Angle, try again."}},
        PairCase{"chordAngle",
                 {Q::Chord, "10"},
                 {Q::Angle, "60"},
                 {"  60.00000", "  10.47198", "  10.00000", "  10.00000", "   1.33975"},
                 {}},
        PairCase{"chordAngleNoChord",
                 {Q::Chord, "abc"},
                 {Q::Angle, "60"},
                 {"  60.00000", kZero, kZero, kZero, kZero},
                 {"Enter the Chord."}},
        PairCase{"chordAngleZeroAngle",
                 {Q::Chord, "10"},
                 {Q::Angle, "0"},
                 {kZero, kZero, kZero, "  10.00000", kZero},
                 {"Invalid Angle, try again."}},
        PairCase{"chordAngle361",
                 {Q::Chord, "10"},
                 {Q::Angle, "361"},
                 {" 361.00000", kZero, kZero, "  10.00000", kZero},
                 {"Invalid Angle, try again."}},
        // Past a half turn the chord still has its arc; only the full turn has none.
        PairCase{"chordAngle270",
                 {Q::Chord, "10"},
                 {Q::Angle, "270"},
                 {" 270.00000", "  33.32162", "   7.07107", "  10.00000", "  12.07107"},
                 {}},
        // A full turn has no chord but 0: the half-angle sine would give a huge radius.
        PairCase{"chordAngle360",
                 {Q::Chord, "10"},
                 {Q::Angle, "360"},
                 {" 360.00000", kZero, kZero, "  10.00000", kZero},
                 {"Invalid Angle, try again."}}),
    testing::pairCaseName);

// The angle check, through the Radius-and-Angle case.
TEST(AngleCheck, AcceptsMoreThanZeroUpToAFullTurn) {
  // The texts sit on both sides of the two limits: 0 is refused and 0.00001 accepted, 360 is
  // accepted and 360.5 refused. 720 shows that whole turns are not taken off first, 181 that a
  // half turn is no limit, and the empty text that a missing angle is treated like 0.
  const struct {
    const char* angle;
    bool reported;
  } cases[] = {{"0", true},    {"-90", true},     {"360.5", true},      {"720", true},
               {"", true},     {"360", false},    {"359.99999", false}, {"180", false},
               {"181", false}, {"0.00001", false}};
  // Calculator and host are made anew for each angle, since a message or a stored arc left by the
  // previous one would spoil both checks.
  for (const auto& c : cases) {
    Calculator calc;
    FakeHost host;
    // The radius is a valid 10 each time, so a message can only come from the angle.
    testing::solve(calc, host, {Q::Radius, "10"}, {Q::Angle, c.angle});
    // An accepted angle must show no message at all, and a refused one exactly one, so the whole
    // list is compared and not just its last entry.
    const std::vector<std::string> expected =
        c.reported ? std::vector<std::string>{"Invalid Angle, try again."}
                   : std::vector<std::string>{};
    EXPECT_EQ(host.messages, expected) << '"' << c.angle << '"';
    // A refused angle must leave the arc at zero, and an accepted one must give an arc. The stored
    // value is asked rather than the box, because the smallest angle here gives 10 * 0.00001 * pi
    // / 180, about 0.0000017, which five decimals would show as zero.
    EXPECT_EQ(calc.store.Arc.isZero(), c.reported) << '"' << c.angle << '"';
  }
}

}  // namespace
}  // namespace tolvane
