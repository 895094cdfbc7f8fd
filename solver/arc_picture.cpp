#include "solver/arc_picture.h"

#include <algorithm>
#include <cmath>

#include "solver/arc_shape.h"

namespace tolvane {

namespace {

constexpr long double kQuarterTurn = 1.570796326794896619231321691639751442L;

PicturePoint point(long double x, long double y) noexcept {
  return {static_cast<double>(x), static_cast<double>(y)};
}

// -1, 0 or 1: the side a label takes along one axis of a direction, so that
// the eight sides come out for directions within 22.5 degrees of them.
int sideOf(long double component) noexcept {
  constexpr long double kEdge = 0.38268343236508977L;  // sin 22.5 degrees
  if (component > kEdge) return 1;
  if (component < -kEdge) return -1;
  return 0;
}

class PictureBuilder {
 public:
  PictureBuilder(long double chord, long double versine) : c_(chord), v_(versine) {
    quarter_ = std::atan2(2 * v_, c_);
    half_ = 2 * quarter_;
    if (v_ > 0) {
      radius_ = (c_ * c_ / 4 + v_ * v_) / (2 * v_);
      // (C^2/4 - V^2) / (2V): R - V without the cancellation of a flat arc.
      depth_ = (c_ / 2 - v_) * (c_ / 2 + v_) / (2 * v_);
    }
  }

  ArcPicture build() {
    picture_.empty = false;
    addArc();
    const bool centreDrawn = v_ > 0 && depth_ <= c_;
    if (c_ > 0) addLine(PictureLineKind::Chord, {-c_ / 2, 0}, {c_ / 2, 0});
    if (v_ > 0) addLine(PictureLineKind::Versine, {0, 0}, {0, v_});
    if (centreDrawn) {
      picture_.centre = point(0, -depth_);
      include(0, -depth_);
      addLine(PictureLineKind::Radius, {0, -depth_}, {-c_ / 2, 0});
      addLine(PictureLineKind::Radius, {0, -depth_}, {c_ / 2, 0});
    } else {
      towardCentre_ = c_ / 4;
      addLine(PictureLineKind::TowardCentre, {-c_ / 2, 0}, endTowardCentre(-1));
      addLine(PictureLineKind::TowardCentre, {c_ / 2, 0}, endTowardCentre(1));
    }
    addLabels(centreDrawn);
    return picture_;
  }

 private:
  struct Extended {
    long double x;
    long double y;
  };

  // Where the radius toward the centre from the end on `side` (-1 left, 1
  // right) stops: its direction is (-side sin(half), -cos(half)).
  Extended endTowardCentre(int side) const {
    return {side * (c_ / 2 - towardCentre_ * std::sin(half_)), -towardCentre_ * std::cos(half_)};
  }

  // The arc's point at `alpha` from its midpoint, measured at the centre
  // (negative to the left); its height as V - 2R sin^2(alpha / 2).
  Extended onArc(long double alpha) const {
    const long double s = std::sin(alpha / 2);
    return {radius_ * std::sin(alpha), v_ - 2 * radius_ * s * s};
  }

  void include(long double x, long double y) {
    const auto dx = static_cast<double>(x);
    const auto dy = static_cast<double>(y);
    PictureBounds& b = picture_.bounds;
    if (!bounded_) {
      b = {dx, dy, dx, dy};
      bounded_ = true;
      return;
    }
    b.left = std::min(b.left, dx);
    b.right = std::max(b.right, dx);
    b.bottom = std::min(b.bottom, dy);
    b.top = std::max(b.top, dy);
  }

  void addLine(PictureLineKind kind, Extended from, Extended to) {
    picture_.lines.push_back({kind, point(from.x, from.y), point(to.x, to.y)});
    include(from.x, from.y);
    include(to.x, to.y);
  }

  void addArc() {
    picture_.arcStart = point(-c_ / 2, 0);
    include(-c_ / 2, 0);
    include(c_ / 2, 0);
    include(0, v_);
    if (v_ <= 0) {
      // No versine: a straight arc, as the chord.
      picture_.arc.push_back({point(-c_ / 6, 0), point(c_ / 6, 0), point(c_ / 2, 0)});
      return;
    }
    // Past a half turn the arc reaches out to the sides at the centre's height.
    if (half_ > kQuarterTurn) {
      include(-radius_, -depth_);
      include(radius_, -depth_);
    }
    const long double theta = 4 * quarter_;
    const int pieces = std::clamp(static_cast<int>(std::ceil(theta / kQuarterTurn - 1e-12L)), 1, 4);
    const long double step = theta / pieces;
    // Control points a (4/3) tan(step / 4) R along the tangents from the ends.
    const long double reach = 4 * std::tan(step / 4) * radius_ / 3;
    for (int i = 0; i < pieces; ++i) {
      const long double from = -half_ + i * step;
      const long double to = i + 1 == pieces ? half_ : from + step;
      const Extended start = i == 0 ? Extended{-c_ / 2, 0} : onArc(from);
      const Extended end = i + 1 == pieces ? Extended{c_ / 2, 0} : onArc(to);
      picture_.arc.push_back(
          {point(start.x + reach * std::cos(from), start.y - reach * std::sin(from)),
           point(end.x - reach * std::cos(to), end.y + reach * std::sin(to)), point(end.x, end.y)});
    }
  }

  void addLabel(PictureItem item, std::vector<LabelSpot> spots,
                std::vector<std::vector<PicturePoint>> along) {
    picture_.labels.push_back({item, std::move(spots), std::move(along)});
  }

