#include "solver/known_pairs.h"

#include <cmath>
#include <utility>

#include "numeric/checked_math.h"
#include "numeric/constants.h"
#include "numeric/half_angle.h"
#include "numeric/real48_fit.h"
#include "numeric/tangent_half_angle.h"
#include "solver/arc_shape.h"
#include "solver/internal/radius_formulas.h"
#include "solver/pair_cases.h"

namespace tolvane {

namespace {

constexpr const char* kNames[kKnownCount] = {"Angle",    "Arc",          "Radius",
                                             "Chord",    "Versine",      "Tangent",
                                             "External", "Degree (arc)", "Degree (chord)"};

using Solved = Result<void, PairRejection>;

Failure<PairRejection> refused(PairProblem problem, Known subject, Known other) {
  return fail(PairRejection{problem, subject, other});
}

Solved fromCase(Decision decision) {
  if (decision) return {};
  return fail(
      PairRejection{PairProblem::CaseMessage, Known::Angle, Known::Angle, decision.error()});
}

// The two knowns by name.
class Pair {
 public:
  Pair(KnownValue first, KnownValue second) noexcept : first_(first), second_(second) {}

  [[nodiscard]] bool has(Known k) const noexcept { return first_.known == k || second_.known == k; }
  [[nodiscard]] Extended value(Known k) const noexcept {
    return (first_.known == k ? first_ : second_).value.value();
  }
  [[nodiscard]] Known other(Known k) const noexcept {
    return first_.known == k ? second_.known : first_.known;
  }
  [[nodiscard]] const KnownValue& first() const noexcept { return first_; }
  [[nodiscard]] const KnownValue& second() const noexcept { return second_; }

