// The full-size template of a chain: a carpenter's three-centred arch laid
// with its springing line level, every traced point within the tolerance of
// its own circle, and the refusals one arc's template has.

#include "calc/chain_full_size.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane {
namespace {

// A three-centred arch of 1400 mm span: haunches of radius 400 and a crown of
// radius 1000, each turning 60 degrees. Worked by hand from the PC, the
// springing line running through the two haunch centres, 400 mm in from
// each end: the crown's centre lies 1000 cos 30 - 400 sin 60 = 519.615 mm
// below the springing line, midway, and the rise is 1000 - 519.615 = 480.385 mm.
ChainSolve threeCentredArch() {
  return solveChain({{{{Known::Radius, "400"}, {Known::Angle, "60"}}},
                     {{{Known::Radius, "1000"}, {Known::Angle, "60"}}, ChainLink::Same},
                     {{{Known::Radius, "400"}, {Known::Angle, "60"}}, ChainLink::Same}},
                    {});
}

constexpr PaperSize kA4{190, 277};
const double kCrownDepth = 1000 * std::cos(30 * 3.14159265358979323846 / 180);  // 866.025...
const double kCrownBelow = kCrownDepth - 346.41016151377545;                    // 519.615

TEST(ChainFullSize, TheArchIsTracedOnItsThreeCircles) {
  const ChainSolve arch = threeCentredArch();
  ASSERT_EQ(arch.arcs.size(), 3u);
  const Result<FullSizeTemplate, TemplateRefusal> tiled =
      chainFullSizeTemplate(arch, {}, FullSizeUnit::Millimetre, kA4);
  ASSERT_TRUE(tiled.ok());
  const ChordPiece chord = tiled->chord;
  // The springing line level and the span whole.
  EXPECT_NEAR(chord.from.y, chord.to.y, 1e-9);
  EXPECT_NEAR(chord.to.x - chord.from.x, 1400, 1e-9);
  const double x0 = chord.from.x;
  const double y0 = chord.from.y;
  const struct {
    double x, y, r;
  } circles[] = {{x0 + 400, y0, 400}, {x0 + 700, y0 + kCrownBelow, 1000}, {x0 + 1000, y0, 400}};
  std::size_t points = 0;
  double highest = y0;
  for (const Sheet& sheet : tiled->sheets) {
    for (const ArcPiece& piece : sheet.arc) {
      for (const PagePoint p : piece.points) {
        const double x = p.x + sheet.offset.x;
        const double y = p.y + sheet.offset.y;
        double off = 1e9;
        for (const auto& c : circles)
          off = std::min(off, std::fabs(std::hypot(x - c.x, y - c.y) - c.r));
        ASSERT_LE(off, kArcTolerance + 1e-9) << sheet.name << " " << x << "," << y;
        EXPECT_LE(y, y0 + 1e-9);  // above the springing line
        highest = std::min(highest, y);
        ++points;
      }
    }
  }
  EXPECT_GT(points, 100u);
  // The crown's top is traced: its rise above the springing line.
  EXPECT_NEAR(y0 - highest, 1000 - kCrownBelow, 0.01);
  // The haunches' centres stand on the springing line, on their sheets; the
  // crown's lies below the template's box.
  std::size_t centres = 0;
  for (const Sheet& sheet : tiled->sheets) {
    centres += sheet.moreCentres.size() + (sheet.centre ? 1 : 0);
  }
  EXPECT_GE(centres, 2u);
  // Every sheet names its printed neighbours only.
  for (const Sheet& sheet : tiled->sheets) {
    for (const std::string* side : {&sheet.left, &sheet.right, &sheet.above, &sheet.below}) {
      if (side->empty()) continue;
      EXPECT_TRUE(std::any_of(tiled->sheets.begin(), tiled->sheets.end(),
                              [side](const Sheet& other) { return other.name == *side; }))
          << sheet.name << " names " << *side;
    }
  }
  // No ticks without a step; with one, the ordinates from the springing
  // line, each tick on it and its point on the arch's own circle: the crown's
  // at 700 mm is the rise.
  for (const Sheet& sheet : tiled->sheets) EXPECT_TRUE(sheet.ticks.empty()) << sheet.name;
  const Result<FullSizeTemplate, TemplateRefusal> ticked =
      chainFullSizeTemplate(arch, {}, FullSizeUnit::Millimetre, kA4, Real48(100));
  ASSERT_TRUE(ticked.ok());
  std::size_t ticks = 0;
  bool crown = false;
  for (const Sheet& sheet : ticked->sheets) {
    for (const StationTick& tick : sheet.ticks) {
      EXPECT_NEAR(tick.onChord.y + sheet.offset.y, y0, 1e-9) << sheet.name;
      const double x = tick.onArc.x + sheet.offset.x;
      const double y = tick.onArc.y + sheet.offset.y;
      double off = 1e9;
      for (const auto& c : circles) {
        off = std::min(off, std::fabs(std::hypot(x - c.x, y - c.y) - c.r));
      }
      EXPECT_LE(off, 1e-6) << sheet.name << " " << tick.offset;
      if (tick.offset == "700.00000") {
        EXPECT_EQ(tick.ordinate, "480.38476");
        crown = true;
      }
      ++ticks;
    }
  }
  EXPECT_TRUE(crown);
  EXPECT_GE(ticks, 15u);  // 0 to 1400 every 100, some on two sheets where they overlap
  const Result<std::size_t, TemplateRefusal> counted =
      chainFullSizeSheetCount(arch, {}, FullSizeUnit::Millimetre, kA4);
  ASSERT_TRUE(counted.ok());
  EXPECT_EQ(*counted, tiled->sheets.size());
}

TEST(ChainFullSize, RefusesAsOneArcsTemplateDoes) {
  const ChainSolve arch = threeCentredArch();
  const struct {
    const char* name;
    FullSizeUnit unit;
    PaperSize paper;
    TemplateProblem problem;
  } cases[] = {
      {"paper no larger than its overlaps",
       FullSizeUnit::Millimetre,
       {20, 20},
       TemplateProblem::PaperTooSmall},
      // 1400 m across in metres: thousands of sheets.
      {"the arch in metres", FullSizeUnit::Metre, kA4, TemplateProblem::TooManySheets},
  };
  for (const auto& c : cases) {
    const Result<FullSizeTemplate, TemplateRefusal> tiled =
        chainFullSizeTemplate(arch, {}, c.unit, c.paper);
    ASSERT_FALSE(tiled.ok()) << c.name;
    EXPECT_EQ(tiled.error().problem, c.problem) << c.name;
  }
  EXPECT_FALSE(chainFullSizeTemplate(ChainSolve{}, {}, FullSizeUnit::Millimetre, kA4).ok());
}

}  // namespace
}  // namespace tolvane
