#pragma once

// The knowns a road's plans give besides the five quantities, and the solve of
// any two different knowns that fix one arc.
//
// With R the radius and A the central angle (theta = A * DegToRad):
//   Tangent        T = R tan(theta/2), from an end to where the end tangents meet
//   External       E = R (sec(theta/2) - 1), from the arc's midpoint to there
//   Degree (arc)   Da = (B / R) / DegToRad, the angle B units of arc subtend
//   Degree (chord) Dc = 2 asin((B / 2) / R) / DegToRad, the angle of a B-unit chord
// for the degree base B (100 unless another is chosen: 20 or 30 in metric
// practice), as the curve data (curve_data.h) works them out from a solved arc. Tangent
// and External need an angle below 180 degrees; the Radius, Degree (arc) and
// Degree (chord) each fix the radius, so no two of them make a pair.
//
// A pair of the five is solved by its own case (pair_cases.h), unchanged;
// every other pair here. As in the five, the knowns of the five are stored as
// given, the other values are worked out in extended precision from stored
// values and rounded to Real48 as they are stored, and a fault is raised, not
// returned.
//   Degree (arc) 7.16197 (7°09'43.1"), Angle 45.82917 (45°49'45")
//     -> Radius 800.00002, Arc 639.89590, Chord 622.97347, Versine 63.13094
//   Tangent 104.04723, Angle 38.25556 (38°15'20") -> Radius 300.00000

#include <cstddef>
#include <optional>

#include "numeric/real48.h"
#include "numeric/result.h"
#include "solver/decision.h"
#include "solver/quantity.h"
#include "solver/quantity_store.h"

