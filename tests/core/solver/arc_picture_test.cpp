#include "solver/arc_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solved_store.h"
#include "solver/arc_shape.h"
#include "solver/chord_versine_arc.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

PicturePoint bezierAt(PicturePoint start, const BezierPiece& piece, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * start.x + b * piece.control1.x + c * piece.control2.x + d * piece.end.x,
          a * start.y + b * piece.control1.y + c * piece.control2.y + d * piece.end.y};
}

// Points along the whole arc, 32 to a piece.
std::vector<PicturePoint> arcPoints(const ArcPicture& picture) {
  std::vector<PicturePoint> points;
  PicturePoint start = picture.arcStart;
  for (const BezierPiece& piece : picture.arc) {
    for (int i = 0; i <= 32; ++i) points.push_back(bezierAt(start, piece, i / 32.0));
    start = piece.end;
  }
  return points;
}

std::vector<PictureLine> linesOf(const ArcPicture& picture, PictureLineKind kind) {
  std::vector<PictureLine> lines;
  for (const PictureLine& line : picture.lines) {
    if (line.kind == kind) lines.push_back(line);
  }
  return lines;
}

TEST(ArcPicture, QuarterTurnFromItsChordAndVersine) {
  const ArcPicture picture = arcPicture(test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"}));
  ASSERT_FALSE(picture.empty);
  const double halfChord = 9.00316316 / 2, versine = 1.86461614, depth = 4.50158158;
  EXPECT_NEAR(picture.arcStart.x, -halfChord, 1e-6);
  EXPECT_EQ(picture.arcStart.y, 0);
  ASSERT_EQ(picture.arc.size(), 1u);
  EXPECT_NEAR(picture.arc[0].end.x, halfChord, 1e-6);
  EXPECT_NEAR(bezierAt(picture.arcStart, picture.arc[0], 0.5).y, versine, 1e-3);
  ASSERT_TRUE(picture.centre);
  EXPECT_EQ(picture.centre->x, 0);
  EXPECT_NEAR(picture.centre->y, -depth, 1e-6);
  EXPECT_EQ(linesOf(picture, PictureLineKind::Chord).size(), 1u);
  EXPECT_EQ(linesOf(picture, PictureLineKind::Versine).size(), 1u);
  EXPECT_EQ(linesOf(picture, PictureLineKind::Radius).size(), 2u);
  EXPECT_TRUE(linesOf(picture, PictureLineKind::TowardCentre).empty());
  EXPECT_NEAR(picture.bounds.left, -halfChord, 1e-6);
  EXPECT_NEAR(picture.bounds.right, halfChord, 1e-6);
  EXPECT_NEAR(picture.bounds.bottom, -depth, 1e-6);
  EXPECT_NEAR(picture.bounds.top, versine, 1e-6);
  ASSERT_EQ(picture.labels.size(), kPictureItems);
  for (std::size_t i = 0; i < kPictureItems; ++i) {
    EXPECT_EQ(picture.labels[i].item, static_cast<PictureItem>(i));
    EXPECT_FALSE(picture.labels[i].spots.empty());
  }
}

struct ArcCase {
  const char* name;
  Known first;
  Known second;
  std::size_t pieces;
  bool centreDrawn;
};

void PrintTo(const ArcCase& c, std::ostream* os) {
  *os << c.name;
}

class PictureOfAnArc : public ::testing::TestWithParam<ArcCase> {};

// The pieces keep to the circle through the ends and the arc's midpoint, the
// bounds hold every point drawn, and the radii meet at the centre or head for
// it.
TEST_P(PictureOfAnArc, FollowsItsCircle) {
  const ArcCase& c = GetParam();
  const QuantityStore store = test::solvedStore(c.first, c.second);
  const ArcPicture picture = arcPicture(store);
  ASSERT_FALSE(picture.empty);
  EXPECT_EQ(picture.arc.size(), c.pieces);
  EXPECT_EQ(picture.centre.has_value(), c.centreDrawn);

  const long double chord = store.Chord().value(), versine = store.Versine().value();
  const long double radius = (chord * chord / 4 + versine * versine) / (2 * versine);
  const double scale = static_cast<double>(std::max(chord, versine));
  const auto inBounds = [&](PicturePoint p) {
    const double slack = 1e-9 * scale;
    return p.x >= picture.bounds.left - slack && p.x <= picture.bounds.right + slack &&
           p.y >= picture.bounds.bottom - slack && p.y <= picture.bounds.top + slack;
  };
  double highest = -1e300;
  for (const PicturePoint p : arcPoints(picture)) {
    const long double dy = p.y - (versine - radius);
    const long double off = std::hypot(static_cast<long double>(p.x), dy) - radius;
    EXPECT_LE(std::fabs(off), 3e-4L * radius) << p.x << " " << p.y;
    EXPECT_TRUE(inBounds(p)) << p.x << " " << p.y;
    highest = std::max(highest, p.y);
  }
  EXPECT_NEAR(highest, static_cast<double>(versine), 1e-6 * scale);
  EXPECT_NEAR(picture.arc.back().end.x, static_cast<double>(chord / 2), 1e-12 * scale);

  for (const PictureLine& line : picture.lines) {
    EXPECT_TRUE(inBounds(line.from) && inBounds(line.to));
  }
  const auto radii = linesOf(picture, PictureLineKind::Radius);
  const auto toward = linesOf(picture, PictureLineKind::TowardCentre);
  ASSERT_EQ(radii.size() + toward.size(), 2u);
  for (const PictureLine& line : toward) {
    // From the end on, in the end's direction to the centre: the cross
    // product with it vanishes, and the line is a quarter of the chord long.
    const double toCentreX = -line.from.x, toCentreY = static_cast<double>(versine - radius);
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    EXPECT_NEAR(dx * toCentreY - dy * toCentreX, 0,
                1e-9 * std::hypot(dx, dy) * std::hypot(toCentreX, toCentreY));
    EXPECT_GT(dx * toCentreX + dy * toCentreY, 0);
    EXPECT_NEAR(std::hypot(dx, dy), static_cast<double>(chord / 4), 1e-9 * scale);
  }
  if (picture.centre) {
    EXPECT_TRUE(inBounds(*picture.centre));
  }

  // Each label may also stand along what it names: the arc's polyline on its
  // circle from end to end, the chord, the versine and the radii as drawn.
  ASSERT_EQ(picture.labels.size(), kPictureItems);
  for (const PictureLabel& label : picture.labels) {
    ASSERT_FALSE(label.along.empty());
    for (const auto& line : label.along) {
      ASSERT_FALSE(line.empty());
      for (const PicturePoint p : line) EXPECT_TRUE(inBounds(p)) << p.x << " " << p.y;
    }
  }
  const auto& arcLine = picture.labels[0].along.front();
  EXPECT_EQ(arcLine.front().x, picture.arcStart.x);
  EXPECT_EQ(arcLine.back().x, picture.arc.back().end.x);
  for (const PicturePoint p : arcLine) {
    const long double off =
        std::hypot(static_cast<long double>(p.x), p.y - (versine - radius)) - radius;
    EXPECT_LE(std::fabs(off), 1e-9L * radius);
  }
  // Every point between the ends is the arc's own point at its angle to the
  // last bit, those the second half mirrors from the first included.
  const ArcShape shape = arcShape(store);
  const ChordVersineArc exact(std::fabs(shape.chord), std::fabs(shape.versine));
  ASSERT_EQ(arcLine.size(), 33u);
  for (int i = 1; i < 32; ++i) {
    const ArcOffset p = exact.at(-exact.halfAngle() + 2 * exact.halfAngle() * i / 32);
    const PicturePoint& drawn = arcLine[static_cast<std::size_t>(i)];
    EXPECT_EQ(drawn.x, static_cast<double>(p.x)) << i;
    EXPECT_EQ(drawn.y, static_cast<double>(p.y)) << i;
  }
  EXPECT_EQ(picture.labels[2].along.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureOfAnArc,
    ::testing::Values(ArcCase{"Angle1", {Q::Radius, "1000"}, {Q::Angle, "1"}, 1, false},
                      // tan(angle / 2) = 1/2 at 53.13 degrees: the centre is drawn from there.
                      ArcCase{"Angle53", {Q::Radius, "10"}, {Q::Angle, "53"}, 1, false},
                      ArcCase{"Angle53_2", {Q::Radius, "10"}, {Q::Angle, "53.2"}, 1, true},
                      ArcCase{"Angle90", {Q::Arc, "10"}, {Q::Angle, "90"}, 1, true},
                      ArcCase{"Angle135", {Q::Radius, "10"}, {Q::Angle, "135"}, 2, true},
                      ArcCase{"HalfCircle", {Q::Radius, "10"}, {Q::Angle, "180"}, 2, true},
                      ArcCase{"Angle270", {Q::Radius, "10"}, {Q::Angle, "270"}, 3, true},
                      ArcCase{"AlmostAFullTurn", {Q::Radius, "10"}, {Q::Angle, "359.9"}, 4, true},
                      ArcCase{"FullTurn", {Q::Versine, "5"}, {Q::Angle, "360"}, 4, true},
                      ArcCase{"Tiny", {Q::Arc, "1e-30"}, {Q::Angle, "200"}, 3, true},
                      ArcCase{"Huge", {Q::Radius, "1e37"}, {Q::Angle, "10"}, 1, false}),
    [](const ::testing::TestParamInfo<ArcCase>& row) { return std::string(row.param.name); });

// A versine ten orders of magnitude below its chord is drawn to its own last
// digits: the origin sits on the chord, not at the centre 1e20 away.
TEST(ArcPicture, FlatArcKeepsItsVersine) {
  const QuantityStore store = test::solvedStore({Q::Arc, "1e10"}, {Q::Radius, "1e20"});
  const ArcPicture picture = arcPicture(store);
  ASSERT_EQ(picture.arc.size(), 1u);
  EXPECT_FALSE(picture.centre);
  const double versine = static_cast<double>(store.Versine().value());
  EXPECT_NEAR(versine, 0.125, 1e-6);
  EXPECT_NEAR(bezierAt(picture.arcStart, picture.arc[0], 0.5).y, versine, 1e-9 * versine);
  EXPECT_NEAR(picture.bounds.top, versine, 1e-12 * versine);
}

TEST(ArcPicture, NothingToDrawForAnArcOfNoLength) {
  const ArcPicture picture = arcPicture(test::solvedStore({Q::Arc, "0"}, {Q::Radius, "5"}));
  EXPECT_TRUE(picture.empty);
  EXPECT_TRUE(picture.arc.empty());
  EXPECT_TRUE(picture.lines.empty());
  EXPECT_TRUE(picture.labels.empty());
}

// A chord with no versine is a straight arc: drawn as the chord, the radii
// straight down toward a centre at infinity.
TEST(ArcPicture, StraightArc) {
  const ArcPicture picture = arcPicture(test::storeOf({0, 1, 7e18L, 1, 0}));
  ASSERT_FALSE(picture.empty);
  ASSERT_EQ(picture.arc.size(), 1u);
  for (const PicturePoint p : arcPoints(picture)) EXPECT_EQ(p.y, 0);
  for (const PictureLine& line : linesOf(picture, PictureLineKind::TowardCentre)) {
    EXPECT_EQ(line.to.x, line.from.x);
    EXPECT_EQ(line.to.y, -0.25);
  }
}

TEST(FitPicture, LargestScaleCentred) {
  struct Case {
    PictureBounds bounds;
    PictureRect target;
    PictureFit fit;
  };
  const Case cases[] = {
      {{-4.5, -2.6, 4.5, 1.9}, {0, 0, 900, 900}, {100, 450, 415}},
      // Wide: the height decides; the margin of the target is kept.
      {{-1, 0, 1, 1}, {10, 20, 1000, 100}, {100, 510, 120}},
      // No height: the width alone decides.
      {{0, 3, 10, 3}, {0, 0, 200, 50}, {20, 0, 85}},
      // A point stays at scale 1, in the middle.
      {{2, 2, 2, 2}, {0, 0, 100, 60}, {1, 48, 32}},
      // An arc near the largest Real48.
      {{-2e38, -2e38, 2e38, 2e38}, {0, 0, 200, 200}, {5e-37, 100, 100}},
  };
  for (const Case& c : cases) {
    const PictureFit fit = fitPicture(c.bounds, c.target);
    EXPECT_DOUBLE_EQ(fit.scale, c.fit.scale);
    EXPECT_DOUBLE_EQ(fit.originX, c.fit.originX);
    EXPECT_DOUBLE_EQ(fit.originY, c.fit.originY);
  }
}

}  // namespace
}  // namespace tolvane
