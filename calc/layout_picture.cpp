#include "calc/layout_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

// Around the geometry at its largest, between a label and the frame's edge,
// between a label's anchor and its box, and around a label's text inside its
// box, in pixels.
constexpr double kMargin = 10;
constexpr double kLabelMargin = 4;
constexpr double kLabelGap = 4;
constexpr double kTextPadding = 3;
constexpr double kCentreDot = 3;
// Between a label's box and the middle of a drawn line: half the bold stroke
// and a pixel more. Between two labels' boxes.
constexpr double kClearance = 2;
constexpr double kLabelSpacing = 2;

struct Box {
  double left;
  double top;
  double width;
  double height;

  [[nodiscard]] double right() const noexcept { return left + width; }
  [[nodiscard]] double bottom() const noexcept { return top + height; }
  [[nodiscard]] Box grown(double by) const noexcept {
    return {left - by, top - by, width + 2 * by, height + 2 * by};
  }
};

// Whether all four hold, each worked out: cheaper than the branches of && for
// comparisons that go either way.
constexpr bool allOf(bool a, bool b, bool c, bool d) noexcept {
  return (static_cast<unsigned>(a) & static_cast<unsigned>(b) & static_cast<unsigned>(c) &
          static_cast<unsigned>(d)) != 0;
}

bool overlap(const Box& a, const Box& b) noexcept {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// A stable sort that allocates nothing, for the short lists of a layout,
// called where the order is strict (no cost that is not a number): then it
// gives the one order std::stable_sort gives.
template <typename Iterator, typename Less>
void sortShort(Iterator first, Iterator last, Less less) {
  for (Iterator i = first; i != last; ++i) {
    auto value = std::move(*i);
    Iterator j = i;
    for (; j != first && less(value, *(j - 1)); --j) *j = std::move(*(j - 1));
    *j = std::move(value);
  }
}

std::size_t codePoints(std::string_view text) noexcept {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string withName(const char* name, const std::string& text) {
  std::string out = name;
  out += ' ';
  out += withoutLeadingBlanks(text);
  return out;
}

double distance(PicturePoint a, PicturePoint b) noexcept {
  return std::hypot(a.x - b.x, a.y - b.y);
}

struct Segment {
  PicturePoint from;
  PicturePoint to;
};

// Whether a segment that reaches into the box's bounds on both axes has a
// point in the box or on its edge (the parametric clip of Liang and Barsky).
bool clips(const Segment& segment, const Box& box) noexcept {
  const double dx = segment.to.x - segment.from.x;
  const double dy = segment.to.y - segment.from.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {segment.from.x - box.left, box.right() - segment.from.x,
                       segment.from.y - box.top, box.bottom() - segment.from.y};
  double enter = 0, leave = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > leave) return false;
      enter = std::max(enter, t);
    } else {
      if (t < enter) return false;
      leave = std::min(leave, t);
    }
  }
  return true;
}

// A drawn segment with its bounds, which most boxes are clear of.
struct Stroke {
  Segment segment;
  double left;
  double right;
  double top;
  double bottom;

  Stroke() = default;
  explicit Stroke(const Segment& s) noexcept
      : segment(s),
        left(std::min(s.from.x, s.to.x)),
        right(std::max(s.from.x, s.to.x)),
        top(std::min(s.from.y, s.to.y)),
        bottom(std::max(s.from.y, s.to.y)) {}
};

// Whether any point of the segment lies in the box or on its edge; the box's
// right and bottom edges are given as box.right() and box.bottom() make them.
bool meets(const Stroke& stroke, const Box& box, double right, double bottom) noexcept {
  if (stroke.right < box.left || stroke.left > right || stroke.bottom < box.top ||
      stroke.top > bottom) {
    return false;
  }
  return clips(stroke.segment, box);
}

