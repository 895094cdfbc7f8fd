#pragma once

// The arc of a chord C and a versine V, worked out around the chord's
// midpoint: the one description of the arc's geometry that the picture
// (arc_picture.h) and the full-size template both draw from.
//
// With x along the chord from its midpoint and y up from it, the ends lie at
// (-C/2, 0) and (C/2, 0) and the arc's midpoint at (0, V). The radius is
// R = (C^2/4 + V^2) / (2V), the centre lies `depth` = (C/2 - V)(C/2 + V) / (2V)
// below the chord (R - V without the cancellation of a flat arc), and half the
// central angle is 2 atan(2V / C). The point at `alpha` from the arc's
// midpoint, measured at the centre and negative to the left, is
// (R sin(alpha), V - 2R sin^2(alpha / 2)): around the chord a flat arc keeps
// every digit of its small versine, however far off its centre lies.
//   Chord 2, Versine 1: R 1, depth 0, half the angle 90 degrees; at alpha 90
//   degrees the point (1, 0), the right end.
// A versine of 0 is a straight arc along its chord: no radius, no depth and
// half an angle of 0. The values are the platform's long double throughout.

#include <cmath>

namespace tolvane {

struct ArcOffset {
  long double x = 0;
  long double y = 0;
};

class ChordVersineArc {
 public:
  // Both lengths finite and not below 0.
  ChordVersineArc(long double chord, long double versine) noexcept
      : chord_(chord), versine_(versine), half_(2 * std::atan2(2 * versine, chord)) {
    if (versine > 0) {
      radius_ = (chord * chord / 4 + versine * versine) / (2 * versine);
      depth_ = (chord / 2 - versine) * (chord / 2 + versine) / (2 * versine);
    }
  }

  [[nodiscard]] bool straight() const noexcept { return versine_ <= 0; }
  [[nodiscard]] long double chord() const noexcept { return chord_; }
  [[nodiscard]] long double versine() const noexcept { return versine_; }
  [[nodiscard]] long double radius() const noexcept { return radius_; }
  // How far the centre lies below the chord; negative past a half turn.
  [[nodiscard]] long double depth() const noexcept { return depth_; }
  // Half the central angle, in radians.
  [[nodiscard]] long double halfAngle() const noexcept { return half_; }

  // The point at `alpha` from the arc's midpoint, for an arc that is not
  // straight.
  [[nodiscard]] ArcOffset at(long double alpha) const noexcept {
    const long double s = std::sin(alpha / 2);
    return {radius_ * std::sin(alpha), versine_ - 2 * radius_ * s * s};
  }

 private:
  long double chord_;
  long double versine_;
  long double half_;
  long double radius_ = 0;
  long double depth_ = 0;
};

}  // namespace tolvane
