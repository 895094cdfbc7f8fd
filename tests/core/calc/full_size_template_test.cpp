#include "calc/full_size_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout_case.h"

namespace tolvane {
namespace {

using test::Known;
using Q = Quantity;

// Printable areas: A4 and Letter with 10 mm margins, A4 on its side.
constexpr PaperSize kA4{190, 277};
constexpr PaperSize kA4Landscape{277, 190};
constexpr PaperSize kLetter{195.9, 259.4};

struct TemplateCase {
  const char* name;
  Known first;
  Known second;
  bool feetInches;
  FullSizeUnit unit;
  PaperSize paper;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
  *os << c.name;
}

QuantityStore storeOf(const Known& first, const Known& second, bool feetInches) {
  if (!feetInches) return test::solvedStore(first, second);
  Calculator calc;
  MemoryHost host(true);
  test::solve(calc, host, first, second);
  EXPECT_TRUE(host.messages().empty());
  return calc.store();
}

struct Circle {
  double centreX;
  double centreY;
  double radius;
  double halfAngle;  // of the arc, at the centre
};

// The arc's circle on the template, from the store's chord and versine and
// where the template put the chord.
Circle circleOf(const QuantityStore& store, const FullSizeTemplate& sheets) {
  const double scale = millimetresPer(sheets.unit);
  const double chord = std::fabs(static_cast<double>(store.Chord().value())) * scale;
  const double versine = std::fabs(static_cast<double>(store.Versine().value())) * scale;
  const double radius = (chord * chord / 4 + versine * versine) / (2 * versine);
  const double middle = (sheets.chord.from.x + sheets.chord.to.x) / 2;
  return {middle, sheets.chord.from.y + (radius - versine), radius,
          2 * std::atan2(2 * versine, chord)};
}

PagePoint onTemplate(const Sheet& sheet, PagePoint p) {
  return {p.x + sheet.offset.x, p.y + sheet.offset.y};
}

bool onSheet(const FullSizeTemplate& t, const Sheet& sheet, PagePoint p, double slack = 1e-9) {
  return p.x >= sheet.offset.x - slack && p.x <= sheet.offset.x + t.paper.width + slack &&
         p.y >= sheet.offset.y - slack && p.y <= sheet.offset.y + t.paper.height + slack;
}

double distanceToSegment(PagePoint p, PagePoint a, PagePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double t =
      length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far the point is from the sheet's pieces of the arc, on the template.
double distanceToArc(const Sheet& sheet, PagePoint p) {
  double nearest = INFINITY;
  for (const ArcPiece& piece : sheet.arc) {
    for (std::size_t i = 0; i + 1 < piece.points.size(); ++i) {
      nearest = std::min(nearest, distanceToSegment(p, onTemplate(sheet, piece.points[i]),
                                                    onTemplate(sheet, piece.points[i + 1])));
    }
  }
  return nearest;
}

class FullSize : public ::testing::TestWithParam<TemplateCase> {};

// Put together by their offsets, the sheets draw the arc: every point of the
// true arc lies on a printed sheet and on that sheet's pieces to within
// 0.1 mm, and every point of a piece lies on the circle; neighbours overlap
// by 10 mm, and a point in the overlap is drawn on both.
TEST_P(FullSize, SheetsPutTogetherDrawTheArc) {
  const TemplateCase& c = GetParam();
  const QuantityStore store = storeOf(c.first, c.second, c.feetInches);
  const Result<FullSizeTemplate, TemplateRefusal> made =
      fullSizeTemplate(store, {c.feetInches, '.'}, c.unit, c.paper, std::nullopt);
  ASSERT_TRUE(made.ok());
  const FullSizeTemplate& t = *made;
  const Result<std::size_t, TemplateRefusal> count =
      fullSizeSheetCount(store, {c.feetInches, '.'}, c.unit, c.paper);
  ASSERT_TRUE(count.ok());
  EXPECT_EQ(*count, t.sheets.size());
  EXPECT_LE(t.sheets.size(), kMostSheets);
  EXPECT_EQ(t.unit, c.feetInches ? FullSizeUnit::Foot : c.unit);
  const Circle circle = circleOf(store, t);
  EXPECT_NEAR(t.width, static_cast<double>(t.columns) * (c.paper.width - 10) + 10, 1e-9);
  EXPECT_NEAR(t.height, static_cast<double>(t.rows) * (c.paper.height - 10) + 10, 1e-9);
  EXPECT_NEAR(circle.centreX, t.width / 2, 1e-9 * t.width);

  std::map<std::pair<std::size_t, std::size_t>, const Sheet*> byPlace;
  for (const Sheet& sheet : t.sheets) {
    EXPECT_EQ(sheet.name, columnName(sheet.column) + std::to_string(sheet.row + 1));
    EXPECT_DOUBLE_EQ(sheet.offset.x, static_cast<double>(sheet.column) * (c.paper.width - 10));
    EXPECT_DOUBLE_EQ(sheet.offset.y, static_cast<double>(sheet.row) * (c.paper.height - 10));
    EXPECT_FALSE(sheet.arc.empty() && sheet.chord.empty()) << sheet.name;
    byPlace[{sheet.column, sheet.row}] = &sheet;
    for (const ArcPiece& piece : sheet.arc) {
      ASSERT_GE(piece.points.size(), 2u);
      for (const PagePoint p : piece.points) {
        EXPECT_TRUE(p.x >= 0 && p.x <= c.paper.width && p.y >= 0 && p.y <= c.paper.height)
            << sheet.name << " " << p.x << ", " << p.y;
        const PagePoint q = onTemplate(sheet, p);
        EXPECT_NEAR(std::hypot(q.x - circle.centreX, q.y - circle.centreY), circle.radius, 0.1)
            << sheet.name;
      }
    }
  }
  // Each name at each edge is the printed neighbour's there.
  for (const Sheet& sheet : t.sheets) {
    const auto nameAt = [&](long column, long row) -> std::string {
      if (column < 0 || row < 0) return "";
      const auto found =
          byPlace.find({static_cast<std::size_t>(column), static_cast<std::size_t>(row)});
      return found == byPlace.end() ? "" : found->second->name;
    };
    const auto column = static_cast<long>(sheet.column), row = static_cast<long>(sheet.row);
    EXPECT_EQ(sheet.left, nameAt(column - 1, row)) << sheet.name;
    EXPECT_EQ(sheet.right, nameAt(column + 1, row)) << sheet.name;
    EXPECT_EQ(sheet.above, nameAt(column, row - 1)) << sheet.name;
    EXPECT_EQ(sheet.below, nameAt(column, row + 1)) << sheet.name;
  }

  // The arc sampled every 0.5 mm or so, its ends included.
  const double length = 2 * circle.halfAngle * circle.radius;
  const int samples = std::max(2000, static_cast<int>(std::ceil(length / 0.5)));
  int inOverlap = 0;
  for (int i = 0; i <= samples; ++i) {
    const double alpha = -circle.halfAngle + 2 * circle.halfAngle * i / samples;
    const PagePoint p{circle.centreX + circle.radius * std::sin(alpha),
                      circle.centreY - circle.radius * std::cos(alpha)};
    int holding = 0;
    for (const Sheet& sheet : t.sheets) {
      if (!onSheet(t, sheet, p)) continue;
      ++holding;
      EXPECT_LE(distanceToArc(sheet, p), 0.1) << sheet.name << " at " << p.x << ", " << p.y;
    }
    EXPECT_GE(holding, 1) << p.x << ", " << p.y;
    if (holding > 1) ++inOverlap;
  }
  if (t.sheets.size() > 1) {
    EXPECT_GT(inOverlap, 0);
  }

  // The chord along its sheets.
  EXPECT_NEAR(t.chord.from.y, t.chord.to.y, 1e-9);
  for (int i = 0; i <= 200; ++i) {
    const PagePoint p{t.chord.from.x + (t.chord.to.x - t.chord.from.x) * i / 200, t.chord.from.y};
    if (t.chord.to.x == t.chord.from.x) break;
    int holding = 0;
    for (const Sheet& sheet : t.sheets) {
      if (!onSheet(t, sheet, p)) continue;
      ++holding;
      ASSERT_EQ(sheet.chord.size(), 1u) << sheet.name;
      EXPECT_LE(distanceToSegment(p, onTemplate(sheet, sheet.chord[0].from),
                                  onTemplate(sheet, sheet.chord[0].to)),
                1e-6);
    }
    EXPECT_GE(holding, 1);
  }

  // The centre on every printed sheet it falls on, and only there.
  ASSERT_TRUE(t.centre.has_value());
  EXPECT_NEAR(t.centre->y, circle.centreY, 1e-6 * circle.radius);
  for (const Sheet& sheet : t.sheets) {
    EXPECT_EQ(sheet.centre.has_value(), onSheet(t, sheet, *t.centre, 0)) << sheet.name;
    if (sheet.centre) {
      const PagePoint at = onTemplate(sheet, *sheet.centre);
      EXPECT_NEAR(at.x, t.centre->x, 1e-9);
      EXPECT_NEAR(at.y, t.centre->y, 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FullSize,
                         ::testing::Values(TemplateCase{"QuarterTurnInMillimetres",
                                                        {Q::Radius, "1000"},
                                                        {Q::Angle, "90"},
                                                        false,
                                                        FullSizeUnit::Millimetre,
                                                        kA4},
                                           TemplateCase{"ThreeQuarterTurnInMetres",
                                                        {Q::Radius, "2"},
                                                        {Q::Angle, "270"},
                                                        false,
                                                        FullSizeUnit::Metre,
                                                        kA4Landscape},
                                           TemplateCase{"FullCircleInInches",
                                                        {Q::Versine, "30"},
                                                        {Q::Angle, "360"},
                                                        false,
                                                        FullSizeUnit::Inch,
                                                        kLetter},
                                           TemplateCase{"FlatTenMetres",
                                                        {Q::Chord, "10"},
                                                        {Q::Versine, "0.05"},
                                                        false,
                                                        FullSizeUnit::Metre,
                                                        kA4},
                                           TemplateCase{"HalfCircleInFeetInches",
                                                        {Q::Radius, "3-0"},
                                                        {Q::Angle, "180"},
                                                        true,
                                                        FullSizeUnit::Millimetre,
                                                        kA4},
                                           TemplateCase{"OnOneSheetInCentimetres",
                                                        {Q::Arc, "10"},
                                                        {Q::Angle, "90"},
                                                        false,
                                                        FullSizeUnit::Centimetre,
                                                        kA4},
                                           TemplateCase{"NearlyFlatInFeet",
                                                        {Q::Radius, "1000"},
                                                        {Q::Angle, "0.5"},
                                                        false,
                                                        FullSizeUnit::Foot,
                                                        kA4Landscape}),
                         [](const ::testing::TestParamInfo<TemplateCase>& row) {
                           return std::string(row.param.name);
                         });

std::vector<std::string> namesOf(const FullSizeTemplate& t) {
  std::vector<std::string> names;
  for (const Sheet& sheet : t.sheets) names.push_back(sheet.name);
  return names;
}

// Radius 1000 mm, Angle 90 on A4: the chord 1414.21 mm and the versine
// 292.89 mm with their margins need 8 columns of 180 mm steps and 2 rows of
// 267 mm. The drawing, centred on the 1450 x 544 mm grid, has its chord at
// y = 418.45, in the second row only, across all eight columns; the arc rises
// into the first row (y <= 277) where |x - 725| <= 529.1, over columns B to G.
TEST(FullSizeTemplate, SheetsOfAKnownArc) {
  const QuantityStore store = test::solvedStore({Q::Radius, "1000"}, {Q::Angle, "90"});
  const auto made = fullSizeTemplate(store, {}, FullSizeUnit::Millimetre, kA4, std::nullopt);
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made->columns, 8u);
  EXPECT_EQ(made->rows, 2u);
  EXPECT_DOUBLE_EQ(made->width, 1450);
  EXPECT_DOUBLE_EQ(made->height, 544);
  EXPECT_EQ(namesOf(*made), (std::vector<std::string>{"B1", "C1", "D1", "E1", "F1", "G1", "A2",
                                                      "B2", "C2", "D2", "E2", "F2", "G2", "H2"}));
  const auto count = fullSizeSheetCount(store, {}, FullSizeUnit::Millimetre, kA4);
  ASSERT_TRUE(count.ok());
  EXPECT_EQ(*count, 14u);
  const Sheet& b1 = made->sheets[0];
  EXPECT_EQ(b1.left, "");
  EXPECT_EQ(b1.right, "C1");
  EXPECT_EQ(b1.below, "B2");
  EXPECT_EQ(made->sheets[6].above, "");  // A2: A1 is not printed
  // The centre, 707.1 mm below the chord, falls off the grid.
  for (const Sheet& sheet : made->sheets) EXPECT_FALSE(sheet.centre) << sheet.name;
  // A tenth of the radius fits one sheet: 141.4 + 20 across, 29.3 + 20 down.
  const QuantityStore small = test::solvedStore({Q::Radius, "100"}, {Q::Angle, "90"});
  const auto one = fullSizeSheetCount(small, {}, FullSizeUnit::Millimetre, kA4);
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(*one, 1u);
}

// The stations of the Ordinates tab as ticks on the chord, each on every
// sheet its tick falls on, with the table's texts; the arc's point above each
// on the circle.
TEST(FullSizeTemplate, OrdinateStationsAsTicks) {
  const QuantityStore store = test::solvedStore({Q::Radius, "1000"}, {Q::Angle, "90"});
  const auto made = fullSizeTemplate(store, {}, FullSizeUnit::Millimetre, kA4, Real48(50.0L));
  ASSERT_TRUE(made.ok());
  const Circle circle = circleOf(store, *made);
  std::map<std::string, int> seen;
  for (const Sheet& sheet : made->sheets) {
    for (const StationTick& tick : sheet.ticks) {
      ++seen[tick.offset];
      EXPECT_NEAR(tick.onChord.y + sheet.offset.y, made->chord.from.y, 1e-9);
      EXPECT_TRUE(onSheet(*made, sheet, onTemplate(sheet, tick.onChord))) << sheet.name;
      const PagePoint top = onTemplate(sheet, tick.onArc);
      EXPECT_NEAR(std::hypot(top.x - circle.centreX, top.y - circle.centreY), circle.radius, 0.1)
          << tick.offset;
      EXPECT_NEAR(top.x - made->chord.from.x, std::stod(tick.offset), 1e-5);
    }
  }
  // 0, 50, ..., 1400 and the far end, 1414.21356, the chord's left end at
  // x = 17.89 on the grid.
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(seen["0.00000"], 1);
  EXPECT_EQ(seen["1414.21356"], 1);
  // The tick at 350 (x = 367.89) lies in the overlap of B2 and C2, 360 to 370.
  EXPECT_EQ(seen["350.00000"], 2);
  EXPECT_EQ(seen["300.00000"], 1);

  const auto noTable = fullSizeTemplate(test::solvedStore({Q::Radius, "100"}, {Q::Angle, "270"}),
                                        {}, FullSizeUnit::Millimetre, kA4, Real48(10.0L));
  ASSERT_TRUE(noTable.ok());
  for (const Sheet& sheet : noTable->sheets) EXPECT_TRUE(sheet.ticks.empty());

  // Feet-inches texts, the lengths in feet.
  const QuantityStore feet = storeOf({Q::Radius, "3-0"}, {Q::Angle, "90"}, true);
  const auto inFeet =
      fullSizeTemplate(feet, {true, '.'}, FullSizeUnit::Millimetre, kA4, Real48(1.0L));
  ASSERT_TRUE(inFeet.ok());
  EXPECT_EQ(inFeet->unit, FullSizeUnit::Foot);
  ASSERT_FALSE(inFeet->sheets.empty());
  bool foundOneFoot = false;
  for (const Sheet& sheet : inFeet->sheets) {
    for (const StationTick& tick : sheet.ticks) foundOneFoot |= tick.offset == "1-0";
  }
  EXPECT_TRUE(foundOneFoot);
}

struct LabelCase {
  const char* name;
  Known first;
  Known second;
  bool feetInches;
  FullSizeUnit unit;
  PaperSize paper;
  long double step;  // in the arc's units
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class TickLabels : public ::testing::TestWithParam<LabelCase> {};

bool boxInside(const LabelBox& box, PaperSize paper) {
  return box.left >= 0 && box.top >= 0 && box.left + box.width <= paper.width &&
         box.top + box.height <= paper.height;
}

// How far the point is from the box, 0 inside it.
double distanceToBox(PagePoint p, const LabelBox& box) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - (box.left + box.width)});
  const double dy = std::max({box.top - p.y, 0.0, p.y - (box.top + box.height)});
  return std::hypot(dx, dy);
}

// Every label lies wholly inside its sheet's printable area, next to what it
// names: the offset's within the tick's 4 mm and a gap of the chord, the
// ordinate's a millimetre from the arc's point; the ordinate's beside every
// arc point on the tick's sheet and on no other.
TEST_P(TickLabels, InsideTheirSheet) {
  const LabelCase& c = GetParam();
  const QuantityStore store = storeOf(c.first, c.second, c.feetInches);
  const TextStyle style{c.feetInches, '.'};
  const auto made = fullSizeTemplate(store, style, c.unit, c.paper, Real48(c.step));
  ASSERT_TRUE(made.ok());
  std::size_t ticks = 0;
  for (const Sheet& sheet : made->sheets) {
    for (const StationTick& tick : sheet.ticks) {
      ++ticks;
      const LabelBox& offset = tick.offsetLabel;
      EXPECT_TRUE(boxInside(offset, c.paper))
          << sheet.name << " " << tick.offset << " at " << offset.left << ", " << offset.top;
      // Room for each character as wide as a digit of Liberation Sans, 0.556.
      EXPECT_GE(offset.width, 0.556 * kLabelText * static_cast<double>(tick.offset.size()));
      EXPECT_GE(offset.height, 2 * kLabelLine);
      EXPECT_LE(distanceToBox(tick.onChord, offset), 4 + 1) << sheet.name << " " << tick.offset;
      const bool arcOnSheet = tick.onArc.x >= 0 && tick.onArc.x <= c.paper.width &&
                              tick.onArc.y >= 0 && tick.onArc.y <= c.paper.height;
      ASSERT_EQ(tick.ordinateLabel.has_value(), arcOnSheet) << sheet.name << " " << tick.offset;
      if (!tick.ordinateLabel) continue;
      EXPECT_TRUE(boxInside(*tick.ordinateLabel, c.paper))
          << sheet.name << " " << tick.ordinate << " at " << tick.ordinateLabel->left << ", "
          << tick.ordinateLabel->top;
      EXPECT_LE(distanceToBox(tick.onArc, *tick.ordinateLabel), 1.5);
    }
  }
  EXPECT_GT(ticks, 0u);
}

// The quarter turn's tick at 350 mm lies 2.1 mm from the right edge of B2
// (367.89 on the template, B2 from 180 to 370). A versine of 256.5 mm on one
// row of A4 puts the chord at (277 + 256.5) / 2 = 266.75, 10.25 mm above the
// sheet's bottom edge: too near for the labels under it. Feet-inches texts
// are the longest; on a narrow strip of paper every tick is near an edge.
INSTANTIATE_TEST_SUITE_P(Table, TickLabels,
                         ::testing::Values(LabelCase{"TickNearTheRightEdge",
                                                     {Q::Radius, "1000"},
                                                     {Q::Angle, "90"},
                                                     false,
                                                     FullSizeUnit::Millimetre,
                                                     kA4,
                                                     50},
                                           LabelCase{"ChordNearTheBottomEdge",
                                                     {Q::Chord, "1200"},
                                                     {Q::Versine, "256.5"},
                                                     false,
                                                     FullSizeUnit::Millimetre,
                                                     kA4,
                                                     75},
                                           LabelCase{"FeetInchesTexts",
                                                     {Q::Radius, "3-0"},
                                                     {Q::Angle, "90"},
                                                     true,
                                                     FullSizeUnit::Millimetre,
                                                     kA4,
                                                     0.25L},
                                           LabelCase{"FlatArcInMetres",
                                                     {Q::Chord, "10"},
                                                     {Q::Versine, "0.05"},
                                                     false,
                                                     FullSizeUnit::Metre,
                                                     kA4Landscape,
                                                     0.25L},
                                           LabelCase{"NarrowPaper",
                                                     {Q::Chord, "165"},
                                                     {Q::Versine, "10"},
                                                     false,
                                                     FullSizeUnit::Millimetre,
                                                     PaperSize{30, 40},
                                                     5}),
                         [](const ::testing::TestParamInfo<LabelCase>& row) {
                           return std::string(row.param.name);
                         });

// Where the sheet ends under the chord, the offset's label stands above it,
// beside the tick; elsewhere under it, across the tick.
TEST(FullSizeTemplate, OffsetLabelAboveTheChordAtTheBottomEdge) {
  const QuantityStore near = test::solvedStore({Q::Chord, "1200"}, {Q::Versine, "256.5"});
  const auto made = fullSizeTemplate(near, {}, FullSizeUnit::Millimetre, kA4, Real48(75.0L));
  ASSERT_TRUE(made.ok());
  ASSERT_EQ(made->rows, 1u);
  for (const Sheet& sheet : made->sheets) {
    for (const StationTick& tick : sheet.ticks) {
      const LabelBox& box = tick.offsetLabel;
      EXPECT_LE(box.top + box.height, tick.onChord.y - 4) << sheet.name << " " << tick.offset;
      EXPECT_TRUE(box.left >= tick.onChord.x || box.left + box.width <= tick.onChord.x);
      EXPECT_EQ(box.align, box.left >= tick.onChord.x ? LabelAlign::Left : LabelAlign::Right);
    }
  }
  const QuantityStore room = test::solvedStore({Q::Chord, "1200"}, {Q::Versine, "200"});
  const auto under = fullSizeTemplate(room, {}, FullSizeUnit::Millimetre, kA4, Real48(75.0L));
  ASSERT_TRUE(under.ok());
  for (const Sheet& sheet : under->sheets) {
    for (const StationTick& tick : sheet.ticks) {
      const LabelBox& box = tick.offsetLabel;
      EXPECT_GE(box.top, tick.onChord.y + 4) << sheet.name << " " << tick.offset;
      EXPECT_TRUE(box.left <= tick.onChord.x && tick.onChord.x <= box.left + box.width);
      EXPECT_EQ(box.align, LabelAlign::Centre);
    }
  }
}

// Above 500 sheets the template is refused with the count: a chord of 100 m
// on one row of A4 takes ceil((100000 + 20 - 10) / 180) = 556 sheets. A grid
// far too large to count says how many it takes at least.
TEST(FullSizeTemplate, RefusedWithTheCount) {
  const QuantityStore long100 = test::solvedStore({Q::Chord, "100"}, {Q::Versine, "0.2"});
  const auto refused = fullSizeSheetCount(long100, {}, FullSizeUnit::Metre, kA4);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().problem, TemplateProblem::TooManySheets);
  EXPECT_EQ(refused.error().sheets, 556u);
  EXPECT_FALSE(refused.error().atLeast);
  EXPECT_FALSE(fullSizeTemplate(long100, {}, FullSizeUnit::Metre, kA4, std::nullopt).ok());
  // In centimetres it is 1 m long: ceil((1000 + 10) / 180) = 6 sheets.
  const auto shorter = fullSizeSheetCount(long100, {}, FullSizeUnit::Centimetre, kA4);
  ASSERT_TRUE(shorter.ok());
  EXPECT_EQ(*shorter, 6u);

  const QuantityStore huge = test::solvedStore({Q::Arc, "1e10"}, {Q::Radius, "1e20"});
  const auto farTooMany = fullSizeSheetCount(huge, {}, FullSizeUnit::Millimetre, kA4);
  ASSERT_FALSE(farTooMany.ok());
  EXPECT_EQ(farTooMany.error().problem, TemplateProblem::TooManySheets);
  EXPECT_TRUE(farTooMany.error().atLeast);
  EXPECT_EQ(farTooMany.error().sheets, 55555556u);  // ceil((1e10 + 10) / 180)
  const QuantityStore largest = test::solvedStore({Q::Radius, "1e37"}, {Q::Angle, "90"});
  const auto largestRefused = fullSizeSheetCount(largest, {}, FullSizeUnit::Foot, kA4);
  ASSERT_FALSE(largestRefused.ok());
  EXPECT_EQ(largestRefused.error().sheets, UINT64_MAX);
}

TEST(FullSizeTemplate, NothingToDrawOrNoRoomOnThePaper) {
  const QuantityStore none = test::solvedStore({Q::Arc, "0"}, {Q::Radius, "5"});
  const auto empty = fullSizeSheetCount(none, {}, FullSizeUnit::Millimetre, kA4);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().problem, TemplateProblem::NothingToDraw);
  const QuantityStore arc = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  for (const PaperSize paper : {PaperSize{20, 277}, PaperSize{190, 0}, PaperSize{-190, 277},
                                PaperSize{NAN, 277}, PaperSize{190, INFINITY}}) {
    const auto refused = fullSizeTemplate(arc, {}, FullSizeUnit::Millimetre, paper, std::nullopt);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().problem, TemplateProblem::PaperTooSmall);
  }
  // A straight arc is its chord.
  const auto straight = fullSizeTemplate(test::storeOf({0, 1, 7e18L, 1000, 0}), {},
                                         FullSizeUnit::Millimetre, kA4, std::nullopt);
  ASSERT_TRUE(straight.ok());
  ASSERT_EQ(straight->sheets.size(), 6u);  // ceil((1000 + 10) / 180) across one row
  for (const Sheet& sheet : straight->sheets) {
    ASSERT_EQ(sheet.arc.size(), 1u);
    EXPECT_EQ(sheet.arc[0].points.front().y, sheet.chord[0].from.y);
    EXPECT_FALSE(sheet.centre);
  }
}

