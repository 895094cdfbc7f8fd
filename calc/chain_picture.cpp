// The drawing of a chain of arcs (chain_solve.h): chainPicture's geometry
// fitted into the rectangle with room round it for the labels, each label
// placed at the first spot beside what it names that is clear of the others.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/chain_solve.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

struct Box {
  double left;
  double top;
  double width;
  double height;
};

// Strict comparisons: boxes that merely share an edge do not overlap, so labels may stand edge to
// edge.
bool overlaps(const Box& a, const Box& b) noexcept {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool inside(const Box& box, double width, double height) noexcept {
  return box.left >= 0 && box.top >= 0 && box.left + box.width <= width &&
         box.top + box.height <= height;
}

// A NaN, infinite, zero or negative size becomes 0, and a huge one is cut to 1e7, so the layout's
// arithmetic stays finite.
double safeLength(double length) noexcept {
  return std::isfinite(length) && length > 0 ? std::min(length, 1e7) : 0;
}

VectorPoint vector(PicturePoint p) noexcept {
  return {p.x, p.y};
}

// Keeps references to the picture and the metrics, so both must outlive it, and the picture's
// width and height must be set before the first label. Places are given out in order of calling:
// an earlier label is never moved for a later one.
class Labeller {
 public:
  Labeller(VectorPicture& out, const TextMetrics& metrics) : out_(out), metrics_(metrics) {}

  // The label beside `anchor` (in pixels), first on the side (dx, dy) points
  // to, then round it; left out where no side has room.
  void place(const std::string& text, VectorPoint anchor, double dx, double dy) {
    const double width = textWidth(text) + 4;
    const double height = metrics_.lineHeight;
    const double gap = 4;
    const double length = std::hypot(dx, dy);
    // With no direction given, the label starts straight above the anchor, as y runs downwards.
    double start = length > 0 ? std::atan2(dy, dx) : -kQuarter;
    for (int i = 0; i < 16; ++i) {
      // The preferred side first, then either side of it in turn.
      const int step = (i + 1) / 2;
      const double a = start + (i % 2 == 0 ? 1 : -1) * step * (kQuarter / 4);
      // The box's centre moves on an ellipse that grows with the text, which puts a label at the
      // side or straight above or below exactly `gap` from its anchor.
      const double cx = anchor.x + std::cos(a) * (gap + width / 2);
      const double cy = anchor.y + std::sin(a) * (gap + height / 2);
      const Box box{cx - width / 2, cy - height / 2, width, height};
      if (!inside(box, out_.width, out_.height)) continue;
      if (std::any_of(taken_.begin(), taken_.end(),
                      [&box](const Box& other) { return overlaps(box, other); })) {
        continue;
      }
      taken_.push_back(box);
      out_.labels.push_back({box.left, box.top, box.width, box.height, text, 0});
      return;
    }
  }

  // A box the labels stay clear of (a dot).
  void keepClear(const Box& box) { taken_.push_back(box); }

 private:
  static constexpr double kQuarter = 1.5707963267948966;

  double textWidth(const std::string& text) const {
    if (metrics_.width) return metrics_.width(text);
    // An estimate of 0.6 of the font size for each byte of the text.
    return 0.6 * metrics_.fontSize * static_cast<double>(text.size());
  }

  VectorPicture& out_;
  const TextMetrics& metrics_;
  std::vector<Box> taken_;
};

std::string lengthText(Extended value, TextStyle style) {
  return std::string(withoutLeadingBlanks(
      lengthOrDash(fitReal48(value), style.feetInches, style.decimalMark, style.precision)));
}

}  // namespace