namespace tolvane {

// The length a degree of curve is measured on unless another is chosen: a
// station of 100 feet. Metric practice takes 20 or 30 (metres); any base
// above 0 stored as a Real48 works alike (2B and B / 2 are then exact).
//   Base 20: Degree (arc) 5 -> Radius 229.18312, Degree (chord) 5 -> 229.25586
inline constexpr long double kStandardDegreeBase = 100;

// The five quantities first, in their own order, then the four new knowns.
enum class Known {
  Angle,
  Arc,
  Radius,
  Chord,
  Versine,
  Tangent,
  External,
  DegreeArc,
  DegreeChord,
};

inline constexpr std::size_t kKnownCount = 9;

inline constexpr Known kAllKnowns[kKnownCount] = {
    Known::Angle,   Known::Arc,      Known::Radius,    Known::Chord,      Known::Versine,
    Known::Tangent, Known::External, Known::DegreeArc, Known::DegreeChord};

// The quantity a known of the five is stored as; nothing for the new four.
[[nodiscard]] std::optional<Quantity> storedQuantity(Known known) noexcept;
[[nodiscard]] constexpr Known knownOf(Quantity q) noexcept {
  return static_cast<Known>(indexOf(q));
}

// "Angle", ..., "Versine", "Tangent", "External", "Degree (arc)",
// "Degree (chord)": the names of the rows that show them.
[[nodiscard]] const char* knownName(Known known) noexcept;

// The angle and the two degrees of curve are angles (in degrees), read as
// angles are; the other five are lengths.
[[nodiscard]] constexpr bool isAngle(Known known) noexcept {
  return known == Known::Angle || known == Known::DegreeArc || known == Known::DegreeChord;
}

// The Radius, Degree (arc) and Degree (chord) each fix the radius alone.
[[nodiscard]] constexpr bool givesRadius(Known known) noexcept {
  return known == Known::Radius || known == Known::DegreeArc || known == Known::DegreeChord;
}

// Which of the two arcs to give where a pair fits one on each side of the half
// circle: a chord with a radius (or a degree of curve). Every other pair has
// one arc, or gives the flatter of two below 180 degrees (Tangent and Versine).
enum class ArcChoice { Minor, Major };

// Whether the pair fits an arc above 180 degrees as well as one below it.
[[nodiscard]] bool hasMajorArc(Known first, Known second) noexcept;

struct KnownValue {
  Known known;
  Real48 value;  // as stored: angles in degrees
};

// What a pair can be refused for; the front words it. `subject` is the known
// the problem is about, `other` the other known of the pair.
enum class PairProblem {
  SameKnownTwice,
  BothGiveTheRadius,          // subject and other both fix the radius
  MajorNeedsChordAndRadius,   // ArcChoice::Major for a pair without a major arc
  CaseMessage,                // a case of the five refused: its own message
  NotAboveZero,               // subject must be above 0
  AngleOutOfRange,            // with a degree of curve: above 0, at most 360
  AngleNotBelowHalfTurn,      // with a tangent or external (other): above 0, below 180
  DegreeChordOutOfRange,      // above 0, at most 180
  ChordPastDiameter,          // longer than twice the radius that other gives
  VersinePastRadius,          // longer than the radius that other gives
  ArcPastFullCircle,          // longer than the circle of the radius other gives
  ArcNotBelowTwiceTangent,    // no arc has L >= 2T
  ChordNotBelowTwiceTangent,  // no arc has C >= 2T
  VersineTooLargeForTangent,  // no arc has V > 0.30028 T
  ExternalNotBelowTangent,    // no arc below 180 degrees has E >= T
  VersineNotBelowExternal,    // no arc has V >= E
};

struct PairRejection {
  PairProblem problem;
  Known subject;
  Known other;
  Rejection caseRejection = Rejection::LengthsUnusable;  // CaseMessage only: the case's reason
};

// Where the end tangents meet, kept in extended precision: a row worked out
// from the knowns shows every digit it has, not the store's twelve. Each is
// nothing where it would not fit a Real48, as a curve data row is.
struct TangentAndExternal {
  std::optional<Extended> tangent;
  std::optional<Extended> external;
};

// The new knowns as they were given, kept beside the store, which has no place
// for them: their rows show them as given, not as worked out again.
struct GivenKnowns {
  std::optional<Real48> tangent;
  std::optional<Real48> external;
  std::optional<Real48> degreeArc;
  std::optional<Real48> degreeChord;
  // The tangent and the external worked out from the two knowns themselves,
  // for an arc below 180 degrees whose angle was worked out: near the half
  // circle tan(theta/2) through the stored angle loses what the knowns held.
  //   Radius 100, Tangent 1e6 -> External 999900.00500 (sqrt(T^2 + R^2) - R),
  //   not the 999900.00067 that Angle 179.98854 gives back; Tangent
  //   58692681.8 (stored 58692681.79999...), Degree (chord) 0.050037827 ->
  //   External 58578288.55996, where its Real48 would be 58578288.55994
  // Nothing where the angle was given, or past the half circle: the curve
  // data's own then keep every digit. A pair of the five has its own
  // (tangentAndExternalOfFive).
  std::optional<TangentAndExternal> fromKnowns;
};

// Whether the names alone make a pair: two different knowns, not two that
// both fix the radius, and a major arc only where there is one.
[[nodiscard]] Result<void, PairRejection> checkPair(Known first, Known second,
                                                    ArcChoice choice) noexcept;

// Stores the known values of the five in `store` (first, then second), tests
// the pair and works out the rest of the arc, a degree of curve on
// `degreeBase` (a stored Real48's value, above 0). A refusal leaves the store
// as far as it got, as a case of the five does.
[[nodiscard]] Result<GivenKnowns, PairRejection> solveKnownPair(
    QuantityStore& store, KnownValue first, KnownValue second, ArcChoice choice,
    Extended degreeBase = kStandardDegreeBase);

// The tangent and the external of an arc solved from two of the five, worked
// out from those two as stored rather than back through the rounded angle
// and radius, which near the half circle lose what the knowns held:
//   Radius 100, Chord 199.99999999 (stored 199.99999998999) -> Tangent
//   9994146.30494, not the 9994145.85075 that Angle 179.99885 gives back.
// The half angle's cosine comes from the knowns (sqrt((R - C/2)(R + C/2)) / R,
// (R - V) / R), or as the sine of its complement pi/2 - x, which keeps every
// digit near the half circle. Nothing from 180 degrees on, where the knowns
// are not above 0, and for the Radius and Angle below 90 degrees, whose
// curve data's own keep every digit there.
[[nodiscard]] std::optional<TangentAndExternal> tangentAndExternalOfFive(const QuantityStore& store,
                                                                         Quantity first,
                                                                         Quantity second);

// Chord and Radius with the arc above 180 degrees: the same tests and message
// as the case of the five, the angle 360 less the minor arc's, rounded once,
// and the versine R + h with h the centre's distance to the chord.
//   Chord 10, Radius 10 -> Angle 300, Versine 18.66025, Arc 52.35988
Decision solveChordAndRadiusMajor(QuantityStore& q);

}  // namespace tolvane
