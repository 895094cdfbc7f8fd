#include "solver/through_points.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "numeric/constants.h"
#include "numeric/real48_fit.h"

namespace tolvane {

namespace {

// A value and the rounding error under it: hi + lo is exact.
struct Sum {
  Extended hi;
  Extended lo;
};

Sum twoSum(Extended a, Extended b) noexcept {
  const Extended s = a + b;
  const Extended bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// Veltkamp's split of a 64-bit significand into two of 32 bits, whose
// products are exact: Dekker's product a * b as hi + lo.
Sum twoProduct(Extended a, Extended b) noexcept {
  constexpr long double kSplitter = 0x1p32L + 1;
  const auto split = [](Extended x) {
    const Extended c = Extended(kSplitter) * x;
    const Extended hi = c - (c - x);
    return Sum{hi, x - hi};
  };
  const Extended p = a * b;
  const Sum sa = split(a);
  const Sum sb = split(b);
  const Extended error = ((sa.hi * sb.hi - p) + sa.hi * sb.lo + sa.lo * sb.hi) + sa.lo * sb.lo;
  return {p, error};
}

// The sum of exact terms, rounded once: the terms are distilled (each pair
// summed exactly, over and over) until none overlaps the next, so the sum is
// 0 exactly when the exact sum is, and otherwise keeps every digit.
template <std::size_t N>
Extended exactSum(std::array<Extended, N> terms) noexcept {
  for (int pass = 0; pass < 256; ++pass) {
    bool changed = false;
    for (std::size_t i = 1; i < N; ++i) {
      const Sum sum = twoSum(terms[i], terms[i - 1]);
      changed = changed || sum.hi != terms[i] || sum.lo != terms[i - 1];
      terms[i] = sum.hi;
      terms[i - 1] = sum.lo;
    }
    if (!changed) break;
  }
  Extended total = 0;
  for (const Extended term : terms) total += term;
  return total;
}

// Appends a * b, exactly, as two terms.
template <std::size_t N>
void addProduct(std::array<Extended, N>& terms, std::size_t& at, Extended a, Extended b) noexcept {
  const Sum product = twoProduct(a, b);
  terms[at++] = product.hi;
  terms[at++] = product.lo;
}

// (P2 - P1) x (P3 - P1) from the stored coordinates themselves, as
// P1 x P2 + P2 x P3 + P3 x P1 with every product exact: differences of
// coordinates far apart in size would round first. Below 0 the points turn
// clockwise (north up, east to the right).
Extended crossOf(const GridPoint& p1, const GridPoint& p2, const GridPoint& p3) noexcept {
  std::array<Extended, 12> terms{};
  std::size_t at = 0;
  for (const auto& [a, b] : {std::pair{&p1, &p2}, std::pair{&p2, &p3}, std::pair{&p3, &p1}}) {
    addProduct(terms, at, a->east.value(), b->north.value());
    addProduct(terms, at, -a->north.value(), b->east.value());
  }
  return exactSum(terms);
}

// (P2 - P1) . (P3 - P2) the same way: b c - b b - a c + a b in each coordinate.
Extended dotOf(const GridPoint& p1, const GridPoint& p2, const GridPoint& p3) noexcept {
  std::array<Extended, 16> terms{};
  std::size_t at = 0;
  for (const auto& [a, b, c] : {std::tuple{p1.north.value(), p2.north.value(), p3.north.value()},
                                std::tuple{p1.east.value(), p2.east.value(), p3.east.value()}}) {
    addProduct(terms, at, b, c);
    addProduct(terms, at, -b, b);
    addProduct(terms, at, -a, c);
    addProduct(terms, at, a, b);
  }
  return exactSum(terms);
}

Extended length(Extended north, Extended east) noexcept {
  return x87::sqrt(north * north + east * east);
}

Extended turnSign(Turn turn) noexcept {
  return turn == Turn::Right ? 1 : -1;
}

// A direction in radians as an azimuth in degrees from 0 up to 360, taken
// into one turn before it is converted: 360 degrees through DegToRad are not
// quite 2 pi.
Extended azimuthDegrees(Extended radians) noexcept {
  if (radians < 0) radians += kTwoPi;
  if (radians >= kTwoPi) radians -= kTwoPi;
  return radians / DegToRad.value();
}

std::optional<GridPoint> pointAt(Extended north, Extended east) noexcept {
  const std::optional<Real48> n = fitReal48(north);
  const std::optional<Real48> e = fitReal48(east);
  if (!n || !e) return std::nullopt;
  return GridPoint{*n, *e};
}

// From `from`, `distance` toward the direction `radians` (clockwise from north).
std::optional<GridPoint> pointToward(const GridPoint& from, Extended distance,
                                     Extended radians) noexcept {
  return pointAt(from.north.value() + distance * x87::cos(radians),
                 from.east.value() + distance * x87::sin(radians));
}

bool samePoint(const GridPoint& a, const GridPoint& b) noexcept {
  return a.north == b.north && a.east == b.east;
}

// Degrees as radians, through DegToRad as every formula converts them.
Extended radiansOf(Extended degrees) noexcept {
  return DegToRad.value() * degrees;
}

}  // namespace

Result<ThroughArc, ThroughProblem> arcThrough(const ThroughPoints& points) noexcept {
  const GridPoint& p1 = points.first;
  const GridPoint& p2 = points.second;
  const GridPoint& p3 = points.third;
  if (samePoint(p1, p2) || samePoint(p2, p3) || samePoint(p1, p3)) {
    return fail(ThroughProblem::SamePoint);
  }
  const Extended uN = p2.north.value() - p1.north.value();
  const Extended uE = p2.east.value() - p1.east.value();
  const Extended vN = p3.north.value() - p2.north.value();
  const Extended vE = p3.east.value() - p2.east.value();
  const Extended wN = p3.north.value() - p1.north.value();
  const Extended wE = p3.east.value() - p1.east.value();

  const Extended cross = crossOf(p1, p2, p3);
  if (cross == 0) return fail(ThroughProblem::OnALine);
  const Extended s = x87::fabs(cross);
  const Extended c = dotOf(p1, p2, p3);
  const Extended chord = length(wN, wE);
  const Extended lengths = length(uN, uE) * length(vN, vE);  // |u| |v| = sqrt(s^2 + c^2)

  ThroughArc arc{};
  arc.turn = cross < 0 ? Turn::Right : Turn::Left;
  const Extended half = x87::atan2(s, c);
  arc.angle = 2 * half / DegToRad.value();
  arc.radius = lengths * chord / (2 * s);
  arc.arc = arc.radius * (2 * half);
  arc.chord = chord;
  // 1 - cos h as s^2 / (L (L + c)) while c >= 0, where L - c would cancel.
  arc.versine = c >= 0 ? arc.radius * (s * s / (lengths * (lengths + c)))
                       : arc.radius * ((lengths - c) / lengths);
  if (c > 0) {
    const Extended tangent = lengths * chord / (2 * c);
    const Extended external = arc.radius * (s * s / (c * (lengths + c)));
    if (fitsReal48(tangent)) arc.fromPoints.tangent = tangent;
    if (fitsReal48(external)) arc.fromPoints.external = external;
  }

  const Extended sign = turnSign(arc.turn);
  const Extended back = x87::atan2(wE, wN) - sign * half;
  arc.azimuth = azimuthDegrees(back);
  arc.centreNorth = p1.north.value() - sign * arc.radius * x87::sin(back);
  arc.centreEast = p1.east.value() + sign * arc.radius * x87::cos(back);
  return arc;
}

void storeThroughArc(QuantityStore& store, const ThroughArc& arc) {
  store = QuantityStore();
  store.Angle() = Real48(arc.angle);
  store.Arc() = Real48(arc.arc);
  store.Radius() = Real48(arc.radius);
  store.Chord() = Real48(arc.chord);
  store.Versine() = Real48(arc.versine);
}

Result<CurvePoints, RouteProblem> throughCurvePoints(const QuantityStore& store,
                                                     const ThroughPoints& points,
                                                     const ThroughArc& arc) noexcept {
  const Extended angle = store.Angle().value();
  if (!(angle > 0 && angle < 360 && store.Radius().value() > 0)) {
    return fail(RouteProblem::AngleNotBelowFullTurn);
  }
  const std::optional<Real48> azimuth = fitReal48(arc.azimuth);
  CurvePoints placed{};
  placed.frame.azimuth = azimuth ? *azimuth : Real48();
  placed.frame.turn = arc.turn;
  placed.pc = points.first;
  placed.pt = points.third;
  placed.centre = pointAt(arc.centreNorth, arc.centreEast);

  // The PI and the mid-curve from the azimuth before it was stored.
  const Extended back = radiansOf(arc.azimuth);
  const Extended sign = turnSign(arc.turn);
  const Extended half = radiansOf(arc.angle) / 2;
  placed.piPlaced = false;
  if (arc.fromPoints.tangent) {
    if (const std::optional<GridPoint> pi =
            pointToward(points.first, *arc.fromPoints.tangent, back)) {
      placed.frame.pi = *pi;
      placed.piPlaced = true;
    }
  }
  placed.midCurve =
      pointToward(points.first, 2 * arc.radius * x87::sin(half / 2), back + sign * (half / 2));
  const std::optional<Real48> forward =
      fitReal48(azimuthDegrees(radiansOf(arc.azimuth) + sign * 2 * half));
  placed.forwardAzimuth = forward ? *forward : Real48();
  return placed;
}

}  // namespace tolvane
