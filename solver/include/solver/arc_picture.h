#pragma once

// The drawing of a solved arc, described once for every painter (the Layout
// window, its printed page, the saved pictures and tolvane-calc --svg): its
// lines, the arc itself and where each label may stand, in arc units with y
// upwards; and the transform that fits them into a rectangle.
//
// The picture is drawn from the chord C and the versine V of the arc's shape
// (arc_shape.h) alone, as chord_versine_arc.h works the arc out: the chord's
// midpoint at the origin, the ends at (-C/2, 0) and (C/2, 0), the arc's
// midpoint at (0, V) and the centre at (0, V - R).
//
// The centre is drawn when it lies no farther below the chord than the chord is
// long (tan(angle / 2) >= 1/2, about 53.13 degrees and more): then the two
// radii run from it to the ends. A flatter arc would shrink to a sliver beside
// its centre, so its radii are drawn a quarter of the chord long from the ends
// toward the centre, and the centre is left out.
//   Arc 10, Angle 90 (Chord 9.00316, Versine 1.86462): the arc in one piece
//   from (-4.50158, 0) through (0, 1.86462) to (4.50158, 0), the centre at
//   (0, -4.50158), bounds -4.50158 to 4.50158 across, -4.50158 to 1.86462 up.

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/quantity_store.h"

namespace tolvane {

struct PicturePoint {
  double x = 0;
  double y = 0;
};

// One cubic Bezier piece of the arc, from where the previous piece ended (or
// the arc's start) through two control points to its end. Each piece spans at
// most a quarter turn, and strays from the circle by at most 0.03% of R.
struct BezierPiece {
  PicturePoint control1;
  PicturePoint control2;
  PicturePoint end;
};

enum class PictureLineKind {
  Chord,
  Radius,        // from the centre to an end
  TowardCentre,  // from an end toward a centre that is not drawn, dashed
  Versine,       // from the chord's midpoint up to the arc's midpoint
};

struct PictureLine {
  PictureLineKind kind;
  PicturePoint from;
  PicturePoint to;
};

// What a label names; each gets one label, in this order. The angle's label
// stands at the centre, or where the radii toward it end.
enum class PictureItem { Arc, Chord, Radius, Versine, Angle };
inline constexpr std::size_t kPictureItems = 5;

// A place for a label: beside the anchor on the side (sideX, sideY), each -1,
// 0 or 1 with y upwards; (0, 1) is above the anchor, (1, -1) below and right
// of it, the label's nearest corner a small gap away.
struct LabelSpot {
  PicturePoint anchor;
  int sideX;
  int sideY;
};

// The places a label may take, the best first; and where its spots have no
// room, anywhere beside what it names: each polyline of `along` runs along a
// drawn part (the arc, the chord, a radius, the versine) or, for the angle, the
// room between the radii.
struct PictureLabel {
  PictureItem item;
  std::vector<LabelSpot> spots;
  std::vector<std::vector<PicturePoint>> along;
};

struct PictureBounds {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  [[nodiscard]] double width() const noexcept { return right - left; }
  [[nodiscard]] double height() const noexcept { return top - bottom; }
};

struct ArcPicture {
  // An arc with neither chord nor versine (an arc of 0) has nothing to draw:
  // no lines, no labels.
  bool empty = true;
  PicturePoint arcStart;
  std::vector<BezierPiece> arc;
  std::vector<PictureLine> lines;
  std::optional<PicturePoint> centre;
  std::vector<PictureLabel> labels;
  // Every point drawn: the arc, its lines and the centre when it is drawn.
  PictureBounds bounds;
};

[[nodiscard]] ArcPicture arcPicture(const QuantityStore& store);

// A rectangle of the target, with y downwards as on a screen or a page.
struct PictureRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Arc units to the target: the same scale across and up, y turned downwards.
struct PictureFit {
  double scale = 1;
  double originX = 0;
  double originY = 0;

  [[nodiscard]] PicturePoint toTarget(PicturePoint p) const noexcept {
    return {originX + scale * p.x, originY - scale * p.y};
  }
};

// The largest scale at which the bounds fit the rectangle, centred in it. A
// picture of no width or no height is scaled by its other side; a single
// point keeps scale 1 and lands at the rectangle's centre.
//   bounds -4.5 to 4.5 across, -2.6 to 1.9 up, into 0, 0, 900 x 900:
//   scale 100, the point (0, 0) at (450, 415)
[[nodiscard]] PictureFit fitPicture(const PictureBounds& bounds,
                                    const PictureRect& target) noexcept;

}  // namespace tolvane