  // The arc as a polyline, its ends exactly on the chord: the layout slides a
  // label along it, so a few points to a quarter turn are enough.
  std::vector<PicturePoint> arcPolyline() const {
    constexpr int kPoints = 32;
    std::vector<PicturePoint> points{point(-c_ / 2, 0)};
    for (int i = 1; i < kPoints && v_ > 0; ++i) {
      const Extended p = onArc(-half_ + 2 * half_ * i / kPoints);
      points.push_back(point(p.x, p.y));
    }
    points.push_back(point(c_ / 2, 0));
    return points;
  }

  std::vector<std::vector<PicturePoint>> linesAlong(PictureLineKind kind) const {
    std::vector<std::vector<PicturePoint>> along;
    for (const PictureLine& line : picture_.lines) {
      if (line.kind == kind) along.push_back({line.from, line.to});
    }
    return along;
  }

  void addLabels(bool centreDrawn) {
    const PicturePoint top = point(0, v_);
    const PicturePoint middle = point(0, 0);
    const PicturePoint halfway = point(0, v_ / 2);
    const PictureLineKind radii =
        centreDrawn ? PictureLineKind::Radius : PictureLineKind::TowardCentre;
    addLabel(PictureItem::Arc, {{top, 0, 1}, {top, -1, 1}, {top, 1, 1}}, {arcPolyline()});
    addLabel(PictureItem::Chord, {{middle, 0, -1}, {middle, -1, -1}, {middle, 1, -1}},
             {{point(-c_ / 2, 0), point(c_ / 2, 0)}});
    addLabel(PictureItem::Radius, centreDrawn ? radiusSpots() : towardCentreSpots(),
             linesAlong(radii));
    addLabel(PictureItem::Versine,
             {{halfway, 1, 0},
              {halfway, -1, 0},
              {top, 1, 1},
              {top, -1, 1},
              {middle, 1, -1},
              {middle, -1, -1}},
             {{middle, top}});
    if (!centreDrawn) {
      // Where the radii stop, between them: the angle they meet at lies beyond.
      const Extended leftEnd = endTowardCentre(-1);
      const Extended rightEnd = endTowardCentre(1);
      const PicturePoint below = point(0, rightEnd.y);
      addLabel(PictureItem::Angle, {{below, 0, -1}, {below, 0, 1}},
               {{point(leftEnd.x, leftEnd.y), point(rightEnd.x, rightEnd.y)}});
    } else if (half_ <= kQuarterTurn) {
      // Up to a half turn everything drawn lies above the centre.
      const PicturePoint centre = *picture_.centre;
      addLabel(
          PictureItem::Angle,
          {{centre, 0, -1}, {centre, -1, -1}, {centre, 1, -1}, {centre, -1, 1}, {centre, 1, 1}},
          {{centre}});
    } else {
      const PicturePoint centre = *picture_.centre;
      addLabel(PictureItem::Angle,
               {{centre, -1, 0},
                {centre, 1, 0},
                {centre, -1, 1},
                {centre, 1, 1},
                {centre, -1, -1},
                {centre, 1, -1}},
               {{centre}});
    }
  }

  // Beside the middle of the right radius, away from the angle's inside up to
  // a half turn and into it beyond, where the other side is narrow; then the
  // other side, then the left radius.
  std::vector<LabelSpot> radiusSpots() const {
    const long double outward = half_ < kQuarterTurn ? 1 : -1;
    const int sideX = sideOf(outward * std::cos(half_));
    const int sideY = sideOf(-outward * std::sin(half_));
    const PicturePoint right = point(c_ / 4, -depth_ / 2);
    const PicturePoint left = point(-c_ / 4, -depth_ / 2);
    return {{right, sideX, sideY},
            {right, -sideX, -sideY},
            {left, -sideX, sideY},
            {left, sideX, -sideY}};
  }

  // Beside the middle of the radii toward the centre, outside them first.
  std::vector<LabelSpot> towardCentreSpots() const {
    const Extended rightEnd = endTowardCentre(1);
    const Extended leftEnd = endTowardCentre(-1);
    const PicturePoint right = point((c_ / 2 + rightEnd.x) / 2, rightEnd.y / 2);
    const PicturePoint left = point((-c_ / 2 + leftEnd.x) / 2, leftEnd.y / 2);
    return {{right, 1, 0}, {right, -1, 0}, {left, -1, 0}, {left, 1, 0}};
  }

  long double c_;
  long double v_;
  long double quarter_ = 0;
  long double half_ = 0;
  long double radius_ = 0;
  long double depth_ = 0;
  long double towardCentre_ = 0;
  bool bounded_ = false;
  ArcPicture picture_;
};

}  // namespace

ArcPicture arcPicture(const QuantityStore& store) {
  const ArcShape shape = arcShape(store);
  const long double chord = std::fabs(shape.chord);
  const long double versine = std::fabs(shape.versine);
  if (!std::isfinite(chord) || !std::isfinite(versine) || (chord == 0 && versine == 0)) return {};
  return PictureBuilder(chord, versine).build();
}

PictureFit fitPicture(const PictureBounds& bounds, const PictureRect& target) noexcept {
  const double width = std::max(target.width, 0.0);
  const double height = std::max(target.height, 0.0);
  double scale = 1;
  if (bounds.width() > 0 && bounds.height() > 0) {
    scale = std::min(width / bounds.width(), height / bounds.height());
  } else if (bounds.width() > 0) {
    scale = width / bounds.width();
  } else if (bounds.height() > 0) {
    scale = height / bounds.height();
  }
  // The halves first: the sum of two bounds near the largest double overflows.
  const double middleX = bounds.left / 2 + bounds.right / 2;
  const double middleY = bounds.bottom / 2 + bounds.top / 2;
  return {scale, target.left + width / 2 - scale * middleX,
          target.top + height / 2 + scale * middleY};
}

}  // namespace tolvane