 private:
  KnownValue first_;
  KnownValue second_;
};

// Each value's own range, in the order given: the angle's depends on the
// other known, since a tangent or an external needs less than a half circle.
Solved checkValue(const KnownValue& known, Known other) {
  const Extended v = known.value.value();
  switch (known.known) {
    case Known::Angle:
      if (other == Known::Tangent || other == Known::External) {
        if (!(v > 0 && v < 180))
          return refused(PairProblem::AngleNotBelowHalfTurn, known.known, other);
      } else if (!(v > 0 && v <= 360)) {
        return refused(PairProblem::AngleOutOfRange, known.known, other);
      }
      return {};
    case Known::DegreeChord:
      if (!(v > 0 && v <= 180))
        return refused(PairProblem::DegreeChordOutOfRange, known.known, other);
      return {};
    default:
      if (!(v > 0)) return refused(PairProblem::NotAboveZero, known.known, other);
      return {};
  }
}

// Once the Radius and the Angle are stored: each of the arc, chord and
// versine that was not given, from them, as Radius and Angle finish.
void finishFromRadiusAndAngle(QuantityStore& q, const Pair& pair) {
  if (!pair.has(Known::Arc)) storeArcFromRadius(q);
  if (!pair.has(Known::Chord)) storeChordFromRadius(q);
  if (!pair.has(Known::Versine)) storeVersineFromRadius(q);
}

// The angle of a half angle in radians: (half * 2) / DegToRad, rounded once.
void storeAngleOfHalf(QuantityStore& q, Extended half) {
  q.Angle() = Real48(divide(half * 2, DegToRad.value()));
}

// A radius giver with any other known. The Radius comes first, worked out
// from a degree of curve as the curve data inverts it; the five's own case
// then finishes the arc where the other is one of the five.
Solved solveWithRadius(QuantityStore& q, const Pair& pair, Known giver, ArcChoice choice,
                       Extended base) {
  if (giver == Known::DegreeArc) {
    q.Radius() = Real48(divide(base, pair.value(giver) * DegToRad.value()));
  } else if (giver == Known::DegreeChord) {
    q.Radius() = Real48(divide(base / 2, x87::sin(DegToRad.value() * pair.value(giver) / 2)));
  }
  const Extended radius = q.Radius().value();
  const Known other = pair.other(giver);
  switch (other) {
    case Known::Angle:
      return fromCase(solveRadiusAndAngle(q));
    case Known::Arc:
      if (pair.value(other) > radius * kTwoPi) {
        return refused(PairProblem::ArcPastFullCircle, other, giver);
      }
      return fromCase(solveArcAndRadius(q));
    case Known::Chord:
      if (pair.value(other) > radius * 2) {
        return refused(PairProblem::ChordPastDiameter, other, giver);
      }
      return fromCase(choice == ArcChoice::Major ? solveChordAndRadiusMajor(q)
                                                 : solveChordAndRadius(q));
    case Known::Versine:
      // The five's Radius and Versine takes arcs up to the half circle.
      if (pair.value(other) > radius) return refused(PairProblem::VersinePastRadius, other, giver);
      return fromCase(solveRadiusAndVersine(q));
    case Known::Tangent:
      storeAngleOfHalf(q, x87::atan2(pair.value(other), radius));
      break;
    case Known::External: {
      // sec(x) = (R + E) / R, so tan(x) = sqrt(E (2R + E)) / R, exact for a small E.
      const Extended e = pair.value(other);
      storeAngleOfHalf(q, x87::atan2(squareRoot(e * (2 * radius + e)), radius));
      break;
    }
    default:
      break;
  }
  finishFromRadiusAndAngle(q, pair);
  return {};
}

// A tangent or an external with one of the five that is not a radius, or
// with each other.
Solved solveWithoutRadius(QuantityStore& q, const Pair& pair) {
  // x is the half angle and u = tan(x / 2); T, E, C, V the lengths given.
  const bool byTangent = pair.has(Known::Tangent);
  const Known lead = byTangent ? Known::Tangent : Known::External;
  const Known other = pair.other(lead);
  const Extended tangent = byTangent ? pair.value(Known::Tangent) : Extended();
  const Extended external = pair.has(Known::External) ? pair.value(Known::External) : Extended();

  if (other == Known::Angle) {
    const Extended a = radians(q);
    q.Radius() = Real48(byTangent ? divide(tangent, x87::tan(a / 2))
                                  : divide(external, x87::tan(a / 2) * x87::tan(a / 4)));
  } else if (other == Known::Arc) {
    const Extended arc = q.Arc().value();
    if (byTangent && !(arc < 2 * tangent)) {
      return refused(PairProblem::ArcNotBelowTwiceTangent, other, lead);
    }
    const Extended half =
        byTangent ? tangentArcHalfAngle(arc, tangent) : externalArcHalfAngle(arc, external);
    q.Radius() = Real48(divide(arc, 2 * half));
    // From the half angle, not from Arc / Radius: the radius's rounding would
    // take an arc a hair short of the half circle past it.
    storeAngleOfHalf(q, half);
  } else if (byTangent && other == Known::Chord) {
    const Extended chord = q.Chord().value();
    if (!(chord < 2 * tangent)) return refused(PairProblem::ChordNotBelowTwiceTangent, other, lead);
    // cos x = C / 2T; sqrt((2T - C)(2T + C)) is 2T sin x with every digit.
    const Extended rise = squareRoot((2 * tangent - chord) * (2 * tangent + chord));
    q.Radius() = Real48(divide(tangent * chord, rise));
    storeAngleOfHalf(q, x87::atan2(rise, chord));
  } else if (byTangent && other == Known::Versine) {
    const Extended versine = q.Versine().value();
    if (!(versine / tangent <= kTopVersinePerTangent)) {
      return refused(PairProblem::VersineTooLargeForTangent, other, lead);
    }
    // R = T / tan x = T (1 - u^2) / (2u).
    const Extended u = tangentVersineHalfTangent(tangent, versine);
    q.Radius() = Real48(divide(tangent * ((1 - u) * (1 + u)), 2 * u));
    storeAngleOfHalf(q, 2 * x87::atan(u));
  } else if (other == Known::External) {
    if (!(external < tangent)) return refused(PairProblem::ExternalNotBelowTangent, other, lead);
    // E = T u, so R = T / tan x = (T - E)(T + E) / (2E).
    q.Radius() = Real48(divide((tangent - external) * (tangent + external), 2 * external));
    storeAngleOfHalf(q, 2 * x87::atan2(external, tangent));
  } else if (other == Known::Chord) {
    const Extended chord = q.Chord().value();
    // R = C / (2 sin x) = C (1 + u^2) / (4u).
    const Extended u = externalChordHalfTangent(external, chord);
    q.Radius() = Real48(divide(chord * (1 + u * u), 4 * u));
    storeAngleOfHalf(q, 2 * x87::atan(u));
  } else {  // External and Versine
    const Extended versine = q.Versine().value();
    if (!(versine < external)) return refused(PairProblem::VersineNotBelowExternal, other, lead);
    // cos x = V / E; R = V / (1 - cos x) = V E / (E - V).
    q.Radius() = Real48(divide(versine * external, external - versine));
    storeAngleOfHalf(q,
                     x87::atan2(squareRoot((external - versine) * (external + versine)), versine));
  }
  finishFromRadiusAndAngle(q, pair);
  return {};
}

// The tangent of the half angle x as rise / run, each worked out from the
// knowns (as stored) so that neither loses digits as x nears a right angle;
// nothing where the angle was given.
struct HalfAngleSlope {
  Extended rise;
  Extended run;
};

HalfAngleSlope slopeOfHalf(Extended half) noexcept {
  return {x87::sin(half), x87::cos(half)};
}

// (1 - u)(1 + u) and 2u for u = tan(x / 2): tan x = 2u / (1 - u^2).
HalfAngleSlope slopeOfQuarter(Extended u) noexcept {
  return {2 * u, (1 - u) * (1 + u)};
}

// The radius as the known that gives it has it, before it was rounded to be
// stored; the stored one where no known gives it.
Extended givenRadius(const QuantityStore& q, const Pair& pair, Extended base) noexcept {
  if (pair.has(Known::DegreeArc)) {
    return base / (pair.value(Known::DegreeArc) * DegToRad.value());
  }
  if (pair.has(Known::DegreeChord)) {
    return base / 2 / x87::sin(DegToRad.value() * pair.value(Known::DegreeChord) / 2);
  }
  return q.Radius().value();
}

// a b as the sum of two Extended values, exactly (Dekker's product, each
// factor split in halves of 32 bits).
struct TwoParts {
  Extended high;
  Extended low;
};

Extended upperHalf(Extended a) noexcept {
  const Extended split = a * (0x1p32L + 1);
  return split - (split - a);
}

TwoParts exactProduct(Extended a, Extended b) noexcept {
  const Extended product = a * b;
  const Extended ah = upperHalf(a);
  const Extended bh = upperHalf(b);
  const Extended al = a - ah;
  const Extended bl = b - bh;
  return {product, ((ah * bh - product) + ah * bl + al * bh) + al * bl};
}

// k - L Da DegToRad for a stored length L and degree of arc Da: the radius
// B / (Da DegToRad) of the base B is not held exactly, so 2R - C and R - V are
// worked out as (2B - C Da DegToRad) / (Da DegToRad), which keep every digit
// where C nears the diameter or V the radius. B is a Real48, so 2B is exact.
Extended lessDegreeArcProduct(Extended k, Extended length, Extended degree) noexcept {
  const TwoParts lengthDegree = exactProduct(length, degree);
  const TwoParts high = exactProduct(lengthDegree.high, DegToRad.value());
  return ((k - high.high) - high.low) - lengthDegree.low * DegToRad.value();
}

// A value as high + low, kept to about twice the digits of an Extended.
TwoParts quickSum(Extended a, Extended b) noexcept {
  const Extended sum = a + b;
  return {sum, b - (sum - a)};
}

TwoParts twoSum(Extended a, Extended b) noexcept {
  const Extended sum = a + b;
  const Extended back = sum - a;
  return {sum, (a - (sum - back)) + (b - back)};
}

TwoParts plus(TwoParts x, TwoParts y) noexcept {
  const TwoParts sum = twoSum(x.high, y.high);
  return quickSum(sum.high, sum.low + x.low + y.low);
}

TwoParts times(TwoParts x, TwoParts y) noexcept {
  const TwoParts product = exactProduct(x.high, y.high);
  return quickSum(product.high, product.low + x.high * y.low + x.low * y.high);
}

TwoParts dividedBy(TwoParts x, Extended n) noexcept {
  const Extended first = x.high / n;
  const TwoParts back = exactProduct(first, n);
  const Extended rest = ((x.high - back.high) - back.low + x.low) / n;
  return quickSum(first, rest);
}

// sin(DegToRad Dc / 2) to about twice the digits of an Extended: the radius
// (B / 2) / sin(...) of a degree of chord, held to extended precision only, would
// lose 2R - C near the half circle. A Taylor series, y at most pi / 2.
TwoParts halfDegreeChordSine(Extended degreeChord) noexcept {
  const TwoParts product = exactProduct(degreeChord, DegToRad.value());
  const TwoParts y{product.high / 2, product.low / 2};
  const TwoParts square = times(y, y);
  constexpr int kTerms = 30;  // y^61 / 61! is far below 2^-128 for y <= pi / 2
  TwoParts term = y;
  TwoParts sum = y;
  for (int k = 1; k < kTerms; ++k) {
    term = dividedBy(times(term, square), static_cast<Extended>((2 * k) * (2 * k + 1)));
    term = {-term.high, -term.low};
    // A term below an eighth of the low part's last place leaves both parts
    // as they are, and every later term is smaller still: the sum is final.
    if (x87::fabs(term.high) + x87::fabs(term.low) <= x87::fabs(sum.low) * 0x1p-67L) break;
    sum = plus(sum, term);
  }
  return sum;
}

// k - L s for a stored length L and s = sin(DegToRad Dc / 2), so that 2R - C
// is (B - C s) / s and R - V is (B / 2 - V s) / s for the base B.
Extended lessDegreeChordProduct(Extended k, Extended length, TwoParts sine) noexcept {
  const TwoParts product = times({length, 0}, sine);
  const TwoParts rest = plus({k, 0}, {-product.high, -product.low});
  return rest.high + rest.low;
}

std::optional<HalfAngleSlope> halfAngleSlope(const QuantityStore& q, const Pair& pair,
                                             Extended base) {
  if (pair.has(Known::Angle)) return std::nullopt;
  const bool withRadius = givesRadius(pair.first().known) || givesRadius(pair.second().known);
  if (withRadius) {
    const Extended radius = givenRadius(q, pair, base);
    if (pair.has(Known::Tangent)) return HalfAngleSlope{pair.value(Known::Tangent), radius};
    if (pair.has(Known::External)) {
      const Extended e = pair.value(Known::External);
      return HalfAngleSlope{x87::sqrt(e * (2 * radius + e)), radius};
    }
    if (pair.has(Known::Arc)) return slopeOfHalf(q.Arc().value() / (2 * radius));
    const bool byDegreeArc = pair.has(Known::DegreeArc);
    const bool byDegreeChord = pair.has(Known::DegreeChord);
    const Extended degreeArc = byDegreeArc ? pair.value(Known::DegreeArc) : Extended();
    const Extended perUnit = degreeArc * DegToRad.value();  // B / R
    const TwoParts sine =
        byDegreeChord ? halfDegreeChordSine(pair.value(Known::DegreeChord)) : TwoParts{};
    if (pair.has(Known::Chord)) {
      const Extended chord = q.Chord().value();
      Extended shortfall = 2 * radius - chord;
      if (byDegreeArc) shortfall = lessDegreeArcProduct(2 * base, chord, degreeArc) / perUnit;
      if (byDegreeChord) shortfall = lessDegreeChordProduct(base, chord, sine) / sine.high;
      return HalfAngleSlope{chord, x87::sqrt(shortfall * (2 * radius + chord))};
    }
    const Extended versine = q.Versine().value();
    Extended rest = radius - versine;
    if (byDegreeArc) rest = lessDegreeArcProduct(base, versine, degreeArc) / perUnit;
    if (byDegreeChord) rest = lessDegreeChordProduct(base / 2, versine, sine) / sine.high;
    return HalfAngleSlope{x87::sqrt(versine * (2 * radius - versine)), rest};
  }
  const bool byTangent = pair.has(Known::Tangent);
  const Known other = pair.other(byTangent ? Known::Tangent : Known::External);
  const Extended tangent = byTangent ? pair.value(Known::Tangent) : Extended();
  const Extended external = pair.has(Known::External) ? pair.value(Known::External) : Extended();
  if (other == Known::Arc) {
    const Extended arc = q.Arc().value();
    return slopeOfHalf(byTangent ? tangentArcHalfAngle(arc, tangent)
                                 : externalArcHalfAngle(arc, external));
  }
  if (other == Known::External) {
    return HalfAngleSlope{2 * external * tangent, (tangent - external) * (tangent + external)};
  }
  if (byTangent && other == Known::Chord) {
    const Extended chord = q.Chord().value();
    return HalfAngleSlope{x87::sqrt((2 * tangent - chord) * (2 * tangent + chord)), chord};
  }
  if (byTangent) return slopeOfQuarter(tangentVersineHalfTangent(tangent, q.Versine().value()));
  if (other == Known::Chord) {
    return slopeOfQuarter(externalChordHalfTangent(external, q.Chord().value()));
  }
  const Extended versine = q.Versine().value();
  return HalfAngleSlope{x87::sqrt((external - versine) * (external + versine)), versine};
}

// T = R tan x and E = T tan(x / 2) = T rise / (hyp + run), from the tangent or
// the external where one was given, else from the radius.
std::optional<TangentAndExternal> tangentAndExternal(const QuantityStore& q, const Pair& pair,
                                                     Extended base) {
  const ArcShape shape = arcShape(q);
  if (!(shape.angle > 0 && shape.angle < 180)) return std::nullopt;
  const std::optional<HalfAngleSlope> slope = halfAngleSlope(q, pair, base);
  if (!slope) return std::nullopt;
  const Extended hyp = x87::sqrt(slope->rise * slope->rise + slope->run * slope->run);
  const Extended quarter = slope->rise / (hyp + slope->run);  // tan(x / 2)
  Extended tangent;
  if (pair.has(Known::Tangent)) {
    tangent = pair.value(Known::Tangent);
  } else if (pair.has(Known::External)) {
    tangent = pair.value(Known::External) / quarter;
  } else {
    tangent = givenRadius(q, pair, base) * slope->rise / slope->run;
  }
  const Extended external =
      pair.has(Known::External) ? pair.value(Known::External) : tangent * quarter;
  const auto fitting = [](Extended x) -> std::optional<Extended> {
    if (!fitsReal48(x)) return std::nullopt;
    return x;
  };
  return TangentAndExternal{fitting(tangent), fitting(external)};
}

// pi in three parts, the first two of 24 bits: each times a Real48 (40
// bits) is exact, so pi a - b keeps every digit where the two nearly cancel.
constexpr long double kPiFirst = 0xc90fdbp-22L;
constexpr long double kPiSecond = -0xbbbd2ep-47L;
constexpr long double kPiThird = -0xf72cece675d1fc90p-112L;

// pi a - b for a of at most 40 bits and b within a factor 2 of pi a.
Extended piTimesLess(Extended a, Extended b) noexcept {
  return ((a * kPiFirst - b) + a * kPiSecond) + a * kPiThird;
}

// a's top 24 bits (of 64), the rest being a less them, exactly.
Extended topBits(Extended a) noexcept {
  const Extended split = a * (0x1p40L + 1);
  return split - (split - a);
}

// pi - DegToRad * angle for an angle of 90 degrees or more: the product is
// taken in two exact parts, so the complement keeps every digit near 180.
Extended angleComplement(Extended angle) noexcept {
  const Extended degree = DegToRad.value();
  const Extended top = topBits(angle);
  return ((kPiFirst - degree * top) - degree * (angle - top) + kPiSecond) + kPiThird;
}

// The half angle x and its complement c = pi/2 - x; the slope of x from the
// one that is below 45 degrees, where its sine and cosine keep every digit.
struct HalfAngle {
  Extended x;
  Extended c;
};

constexpr long double kEighthTurn = kPi / 4;

HalfAngleSlope slopeOf(HalfAngle half) noexcept {
  if (half.x < kEighthTurn) return slopeOfHalf(half.x);
  return {x87::cos(half.c), x87::sin(half.c)};
}

HalfAngle halfOfAngle(Extended angle) noexcept {
  const Extended x = DegToRad.value() * angle / 2;
  if (x < kEighthTurn) return {x, kPi / 2 - x};
  const Extended c = angleComplement(angle) / 2;
  return {kPi / 2 - c, c};
}

// Newton steps on c from a start within the store's twelve digits: each
// residual g(c) is worked out without cancelling, so c keeps every digit.
template <typename Residual>
Extended refinedComplement(Extended c, Residual residual) {
  constexpr int kSteps = 4;
  for (int step = 0; step < kSteps; ++step) {
    const auto [g, slope] = residual(c);
    if (!(slope != 0)) break;
    c = c - g / slope;
  }
  return c;
}

// x of an arc and its chord: C x = L sin x, or with x = pi/2 - c,
// g(c) = (pi C - 2L) / 2 + 2 L sin^2(c / 2) - C c.
HalfAngle chordArcHalf(Extended arc, Extended chord, Extended storedAngle) {
  const Extended x = chordHalfAngle(arc, chord, DegToRad.value() * storedAngle / 2);
  if (x < kEighthTurn) return {x, kPi / 2 - x};
  const Extended c = refinedComplement(kPi / 2 - x, [&](Extended t) {
    const Extended s = x87::sin(t / 2);
    return std::pair{piTimesLess(chord, 2 * arc) / 2 + 2 * arc * s * s - chord * t,
                     arc * x87::sin(t) - chord};
  });
  return {kPi / 2 - c, c};
}

// x of an arc and its versine: 2 V x = L (1 - cos x), or with x = pi/2 - c,
// g(c) = pi V - L - 2 V c + L sin c.
HalfAngle versineArcHalf(Extended arc, Extended versine, Extended storedAngle) {
  const Extended x = versineHalfAngle(arc, versine, DegToRad.value() * storedAngle / 2);
  if (x < kEighthTurn) return {x, kPi / 2 - x};
  const Extended c = refinedComplement(kPi / 2 - x, [&](Extended t) {
    return std::pair{piTimesLess(versine, arc) - 2 * versine * t + arc * x87::sin(t),
                     arc * x87::cos(t) - 2 * versine};
  });
  return {kPi / 2 - c, c};
}

// The radius (unrounded) and the slope of the half angle of a pair of the
// five, from its two knowns as stored.
struct RadiusAndSlope {
  Extended radius;
  HalfAngleSlope slope;
};

std::optional<RadiusAndSlope> radiusAndSlope(const QuantityStore& q, Quantity a, Quantity b) {
  const auto has = [&](Quantity x) { return a == x || b == x; };
  const Extended angle = q.Angle().value();
  const Extended arc = q.Arc().value();
  const Extended radius = q.Radius().value();
  const Extended chord = q.Chord().value();
  const Extended versine = q.Versine().value();
  if (has(Quantity::Angle)) {
    const HalfAngle half = halfOfAngle(angle);
    // The radius and angle give the tangent as the curve data's own does
    // below 90 degrees.
    if (has(Quantity::Radius)) {
      if (half.x < kEighthTurn) return std::nullopt;
      return RadiusAndSlope{radius, slopeOf(half)};
    }
    const HalfAngleSlope slope = slopeOf(half);
    if (has(Quantity::Arc)) return RadiusAndSlope{arc / (2 * half.x), slope};
    if (has(Quantity::Chord)) return RadiusAndSlope{chord / (2 * slope.rise), slope};
    // 1 - cos x as 2 sin^2(x / 2) below 45 degrees, else 1 - sin c.
    const Extended fall =
        half.x < kEighthTurn ? 2 * x87::sin(half.x / 2) * x87::sin(half.x / 2) : 1 - slope.run;
    return RadiusAndSlope{versine / fall, slope};
  }
  if (has(Quantity::Radius)) {
    if (has(Quantity::Chord)) {
      return RadiusAndSlope{radius,
                            {chord, x87::sqrt((2 * radius - chord) * (2 * radius + chord))}};
    }
    if (has(Quantity::Versine)) {
      return RadiusAndSlope{radius,
                            {x87::sqrt(versine * (2 * radius - versine)), radius - versine}};
    }
    const Extended x = arc / (2 * radius);
    if (x < kEighthTurn) return RadiusAndSlope{radius, slopeOfHalf(x)};
    return RadiusAndSlope{radius, slopeOf({x, piTimesLess(radius, arc) / (2 * radius)})};
  }
  if (has(Quantity::Arc)) {
    const HalfAngle half = has(Quantity::Chord) ? chordArcHalf(arc, chord, angle)
                                                : versineArcHalf(arc, versine, angle);
    if (!(half.c > 0)) return std::nullopt;
    return RadiusAndSlope{arc / (2 * half.x), slopeOf(half)};
  }
  // Versine and Chord: u = tan(x / 2) = 2V / C, so tan x = 4VC / ((C - 2V)(C + 2V)),
  // and R = (C^2 + 4V^2) / (8V).
  const Extended twice = 2 * versine;
  return RadiusAndSlope{(chord * chord + twice * twice) / (4 * twice),
                        {2 * twice * chord, (chord - twice) * (chord + twice)}};
}

const PairCase* fivePairCase(Quantity a, Quantity b) noexcept {
  for (const PairCase& pair : kPairCases) {
    if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a)) {
      return &pair;
    }
  }
  return nullptr;
}

