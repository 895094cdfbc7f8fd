/*
 * Checks the drawing of a solved arc: its label texts, its geometry and its SVG form. Each test
 * solves two known quantities into a store and lays that store out in a frame of given pixels. The
 * parameterised test reads the scale off the drawn chord and holds the other lines to it, so it
 * needs no expected coordinates. It relies on the order of picture.lines: chord, versine, then the
 * two radii if the centre is drawn.
 */
#include "calc/layout_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "layout_case.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

TEST(PictureLabels, NameEachValueInTheChosenFormat) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  using Texts = std::array<std::string, kPictureItems>;
  EXPECT_EQ(pictureLabelTexts(store, {}), (Texts{"Arc 10.00000", "Chord 9.00316", "Radius 6.36620",
                                                 "Versine 1.86462", "Angle 90.00000°"}));
  // Feet and inches apply to the lengths alone; the angle stays decimal and takes the comma. The
  // versine traced: 0.86462 ft is 10.375 in, shown as 10 3/8 with its fraction reduced.
  EXPECT_EQ(pictureLabelTexts(store, {true, ','}),
            (Texts{"Arc 10-0", "Chord 9-0 1/32", "Radius 6-4 13/32", "Versine 1-10 3/8",
                   "Angle 90,00000°"}));
}

double distance(VectorPoint a, VectorPoint b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

struct Frame {
  double width;
  double height;
};

struct DrawnCase {
  const char* name;
  Known first;
  Known second;
};

// googletest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const DrawnCase& c, std::ostream* os) {
  *os << c.name;
}

class LaidOutPicture : public ::testing::TestWithParam<DrawnCase> {};

// In every frame: the drawing to one scale across and up, the labels inside
// the frame and clear of each other, and nothing drawn outside.
TEST_P(LaidOutPicture, FitsAnyFrame) {
  const DrawnCase& c = GetParam();
  const QuantityStore store = test::solvedStore(c.first, c.second);
  const auto texts = pictureLabelTexts(store, {});
  // Three frames share the proportions 8:5 at different sizes; 400 x 640 stands upright, so width
  // rather than height tends to be the tight side there.
  for (const Frame frame : {Frame{800, 500}, Frame{480, 300}, Frame{400, 640}, Frame{1600, 1000}}) {
    SCOPED_TRACE(std::to_string(frame.width) + " x " + std::to_string(frame.height));
    const VectorPicture picture =
        layoutPicture(store, {}, frame.width, frame.height, estimatedMetrics(13));
    const auto inFrame = [&](VectorPoint p) {
      return p.x >= 0 && p.x <= frame.width && p.y >= 0 && p.y <= frame.height;
    };

    // An assertion rather than an expectation, because the loop below indexes texts by label.
    ASSERT_EQ(picture.labels.size(), kPictureItems);
    for (std::size_t i = 0; i < picture.labels.size(); ++i) {
      const VectorLabel& a = picture.labels[i];
      EXPECT_EQ(a.text, texts[i]);
      EXPECT_GE(a.left, 0);
      EXPECT_GE(a.top, 0);
      EXPECT_LE(a.left + a.width, frame.width);
      EXPECT_LE(a.top + a.height, frame.height);
      // Comparing each label with the earlier ones meets every pair once, ten pairs for five
      // labels.
      for (std::size_t j = 0; j < i; ++j) {
        const VectorLabel& b = picture.labels[j];
        // Two boxes are apart when one ends before the other begins, across or down. Edges that
        // touch count as apart.
        const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                           a.top + a.height <= b.top || b.top + b.height <= a.top;
        EXPECT_TRUE(apart) << a.text << " on " << b.text;
      }
    }

    ASSERT_EQ(picture.curves.size(), 1u);
    EXPECT_TRUE(inFrame(picture.curves[0].start));
    // piece[2] is the end point of a cubic piece and lies on the curve. The first two points are
    // controls, which may lie outside the frame while the curve stays inside.
    for (const auto& piece : picture.curves[0].pieces) EXPECT_TRUE(inFrame(piece[2]));
    for (const VectorLine& line : picture.lines)
      EXPECT_TRUE(inFrame(line.from) && inFrame(line.to));
    for (const VectorDot& dot : picture.dots) EXPECT_TRUE(inFrame(dot.centre));

    // The chord's length in pixels gives the scale; the versine and the radii
    // come out at that same scale, and the geometry fills the frame one way.
    ASSERT_GE(picture.lines.size(), 3u);
    const VectorLine& chord = picture.lines[0];
    const VectorLine& versine = picture.lines[1];
    // Pixels per unit of length. The cases run from a radius of 1e-30 to 1e37, so lengths are
    // compared in pixels, with tolerances tied to the frame: 1e-6 of 800 is 0.0008 pixel.
    const double scale =
        distance(chord.from, chord.to) / static_cast<double>(store.Chord().value());
    EXPECT_NEAR(distance(versine.from, versine.to),
                scale * static_cast<double>(store.Versine().value()), 1e-6 * frame.width);
    EXPECT_NEAR(chord.from.y, chord.to.y, 1e-9 * frame.height);
    EXPECT_NEAR(versine.from.x, versine.to.x, 1e-9 * frame.width);
    // A centre no farther below the chord than the chord is long is drawn: a
    // dot where both radii start.
    if (store.Radius().value() - store.Versine().value() <= store.Chord().value()) {
      ASSERT_EQ(picture.dots.size(), 1u);
      for (std::size_t i = 2; i < 4; ++i) {
        // Exact equality is meant here: both radii must start at the very point of the dot, while
        // their lengths may differ by rounding.
        EXPECT_EQ(picture.lines[i].from.x, picture.dots[0].centre.x);
        EXPECT_EQ(picture.lines[i].from.y, picture.dots[0].centre.y);
        EXPECT_NEAR(distance(picture.lines[i].from, picture.lines[i].to),
                    scale * static_cast<double>(store.Radius().value()), 1e-6 * frame.width);
      }
    } else {
      EXPECT_TRUE(picture.dots.empty());
    }
    // The larger share counts because either one can vanish: the chord is almost nothing near a
    // full turn, the versine on a flat arc.
    EXPECT_GT(std::max(scale * static_cast<double>(store.Chord().value()) / frame.width,
                       scale * static_cast<double>(store.Versine().value()) / frame.height),
              0.25);
  }
}

