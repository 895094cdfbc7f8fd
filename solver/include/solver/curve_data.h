#pragma once

// What the layout of a solved arc needs beyond its five quantities: where the
// end tangents meet, the areas, the degree of curve and the angle in degrees,
// minutes and seconds.
//
// Each value is worked out in extended precision from the stored Radius and
// Angle of the arc's shape (arc_shape.h: a negative radius or angle stands
// for the arc as it lies), with theta = angle * DegToRad, and rounded to
// Real48 as it is stored. A value that is not defined for the arc, or that
// does not fit a Real48, is nothing (shown as "-"); working them out never
// faults.
//
//   Arc 10, Angle 90 (Radius 6.36620):
//     tangent 6.36620, external 2.63697, segment area 11.56675,
//     sector area 31.83099, degree of arc 900.00000, degree of chord nothing,
//     angle 90

#include <optional>

#include "numeric/real48.h"
#include "solver/known_pairs.h"
#include "solver/quantity_store.h"

namespace tolvane {

struct CurveData {
  // R tan(theta/2), from an end of the arc to where the end tangents meet;
  // only for an angle of 0 up to (not including) 180.
  std::optional<Real48> tangent;
  // R tan(theta/2) tan(theta/4), from the arc's midpoint to that meeting
  // point; only for an angle of 0 up to (not including) 180.
  std::optional<Real48> external;
  // R^2 (theta - sin theta) / 2, between the arc and its chord. Past a full
  // turn (an arc and radius solve allows a hair more) it is the sector area
  // less the signed triangle, as the formula gives it.
  std::optional<Real48> segmentArea;
  // R^2 theta / 2.
  std::optional<Real48> sectorArea;
  // The angle that B units of arc subtend, (B / R) / DegToRad degrees, for the
  // degree base B (known_pairs.h, 100 unless chosen); nothing for a radius of 0.
  std::optional<Real48> degreeOfArc;
  // The angle that a chord of B units subtends, 2 asin((B / 2) / R) / DegToRad
  // degrees; only for a radius of at least B / 2.
  std::optional<Real48> degreeOfChord;
  // The central angle in degrees, for its text in degrees, minutes and
  // seconds: 0 to 360 for a solved arc, never nothing.
  std::optional<Real48> angle;
};

// `degreeBase` is a stored Real48's value, above 0.
[[nodiscard]] CurveData curveData(const QuantityStore& store,
                                  Extended degreeBase = kStandardDegreeBase) noexcept;

// theta - sin theta with every digit kept for small theta, where the
// subtraction would cancel them (a series below 1 radian).
[[nodiscard]] Extended thetaLessSine(Extended theta) noexcept;

}  // namespace tolvane
