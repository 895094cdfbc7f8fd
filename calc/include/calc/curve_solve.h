#pragma once

// One solve of any two knowns (known_pairs.h) from their texts: each text read
// as a box reads it, then the pair solved from a fresh store. The command line
// takes this road for the new knowns, for angles in degrees, minutes and
// seconds and for the major arc; a pair of the five with a decimal angle goes
// through the window's Calc as before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/layout_report.h"
#include "numeric/real48.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"

namespace tolvane {

struct KnownEntry {
  Known known;
  std::string_view text;
};

struct CurveRequest {
  KnownEntry first;
  KnownEntry second;
  ArcChoice choice = ArcChoice::Minor;
};

enum class KnownTextProblem {
  NotANumber,         // a length that is no number
  NotAnAngle,         // an angle that is no decimal number and no DMS text
  MinutesNotBelow60,  // DMS text with minutes of 60 or more
  SecondsNotBelow60,  // DMS text with seconds of 60 or more
};

// The value read and stored, and why it is 0 when its text could not be read.
struct KnownReading {
  Real48 value;
  std::optional<KnownTextProblem> problem;
};

// A length as a length box reads it in the chosen format (ReadDecimal, or
// feet-inches text); an angle (the Angle and the two degrees of curve) as
// readAngle reads it, decimal degrees or DMS. A text that cannot be read is 0
// with its reason, as a box reads it; a blank text is 0 without one. A value
// too large to store raises the overflow, as a box does.
//   readKnown({Angle, "45°49'45\""}) -> 45.82917
//   readKnown({Tangent, "abc"}) -> 0, NotANumber
[[nodiscard]] KnownReading readKnown(KnownEntry entry, TextStyle style);

// Whether the angle's text is degrees, minutes and seconds, read or not (its
// minutes or seconds of 60 or more): text that only this reading takes.
[[nodiscard]] bool isDmsText(std::string_view text, char decimalMark) noexcept;

enum class CurveStatus { Solved, Rejected, Fault };

struct CurveSolve {
  CurveStatus status = CurveStatus::Solved;
  const char* fault = nullptr;  // the fault's text without the full stop, for Fault
  QuantityStore store;          // the solved arc, or what was stored before the refusal
  GivenKnowns given;
  std::optional<PairRejection> rejection;  // for Rejected
  // In the request's order; the second is nothing where a fault in reading
  // the first left it unread.
  std::optional<KnownReading> first;
  std::optional<KnownReading> second;
};

// Reads the first text, then the second, then solves the pair. An arithmetic
// fault ends it where it happens and is returned as the Fault status.
[[nodiscard]] CurveSolve solveCurve(const CurveRequest& request, TextStyle style);

// The tangent the stations and points use: as given, or as the curve data
// works it out; nothing from 180 degrees on.
[[nodiscard]] std::optional<Real48> curveTangent(const CurveSolve& solve) noexcept;

// What the curve data of an arc that the Calc solved shows beyond the store:
// the tangent and the external worked out from the two knowns that
// `pairCode` (the selection's PairCode: 3 Arc and Angle, ..., 24 Versine and
// Chord) names, as stored. Pass it to givenCurveDataRows (route_report.h) and
// take the tangent the stations use from it (curveTangentOf). Nothing beyond
// the store for a code that names no pair.
//   Radius 100, Chord 199.99999999 (code 20) -> Tangent 9994146.30494
[[nodiscard]] GivenKnowns givenOfPairCode(const QuantityStore& store, std::int16_t pairCode);

// The tangent the stations and points use: as given, worked out from the
// knowns, or as the curve data works it out; nothing from 180 degrees on.
[[nodiscard]] std::optional<Real48> curveTangentOf(const QuantityStore& store,
                                                   const GivenKnowns& given) noexcept;

// A refused pair in the window's words, one sentence:
//   "Radius and Degree (arc) both give the radius: give one of them and one
//    other value."
//   "The Tangent is given twice: give two different values."
//   "No arc has a Chord of twice its Tangent or more."
// A case of the five says its own message ("Invalid Input, try again.").
[[nodiscard]] std::string pairRejectionMessage(const PairRejection& rejection);

// A known's text that was read as 0, in the window's words:
//   "The Tangent is not a number."
//   "The Angle is not an angle: 45.5, 45°30'00\" or 45d30m."
//   "The Angle has minutes of 60 or more."
[[nodiscard]] std::string knownTextMessage(Known known, KnownTextProblem problem);

}  // namespace tolvane
