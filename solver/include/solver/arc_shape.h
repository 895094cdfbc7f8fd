#pragma once

// The arc that a solved store describes, in the one form that the curve data
// and the layout tables work on.
//
// The store can describe an arc in two other forms besides the plain one, and
// both mean the arc as it lies, never a second arc:
// - a negative Radius, with the Angle and the Versine negative too (what an
//   arc-and-chord iteration that crosses zero settles on): the same arc on the
//   radius of the opposite sign, so all three are taken with their signs
//   turned; the Arc and the Chord are kept.
// - a negative Angle with a positive Radius (a versine-and-chord solve of more
//   than half a circle that gives the angle less 360, and its Arc with it):
//   the central angle is Angle + 360, and the arc is worked out from it as
//   DegToRad * (angle * radius).
//   Radius 5.5625, Angle -128.02153 -> angle 231.97847, arc 22.52138
// Any store gives a shape, and working it out never faults. For a store that
// is no solved arc (all zeros, a chord longer than the diameter, an angle
// below -360) the values are what the formulas give, "-" where they give none.

#include "solver/quantity_store.h"

namespace tolvane {

// Extended values: the signs turned exactly, the angle + 360 rounded only to
// extended precision.
struct ArcShape {
  Extended radius;
  Extended angle;  // degrees
  Extended arc;
  Extended chord;
  Extended versine;
};

[[nodiscard]] ArcShape arcShape(const QuantityStore& store) noexcept;

}  // namespace tolvane