VectorPicture chainLayoutPicture(const ChainSolve& chain, TextStyle style, double width,
                                 double height, const TextMetrics& givenMetrics) {
  // A copy, so that missing measures can be filled in. Labeller refers to this copy, which is why
  // it is completed before the labeller is made.
  TextMetrics metrics = givenMetrics;
  if (!metrics.width) metrics = estimatedMetrics(metrics.fontSize > 0 ? metrics.fontSize : 14);
  if (!(std::isfinite(metrics.lineHeight) && metrics.lineHeight > 0)) {
    metrics.lineHeight = 1.3 * metrics.fontSize;
  }
  VectorPicture out;
  out.width = safeLength(width);
  out.height = safeLength(height);
  out.fontSize = metrics.fontSize;
  Labeller labels(out, metrics);
  const ChainPicture picture = chainPicture(chain.arcs);
  if (picture.empty) {
    labels.place("No arc to draw.", {out.width / 2, out.height / 2}, 0, 0);
    return out;
  }
  // Room for a label of some twelve characters on every side.
  const double margin = std::min({12 * 0.6 * metrics.fontSize, out.width / 5, out.height / 5}) +
                        metrics.lineHeight / 2;
  const PictureRect rect{margin, margin, std::max(out.width - 2 * margin, 0.0),
                         std::max(out.height - 2 * margin, 0.0)};
  const PictureFit fit = fitPicture(picture.bounds, rect);
  const auto at = [&fit](PicturePoint p) { return vector(fit.toTarget(p)); };

  for (const PictureLine& line : picture.lines) {
    const VectorStroke stroke =
        line.kind == PictureLineKind::TowardCentre ? VectorStroke::Dashed : VectorStroke::Thin;
    out.lines.push_back({at(line.from), at(line.to), stroke});
  }
  for (std::size_t i = 0; i < picture.arcs.size(); ++i) {
    VectorCurve curve{at(picture.arcStarts[i]), {}, VectorStroke::Bold};
    for (const BezierPiece& piece : picture.arcs[i]) {
      curve.pieces.push_back({at(piece.control1), at(piece.control2), at(piece.end)});
    }
    out.curves.push_back(std::move(curve));
  }
  const double dot = 3;
  for (const std::optional<PicturePoint>& centre : picture.centres) {
    if (!centre) continue;
    const VectorPoint p = at(*centre);
    out.dots.push_back({p, dot});
    // The dots of all centres and points are reserved before the first point or arc label is
    // placed, so a label avoids its neighbours' dots as well as its own.
    labels.keepClear({p.x - dot, p.y - dot, 2 * dot, 2 * dot});
  }
  for (const PicturePoint& point : picture.points) {
    const VectorPoint p = at(point);
    out.dots.push_back({p, dot});
    labels.keepClear({p.x - dot, p.y - dot, 2 * dot, 2 * dot});
  }

  // The middle of the drawing, which the point labels stand away from.
  const VectorPoint middle = at({(picture.bounds.left + picture.bounds.right) / 2,
                                 (picture.bounds.bottom + picture.bounds.top) / 2});
  // The points' names go before the arcs' labels and so have first choice of room. points[0] is
  // the start, which makes points[i] the joint i - 1.
  for (std::size_t i = 0; i < picture.points.size(); ++i) {
    const std::string name = i == 0 ? "PC" : chainJointName(chain, i - 1);
    const VectorPoint p = at(picture.points[i]);
    labels.place(name, p, p.x - middle.x, p.y - middle.y);
  }
  // The picture's arcs, arcStarts and centres are read with the same index as chain.arcs and must
  // run in step with it.
  for (std::size_t i = 0; i < picture.arcs.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const ArcShape shape = arcShape(chain.arcs[i].store);
    // By the arc's middle piece, on the side away from its centre.
    const std::vector<BezierPiece>& pieces = picture.arcs[i];
    const BezierPiece& piece = pieces[pieces.size() / 2];
    // With an even number of pieces the arc's middle is where two of them meet: of 4, the end of
    // pieces[1]. With an odd number it falls inside a piece: of 3, halfway between the control
    // points of pieces[1], which is slightly outside the curve.
    const PicturePoint on =
        pieces.size() % 2 == 0
            ? (pieces.size() / 2 == 0 ? picture.arcStarts[i] : pieces[pieces.size() / 2 - 1].end)
            : PicturePoint{(piece.control1.x + piece.control2.x) / 2,
                           (piece.control1.y + piece.control2.y) / 2};
    const VectorPoint p = at(on);
    // Without a centre, the direction falls back on pointing away from the middle of the drawing.
    VectorPoint away{p.x - middle.x, p.y - middle.y};
    if (picture.centres[i]) {
      const VectorPoint c = at(*picture.centres[i]);
      away = {p.x - c.x, p.y - c.y};
    }
    labels.place("R" + number + " " + lengthText(shape.radius, style), p, away.x, away.y);
    // Asks for the same spot as the radius just placed; if that label took it, this one turns to
    // the next free direction round the same point.
    labels.place("A" + number + " " +
                     std::string(withoutLeadingBlanks(decimalOrDash(
                         fitReal48(shape.angle), style.decimalMark, style.precision))) +
                     "°",
                 p, away.x, away.y);
    if (picture.centres[i]) {
      const VectorPoint c = at(*picture.centres[i]);
      // Pointed away from the arc, so that the centre's name stands on its far side.
      labels.place("C" + number, c, c.x - p.x, c.y - p.y);
    }
  }
  return out;
}

}  // namespace tolvane
