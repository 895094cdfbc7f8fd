#include "calc/layout_picture.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "formats/decimal_text.h"
#include "formats/table_text.h"
#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

// Around the geometry and around the labels, between a label's anchor and its
// box, and around a label's text inside its box, in pixels.
constexpr double kMargin = 10;
constexpr double kLabelMargin = 4;
constexpr double kLabelGap = 4;
constexpr double kTextPadding = 3;
constexpr double kCentreDot = 3;
// The geometry keeps at least this share of the rectangle, however much room
// the labels would like.
constexpr double kLeastShare = 0.25;
constexpr int kFitRounds = 6;

struct Box {
  double left;
  double top;
  double width;
  double height;

  [[nodiscard]] double right() const noexcept { return left + width; }
  [[nodiscard]] double bottom() const noexcept { return top + height; }
};

bool overlap(const Box& a, const Box& b) noexcept {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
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

Box boxAt(const LabelSpot& spot, const PictureFit& fit, double width, double height) {
  const PicturePoint at = fit.toTarget(spot.anchor);
  const double centreX = at.x + spot.sideX * (width / 2 + kLabelGap);
  const double centreY = at.y - spot.sideY * (height / 2 + kLabelGap);
  return {centreX - width / 2, centreY - height / 2, width, height};
}

// Points along the arc in the target, close enough that a label's box cannot
// cross the arc between two of them.
std::vector<PicturePoint> arcSamples(const ArcPicture& picture, const PictureFit& fit) {
  constexpr int kSamplesPerPiece = 64;
  std::vector<PicturePoint> samples;
  PicturePoint start = picture.arcStart;
  for (const BezierPiece& piece : picture.arc) {
    for (int i = 0; i < kSamplesPerPiece; ++i) {
      const double t = i / double{kSamplesPerPiece};
      const double u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      samples.push_back(fit.toTarget(
          {a * start.x + b * piece.control1.x + c * piece.control2.x + d * piece.end.x,
           a * start.y + b * piece.control1.y + c * piece.control2.y + d * piece.end.y}));
    }
    start = piece.end;
  }
  samples.push_back(fit.toTarget(start));
  return samples;
}

bool covers(const Box& box, PicturePoint p) noexcept {
  return p.x > box.left && p.x < box.right() && p.y > box.top && p.y < box.bottom();
}

// Chooses a spot for each label: the fewest overlaps between labels first,
// then the earliest spots, a spot outside the frame or on the arc counting as
// a few further down its list. Five labels of at most six spots each are few
// enough to try every choice.
class LabelPlacer {
 public:
  LabelPlacer(const ArcPicture& picture, const std::vector<Box>& sizes, const PictureFit& fit,
              double width, double height) {
    const std::vector<PicturePoint> arc = arcSamples(picture, fit);
    for (std::size_t i = 0; i < picture.labels.size(); ++i) {
      std::vector<Box> boxes;
      std::vector<long> costs;
      for (const LabelSpot& spot : picture.labels[i].spots) {
        const Box box = boxAt(spot, fit, sizes[i].width, sizes[i].height);
        const bool outside = box.left < kLabelMargin || box.top < kLabelMargin ||
                             box.right() > width - kLabelMargin ||
                             box.bottom() > height - kLabelMargin;
        const bool onArc =
            std::any_of(arc.begin(), arc.end(), [&](PicturePoint p) { return covers(box, p); });
        costs.push_back(static_cast<long>(boxes.size()) + (outside ? kOutsideCost : 0) +
                        (onArc ? kOnArcCost : 0));
        boxes.push_back(box);
      }
      candidates_.push_back(std::move(boxes));
      costs_.push_back(std::move(costs));
    }
    chosen_.resize(candidates_.size());
    best_.resize(candidates_.size());
  }

  std::vector<Box> place() {
    search(0, 0);
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < best_.size(); ++i) boxes.push_back(candidates_[i][best_[i]]);
    return boxes;
  }

 private:
  static constexpr long kOverlapCost = 10000;
  // Less than two spots further down the list: a label outside the frame gets
  // room there when the geometry is fitted again.
  static constexpr long kOutsideCost = 2;
  // A label's box hides the part of the arc under it.
  static constexpr long kOnArcCost = 4;

  void search(std::size_t label, long cost) {
    if (cost >= bestCost_) return;
    if (label == candidates_.size()) {
      bestCost_ = cost;
      best_ = chosen_;
      return;
    }
    for (std::size_t spot = 0; spot < candidates_[label].size(); ++spot) {
      const Box& box = candidates_[label][spot];
      long added = costs_[label][spot];
      for (std::size_t other = 0; other < label; ++other) {
        if (overlap(box, candidates_[other][chosen_[other]])) added += kOverlapCost;
      }
      chosen_[label] = spot;
      search(label + 1, cost + added);
    }
  }

  std::vector<std::vector<Box>> candidates_;
  std::vector<std::vector<long>> costs_;
  std::vector<std::size_t> chosen_;
  std::vector<std::size_t> best_;
  long bestCost_ = std::numeric_limits<long>::max();
};

