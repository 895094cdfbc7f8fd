#include "calc/layout_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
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

std::string frameName(Frame frame, double fontSize) {
  return std::to_string(static_cast<int>(frame.width)) + " x " +
         std::to_string(static_cast<int>(frame.height)) + " at " +
         std::to_string(static_cast<int>(fontSize)) + " px";
}

// Every point drawn, no farther than half a pixel apart along a line or a
// curve, the dots' centres too: what a label's box must keep out of.
std::vector<VectorPoint> drawnPoints(const VectorPicture& picture) {
  std::vector<VectorPoint> points;
  const auto addLine = [&](VectorPoint a, VectorPoint b) {
    const int steps = std::max(1, static_cast<int>(std::ceil(distance(a, b) / 0.5)));
    for (int i = 0; i <= steps; ++i) {
      const double t = i / double(steps);
      points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  };
  for (const VectorLine& line : picture.lines) addLine(line.from, line.to);
  for (const VectorCurve& curve : picture.curves) {
    VectorPoint start = curve.start;
    for (const auto& piece : curve.pieces) {
      // The curve lies inside its control polygon, so that many steps are enough.
      const double reach =
          distance(start, piece[0]) + distance(piece[0], piece[1]) + distance(piece[1], piece[2]);
      const int steps = std::max(1, static_cast<int>(std::ceil(reach / 0.5)));
      for (int i = 0; i <= steps; ++i) {
        const double t = i / double(steps), u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back({a * start.x + b * piece[0].x + c * piece[1].x + d * piece[2].x,
                          a * start.y + b * piece[0].y + c * piece[1].y + d * piece[2].y});
      }
      start = piece[2];
    }
  }
  for (const VectorDot& dot : picture.dots) points.push_back(dot.centre);
  return points;
}

bool inside(const VectorLabel& label, VectorPoint p) {
  return p.x > label.left && p.x < label.left + label.width && p.y > label.top &&
         p.y < label.top + label.height;
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::vector<std::string> linesOf(const std::string& text) {
  const std::size_t lineBreak = text.find('\n');
  if (lineBreak == std::string::npos) return {text};
  return {text.substr(0, lineBreak), text.substr(lineBreak + 1)};
}

struct DrawnCase {
  const char* name;
  Known first;
  Known second;
  bool feetInches = false;
};

void PrintTo(const DrawnCase& c, std::ostream* os) {
  *os << c.name;
}

QuantityStore storeOf(const DrawnCase& c) {
  if (!c.feetInches) return test::solvedStore(c.first, c.second);
  Calculator calc;
  MemoryHost host(true);
  test::solve(calc, host, c.first, c.second);
  EXPECT_TRUE(host.messages().empty());
  return calc.store();
}

class LaidOutPicture : public ::testing::TestWithParam<DrawnCase> {};

// In every frame and at every label size: the drawing to one scale across and
// up, taking at least 60 % of the width or the height; the labels inside the
// frame, clear of each other and of every drawn line, each as large as its
// text at its size; and nothing drawn outside.
TEST_P(LaidOutPicture, FitsAnyFrame) {
  const DrawnCase& c = GetParam();
  const QuantityStore store = storeOf(c);
  const TextStyle style{c.feetInches, '.'};
  const auto texts = pictureLabelTexts(store, style);
  for (const Frame frame : {Frame{300, 200}, Frame{480, 300}, Frame{800, 500}, Frame{400, 640},
                            Frame{300, 1000}, Frame{1600, 300}, Frame{1600, 1000}}) {
    for (const double fontSize : {9.0, 12.0, 14.0, 16.0}) {
      SCOPED_TRACE(frameName(frame, fontSize));
      const TextMetrics metrics = estimatedMetrics(fontSize);
      const VectorPicture picture = layoutPicture(store, style, frame.width, frame.height, metrics);
      const auto inFrame = [&](VectorPoint p) {
        return p.x >= 0 && p.x <= frame.width && p.y >= 0 && p.y <= frame.height;
      };
      const std::vector<VectorPoint> drawn = drawnPoints(picture);

      // The labels in their order, some perhaps left out; every one of them
      // when the frame is not the smallest.
      if (frame.width >= 480 && frame.height >= 300) {
        EXPECT_EQ(picture.labels.size(), kPictureItems);
      }
      std::size_t next = 0;
      for (std::size_t i = 0; i < picture.labels.size(); ++i) {
        const VectorLabel& a = picture.labels[i];
        while (next < texts.size() && texts[next] != oneLine(a.text)) ++next;
        EXPECT_LT(next, texts.size()) << a.text;
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.left + a.width, frame.width);
        EXPECT_LE(a.top + a.height, frame.height);
        // Not cut: each line as wide as it measures at the label's size.
        EXPECT_GE(a.fontSize, std::min(fontSize, kLeastLabelFontSize));
        EXPECT_LE(a.fontSize, fontSize);
        const double ratio = a.fontSize / fontSize;
        const std::vector<std::string> lines = linesOf(a.text);
        for (const std::string& line : lines) {
          EXPECT_LE(metrics.width(line) * ratio, a.width) << a.text;
        }
        EXPECT_GE(a.height, static_cast<double>(lines.size()) * metrics.lineHeight * ratio - 1e-9);
        for (std::size_t j = 0; j < i; ++j) {
          const VectorLabel& b = picture.labels[j];
          const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                             a.top + a.height <= b.top || b.top + b.height <= a.top;
          EXPECT_TRUE(apart) << a.text << " on " << b.text;
        }
        const auto crossed =
            std::find_if(drawn.begin(), drawn.end(), [&](VectorPoint p) { return inside(a, p); });
        EXPECT_TRUE(crossed == drawn.end())
            << a.text << " over a line at " << crossed->x << ", " << crossed->y;
      }

      ASSERT_EQ(picture.curves.size(), 1u);
      double left = frame.width, right = 0, top = frame.height, bottom = 0;
      for (const VectorPoint p : drawn) {
        EXPECT_TRUE(inFrame(p)) << p.x << ", " << p.y;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
      EXPECT_GE(std::max((right - left) / frame.width, (bottom - top) / frame.height),
                kLeastGeometryShare);

      // The chord's length in pixels gives the scale; the versine and the radii
      // come out at that same scale. A full circle has no chord to draw.
      const double chordValue = static_cast<double>(std::fabs(store.Chord().value()));
      if (chordValue == 0) continue;
      ASSERT_GE(picture.lines.size(), 4u);
      const VectorLine& chord = picture.lines[0];
      const VectorLine& versine = picture.lines[1];
      const double scale = distance(chord.from, chord.to) / chordValue;
      EXPECT_NEAR(distance(versine.from, versine.to),
                  scale * static_cast<double>(std::fabs(store.Versine().value())),
                  1e-6 * frame.width);
      // A centre no farther below the chord than the chord is long is drawn: a
      // dot where both radii start.
      const long double below = store.Radius().value() - store.Versine().value();
      if (below <= store.Chord().value()) {
        ASSERT_EQ(picture.dots.size(), 1u);
        for (std::size_t i = 2; i < 4; ++i) {
          EXPECT_EQ(picture.lines[i].from.x, picture.dots[0].centre.x);
          EXPECT_EQ(picture.lines[i].from.y, picture.dots[0].centre.y);
          EXPECT_NEAR(distance(picture.lines[i].from, picture.lines[i].to),
                      scale * static_cast<double>(std::fabs(store.Radius().value())),
                      1e-6 * frame.width);
        }
      } else {
        EXPECT_TRUE(picture.dots.empty());
      }
      EXPECT_NEAR(chord.from.y, chord.to.y, 1e-9 * frame.height);
      EXPECT_NEAR(versine.from.x, versine.to.x, 1e-9 * frame.width);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaidOutPicture,
    ::testing::Values(DrawnCase{"Angle90", {Q::Arc, "10"}, {Q::Angle, "90"}},
                      DrawnCase{"NearlyFlat", {Q::Radius, "1000"}, {Q::Angle, "0.5"}},
                      DrawnCase{"Flat", {Q::Arc, "1e10"}, {Q::Radius, "1e20"}},
                      DrawnCase{"LongValues", {Q::Arc, "123456789012"}, {Q::Angle, "90"}},
                      DrawnCase{"TinyArc", {Q::Arc, "1e-20"}, {Q::Angle, "30"}},
                      DrawnCase{"Angle60", {Q::Radius, "10"}, {Q::Angle, "60"}},
                      DrawnCase{"HalfCircle", {Q::Radius, "10"}, {Q::Angle, "180"}},
                      DrawnCase{"Angle270", {Q::Radius, "10"}, {Q::Angle, "270"}},
                      DrawnCase{"AlmostAFullTurn", {Q::Radius, "10"}, {Q::Angle, "359.9"}},
                      DrawnCase{"HugeAlmostFull", {Q::Radius, "1e12"}, {Q::Angle, "359.99"}},
                      DrawnCase{"FullCircle", {Q::Versine, "5"}, {Q::Angle, "360"}},
                      DrawnCase{"Tiny", {Q::Radius, "1e-30"}, {Q::Angle, "120"}},
                      DrawnCase{"Huge", {Q::Radius, "1e37"}, {Q::Angle, "45"}},
                      DrawnCase{"HugeFeet", {Q::Radius, "1e37-0"}, {Q::Angle, "90"}, true}),
    [](const ::testing::TestParamInfo<DrawnCase>& row) { return std::string(row.param.name); });

// Where a label has room it is whole, on one line, at the front's size.
TEST(LaidOutPicture, WholeLabelsWhereThereIsRoom) {
  for (const DrawnCase& c : {DrawnCase{"", {Q::Arc, "10"}, {Q::Angle, "90"}},
                             DrawnCase{"", {Q::Arc, "123456789012"}, {Q::Angle, "90"}},
                             DrawnCase{"", {Q::Radius, "1e37-0"}, {Q::Angle, "90"}, true}}) {
    const QuantityStore store = storeOf(c);
    const VectorPicture picture =
        layoutPicture(store, {c.feetInches, '.'}, 1600, 1000, estimatedMetrics(16));
    ASSERT_EQ(picture.labels.size(), kPictureItems);
    for (const VectorLabel& label : picture.labels) {
      EXPECT_EQ(label.text.find('\n'), std::string::npos) << label.text;
      EXPECT_EQ(label.fontSize, 16);
    }
  }
}

// A label too long for its room breaks into name and value, at the front's
// size, before any is written smaller; one whose value alone is wider than the
// frame is written smaller, down to the least size, rather than cut.
TEST(LaidOutPicture, LongLabelsBreakThenShrink) {
  {
    const QuantityStore store = test::solvedStore({Q::Arc, "123456789012"}, {Q::Angle, "90"});
    const VectorPicture picture = layoutPicture(store, {}, 300, 200, estimatedMetrics(14));
    ASSERT_EQ(picture.labels.size(), kPictureItems);
    const auto broken = std::count_if(picture.labels.begin(), picture.labels.end(), [](auto& l) {
      return l.fontSize == 14 && l.text.find('\n') != std::string::npos;
    });
    EXPECT_GE(broken, 1);
  }
  const QuantityStore feet = storeOf({"", {Q::Radius, "1e37-0"}, {Q::Angle, "90"}, true});
  const TextMetrics metrics = estimatedMetrics(16);
  const VectorPicture picture = layoutPicture(feet, {true, '.'}, 300, 1000, metrics);
  ASSERT_EQ(picture.labels.size(), kPictureItems);
  for (const VectorLabel& label : picture.labels) {
    const std::string value = linesOf(label.text).back();
    if (metrics.width(value.substr(value.find(' ') + 1)) > 300) {
      EXPECT_LT(label.fontSize, 16) << label.text;
      EXPECT_GE(label.fontSize, kLeastLabelFontSize) << label.text;
    }
  }
}

// A front may ask for a larger least size (the page, read on a phone): no
// label comes out below it, and what has no room at it is left out. At 8 the
// same long labels are written smaller than 11.
TEST(LaidOutPicture, NoLabelBelowTheFrontsLeastSize) {
  const QuantityStore feet = storeOf({"", {Q::Radius, "1e37-0"}, {Q::Angle, "90"}, true});
  TextMetrics metrics = estimatedMetrics(16);
  const VectorPicture window = layoutPicture(feet, {true, '.'}, 300, 1000, metrics);
  EXPECT_TRUE(std::any_of(window.labels.begin(), window.labels.end(),
                          [](const VectorLabel& l) { return l.fontSize < 11; }));
  metrics.leastFontSize = 11;
  const VectorPicture page = layoutPicture(feet, {true, '.'}, 300, 1000, metrics);
  EXPECT_LT(page.labels.size(), kPictureItems);
  for (const VectorLabel& label : page.labels) EXPECT_GE(label.fontSize, 11) << label.text;
}

// A front that measures its smaller sizes itself (hinted fonts grow wider
// than their scale) gets boxes as wide as it measures.
TEST(LaidOutPicture, SmallerSizesAsTheFrontMeasuresThem) {
  const QuantityStore feet = storeOf({"", {Q::Radius, "1e37-0"}, {Q::Angle, "90"}, true});
  TextMetrics metrics = estimatedMetrics(16);
  metrics.widthAtSize = [](std::string_view text, double size) {
    return 0.75 * size * static_cast<double>(text.size());
  };
  const VectorPicture picture = layoutPicture(feet, {true, '.'}, 300, 1000, metrics);
  int smaller = 0;
  for (const VectorLabel& label : picture.labels) {
    EXPECT_LE(label.left + label.width, 300);
    if (label.fontSize == 16) continue;
    ++smaller;
    for (const std::string& line : linesOf(label.text)) {
      EXPECT_LE(metrics.widthAtSize(line, label.fontSize), label.width) << label.text;
    }
  }
  EXPECT_GE(smaller, 1);
}

// A frame with no room for a label keeps the drawing and leaves the labels
// out; one of no size draws nothing outside it, and neither hangs.
TEST(LaidOutPicture, LabelsLeftOutOfATinyFrame) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const VectorPicture tiny = layoutPicture(store, {}, 40, 30, estimatedMetrics(16));
  EXPECT_TRUE(tiny.labels.empty());
  EXPECT_EQ(tiny.curves.size(), 1u);
  for (const double size : {0.0, -5.0, std::nan("")}) {
    const VectorPicture none = layoutPicture(store, {}, size, size, estimatedMetrics(14));
    EXPECT_TRUE(none.labels.empty());
    for (const VectorLine& line : none.lines) {
      EXPECT_TRUE(std::isfinite(line.from.x) && std::isfinite(line.to.y));
    }
  }
  // A front that measures nothing gets the estimate.
  const VectorPicture unmeasured = layoutPicture(store, {}, 800, 500, TextMetrics{});
  EXPECT_EQ(unmeasured.labels.size(), kPictureItems);
}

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
  EXPECT_DOUBLE_EQ(picture.labels[0].left * 2 + picture.labels[0].width, 800);
  EXPECT_DOUBLE_EQ(picture.labels[0].top * 2 + picture.labels[0].height, 500);
}

TEST(LayoutSvg, IsTheSavedPictureAtItsSize) {
  const QuantityStore store = test::solvedStore({Q::Arc, "10"}, {Q::Angle, "90"});
  const std::string svg = layoutSvg(store, {});
  EXPECT_EQ(svg, svgText(savedPicture(store, {})));
  EXPECT_NE(svg.find("width=\"800.00\" height=\"500.00\""), std::string::npos);
  for (const std::string& text : pictureLabelTexts(store, {})) {
    EXPECT_NE(svg.find('>' + text + "</text>"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace tolvane