GivenKnowns givenKnowns(const Pair& pair) {
  GivenKnowns given;
  for (const KnownValue& known : {pair.first(), pair.second()}) {
    switch (known.known) {
      case Known::Tangent:
        given.tangent = known.value;
        break;
      case Known::External:
        given.external = known.value;
        break;
      case Known::DegreeArc:
        given.degreeArc = known.value;
        break;
      case Known::DegreeChord:
        given.degreeChord = known.value;
        break;
      default:
        break;
    }
  }
  return given;
}

}  // namespace

std::optional<Quantity> storedQuantity(Known known) noexcept {
  const auto index = static_cast<std::size_t>(known);
  if (index >= kQuantityCount) return std::nullopt;
  return kAllQuantities[index];
}

const char* knownName(Known known) noexcept {
  return kNames[static_cast<std::size_t>(known)];
}

bool hasMajorArc(Known first, Known second) noexcept {
  return (first == Known::Chord && givesRadius(second)) ||
         (second == Known::Chord && givesRadius(first));
}

Result<void, PairRejection> checkPair(Known first, Known second, ArcChoice choice) noexcept {
  if (first == second) return refused(PairProblem::SameKnownTwice, first, second);
  if (givesRadius(first) && givesRadius(second)) {
    return refused(PairProblem::BothGiveTheRadius, first, second);
  }
  if (choice == ArcChoice::Major && !hasMajorArc(first, second)) {
    return refused(PairProblem::MajorNeedsChordAndRadius, first, second);
  }
  return {};
}

