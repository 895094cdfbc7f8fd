// Prints the picture layoutPicture makes for some thousands of arcs at many
// frame sizes, every coordinate and size in hexadecimal floating point, so
// that a change to the layout's speed can be shown to place every label as
// before: run it before and after and compare the outputs byte for byte.
//
//   picture_dump > before.txt   ...   picture_dump > after.txt; cmp before.txt after.txt
//
// The arcs are typed into the ten pairs' boxes as the window's Calc reads them:
// tiny and huge radii, flat arcs, arcs near the half and the full turn, and
// some drawn at random (a fixed seed); each is drawn in decimal text with the
// window's precision and with 0 to 12 decimals, with a comma, and in feet and
// inches to each fraction, with the saved picture's, the page's and a
// window-like front's metrics.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/layout_picture.h"
#include "calc/memory_host.h"

namespace tolvane {
namespace {

using Q = Quantity;

struct Pair {
  Q first;
  Q second;
};

constexpr Pair kPairs[] = {{Q::Arc, Q::Angle},    {Q::Arc, Q::Radius},    {Q::Radius, Q::Angle},
                           {Q::Arc, Q::Versine},  {Q::Versine, Q::Angle}, {Q::Radius, Q::Versine},
                           {Q::Arc, Q::Chord},    {Q::Chord, Q::Angle},   {Q::Chord, Q::Radius},
                           {Q::Versine, Q::Chord}};

constexpr long double kAngles[] = {1e-7L,     1e-4L, 0.01L, 0.5L,   3,         17.3L, 45,
                                   53.13010L, 60,    90,    120,    179.9999L, 180,   180.0001L,
                                   200,       270,   300,   359.9L, 359.9999L, 360};
constexpr long double kRadii[] = {1e-6L, 0.01L,      1,    6.3662L, 100,
                                  1000,  12345.678L, 1e9L, 1e20L,   1e30L};

// A fixed sequence, the same on every run (splitmix64).
class Draws {
 public:
  std::uint64_t next() noexcept {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  long double unit() noexcept {
    return static_cast<long double>(next() >> 11) / 9007199254740992.0L;
  }

 private:
  std::uint64_t state_ = 20270104;
};

struct Arc {
  long double radius;
  long double angle;  // degrees
};

long double valueOf(Q q, const Arc& arc) {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  const long double half = arc.angle * kPi / 360;
  switch (q) {
    case Q::Angle:
      return arc.angle;
    case Q::Arc:
      return arc.radius * 2 * half;
    case Q::Radius:
      return arc.radius;
    case Q::Chord:
      return 2 * arc.radius * std::sin(half);
    case Q::Versine:
      return arc.radius * (1 - std::cos(half));
  }
  return 0;
}

std::string typed(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12Lg", value);
  return text;
}

QuantityStore solved(const Pair& pair, const Arc& arc) {
  Calculator calc;
  MemoryHost host;
  for (Q q : kAllQuantities) calc.selection().tick(q, false);
  calc.selection().tick(pair.first, true);
  calc.selection().tick(pair.second, true);
  host.box(pair.first) = typed(valueOf(pair.first, arc));
  host.box(pair.second) = typed(valueOf(pair.second, arc));
  try {
    calc.calculate(host);
  } catch (const std::exception&) {
    // The store as far as the solve got is what the window would draw.
  }
  return calc.store();
}

std::vector<TextStyle> styles() {
  std::vector<TextStyle> out{{false, '.', {}}, {false, ',', {}}};
  for (int d = 0; d <= kMaxDecimals; ++d) out.push_back({false, '.', {d, kWindowFraction}});
  for (int f : kInchFractions) out.push_back({true, '.', {std::nullopt, f}});
  out.push_back({true, '.', {3, 64}});
  return out;
}

// A front with hinted glyphs: each character's advance rounded at each whole
// pixel size, so that a smaller size does not scale evenly.
double glyphWidth(char c, double size) {
  const double em = c >= '0' && c <= '9' ? 0.556 : c == ' ' ? 0.278 : c == '.' ? 0.278 : 0.6;
  return std::round(em * std::round(size));
}

TextMetrics windowMetrics() {
  TextMetrics m;
  m.fontSize = 12;
  m.lineHeight = 17;
  m.width = [](std::string_view text) {
    double w = 0;
    for (char c : text) w += glyphWidth(c, 12);
    return w;
  };
  m.widthAtSize = [](std::string_view text, double size) {
    double w = 0;
    for (char c : text) w += glyphWidth(c, size);
    return w;
  };
  return m;
}

std::vector<TextMetrics> metricsChoices() {
  TextMetrics page = estimatedMetrics(13);
  page.leastFontSize = 11;
  TextMetrics large = estimatedMetrics(16);
  TextMetrics tinyLeast = estimatedMetrics(9);
  TextMetrics belowLeast = estimatedMetrics(7);
  return {
      estimatedMetrics(kSavedPictureFontSize), large, page, windowMetrics(), tinyLeast, belowLeast};
}

struct Frame {
  double width;
  double height;
};

constexpr Frame kFrames[] = {{300, 200},  {800, 500}, {301, 199},     {120, 460},   {60, 900},
                             {1000, 120}, {640, 480}, {200, 100},     {1920, 1080}, {457, 333},
                             {90, 70},    {33, 20},   {800.5, 500.25}};

void point(VectorPoint p) {
  std::printf(" %a %a", p.x, p.y);
}

void dump(const VectorPicture& picture) {
  std::printf("P %a %a %a\n", picture.width, picture.height, picture.fontSize);
  for (const VectorLine& line : picture.lines) {
    std::printf("L");
    point(line.from);
    point(line.to);
    std::printf(" %d\n", static_cast<int>(line.stroke));
  }
  for (const VectorCurve& curve : picture.curves) {
    std::printf("C %d", static_cast<int>(curve.stroke));
    point(curve.start);
    for (const auto& piece : curve.pieces) {
      for (const VectorPoint& p : piece) point(p);
    }
    std::printf("\n");
  }
  for (const VectorDot& dot : picture.dots) {
    std::printf("D");
    point(dot.centre);
    std::printf(" %a\n", dot.radius);
  }
  for (const VectorLabel& label : picture.labels) {
    std::printf("T %a %a %a %a %a [%s]\n", label.left, label.top, label.width, label.height,
                label.fontSize, label.text.c_str());
  }
}

}  // namespace
}  // namespace tolvane

int main() {
  using namespace tolvane;
  std::vector<Arc> arcs;
  for (long double angle : kAngles) {
    for (long double radius : kRadii) arcs.push_back({radius, angle});
  }
  Draws draws;
  for (int i = 0; i < 100; ++i) {
    const long double radius = std::pow(10.0L, -3 + 9 * draws.unit());
    const long double angle = 360 * draws.unit();
    arcs.push_back({radius, angle});
  }
  const std::vector<TextStyle> allStyles = styles();
  const std::vector<TextMetrics> allMetrics = metricsChoices();
  std::size_t index = 0;
  for (std::size_t p = 0; p < std::size(kPairs); ++p) {
    for (const Arc& arc : arcs) {
      const QuantityStore store = solved(kPairs[p], arc);
      const TextStyle& style = allStyles[index % allStyles.size()];
      const TextMetrics& metrics = allMetrics[(index / 3) % allMetrics.size()];
      for (const Frame& frame : kFrames) {
        std::printf("# arc %zu pair %zu radius %La angle %La frame %gx%g metrics %zu style %zu\n",
                    index, p, arc.radius, arc.angle, frame.width, frame.height,
                    (index / 3) % allMetrics.size(), index % allStyles.size());
        dump(layoutPicture(store, style, frame.width, frame.height, metrics));
      }
      ++index;
    }
  }
  std::fprintf(stderr, "%zu arcs, %zu pictures\n", index, index * std::size(kFrames));
  return 0;
}