// The names become part of the test names, so googletest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LaidOutPicture,
    ::testing::Values(DrawnCase{"Angle90", {Q::Arc, "10"}, {Q::Angle, "90"}},
                      DrawnCase{"NearlyFlat", {Q::Radius, "1000"}, {Q::Angle, "0.5"}},
                      DrawnCase{"Flat", {Q::Arc, "1e10"}, {Q::Radius, "1e20"}},
                      DrawnCase{"Angle60", {Q::Radius, "10"}, {Q::Angle, "60"}},
                      DrawnCase{"HalfCircle", {Q::Radius, "10"}, {Q::Angle, "180"}},
                      DrawnCase{"Angle270", {Q::Radius, "10"}, {Q::Angle, "270"}},
                      DrawnCase{"AlmostAFullTurn", {Q::Radius, "10"}, {Q::Angle, "359.9"}},
                      DrawnCase{"Tiny", {Q::Radius, "1e-30"}, {Q::Angle, "120"}},
                      DrawnCase{"Huge", {Q::Radius, "1e37"}, {Q::Angle, "45"}}),
    [](const ::testing::TestParamInfo<DrawnCase>& row) { return std::string(row.param.name); });

// Both frames are 8:5 and one is four times the other each way, so the ratio of the chords
// compares the scales alone.
TEST(LaidOutPicture, ResizedAtTheNewScale) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const VectorPicture small = layoutPicture(store, {}, 400, 250, estimatedMetrics(13));
  const VectorPicture large = layoutPicture(store, {}, 1600, 1000, estimatedMetrics(13));
  const double smallChord = distance(small.lines[0].from, small.lines[0].to);
  const double largeChord = distance(large.lines[0].from, large.lines[0].to);
  // The labels take the same pixels in both, so the geometry grows somewhat
  // more than four times.
  EXPECT_GT(largeChord, 4 * smallChord);
  EXPECT_LT(largeChord, 5 * smallChord);
}

TEST(LaidOutPicture, AnArcOfNoLengthSaysSo) {
  const QuantityStore store = test::solvedStore({Q::Arc, "0"}, {Q::Radius, "5"});
  const VectorPicture picture = layoutPicture(store, {}, 800, 500, estimatedMetrics(14));
  EXPECT_TRUE(picture.curves.empty() && picture.lines.empty() && picture.dots.empty());
  ASSERT_EQ(picture.labels.size(), 1u);
  EXPECT_EQ(picture.labels[0].text, "No arc to draw.");
  // Twice the left edge plus the width equals the frame's width just when the margins on both
  // sides are equal; the next line does the same for the height.
  EXPECT_DOUBLE_EQ(picture.labels[0].left * 2 + picture.labels[0].width, 800);
  EXPECT_DOUBLE_EQ(picture.labels[0].top * 2 + picture.labels[0].height, 500);
}

TEST(LayoutSvg, IsTheSavedPictureAtItsSize) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const std::string svg = layoutSvg(store, {});
  EXPECT_EQ(svg, svgText(savedPicture(store, {})));
  EXPECT_NE(svg.find("width=\"800.00\" height=\"500.00\""), std::string::npos);
  for (const std::string& text : pictureLabelTexts(store, {})) {
    // The '>' and the closing tag around the text make this match a whole one-line label, not a
    // part of a longer one.
    EXPECT_NE(svg.find('>' + text + "</text>"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace tolvane