Box boundsOf(const std::vector<PicturePoint>& points, std::size_t first, std::size_t last) {
  double left = points[first].x, right = left, top = points[first].y, bottom = top;
  for (std::size_t i = first + 1; i <= last; ++i) {
    left = std::min(left, points[i].x);
    right = std::max(right, points[i].x);
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  return {left, top, right - left, bottom - top};
}

// Everything drawn, in the target: the arc as the painters draw it (its Bezier
// pieces, finely sampled), the lines and the centre's dot. A label's box must
// keep clear of all of it.
class DrawnParts {
 public:
  // The arc's samples are the same at every fit, in arc units; each fit only
  // moves them into the target.
  explicit DrawnParts(const ArcPicture& picture) : picture_(picture) {
    constexpr int kSamplesPerPiece = 64;
    PicturePoint start = picture.arcStart;
    for (const BezierPiece& piece : picture.arc) {
      for (int i = 0; i < kSamplesPerPiece; ++i) {
        const double t = i / double{kSamplesPerPiece};
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        samples_.push_back(
            {a * start.x + b * piece.control1.x + c * piece.control2.x + d * piece.end.x,
             a * start.y + b * piece.control1.y + c * piece.control2.y + d * piece.end.y});
      }
      start = piece.end;
    }
    samples_.push_back(start);
  }

  void fitTo(const PictureFit& fit) {
    runs_.clear();
    blocks_.clear();
    lines_.clear();
    arc_.resize(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) arc_[i] = fit.toTarget(samples_[i]);
    arcStrokes_.resize(arc_.size() - 1);
    for (std::size_t i = 0; i + 1 < arc_.size(); ++i) {
      arcStrokes_[i] = Stroke(Segment{arc_[i], arc_[i + 1]});
    }
    // Runs of the arc under one bounding box, so a box far from a run skips it.
    constexpr std::size_t kRun = 8;
    for (std::size_t first = 0; first + 1 < arc_.size(); first += kRun) {
      const std::size_t last = std::min(first + kRun, arc_.size() - 1);
      runs_.push_back({boundsOf(arc_, first, last).grown(0.5), first, last});
    }
    constexpr std::size_t kBlock = 4;
    for (std::size_t first = 0; first < runs_.size(); first += kBlock) {
      const std::size_t last = std::min(first + kBlock, runs_.size());
      Block block{runs_[first].bounds.left,
                  runs_[first].bounds.right(),
                  runs_[first].bounds.top,
                  runs_[first].bounds.bottom(),
                  first,
                  last};
      for (std::size_t r = first + 1; r < last; ++r) {
        block.left = std::min(block.left, runs_[r].bounds.left);
        block.right = std::max(block.right, runs_[r].bounds.right());
        block.top = std::min(block.top, runs_[r].bounds.top);
        block.bottom = std::max(block.bottom, runs_[r].bounds.bottom());
      }
      blocks_.push_back(block);
    }
    for (const PictureLine& line : picture_.lines) {
      lines_.emplace_back(Segment{fit.toTarget(line.from), fit.toTarget(line.to)});
    }
    dot_.reset();
    if (picture_.centre) dot_ = fit.toTarget(*picture_.centre);
  }

  [[nodiscard]] bool crosses(const Box& box) const {
    const Box near = box.grown(kClearance);
    const double right = near.right();
    const double bottom = near.bottom();
    for (const Stroke& line : lines_) {
      if (meets(line, near, right, bottom)) return true;
    }
    // A box clear of the bounds of a block of runs is clear of each run in it.
    for (const Block& block : blocks_) {
      if (!overlapsEdges(block, near)) continue;
      for (std::size_t r = block.firstRun; r < block.lastRun; ++r) {
        const Run& run = runs_[r];
        if (!overlap(run.bounds, near)) continue;
        for (std::size_t i = run.first; i < run.last; ++i) {
          if (meets(arcStrokes_[i], near, right, bottom)) return true;
        }
      }
    }
    // The dot has no stroke around it: half a pixel keeps it clear. Farther
    // than 4 on either axis, the distance is more than that whatever hypot
    // rounds.
    if (dot_) {
      const double dx = std::max({box.left - dot_->x, 0.0, dot_->x - box.right()});
      const double dy = std::max({box.top - dot_->y, 0.0, dot_->y - box.bottom()});
      if (dx <= 4 && dy <= 4 && std::hypot(dx, dy) <= kCentreDot + 0.5) return true;
    }
    return false;
  }

 private:
  // A run's bounds are kept grown by the half pixel it is tested with.
  struct Run {
    Box bounds;
    std::size_t first;
    std::size_t last;
  };
  // The edges that hold every run's grown bounds in a block, as overlap()
  // compares them: a box that overlaps none of these overlaps no run inside.
  struct Block {
    double left;
    double right;
    double top;
    double bottom;
    std::size_t firstRun;
    std::size_t lastRun;
  };

  static bool overlapsEdges(const Block& block, const Box& box) noexcept {
    return block.left < box.right() && box.left < block.right && block.top < box.bottom() &&
           box.top < block.bottom;
  }

  const ArcPicture& picture_;
  std::vector<PicturePoint> samples_;
  std::vector<PicturePoint> arc_;
  std::vector<Stroke> arcStrokes_;
  std::vector<Run> runs_;
  std::vector<Block> blocks_;
  std::vector<Stroke> lines_;
  std::optional<PicturePoint> dot_;
};

// One way to write a label: its size, on one line or as name over value, the
// box that takes, and what it costs against writing it whole on one line.
struct LabelForm {
  double fontSize;
  bool twoLines;
  double width;
  double height;
  double cost;
};

// Whole on one line; name over value; then each smaller size, name over value
// first. A smaller size is measured by the front if it can, else scaled from
// the front's size with a pixel more for the rounding of a smaller font.
std::vector<LabelForm> formsOf(std::string_view text, const TextMetrics& metrics) {
  const double size = metrics.fontSize;
  const double least = metrics.leastFontSize;
  std::vector<double> sizes{size};
  if (size > least) {
    for (double smaller = std::floor(size * 0.85); smaller >= least;
         smaller = std::floor(smaller * 0.85)) {
      sizes.push_back(smaller);
    }
    if (sizes.back() > least) sizes.push_back(least);
  }
  const std::size_t space = text.find(' ');
  std::vector<LabelForm> forms;
  forms.reserve(2 * sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const double ratio = sizes[i] / size;
    const auto measure = [&](std::string_view part) {
      if (i == 0) return metrics.width(part);
      if (metrics.widthAtSize) return metrics.widthAtSize(part, sizes[i]);
      return metrics.width(part) * ratio + 1;
    };
    const double whole = measure(text);
    const double broken =
        space == std::string_view::npos
            ? 0
            : std::max(measure(text.substr(0, space)), measure(text.substr(space + 1)));
    const auto form = [&](bool twoLines, double textWidth, double cost) {
      forms.push_back({sizes[i], twoLines, textWidth + 2 * kTextPadding,
                       metrics.lineHeight * ratio * (twoLines ? 2 : 1), cost});
    };
    const double sizeCost = i == 0 ? 0 : 15 + 10.0 * static_cast<double>(i);
    if (i == 0) form(false, whole, 0);
    if (space != std::string_view::npos) form(true, broken, i == 0 ? 15 : sizeCost);
    if (i > 0) form(false, whole, sizeCost + 2);
  }
  return forms;
}

// Where a label may stand in the target: beside an anchor on a side, and how
// far that is from its best place.
struct LabelPosition {
  PicturePoint anchor;
  int sideX;
  int sideY;
  bool beyond;  // a label's height farther out, to stand beyond another
  double cost;
};

Box boxAt(const LabelPosition& at, double width, double height) noexcept {
  const double gap = kLabelGap + (at.beyond ? height + kLabelSpacing : 0);
  const double centreX = at.anchor.x + at.sideX * (width / 2 + gap);
  const double centreY = at.anchor.y - at.sideY * (height / 2 + gap);
  return {centreX - width / 2, centreY - height / 2, width, height};
}

// The label's spots in their order, then every side of points spaced along
// what it names, the nearer to its first spot the better; and the spots again
// a label farther out.
// What a label's positions are worked out in, kept from fit to fit so that a
// layout of many fits allocates once.
struct Anchor {
  PicturePoint at;
  double straight;  // the cost of its four sides straight across and up
  double corner;    // the cost of its four corners
};

struct PositionScratch {
  std::vector<LabelPosition> spots;
  std::vector<Anchor> anchors;
  std::vector<std::size_t> byStraight;
  std::vector<std::size_t> byCorner;
  std::vector<std::size_t> spotOrder;
  std::vector<PicturePoint> points;
  std::vector<double> lengths;
};

// An anchor's eight sides in the order they are made: above, across, below,
// left to right; which of them are corners.
constexpr int kSideX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kSideY[8] = {1, 1, 1, 0, 0, -1, -1, -1};
constexpr std::size_t kStraightSides[4] = {1, 3, 4, 6};
constexpr std::size_t kCornerSides[4] = {0, 2, 5, 7};

// The positions of one label at one fit, in order of cost, worked out only as
// far as they are asked for: the first spots cost their rank, below 4, and
// every other position costs 4 or more (a spot farther out 8 or more), so
// those first spots lead the order whatever the rest are, and the anchors
// along the lines, their distances and the sort wait for a search that goes
// past them.
class LabelPositions {
 public:
  LabelPositions(const PictureLabel& label, const PictureFit& fit, PositionScratch& scratch,
                 std::vector<LabelPosition>& positions)
      : label_(label), fit_(fit), scratch_(scratch), positions_(positions) {
    positions_.clear();
    constexpr std::size_t kLeadingSpots = 4;
    const bool finite =
        std::isfinite(fit.scale) && std::isfinite(fit.originX) && std::isfinite(fit.originY);
    if (!finite) {
      complete();
      return;
    }
    for (std::size_t i = 0; i < label.spots.size() && i < kLeadingSpots; ++i) {
      const LabelSpot& spot = label.spots[i];
      positions_.push_back(
          {fit.toTarget(spot.anchor), spot.sideX, spot.sideY, false, static_cast<double>(i)});
    }
  }

  // The positions made so far, in order.
  [[nodiscard]] const std::vector<LabelPosition>& made() const noexcept { return positions_; }

  // The i-th position, or nullptr past the last.
  const LabelPosition* at(std::size_t i) {
    if (i >= positions_.size() && !complete_) complete();
    while (i >= positions_.size() && next()) {
    }
    return i < positions_.size() ? &positions_[i] : nullptr;
  }

 private:
  void complete();
  void order();
  bool next();
  [[nodiscard]] LabelPosition sideOf(std::size_t anchor, std::size_t side) const;

  const PictureLabel& label_;
  const PictureFit& fit_;
  PositionScratch& scratch_;
  std::vector<LabelPosition>& positions_;
  bool complete_ = false;
  bool merging_ = false;
  // The next of the spots, of the anchors' straight sides and of their corners.
  std::size_t spot_ = 0;
  std::size_t straight_ = 0;
  std::size_t corner_ = 0;
};

// The spots' positions, then each anchor's eight, as one list in order of cost,
// equal costs in the order they were made: a stable sort by cost. The spots,
// the anchors' straight sides and their corners are each put in that order
// alone, then merged by cost and place in the list as the search reads them,
// which is that sort for the few dozen anchors' costs rather than the
// hundreds of positions'. A cost that is not a number orders nothing, and
// then the stable sort itself runs.
void LabelPositions::order() {
  const std::vector<LabelPosition>& spots = scratch_.spots;
  const std::vector<Anchor>& anchors = scratch_.anchors;
  positions_.clear();
  const bool numbers = std::none_of(spots.begin(), spots.end(),
                                    [](const LabelPosition& p) { return std::isnan(p.cost); }) &&
                       std::none_of(anchors.begin(), anchors.end(), [](const Anchor& a) {
                         return std::isnan(a.straight) || std::isnan(a.corner);
                       });
  if (!numbers) {
    positions_ = spots;
    for (std::size_t k = 0; k < anchors.size(); ++k) {
      for (std::size_t side = 0; side < 8; ++side) positions_.push_back(sideOf(k, side));
    }
    std::stable_sort(
        positions_.begin(), positions_.end(),
        [](const LabelPosition& a, const LabelPosition& b) { return a.cost < b.cost; });
    return;
  }
  std::vector<std::size_t>& spotOrder = scratch_.spotOrder;
  spotOrder.resize(spots.size());
  for (std::size_t i = 0; i < spots.size(); ++i) spotOrder[i] = i;
  sortShort(spotOrder.begin(), spotOrder.end(),
            [&](std::size_t x, std::size_t y) { return spots[x].cost < spots[y].cost; });
  std::vector<std::size_t>& byStraight = scratch_.byStraight;
  std::vector<std::size_t>& byCorner = scratch_.byCorner;
  byStraight.resize(anchors.size());
  byCorner.resize(anchors.size());
  for (std::size_t k = 0; k < anchors.size(); ++k) byStraight[k] = byCorner[k] = k;
  sortShort(byStraight.begin(), byStraight.end(), [&](std::size_t a, std::size_t b) {
    return anchors[a].straight < anchors[b].straight;
  });
  sortShort(byCorner.begin(), byCorner.end(),
            [&](std::size_t a, std::size_t b) { return anchors[a].corner < anchors[b].corner; });
  merging_ = true;
}

LabelPosition LabelPositions::sideOf(std::size_t anchor, std::size_t side) const {
  const Anchor& a = scratch_.anchors[anchor];
  const bool corner = kSideX[side] != 0 && kSideY[side] != 0;
  return {a.at, kSideX[side], kSideY[side], false, corner ? a.corner : a.straight};
}

// Adds the next position of the merge; false when there is none. The merge
// goes by cost, then by place in the list as made: the spots first, then
// eight places an anchor.
bool LabelPositions::next() {
  if (!merging_) return false;
  const std::vector<LabelPosition>& spots = scratch_.spots;
  const std::vector<Anchor>& anchors = scratch_.anchors;
  const std::size_t sides = 4 * anchors.size();
  double bestCost = 0;
  std::size_t bestPlace = 0;
  int from = -1;
  if (spot_ < spots.size()) {
    bestPlace = scratch_.spotOrder[spot_];
    bestCost = spots[bestPlace].cost;
    from = 0;
  }
  if (straight_ < sides) {
    const std::size_t k = scratch_.byStraight[straight_ / 4];
    const double cost = anchors[k].straight;
    const std::size_t place = spots.size() + 8 * k + kStraightSides[straight_ % 4];
    if (from < 0 || cost < bestCost || (cost == bestCost && place < bestPlace)) {
      bestCost = cost;
      bestPlace = place;
      from = 1;
    }
  }
  if (corner_ < sides) {
    const std::size_t k = scratch_.byCorner[corner_ / 4];
    const double cost = anchors[k].corner;
    const std::size_t place = spots.size() + 8 * k + kCornerSides[corner_ % 4];
    if (from < 0 || cost < bestCost || (cost == bestCost && place < bestPlace)) {
      from = 2;
    }
  }
  if (from == 0) {
    positions_.push_back(spots[scratch_.spotOrder[spot_++]]);
  } else if (from == 1) {
    positions_.push_back(sideOf(scratch_.byStraight[straight_ / 4], kStraightSides[straight_ % 4]));
    ++straight_;
  } else if (from == 2) {
    positions_.push_back(sideOf(scratch_.byCorner[corner_ / 4], kCornerSides[corner_ % 4]));
    ++corner_;
  } else {
    merging_ = false;
    return false;
  }
  return true;
}

void LabelPositions::complete() {
  complete_ = true;
  const PictureLabel& label = label_;
  const PictureFit& fit = fit_;
  PositionScratch& scratch = scratch_;
  constexpr double kAnchorSpacing = 24;
  constexpr std::size_t kMostAnchors = 12;
  std::vector<LabelPosition>& spots = scratch.spots;
  spots.clear();
  for (std::size_t i = 0; i < label.spots.size(); ++i) {
    const LabelSpot& spot = label.spots[i];
    const PicturePoint anchor = fit.toTarget(spot.anchor);
    const auto rank = static_cast<double>(i);
    spots.push_back({anchor, spot.sideX, spot.sideY, false, rank});
    spots.push_back({anchor, spot.sideX, spot.sideY, true, 8 + rank});
  }
  const PicturePoint best = spots.empty() ? PicturePoint{} : spots.front().anchor;
  // Each anchor has its eight sides, the four straight ones costing `straight`
  // and the four corners, half a point more, `corner`.
  std::vector<Anchor>& anchors = scratch.anchors;
  anchors.clear();
  const auto addAnchor = [&](PicturePoint anchor) {
    const double far = distance(anchor, best) / 40;
    anchors.push_back({anchor, 4 + 0 + far, 4 + 0.5 + far});
  };
  for (const std::vector<PicturePoint>& line : label.along) {
    if (line.empty()) continue;
    std::vector<PicturePoint>& points = scratch.points;
    std::vector<double>& lengths = scratch.lengths;
    points.clear();
    lengths.assign(1, 0);
    for (const PicturePoint p : line) {
      points.push_back(fit.toTarget(p));
      if (points.size() > 1) {
        lengths.push_back(lengths.back() + distance(points[points.size() - 2], points.back()));
      }
    }
    const double length = lengths.back();
    const std::size_t count = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::ceil(length / kAnchorSpacing)), 1, kMostAnchors);
    std::size_t piece = 0;
    for (std::size_t j = 0; j <= count; ++j) {
      if (points.size() == 1) {
        addAnchor(points.front());
        break;
      }
      const double along = length * static_cast<double>(j) / static_cast<double>(count);
      while (piece + 2 < lengths.size() && lengths[piece + 1] < along) ++piece;
      const double span = lengths[piece + 1] - lengths[piece];
      const double t = span > 0 ? std::clamp((along - lengths[piece]) / span, 0.0, 1.0) : 0;
      const PicturePoint& a = points[piece];
      const PicturePoint& b = points[piece + 1];
      addAnchor({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  order();
}

struct Candidate {
  Box box;
  std::size_t form;
  double cost;
};

// A label left out costs more than any way of writing it.
constexpr double kLeftOutCost = 1000;

// A label's candidates at one fit: at most this many positions for each form,
// and forms tried while fewer than kEnough were found; so a label has fewer
// than kEnough + kPerForm.
constexpr std::size_t kPerForm = 12;
constexpr std::size_t kEnough = 24;

// The cheapest choice of a candidate (or none) for each label with no two
// labels' boxes closer than the spacing: a search in order of cost that stops
// at a bound and after a fixed number of steps, so that any frame is laid out
// alike and in time.
class LabelSearch {
 public:
  // Whether a choice cheaper than the bound was found; then best() holds it,
  // pointing into `candidates`. The search's buffers are kept from run to run.
  bool run(const std::vector<std::vector<Candidate>>& candidates, double bound) {
    candidates_ = &candidates;
    bestCost_ = bound;
    found_ = false;
    steps_ = 0;
    const std::size_t labels = candidates.size();
    least_.assign(labels + 1, 0);
    for (std::size_t i = labels; i-- > 0;) {
      double cheapest = kLeftOutCost;
      for (const Candidate& c : candidates[i]) cheapest = std::min(cheapest, c.cost);
      least_[i] = least_[i + 1] + cheapest;
    }
    chosen_.assign(labels, nullptr);
    chosenIndex_.assign(labels, kNone);
    // Each candidate's box grown by half the spacing, as the edges overlap()
    // compares, made once rather than at every step.
    apart_.resize(labels);
    firstOf_.assign(labels + 1, 0);
    ordered_ = true;
    for (std::size_t i = 0; i < labels; ++i) {
      apart_[i].clear();
      for (const Candidate& c : candidates[i]) {
        const Box grown = c.box.grown(kLabelSpacing / 2);
        apart_[i].push_back({grown.left, grown.top, grown.right(), grown.bottom()});
      }
      firstOf_[i + 1] = firstOf_[i] + candidates[i].size();
      for (std::size_t c = 0; c < candidates[i].size() && ordered_; ++c) {
        ordered_ = !std::isnan(candidates[i][c].cost) &&
                   (c == 0 || candidates[i][c - 1].cost <= candidates[i][c].cost);
      }
    }
    made_.assign(firstOf_[labels], false);
    clearOf_.resize(firstOf_[labels] * labels);
    search(0, 0);
    return found_;
  }
  [[nodiscard]] double bestCost() const noexcept { return bestCost_; }
  [[nodiscard]] const std::vector<const Candidate*>& best() const noexcept { return best_; }

 private:
  static constexpr long kMostSteps = 2000;
  static constexpr std::size_t kNone = ~std::size_t{0};
  // A label's candidates fit one mask.
  static_assert(kEnough + kPerForm - 1 <= 64);

  struct Apart {
    double left;
    double top;
    double right;
    double bottom;
  };

  // For a chosen candidate, which candidates of each later label keep apart
  // from it, one bit each; worked out the first time it is chosen in a run,
  // since a search of many steps chooses the same few again and again.
  const std::uint64_t* clearOf(std::size_t label, std::size_t c) {
    const std::size_t labels = apart_.size();
    std::uint64_t* masks = &clearOf_[(firstOf_[label] + c) * labels];
    if (made_[firstOf_[label] + c]) return masks;
    made_[firstOf_[label] + c] = true;
    const Apart& other = apart_[label][c];
    for (std::size_t later = label + 1; later < labels; ++later) {
      std::uint64_t mask = 0;
      const std::vector<Apart>& theirs = apart_[later];
      for (std::size_t k = 0; k < theirs.size(); ++k) {
        const Apart& a = theirs[k];
        const bool meet = allOf(a.left < other.right, other.left < a.right, a.top < other.bottom,
                                other.top < a.bottom);
        mask |= std::uint64_t{!meet} << k;
      }
      masks[later] = mask;
    }
    return masks;
  }

  void search(std::size_t label, double cost) {
    if (++steps_ > kMostSteps) return;
    if (cost + least_[label] >= bestCost_) return;
    if (label == candidates_->size()) {
      bestCost_ = cost;
      best_ = chosen_;
      found_ = true;
      return;
    }
    const std::vector<Candidate>& mine = (*candidates_)[label];
    std::uint64_t clear = ~std::uint64_t{0};
    for (std::size_t j = 0; j < label; ++j) {
      if (chosenIndex_[j] != kNone) clear &= clearOf(j, chosenIndex_[j])[label];
    }
    if (ordered_) {
      // The costs rise along the list, so a candidate passed over would have
      // stopped the loop only where the next one kept apart stops it too.
      clear &= mine.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << mine.size()) - 1;
      for (; clear != 0; clear &= clear - 1) {
        const auto c = static_cast<std::size_t>(__builtin_ctzll(clear));
        const Candidate& candidate = mine[c];
        if (cost + candidate.cost + least_[label + 1] >= bestCost_) break;
        chosen_[label] = &candidate;
        chosenIndex_[label] = c;
        search(label + 1, cost + candidate.cost);
        if (steps_ > kMostSteps) return;
      }
    } else {
      for (std::size_t c = 0; c < mine.size(); ++c) {
        const Candidate& candidate = mine[c];
        if (cost + candidate.cost + least_[label + 1] >= bestCost_) break;
        if (((clear >> c) & 1) == 0) continue;
        chosen_[label] = &candidate;
        chosenIndex_[label] = c;
        search(label + 1, cost + candidate.cost);
        if (steps_ > kMostSteps) return;
      }
    }
    chosen_[label] = nullptr;
    chosenIndex_[label] = kNone;
    search(label + 1, cost + kLeftOutCost);
  }

  const std::vector<std::vector<Candidate>>* candidates_ = nullptr;
  std::vector<std::vector<Apart>> apart_;
  // Where each label's candidates start in made_ and, times the labels, in clearOf_.
  std::vector<std::size_t> firstOf_;
  std::vector<char> made_;
  std::vector<std::uint64_t> clearOf_;
  // Every label's candidates' costs are numbers in rising order.
  bool ordered_ = true;
  std::vector<std::size_t> chosenIndex_;
  std::vector<double> least_;
  std::vector<const Candidate*> chosen_;
  std::vector<const Candidate*> best_;
  double bestCost_ = 0;
  bool found_ = false;
  long steps_ = 0;
};

// A scale and a place for the geometry, and what it costs against the largest
// scale, centred.
struct GeometryFit {
  PictureFit fit;
  double cost;
};

// The largest fit, centred, then smaller ones down to the least share of the
// frame, each centred or against an edge, in order of cost.
std::vector<GeometryFit> geometryFits(const PictureBounds& bounds, double width, double height) {
  const double margin = std::min(kMargin, 0.05 * std::min(width, height));
  const PictureFit largest =
      fitPicture(bounds, {margin, margin, width - 2 * margin, height - 2 * margin});
  const double share = std::max(width > 0 ? bounds.width() * largest.scale / width : 0,
                                height > 0 ? bounds.height() * largest.scale / height : 0);
  const double least = share > 0 ? (kLeastGeometryShare + 0.005) / share : 1;
  std::vector<double> ratios;
  for (const double ratio : {1.0, 0.9, 0.8, 0.7}) {
    if (ratio >= least || ratios.empty()) ratios.push_back(ratio);
  }
  if (least < ratios.back()) ratios.push_back(least);

  std::vector<GeometryFit> fits;
  fits.reserve(9 * ratios.size());
  for (const double ratio : ratios) {
    const double scale = largest.scale * ratio;
    const double drawnWidth = bounds.width() * scale;
    const double drawnHeight = bounds.height() * scale;
    const double roomX = width - 2 * margin - drawnWidth;
    const double roomY = height - 2 * margin - drawnHeight;
    for (int placeY = 0; placeY < 3; ++placeY) {
      for (int placeX = 0; placeX < 3; ++placeX) {
        // 0 centred, 1 against the left or top edge, 2 against the right or bottom.
        if ((placeX != 0 && roomX < 1) || (placeY != 0 && roomY < 1)) continue;
        const double left = margin + (placeX == 0 ? roomX / 2 : placeX == 1 ? 0 : roomX);
        const double top = margin + (placeY == 0 ? roomY / 2 : placeY == 1 ? 0 : roomY);
        const PictureFit fit{scale, left - scale * bounds.left, top + scale * bounds.top};
        fits.push_back({fit, 50 * (1 - ratio) + (placeX != 0 ? 2 : 0) + (placeY != 0 ? 2 : 0)});
      }
    }
  }
  std::stable_sort(fits.begin(), fits.end(),
                   [](const GeometryFit& a, const GeometryFit& b) { return a.cost < b.cost; });
  return fits;
}

bool insideFrame(const Box& box, double width, double height) noexcept {
  return allOf(box.left >= kLabelMargin, box.top >= kLabelMargin,
               box.right() <= width - kLabelMargin, box.bottom() <= height - kLabelMargin);
}

// The candidates of one label at one fit: for each of its forms the first few
// positions, in order, inside the frame and clear of the drawing; the smaller
// forms only while the larger ones found few. Only those cheaper than `bound`
// are kept: the search never takes a dearer one, and it stops at the first
// dearer candidate of a label in any case. A form and a position each cost at
// least 0 and the positions come cheapest first, so past the bound only the
// count of what a form finds still matters, and only while a later form could
// still come in under it.
void candidatesOf(const std::vector<LabelForm>& forms, LabelPositions& positions,
                  const DrawnParts& drawn, double width, double height, double bound,
                  std::vector<Candidate>& candidates, std::vector<char>& cheapFrom) {
  // Whether any form from f on costs less than the bound.
  cheapFrom.assign(forms.size() + 1, false);
  for (std::size_t f = forms.size(); f-- > 0;) {
    cheapFrom[f] = cheapFrom[f + 1] || forms[f].cost < bound;
  }
  candidates.clear();
  std::size_t counted = 0;
  for (std::size_t f = 0; f < forms.size() && counted < kEnough && cheapFrom[f]; ++f) {
    // The positions in order, a few at a time: where the scan stops for the
    // bound, then the boxes inside the frame, found without a branch for
    // each, then those clear of the drawing.
    constexpr std::size_t kChunk = 16;
    const LabelForm& form = forms[f];
    const bool laterCheap = cheapFrom[f + 1] != 0;
    std::size_t found = 0;
    bool ended = false;
    for (std::size_t start = 0; !ended && found < kPerForm;) {
      // Positions are made only as far as the scan asks for them.
      std::size_t stop = start;
      for (; stop < start + kChunk; ++stop) {
        const LabelPosition* at = positions.at(stop);
        if (at == nullptr || (!laterCheap && form.cost + at->cost >= bound)) {
          ended = true;
          break;
        }
      }
      const std::vector<LabelPosition>& made = positions.made();
      Box boxes[kChunk];
      std::size_t inside[kChunk];
      std::size_t count = 0;
      for (std::size_t p = start; p < stop; ++p) {
        boxes[count] = boxAt(made[p], form.width, form.height);
        inside[count] = p;
        count += static_cast<std::size_t>(insideFrame(boxes[count], width, height));
      }
      for (std::size_t k = 0; k < count && found < kPerForm; ++k) {
        if (drawn.crosses(boxes[k])) continue;
        const double cost = form.cost + made[inside[k]].cost;
        if (cost < bound) candidates.push_back({boxes[k], f, cost});
        ++counted;
        ++found;
      }
      start = stop;
    }
  }
  const auto cheaper = [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; };
  if (std::any_of(candidates.begin(), candidates.end(),
                  [](const Candidate& c) { return std::isnan(c.cost); })) {
    std::stable_sort(candidates.begin(), candidates.end(), cheaper);
  } else {
    sortShort(candidates.begin(), candidates.end(), cheaper);
  }
}

VectorPoint toVector(const PictureFit& fit, PicturePoint p) noexcept {
  const PicturePoint at = fit.toTarget(p);
  return {at.x, at.y};
}

VectorStroke strokeOf(PictureLineKind kind) noexcept {
  return kind == PictureLineKind::TowardCentre ? VectorStroke::Dashed : VectorStroke::Thin;
}

// The text as the form writes it: name and value on their own lines.
std::string formText(std::string_view text, const LabelForm& form) {
  std::string out(text);
  if (form.twoLines) out[out.find(' ')] = '\n';
  return out;
}

VectorLabel labelIn(const Box& box, std::string_view text, const LabelForm& form) {
  return {box.left, box.top, box.width, box.height, formText(text, form), form.fontSize};
}

// A front that measures nothing, or in no size, gets the estimate.
TextMetrics usable(const TextMetrics& metrics) {
  const bool sized = std::isfinite(metrics.fontSize) && metrics.fontSize > 0;
  TextMetrics out =
      sized && metrics.width ? metrics : estimatedMetrics(sized ? metrics.fontSize : 14);
  if (!(std::isfinite(out.lineHeight) && out.lineHeight > 0)) out.lineHeight = 1.3 * out.fontSize;
  const bool leastSized = std::isfinite(metrics.leastFontSize) && metrics.leastFontSize > 0;
  out.leastFontSize = leastSized ? metrics.leastFontSize : kLeastLabelFontSize;
  return out;
}

double usableLength(double length) noexcept {
  return std::isfinite(length) && length > 0 ? std::min(length, 1e7) : 0;
}

// The one label of an arc with nothing to draw, in the middle, in the largest
// form that fits the frame.
void addNoArcLabel(VectorPicture& out, const TextMetrics& metrics) {
  const std::string_view text = "No arc to draw.";
  for (const LabelForm& form : formsOf(text, metrics)) {
    const Box box{(out.width - form.width) / 2, (out.height - form.height) / 2, form.width,
                  form.height};
    if (insideFrame(box, out.width, out.height)) {
      out.labels.push_back(labelIn(box, text, form));
      return;
    }
  }
}

// The fit of the geometry and the candidate each label takes there (none for
// a label left out).
struct ChosenLayout {
  PictureFit fit;
  std::vector<std::optional<Candidate>> chosen;
};

// Each fit of the geometry in turn, while it could still beat the cheapest
// layout found: the labels' candidates at that fit and their best choice.
ChosenLayout chooseLayout(const ArcPicture& picture,
                          const std::vector<std::vector<LabelForm>>& forms, double width,
                          double height) {
  double bestCost = std::numeric_limits<double>::infinity();
  ChosenLayout layout{fitPicture(picture.bounds, {0, 0, width, height}),
                      std::vector<std::optional<Candidate>>(picture.labels.size())};
  PositionScratch scratch;
  DrawnParts drawn(picture);
  std::vector<LabelPosition> positions;
  std::vector<std::vector<Candidate>> candidates(picture.labels.size());
  std::vector<double> cheapest(picture.labels.size(), 0);
  std::vector<char> cheapFrom;
  LabelSearch search;
  std::vector<std::size_t> order(picture.labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<double> lastCheapest(picture.labels.size(), 0);
  for (const GeometryFit& geometry : geometryFits(picture.bounds, width, height)) {
    if (geometry.cost >= bestCost) break;
    // The search takes nothing at or above its bound, and gives up at once when
    // the labels' cheapest candidates add up to it: those are all this fit's
    // labels need, and adding them up as the search does, with 0 for the labels
    // not yet looked at, tells early that the fit cannot win.
    const double bound = bestCost - geometry.cost;
    drawn.fitTo(geometry.fit);
    // The labels dearest when last looked at go first, as the likeliest to show it.
    for (std::vector<Candidate>& list : candidates) list.clear();
    std::fill(cheapest.begin(), cheapest.end(), 0);
    bool beaten = false;
    for (std::size_t k = 0; k < order.size() && !beaten; ++k) {
      const std::size_t i = order[k];
      LabelPositions labelPositions(picture.labels[i], geometry.fit, scratch, positions);
      candidatesOf(forms[i], labelPositions, drawn, width, height, bound, candidates[i], cheapFrom);
      cheapest[i] = kLeftOutCost;
      for (const Candidate& c : candidates[i]) cheapest[i] = std::min(cheapest[i], c.cost);
      lastCheapest[i] = cheapest[i];
      double least = 0;
      for (std::size_t j = cheapest.size(); j-- > 0;) least += cheapest[j];
      beaten = least >= bound;
    }
    sortShort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return lastCheapest[a] > lastCheapest[b]; });
    if (beaten) continue;
    if (!search.run(candidates, bound)) continue;
    bestCost = geometry.cost + search.bestCost();
    layout.fit = geometry.fit;
    for (std::size_t i = 0; i < layout.chosen.size(); ++i) {
      const Candidate* candidate = search.best()[i];
      layout.chosen[i] = candidate ? std::optional<Candidate>(*candidate) : std::nullopt;
    }
  }
  return layout;
}

// The geometry at the chosen fit, and each label that has a place.
void addDrawing(VectorPicture& out, const ArcPicture& picture, const ChosenLayout& layout,
                const std::array<std::string, kPictureItems>& texts,
                const std::vector<std::vector<LabelForm>>& forms) {
  const PictureFit& fit = layout.fit;
  VectorCurve arc{toVector(fit, picture.arcStart), {}, VectorStroke::Bold};
  arc.pieces.reserve(picture.arc.size());
  for (const BezierPiece& piece : picture.arc) {
    arc.pieces.push_back(
        {toVector(fit, piece.control1), toVector(fit, piece.control2), toVector(fit, piece.end)});
  }
  out.curves.push_back(std::move(arc));
  out.lines.reserve(picture.lines.size());
  for (const PictureLine& line : picture.lines) {
    out.lines.push_back({toVector(fit, line.from), toVector(fit, line.to), strokeOf(line.kind)});
  }
  if (picture.centre) out.dots.push_back({toVector(fit, *picture.centre), kCentreDot});
  out.labels.reserve(layout.chosen.size());
  for (std::size_t i = 0; i < layout.chosen.size(); ++i) {
    const std::optional<Candidate>& chosen = layout.chosen[i];
    if (!chosen) continue;
    out.labels.push_back(labelIn(chosen->box,
                                 texts[static_cast<std::size_t>(picture.labels[i].item)],
                                 forms[i][chosen->form]));
  }
}

}  // namespace