// How many sheets an arc takes on A4, up to the most that are printed, and
// the refusals around that bound.
struct SheetCountCase {
  const char* name;
  Known first;
  Known second;
  PaperSize paper;
  std::size_t sheets;  // made, or refused as taking that many
  std::optional<TemplateProblem> refused;
};

void PrintTo(const SheetCountCase& c, std::ostream* os) {
  *os << c.name;
}

class SheetCount : public ::testing::TestWithParam<SheetCountCase> {};

TEST_P(SheetCount, MadeOrRefused) {
  const SheetCountCase& c = GetParam();
  const QuantityStore store = test::solvedStore(c.first, c.second);
  const auto count = fullSizeSheetCount(store, {}, FullSizeUnit::Millimetre, c.paper);
  const auto made = fullSizeTemplate(store, {}, FullSizeUnit::Millimetre, c.paper, std::nullopt);
  if (c.refused) {
    ASSERT_FALSE(count.ok());
    EXPECT_EQ(count.error().problem, *c.refused);
    EXPECT_EQ(count.error().sheets, c.sheets);
    EXPECT_FALSE(count.error().atLeast);
    ASSERT_FALSE(made.ok());
    EXPECT_EQ(made.error().problem, *c.refused);
    return;
  }
  ASSERT_TRUE(count.ok());
  EXPECT_EQ(*count, c.sheets);
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made->sheets.size(), c.sheets);
}