Result<GivenKnowns, PairRejection> solveKnownPair(QuantityStore& store, KnownValue first,
                                                  KnownValue second, ArcChoice choice,
                                                  Extended degreeBase) {
  if (Result<void, PairRejection> names = checkPair(first.known, second.known, choice); !names) {
    return fail(names.error());
  }
  const Pair pair(first, second);
  for (const KnownValue& known : {first, second}) {
    if (const std::optional<Quantity> q = storedQuantity(known.known)) store[*q] = known.value;
  }

  const std::optional<Quantity> a = storedQuantity(first.known);
  const std::optional<Quantity> b = storedQuantity(second.known);
  if (a && b) {
    if (choice == ArcChoice::Major) {
      if (Solved solved = fromCase(solveChordAndRadiusMajor(store)); !solved) {
        return fail(solved.error());
      }
      return GivenKnowns{};
    }
    if (Solved solved = fromCase(fivePairCase(*a, *b)->solve(store)); !solved) {
      return fail(solved.error());
    }
    GivenKnowns given;
    given.fromKnowns = tangentAndExternalOfFive(store, *a, *b);
    return given;
  }

  for (const KnownValue& known : {first, second}) {
    if (Solved checked = checkValue(known, pair.other(known.known)); !checked) {
      return fail(checked.error());
    }
  }
  const bool withRadius = givesRadius(first.known) || givesRadius(second.known);
  const Known giver = givesRadius(first.known) ? first.known : second.known;
  const Solved solved = withRadius ? solveWithRadius(store, pair, giver, choice, degreeBase)
                                   : solveWithoutRadius(store, pair);
  if (!solved) return fail(solved.error());
  GivenKnowns given = givenKnowns(pair);
  given.fromKnowns = tangentAndExternal(store, pair, degreeBase);
  return given;
}

