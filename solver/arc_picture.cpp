#include "solver/arc_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "solver/arc_shape.h"
#include "solver/chord_versine_arc.h"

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
  PictureBuilder(long double chord, long double versine)
      : arc_(chord, versine),
        sinHalf_(std::sin(arc_.halfAngle())),
        cosHalf_(std::cos(arc_.halfAngle())) {}

  ArcPicture build() {
    picture_.empty = false;
    // Room for the most of each the picture has, allocated once.
    picture_.arc.reserve(4);
    picture_.lines.reserve(5);
    picture_.labels.reserve(kPictureItems);
    addArc();
    const bool centreDrawn = !arc_.straight() && arc_.depth() <= arc_.chord();
    if (arc_.chord() > 0) {
      addLine(PictureLineKind::Chord, {-arc_.chord() / 2, 0}, {arc_.chord() / 2, 0});
    }
    if (!arc_.straight()) addLine(PictureLineKind::Versine, {0, 0}, {0, arc_.versine()});
    if (centreDrawn) {
      picture_.centre = point(0, -arc_.depth());
      include(0, -arc_.depth());
      addLine(PictureLineKind::Radius, {0, -arc_.depth()}, {-arc_.chord() / 2, 0});
      addLine(PictureLineKind::Radius, {0, -arc_.depth()}, {arc_.chord() / 2, 0});
    } else {
      towardCentre_ = arc_.chord() / 4;
      addLine(PictureLineKind::TowardCentre, {-arc_.chord() / 2, 0}, endTowardCentre(-1));
      addLine(PictureLineKind::TowardCentre, {arc_.chord() / 2, 0}, endTowardCentre(1));
    }
    addLabels(centreDrawn);
    return std::move(picture_);
  }

 private:
  // Where the radius toward the centre from the end on `side` (-1 left, 1
  // right) stops: its direction is (-side sin(half), -cos(half)).
  ArcOffset endTowardCentre(int side) const {
    return {side * (arc_.chord() / 2 - towardCentre_ * sinHalf_), -towardCentre_ * cosHalf_};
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

  void addLine(PictureLineKind kind, ArcOffset from, ArcOffset to) {
    picture_.lines.push_back({kind, point(from.x, from.y), point(to.x, to.y)});
    include(from.x, from.y);
    include(to.x, to.y);
  }

  void addArc() {
    picture_.arcStart = point(-arc_.chord() / 2, 0);
    include(-arc_.chord() / 2, 0);
    include(arc_.chord() / 2, 0);
    include(0, arc_.versine());
    if (arc_.straight()) {
      // No versine: a straight arc, as the chord.
      picture_.arc.push_back(
          {point(-arc_.chord() / 6, 0), point(arc_.chord() / 6, 0), point(arc_.chord() / 2, 0)});
      return;
    }
    // Past a half turn the arc reaches out to the sides at the centre's height.
    if (arc_.halfAngle() > kQuarterTurn) {
      include(-arc_.radius(), -arc_.depth());
      include(arc_.radius(), -arc_.depth());
    }
    const long double theta = 2 * arc_.halfAngle();
    const int pieces = std::clamp(static_cast<int>(std::ceil(theta / kQuarterTurn - 1e-12L)), 1, 4);
    const long double step = theta / pieces;
    // Control points a (4/3) tan(step / 4) R along the tangents from the ends.
    const long double reach = 4 * std::tan(step / 4) * arc_.radius() / 3;
    for (int i = 0; i < pieces; ++i) {
      const long double from = -arc_.halfAngle() + i * step;
      const long double to = i + 1 == pieces ? arc_.halfAngle() : from + step;
      const ArcOffset start = i == 0 ? ArcOffset{-arc_.chord() / 2, 0} : arc_.at(from);
      const ArcOffset end = i + 1 == pieces ? ArcOffset{arc_.chord() / 2, 0} : arc_.at(to);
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
  // A point whose angle is exactly the negative of one before it mirrors that
  // point: the sine is odd, so it is the same value negated and the point's x
  // the same negated, its y the same.
  std::vector<PicturePoint> arcPolyline() const {
    constexpr int kPoints = 32;
    std::vector<PicturePoint> points{point(-arc_.chord() / 2, 0)};
    long double angles[kPoints] = {};
    long double xs[kPoints] = {};
    for (int i = 1; i < kPoints && !arc_.straight(); ++i) {
      const long double alpha = -arc_.halfAngle() + 2 * arc_.halfAngle() * i / kPoints;
      angles[i] = alpha;
      const int mirror = kPoints - i;
      ArcOffset p;
      if (mirror < i && angles[mirror] == -alpha) {
        p = {-xs[mirror], points[static_cast<std::size_t>(mirror)].y};
      } else {
        p = arc_.at(alpha);
      }
      xs[i] = p.x;
      points.push_back(point(p.x, p.y));
    }
    points.push_back(point(arc_.chord() / 2, 0));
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
    const PicturePoint top = point(0, arc_.versine());
    const PicturePoint middle = point(0, 0);
    const PicturePoint halfway = point(0, arc_.versine() / 2);
    const PictureLineKind radii =
        centreDrawn ? PictureLineKind::Radius : PictureLineKind::TowardCentre;
    addLabel(PictureItem::Arc, {{top, 0, 1}, {top, -1, 1}, {top, 1, 1}}, {arcPolyline()});
    addLabel(PictureItem::Chord, {{middle, 0, -1}, {middle, -1, -1}, {middle, 1, -1}},
             {{point(-arc_.chord() / 2, 0), point(arc_.chord() / 2, 0)}});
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
      const ArcOffset leftEnd = endTowardCentre(-1);
      const ArcOffset rightEnd = endTowardCentre(1);
      const PicturePoint below = point(0, rightEnd.y);
      addLabel(PictureItem::Angle, {{below, 0, -1}, {below, 0, 1}},
               {{point(leftEnd.x, leftEnd.y), point(rightEnd.x, rightEnd.y)}});
    } else if (arc_.halfAngle() <= kQuarterTurn) {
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
    const long double outward = arc_.halfAngle() < kQuarterTurn ? 1 : -1;
    const int sideX = sideOf(outward * cosHalf_);
    const int sideY = sideOf(-outward * sinHalf_);
    const PicturePoint right = point(arc_.chord() / 4, -arc_.depth() / 2);
    const PicturePoint left = point(-arc_.chord() / 4, -arc_.depth() / 2);
    return {{right, sideX, sideY},
            {right, -sideX, -sideY},
            {left, -sideX, sideY},
            {left, sideX, -sideY}};
  }

  // Beside the middle of the radii toward the centre, outside them first.
  std::vector<LabelSpot> towardCentreSpots() const {
    const ArcOffset rightEnd = endTowardCentre(1);
    const ArcOffset leftEnd = endTowardCentre(-1);
    const PicturePoint right = point((arc_.chord() / 2 + rightEnd.x) / 2, rightEnd.y / 2);
    const PicturePoint left = point((-arc_.chord() / 2 + leftEnd.x) / 2, leftEnd.y / 2);
    return {{right, 1, 0}, {right, -1, 0}, {left, -1, 0}, {left, 1, 0}};
  }

  ChordVersineArc arc_;
  // The sine and cosine of half the angle, which the radii and the radius's
  // spots take several times: each long-double sine costs as much as a
  // hundred additions.
  long double sinHalf_;
  long double cosHalf_;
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