TextMetrics estimatedMetrics(double fontSize) {
  // Scaled from the estimate at the front's size, as any front without its
  // own measure of a smaller size.
  return {fontSize,
          1.3 * fontSize,
          [fontSize](std::string_view text) {
            return 0.6 * fontSize * static_cast<double>(codePoints(text));
          },
          {},
          kLeastLabelFontSize};
}

std::array<std::string, kPictureItems> pictureLabelTexts(const QuantityStore& store,
                                                         TextStyle style) {
  const ArcShape shape = arcShape(store);
  const auto length = [&](long double value) {
    return lengthOrDash(fitReal48(value), style.feetInches, style.decimalMark, style.precision);
  };
  const std::string angle =
      decimalOrDash(fitReal48(shape.angle), style.decimalMark, style.precision);
  return {withName("Arc", length(shape.arc)), withName("Chord", length(shape.chord)),
          withName("Radius", length(shape.radius)), withName("Versine", length(shape.versine)),
          withName("Angle", angle) + "°"};
}

VectorPicture layoutPicture(const QuantityStore& store, TextStyle style, double width,
                            double height, const TextMetrics& frontMetrics) {
  const TextMetrics metrics = usable(frontMetrics);
  VectorPicture out;
  out.width = usableLength(width);
  out.height = usableLength(height);
  out.fontSize = metrics.fontSize;
  const ArcPicture picture = arcPicture(store);
  if (picture.empty) {
    addNoArcLabel(out, metrics);
    return out;
  }
  const std::array<std::string, kPictureItems> texts = pictureLabelTexts(store, style);
  std::vector<std::vector<LabelForm>> forms;
  forms.reserve(picture.labels.size());
  for (const PictureLabel& label : picture.labels) {
    forms.push_back(formsOf(texts[static_cast<std::size_t>(label.item)], metrics));
  }
  addDrawing(out, picture, chooseLayout(picture, forms, out.width, out.height), texts, forms);
  return out;
}

VectorPicture savedPicture(const QuantityStore& store, TextStyle style, double width,
                           double height) {
  return layoutPicture(store, style, width, height, estimatedMetrics(kSavedPictureFontSize));
}

std::string layoutSvg(const QuantityStore& store, TextStyle style, double width, double height) {
  return svgText(savedPicture(store, style, width, height));
}

}  // namespace tolvane