VectorPoint toVector(const PictureFit& fit, PicturePoint p) noexcept {
  const PicturePoint at = fit.toTarget(p);
  return {at.x, at.y};
}

VectorStroke strokeOf(PictureLineKind kind) noexcept {
  return kind == PictureLineKind::TowardCentre ? VectorStroke::Dashed : VectorStroke::Thin;
}

VectorLabel labelIn(const Box& box, std::string text) {
  return {box.left, box.top, box.width, box.height, std::move(text)};
}

}  // namespace

TextMetrics estimatedMetrics(double fontSize) {
  return {fontSize, 1.3 * fontSize, [fontSize](std::string_view text) {
            return 0.6 * fontSize * static_cast<double>(codePoints(text));
          }};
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
                            double height, const TextMetrics& metrics) {
  VectorPicture out;
  out.width = width;
  out.height = height;
  out.fontSize = metrics.fontSize;
  const ArcPicture picture = arcPicture(store);
  const auto sized = [&](const std::string& text) {
    return Box{0, 0, metrics.width(text) + 2 * kTextPadding, metrics.lineHeight};
  };
  if (picture.empty) {
    std::string text = "No arc to draw.";
    const Box size = sized(text);
    out.labels.push_back(
        labelIn({(width - size.width) / 2, (height - size.height) / 2, size.width, size.height},
                std::move(text)));
    return out;
  }

  const std::array<std::string, kPictureItems> texts = pictureLabelTexts(store, style);
  std::vector<Box> sizes;
  for (const PictureLabel& label : picture.labels) {
    sizes.push_back(sized(texts[static_cast<std::size_t>(label.item)]));
  }
  // Fits the geometry, places the labels, and where they stick out of the
  // frame fits the geometry again with that much more room on that side.
  double left = kMargin, top = kMargin, right = kMargin, bottom = kMargin;
  PictureFit fit;
  std::vector<Box> boxes;
  for (int round = 0; round < kFitRounds; ++round) {
    const double innerWidth = std::max(width - left - right, kLeastShare * width);
    const double innerHeight = std::max(height - top - bottom, kLeastShare * height);
    fit = fitPicture(picture.bounds, {left, top, innerWidth, innerHeight});
    boxes = LabelPlacer(picture, sizes, fit, width, height).place();
    double outLeft = 0, outTop = 0, outRight = 0, outBottom = 0;
    for (const Box& box : boxes) {
      outLeft = std::max(outLeft, kLabelMargin - box.left);
      outTop = std::max(outTop, kLabelMargin - box.top);
      outRight = std::max(outRight, box.right() - (width - kLabelMargin));
      outBottom = std::max(outBottom, box.bottom() - (height - kLabelMargin));
    }
    if (outLeft + outTop + outRight + outBottom < 0.5) break;
    left += outLeft;
    top += outTop;
    right += outRight;
    bottom += outBottom;
  }

  VectorCurve arc{toVector(fit, picture.arcStart), {}, VectorStroke::Bold};
  for (const BezierPiece& piece : picture.arc) {
    arc.pieces.push_back(
        {toVector(fit, piece.control1), toVector(fit, piece.control2), toVector(fit, piece.end)});
  }
  out.curves.push_back(std::move(arc));
  for (const PictureLine& line : picture.lines) {
    out.lines.push_back({toVector(fit, line.from), toVector(fit, line.to), strokeOf(line.kind)});
  }
  if (picture.centre) out.dots.push_back({toVector(fit, *picture.centre), kCentreDot});
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A frame too small for every label keeps each one inside it, if on top
    // of another.
    Box box = boxes[i];
    box.left = std::max(0.0, std::min(box.left, width - box.width));
    box.top = std::max(0.0, std::min(box.top, height - box.height));
    out.labels.push_back(labelIn(box, texts[static_cast<std::size_t>(picture.labels[i].item)]));
  }
  return out;
}

VectorPicture savedPicture(const QuantityStore& store, TextStyle style) {
  return layoutPicture(store, style, kSavedPictureWidth, kSavedPictureHeight,
                       estimatedMetrics(kSavedPictureFontSize));
}

std::string layoutSvg(const QuantityStore& store, TextStyle style) {
  return svgText(savedPicture(store, style));
}

}  // namespace tolvane