// A flat chord on one row of A4 takes ceil((chord + 2 * 10 - 10) / 180)
// sheets: 89990 mm takes 500, 89991 mm 501. A printable area 15 mm high
// leaves no room between the overlaps at its top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetCount,
    ::testing::Values(
        SheetCountCase{"ShortChordOnOneSheet", {Q::Chord, "165"}, {Q::Versine, "10"}, kA4, 1, {}},
        SheetCountCase{
            "QuarterTurnOnTheMostSheets", {Q::Radius, "26950"}, {Q::Angle, "90"}, kA4, 500, {}},
        SheetCountCase{
            "FlatChordOnTheMostSheets", {Q::Chord, "89990"}, {Q::Versine, "100"}, kA4, 500, {}},
        SheetCountCase{"FlatChordOneSheetTooMany",
                       {Q::Chord, "89991"},
                       {Q::Versine, "100"},
                       kA4,
                       501,
                       TemplateProblem::TooManySheets},
        SheetCountCase{"PaperTooShortForTheOverlaps",
                       {Q::Radius, "100"},
                       {Q::Angle, "90"},
                       PaperSize{190, 15},
                       0,
                       TemplateProblem::PaperTooSmall}),
    [](const ::testing::TestParamInfo<SheetCountCase>& row) {
      return std::string(row.param.name);
    });