std::optional<TangentAndExternal> tangentAndExternalOfFive(const QuantityStore& store,
                                                           Quantity first, Quantity second) {
  const ArcShape shape = arcShape(store);
  if (!(shape.angle > 0 && shape.angle < 180) || first == second) return std::nullopt;
  for (const Quantity q : {first, second}) {
    if (!(store[q].value() > 0)) return std::nullopt;
  }
  const std::optional<RadiusAndSlope> worked = radiusAndSlope(store, first, second);
  if (!worked || !(worked->slope.run > 0)) return std::nullopt;
  const HalfAngleSlope& slope = worked->slope;
  const Extended hyp = x87::sqrt(slope.rise * slope.rise + slope.run * slope.run);
  const Extended tangent = worked->radius * slope.rise / slope.run;
  const Extended external = tangent * (slope.rise / (hyp + slope.run));
  const auto fitting = [](Extended x) -> std::optional<Extended> {
    if (!fitsReal48(x)) return std::nullopt;
    return x;
  };
  return TangentAndExternal{fitting(tangent), fitting(external)};
}

Decision solveChordAndRadiusMajor(QuantityStore& q) {
  const Extended chord = q.Chord().value();
  const Extended radius = q.Radius().value();
  // The half circle is the one arc of its chord.
  if (chord > 0 && chord == radius * 2) return solveChordAndRadius(q);
  if (!(chord > 0 && chord < radius * 2)) {
    return fail(Rejection::LengthsUnusable);
  }
  const Extended halfChord = chord / 2;
  const Extended h = squareRoot((radius - halfChord) * (radius + halfChord));
  q.Versine() = Real48(radius + h);
  q.Angle() = Real48(360 - divide(x87::atan2(halfChord, h) * 2, DegToRad.value()));
  storeArcFromRadius(q);
  return {};
}

}  // namespace tolvane