// In centimetres a length of 2 is 20 mm on paper, and the arc keeps within
// 0.01 mm of the circle. Radius 10 cm, Angle 90: the chord is 141.42 mm, on
// one sheet 190 mm across, so its left end lies at 95 - 70.71 = 24.29 mm and
// the tick at 2 cm at 44.29 mm. A step of 2 acos(1 - 0.01 / 100) = 0.02828
// over the quarter turn takes ceil(55.5) = 56 pieces, 57 points.
TEST(FullSizeTemplate, CentimetresDrawnToScale) {
  const QuantityStore store = test::solvedStore({Q::Radius, "10"}, {Q::Angle, "90"});
  const auto made = fullSizeTemplate(store, {}, FullSizeUnit::Centimetre, kA4, Real48(2.0L));
  ASSERT_TRUE(made.ok());
  ASSERT_EQ(made->sheets.size(), 1u);
  const Sheet& a1 = made->sheets[0];
  EXPECT_EQ(a1.name, "A1");
  const auto tick = std::find_if(a1.ticks.begin(), a1.ticks.end(),
                                 [](const StationTick& t) { return t.offset == "2.00000"; });
  ASSERT_NE(tick, a1.ticks.end());
  EXPECT_NEAR(tick->onChord.x, 44.29, 0.005);

  const Circle circle = circleOf(store, *made);
  EXPECT_NEAR(circle.radius, 100, 1e-6);
  std::size_t points = 0;
  for (const ArcPiece& piece : a1.arc) {
    points += piece.points.size();
    for (std::size_t i = 0; i < piece.points.size(); ++i) {
      const PagePoint p = onTemplate(a1, piece.points[i]);
      EXPECT_NEAR(std::hypot(p.x - circle.centreX, p.y - circle.centreY), circle.radius, 1e-6);
      if (i + 1 == piece.points.size()) break;
      // The line to the next point cuts inside the circle, most at its middle.
      const PagePoint q = onTemplate(a1, piece.points[i + 1]);
      const double inside = circle.radius - std::hypot((p.x + q.x) / 2 - circle.centreX,
                                                       (p.y + q.y) / 2 - circle.centreY);
      EXPECT_LE(inside, kArcTolerance + 1e-9) << i;
    }
  }
  EXPECT_GE(points, 57u);
}

TEST(FullSizeTemplate, UnitsAndNames) {
  const std::pair<FullSizeUnit, double> sizes[] = {{FullSizeUnit::Millimetre, 1},
                                                   {FullSizeUnit::Centimetre, 10},
                                                   {FullSizeUnit::Metre, 1000},
                                                   {FullSizeUnit::Inch, 25.4},
                                                   {FullSizeUnit::Foot, 304.8}};
  for (const auto& [unit, millimetres] : sizes) {
    EXPECT_EQ(millimetresPer(unit), millimetres);
    EXPECT_EQ(unitOfSymbol(unitSymbol(unit)), unit);
    EXPECT_EQ(templateUnit({false, '.'}, unit), unit);
    EXPECT_EQ(templateUnit({true, '.'}, unit), FullSizeUnit::Foot);
  }
  EXPECT_EQ(unitOfSymbol("yd"), std::nullopt);
  EXPECT_EQ(columnName(0), "A");
  EXPECT_EQ(columnName(25), "Z");
  EXPECT_EQ(columnName(26), "AA");
  EXPECT_EQ(columnName(701), "ZZ");
  EXPECT_EQ(columnName(702), "AAA");
}

}  // namespace
}  // namespace tolvane
