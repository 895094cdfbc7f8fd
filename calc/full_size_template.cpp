#include "calc/full_size_template.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formats/table_text.h"
#include "solver/arc_shape.h"
#include "solver/chord_versine_arc.h"
#include "solver/layout_tables.h"

namespace tolvane {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// A grid with more columns or rows than this is refused without counting its
// sheets one by one: it takes at least that many.
constexpr long double kMostCounted = 20 * static_cast<long double>(kMostSheets);

struct Rect {
  long double left;
  long double top;
  long double right;
  long double bottom;

  // Edges count as inside, so a point in the overlap or on a border can belong to several sheets.
  [[nodiscard]] bool contains(long double x, long double y) const noexcept {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

struct Point {
  long double x;
  long double y;
};

// The arc and its chord on the template, in millimetres with y downwards:
// the arc worked out around its chord (chord_versine_arc.h) and turned upside
// down, the chord's midpoint at (middleX, chordY).
class TemplateArc {
 public:
  TemplateArc(long double chord, long double versine)
      // A straight arc runs along its chord, alpha from -1 to 1.
      : shape_(chord, versine), half_(shape_.straight() ? 1 : shape_.halfAngle()) {}

  [[nodiscard]] bool straight() const noexcept { return shape_.straight(); }
  [[nodiscard]] long double chord() const noexcept { return shape_.chord(); }
  [[nodiscard]] long double radius() const noexcept { return shape_.radius(); }
  [[nodiscard]] long double half() const noexcept { return half_; }
  [[nodiscard]] long double boxWidth() const noexcept {
    return straight() || half_ <= kPi / 2 ? chord() : 2 * radius();
  }

  void place(long double middleX, long double chordY) noexcept {
    middleX_ = middleX;
    chordY_ = chordY;
  }
  [[nodiscard]] long double middleX() const noexcept { return middleX_; }
  [[nodiscard]] long double chordY() const noexcept { return chordY_; }
  [[nodiscard]] std::optional<Point> centre() const noexcept {
    if (straight()) return std::nullopt;
    return Point{middleX_, chordY_ + shape_.depth()};
  }

  [[nodiscard]] Point at(long double alpha) const noexcept {
    if (straight()) return {middleX_ + alpha / half_ * chord() / 2, chordY_};
    const ArcOffset p = shape_.at(alpha);
    return {middleX_ + p.x, chordY_ - p.y};
  }

  // The same in double precision, enough to find the sheets near a point and
  // much faster over a long arc.
  [[nodiscard]] Point near(long double alpha) const noexcept {
    if (straight()) return at(alpha);
    const double a = static_cast<double>(alpha);
    const double s = std::sin(a / 2);
    const auto r = static_cast<double>(radius());
    return {middleX_ + r * std::sin(a),
            chordY_ - (static_cast<double>(shape_.versine()) - 2 * r * s * s)};
  }

  // The stretches of the arc inside the rectangle, as ranges of alpha: the
  // arc is cut where it crosses an edge's line, and each part between two
  // cuts is inside or outside as its middle is.
  [[nodiscard]] std::vector<std::pair<long double, long double>> inside(const Rect& rect) const {
    if (!straight() && !ringMeets(rect)) return {};
    std::vector<long double> cuts{-half_, half_};
    const auto cut = [&](long double alpha) {
      if (alpha > -half_ && alpha < half_) cuts.push_back(alpha);
    };
    if (straight()) {
      for (const long double x : {rect.left, rect.right}) {
        if (chord() > 0) cut((x - middleX_) / (chord() / 2) * half_);
      }
    } else {
      for (const long double x : {rect.left, rect.right}) {
        const long double s = (x - middleX_) / radius();
        if (std::fabs(s) > 1) continue;
        const long double alpha = std::asin(s);
        cut(alpha);
        cut(alpha >= 0 ? kPi - alpha : -kPi - alpha);
      }
      for (const long double y : {rect.top, rect.bottom}) {
        // sin^2(alpha / 2) = (V - h) / 2R at the height h above the chord.
        const long double q = (shape_.versine() - (chordY_ - y)) / (2 * radius());
        if (q < 0 || q > 1) continue;
        const long double beta = 2 * std::asin(std::sqrt(q));
        cut(beta);
        cut(-beta);
      }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<long double, long double>> stretches;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      const long double from = cuts[i], to = cuts[i + 1];
      if (!(to > from)) continue;
      const Point middle = at((from + to) / 2);
      if (!rect.contains(middle.x, middle.y)) continue;
      if (!stretches.empty() && stretches.back().second == from) {
        stretches.back().second = to;
      } else {
        stretches.emplace_back(from, to);
      }
    }
    return stretches;
  }

  // Whether the circle passes through the rectangle: the rectangle's nearest
  // point to the centre lies inside it and its farthest outside it. Most
  // sheets beside the arc are told apart by this alone.
  [[nodiscard]] bool ringMeets(const Rect& rect) const noexcept {
    const long double cx = middleX_, cy = chordY_ + shape_.depth();
    const long double nearX = std::max({rect.left - cx, 0.0L, cx - rect.right});
    const long double nearY = std::max({rect.top - cy, 0.0L, cy - rect.bottom});
    const long double farX = std::max(std::fabs(rect.left - cx), std::fabs(rect.right - cx));
    const long double farY = std::max(std::fabs(rect.top - cy), std::fabs(rect.bottom - cy));
    // A little slack: the exact cuts decide at the edge.
    const long double slack = 1e-9L * radius() + 1e-9L;
    return std::hypot(nearX, nearY) <= radius() + slack &&
           std::hypot(farX, farY) >= radius() - slack;
  }

  // The part of the chord inside the rectangle, if any of it is.
  [[nodiscard]] std::optional<std::pair<Point, Point>> chordInside(const Rect& rect) const {
    if (!(chord() > 0) || chordY_ < rect.top || chordY_ > rect.bottom) return std::nullopt;
    const long double from = std::max(middleX_ - chord() / 2, rect.left);
    const long double to = std::min(middleX_ + chord() / 2, rect.right);
    if (!(to > from)) return std::nullopt;
    return std::make_pair(Point{from, chordY_}, Point{to, chordY_});
  }

  // The largest step of alpha whose chord strays at most the tolerance from
  // the circle: R (1 - cos(step / 2)) <= tolerance.
  [[nodiscard]] long double stepWithin(long double tolerance) const noexcept {
    if (straight()) return 2 * half_;
    const long double cosine = 1 - tolerance / radius();
    return cosine <= -1 ? 2 * kPi : 2 * std::acos(cosine);
  }

 private:
  ChordVersineArc shape_;
  long double half_;
  long double middleX_ = 0;
  long double chordY_ = 0;
};

// The grid of sheets over the template, and which of them are printed.
struct Tiling {
  FullSizeUnit unit;
  PaperSize paper;
  // The distance between the left edges of neighbouring sheets: the paper's width less the
  // overlap. stepY is the same downwards.
  long double stepX;
  long double stepY;
  std::size_t columns;
  std::size_t rows;
  // This order, row by row, lets a key be searched for and split again by division and remainder.
  std::vector<std::size_t> printed;  // row * columns + column, in order
};

// Neighbours share a strip, since the sheet is longer than the step: with a width of 210 and a
// step of 200, column 1 runs from 200 to 410 and column 0 to 210.
Rect sheetRect(const Tiling& tiling, std::size_t column, std::size_t row) {
  const long double left = static_cast<long double>(column) * tiling.stepX;
  const long double top = static_cast<long double>(row) * tiling.stepY;
  return {left, top, left + tiling.paper.width, top + tiling.paper.height};
}

// The columns (or rows) whose sheets hold the coordinate, overlaps included:
// first and last, empty when first > last.
std::pair<long double, long double> spanOf(long double at, long double step, long double size,
                                           std::size_t count) {
  // With a step of 200 and a size of 210, the coordinate 205 gives ceil(-0.025) = 0 and
  // floor(1.025) = 1, so columns 0 and 1 both hold it. Coordinates off the grid give first > last.
  const long double first = std::max(0.0L, std::ceil((at - size) / step));
  const long double last = std::min(static_cast<long double>(count) - 1, std::floor(at / step));
  return {first, last};
}

bool isPrinted(const TemplateArc& arc, const Rect& rect) {
  return arc.chordInside(rect).has_value() || !arc.inside(rect).empty();
}

// With atLeast set, the number of sheets is a lower bound rather than a count.
TemplateRefusal refusal(TemplateProblem problem, std::uint64_t sheets = 0, bool atLeast = false) {
  return {problem, sheets, atLeast};
}

// The grid of sheets over the arc's box with its margins, or the refusal of
// one too large to count.
Result<Tiling, TemplateRefusal> gridOver(const TemplateArc& arc, long double versine,
                                         FullSizeUnit unit, PaperSize paper) {
  const long double stepX = paper.width - kSheetOverlap;
  const long double stepY = paper.height - kSheetOverlap;
  const long double columns =
      std::max(1.0L, std::ceil((arc.boxWidth() + 2 * kTemplateMargin - kSheetOverlap) / stepX));
  const long double rows =
      std::max(1.0L, std::ceil((versine + 2 * kTemplateMargin - kSheetOverlap) / stepY));
  // Every column and every row holds part of the arc, which runs across the
  // whole box and from the chord to the top.
  const long double least = std::max(columns, rows);
  if (!std::isfinite(least) || least > kMostCounted) {
    const std::uint64_t sheets =
        std::isfinite(least) && least < 1.8e19L ? static_cast<std::uint64_t>(least) : UINT64_MAX;
    return fail(refusal(TemplateProblem::TooManySheets, sheets, true));
  }
  return Tiling{
      unit, paper, stepX, stepY, static_cast<std::size_t>(columns), static_cast<std::size_t>(rows),
      {}};
}

void sortedOnce(std::vector<std::size_t>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// The sheets that carry part of the placed arc or of its chord, as keys in
// order. The sheets near points of the arc no farther apart than half a
// sheet, and near points of the chord, are looked at: a sheet with such a
// point inside it is printed; one beside it is checked.
std::vector<std::size_t> printedSheets(const TemplateArc& arc, const Tiling& tiling) {
  std::vector<std::size_t> printed;
  std::vector<std::size_t> beside;
  const auto addNear = [&](Point p) {
    const auto [firstColumn, lastColumn] =
        spanOf(p.x, tiling.stepX, tiling.paper.width, tiling.columns);
    const auto [firstRow, lastRow] = spanOf(p.y, tiling.stepY, tiling.paper.height, tiling.rows);
    const long double lastC = static_cast<long double>(tiling.columns) - 1;
    const long double lastR = static_cast<long double>(tiling.rows) - 1;
    for (long double r = std::max(0.0L, firstRow - 1); r <= std::min(lastR, lastRow + 1); ++r) {
      for (long double c = std::max(0.0L, firstColumn - 1); c <= std::min(lastC, lastColumn + 1);
           ++c) {
        const auto column = static_cast<std::size_t>(c);
        const auto row = static_cast<std::size_t>(r);
        const Rect rect = sheetRect(tiling, column, row);
        const bool within =
            p.x > rect.left && p.x < rect.right && p.y > rect.top && p.y < rect.bottom;
        (within ? printed : beside).push_back(row * tiling.columns + column);
      }
    }
  };
  const long double chord = arc.chord();
  const long double reach = std::min(tiling.stepX, tiling.stepY) / 2;
  const long double length = arc.straight() ? chord : 2 * arc.half() * arc.radius();
  const auto samples = static_cast<std::size_t>(std::ceil(length / reach)) + 1;
  for (std::size_t i = 0; i <= samples; ++i) {
    const long double t = static_cast<long double>(i) / static_cast<long double>(samples);
    addNear(arc.near(-arc.half() + 2 * arc.half() * t));
  }
  const auto chordSamples = static_cast<std::size_t>(std::ceil(chord / reach)) + 1;
  for (std::size_t i = 0; i <= chordSamples && chord > 0; ++i) {
    const long double t = static_cast<long double>(i) / static_cast<long double>(chordSamples);
    addNear({arc.middleX() - chord / 2 + chord * t, arc.chordY()});
  }
  sortedOnce(printed);
  sortedOnce(beside);
  std::vector<std::size_t> keys = printed;
  for (const std::size_t key : beside) {
    if (std::binary_search(printed.begin(), printed.end(), key)) continue;
    if (isPrinted(arc, sheetRect(tiling, key % tiling.columns, key / tiling.columns))) {
      keys.push_back(key);
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

struct Planned {
  TemplateArc arc;
  Tiling tiling;
};

Result<Planned, TemplateRefusal> plan(const QuantityStore& store, TextStyle style,
                                      FullSizeUnit chosen, PaperSize paper) {
  if (!(std::isfinite(paper.width) && std::isfinite(paper.height) &&
        paper.width > 2 * kSheetOverlap && paper.height > 2 * kSheetOverlap)) {
    return fail(refusal(TemplateProblem::PaperTooSmall));
  }
  const FullSizeUnit unit = templateUnit(style, chosen);
  const long double scale = millimetresPer(unit);
  const ArcShape shape = arcShape(store);
  const long double chord = std::fabs(shape.chord) * scale;
  const long double versine = std::fabs(shape.versine) * scale;
  if (!std::isfinite(chord) || !std::isfinite(versine) || (chord == 0 && versine == 0)) {
    return fail(refusal(TemplateProblem::NothingToDraw));
  }
  TemplateArc arc(chord, versine);
  Result<Tiling, TemplateRefusal> grid = gridOver(arc, versine, unit, paper);
  if (!grid) return fail(grid.error());
  Tiling tiling = std::move(*grid);
  const long double width = static_cast<long double>(tiling.columns) * tiling.stepX + kSheetOverlap;
  const long double height = static_cast<long double>(tiling.rows) * tiling.stepY + kSheetOverlap;
  arc.place(width / 2, (height + versine) / 2);
  tiling.printed = printedSheets(arc, tiling);
  if (tiling.printed.size() > kMostSheets) {
    return fail(refusal(TemplateProblem::TooManySheets, tiling.printed.size()));
  }
  return Planned{arc, std::move(tiling)};
}

PagePoint onPage(Point p, const Rect& sheet) {
  // Rounding may put a point that lies on an edge a hair outside it.
  return {static_cast<double>(std::clamp(p.x, sheet.left, sheet.right) - sheet.left),
          static_cast<double>(std::clamp(p.y, sheet.top, sheet.bottom) - sheet.top)};
}

PagePoint onTemplate(Point p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

std::string lengthText(std::optional<Real48> value, TextStyle style) {
  return std::string(withoutLeadingBlanks(
      lengthOrDash(value, style.feetInches, style.decimalMark, style.precision)));
}

// The printed sheet at that place of the grid, if there is one.
Sheet* printedAt(FullSizeTemplate& out, const Tiling& tiling, std::size_t column, std::size_t row) {
  if (column >= tiling.columns || row >= tiling.rows) return nullptr;
  const std::size_t key = row * tiling.columns + column;
  const auto found = std::lower_bound(tiling.printed.begin(), tiling.printed.end(), key);
  if (found == tiling.printed.end() || *found != key) return nullptr;
  return &out.sheets[static_cast<std::size_t>(found - tiling.printed.begin())];
}

// The whole template's arc, chord and centre, for the assembly map.
void drawOutline(FullSizeTemplate& out, const TemplateArc& arc) {
  constexpr int kOutlinePoints = 64;
  for (int i = 0; i <= kOutlinePoints; ++i) {
    out.outline.push_back(onTemplate(arc.at(-arc.half() + 2 * arc.half() * i / kOutlinePoints)));
  }
  out.chord = {onTemplate({arc.middleX() - arc.chord() / 2, arc.chordY()}),
               onTemplate({arc.middleX() + arc.chord() / 2, arc.chordY()})};
  if (const auto centre = arc.centre()) out.centre = onTemplate(*centre);
}

// What the printed sheet of that key holds of the arc, the chord and the
// centre; the arc as polylines of steps of alpha no longer than `step`.
Sheet drawSheet(const TemplateArc& arc, const Tiling& tiling, std::size_t key, long double step) {
  Sheet sheet;
  sheet.column = key % tiling.columns;
  sheet.row = key / tiling.columns;
  sheet.name = columnName(sheet.column) + std::to_string(sheet.row + 1);
  const Rect rect = sheetRect(tiling, sheet.column, sheet.row);
  sheet.offset = onTemplate({rect.left, rect.top});
  for (const auto& [from, to] : arc.inside(rect)) {
    const auto pieces = static_cast<std::size_t>(std::max(1.0L, std::ceil((to - from) / step)));
    ArcPiece piece;
    for (std::size_t i = 0; i <= pieces; ++i) {
      const long double alpha = i == pieces ? to
                                            : from + (to - from) * static_cast<long double>(i) /
                                                         static_cast<long double>(pieces);
      piece.points.push_back(onPage(arc.at(alpha), rect));
    }
    sheet.arc.push_back(std::move(piece));
  }
  if (const auto chord = arc.chordInside(rect)) {
    sheet.chord.push_back({onPage(chord->first, rect), onPage(chord->second, rect)});
  }
  if (const auto centre = arc.centre(); centre && rect.contains(centre->x, centre->y)) {
    sheet.centre = onPage(*centre, rect);
  }
  return sheet;
}

// Each sheet's printed neighbours, by name.
void nameNeighbours(FullSizeTemplate& out, const Tiling& tiling) {
  for (Sheet& sheet : out.sheets) {
    const auto nameAt = [&](std::size_t column, std::size_t row) {
      const Sheet* other = printedAt(out, tiling, column, row);
      return other ? other->name : std::string();
    };
    sheet.left = sheet.column > 0 ? nameAt(sheet.column - 1, sheet.row) : "";
    sheet.right = nameAt(sheet.column + 1, sheet.row);
    sheet.above = sheet.row > 0 ? nameAt(sheet.column, sheet.row - 1) : "";
    sheet.below = nameAt(sheet.column, sheet.row + 1);
  }
}

// How wide a text of kLabelText stands, at most: a digit, a mark or a space
// takes little more than half the height in a sans-serif face (0.556 in
// Liberation Sans and Arial), anything beyond ASCII, such as the arrow, at
// most the height.
double labelWidth(std::string_view text) {
  double ems = 0;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      ems += 0.6;
    } else if (code >= 0xC0) {
      ems += 1;  // the first byte of a character beyond ASCII; the rest add nothing
    }
  }
  return ems * kLabelText;
}

// The box slid across (or down) until it lies within 0 to `size`; a box
// larger than that keeps to the start.
double slidInside(double start, double length, double size) {
  return std::max(0.0, std::min(start, size - length));
}

struct Beside {
  double start;
  bool turned;  // before the point (left or above) rather than after it
};

// Where a box of that length starts beside `at`, a gap away: after it (right
// or below) when it fits there, else turned before it; kept inside in any
// case.
Beside besideInside(double at, double gap, double length, double size) {
  const bool turned = at + gap + length > size;
  return {slidInside(turned ? at - gap - length : at + gap, length, size), turned};
}

constexpr double kLabelGap = 0.5;
constexpr char kUpArrow[] = "\u2191 ";

// Where the tick's labels stand on a sheet of that printable area.
void placeLabels(StationTick& tick, PaperSize paper) {
  const std::string under = kUpArrow + tick.ordinate;
  const double width = std::max(labelWidth(tick.offset), labelWidth(under));
  const double height = 2 * kLabelLine;
  LabelBox& offset = tick.offsetLabel;
  offset = {0, tick.onChord.y + kTickReach + kLabelGap, width, height, LabelAlign::Centre};
  if (offset.top + height <= paper.height) {
    offset.left = slidInside(tick.onChord.x - width / 2, width, paper.width);
  } else {
    // No room under the chord: above it, beside the tick rather than across
    // the line up to the arc.
    const Beside across = besideInside(tick.onChord.x, 1, width, paper.width);
    offset.left = across.start;
    offset.align = across.turned ? LabelAlign::Right : LabelAlign::Left;
    offset.top = slidInside(tick.onChord.y - kTickReach - kLabelGap - height, height, paper.height);
  }

  const PagePoint arc = tick.onArc;
  if (!(arc.x >= 0 && arc.x <= paper.width && arc.y >= 0 && arc.y <= paper.height)) return;
  const double ordinateWidth = labelWidth(tick.ordinate);
  const Beside across = besideInside(arc.x, 1, ordinateWidth, paper.width);
  const Beside down = besideInside(arc.y, 1, kLabelLine, paper.height);
  const LabelBox ordinate{across.start, down.start, ordinateWidth, kLabelLine,
                          across.turned ? LabelAlign::Right : LabelAlign::Left};
  tick.ordinateLabel = ordinate;
}

// The ordinate table's rows as ticks, on every printed sheet the tick on the
// chord falls on.
void addTicks(FullSizeTemplate& out, const TemplateArc& arc, const Tiling& tiling,
              const TablePlan& plan, TextStyle style) {
  const long double scale = millimetresPer(tiling.unit);
  for (std::size_t index = 0; index < plan.rows(); ++index) {
    const OrdinateRow row = ordinateRow(plan, index);
    // The drawing's geometry, in the platform's long double like the rest of it.
    const long double offset = static_cast<long double>(row.offset.value());
    const long double ordinate = row.ordinate ? static_cast<long double>(row.ordinate->value()) : 0;
    const Point onChord{arc.middleX() - arc.chord() / 2 + offset * scale, arc.chordY()};
    const Point onArc{onChord.x, arc.chordY() - ordinate * scale};
    const auto [firstColumn, lastColumn] =
        spanOf(onChord.x, tiling.stepX, tiling.paper.width, tiling.columns);
    const auto [firstRow, lastRow] =
        spanOf(onChord.y, tiling.stepY, tiling.paper.height, tiling.rows);
    for (long double r = firstRow; r <= lastRow; ++r) {
      for (long double c = firstColumn; c <= lastColumn; ++c) {
        const auto column = static_cast<std::size_t>(c);
        const auto rowIndex = static_cast<std::size_t>(r);
        Sheet* sheet = printedAt(out, tiling, column, rowIndex);
        if (sheet == nullptr) continue;
        const Rect rect = sheetRect(tiling, column, rowIndex);
        StationTick tick{
            onPage(onChord, rect),
            {static_cast<double>(onArc.x - rect.left), static_cast<double>(onArc.y - rect.top)},
            lengthText(row.offset, style),
            lengthText(row.ordinate, style),
            {},
            std::nullopt};
        placeLabels(tick, tiling.paper);
        sheet->ticks.push_back(std::move(tick));
      }
    }
  }
}

}  // namespace

void placeTickLabels(StationTick& tick, PaperSize paper) {
  placeLabels(tick, paper);
}

double millimetresPer(FullSizeUnit unit) noexcept {
  switch (unit) {
    case FullSizeUnit::Millimetre:
      return 1;
    case FullSizeUnit::Centimetre:
      return 10;
    case FullSizeUnit::Metre:
      return 1000;
    case FullSizeUnit::Inch:
      return 25.4;
    case FullSizeUnit::Foot:
      return 304.8;
  }
  return 1;
}

const char* unitSymbol(FullSizeUnit unit) noexcept {
  switch (unit) {
    case FullSizeUnit::Millimetre:
      return "mm";
    case FullSizeUnit::Centimetre:
      return "cm";
    case FullSizeUnit::Metre:
      return "m";
    case FullSizeUnit::Inch:
      return "in";
    case FullSizeUnit::Foot:
      return "ft";
  }
  return "mm";
}

// The match is exact and case-sensitive.
std::optional<FullSizeUnit> unitOfSymbol(std::string_view symbol) noexcept {
  for (const FullSizeUnit unit : kFullSizeUnits) {
    if (symbol == unitSymbol(unit)) return unit;
  }
  return std::nullopt;
}

// Feet-inches values are always in feet, so the chosen unit counts only for decimal text.
FullSizeUnit templateUnit(TextStyle style, FullSizeUnit chosen) noexcept {
  return style.feetInches ? FullSizeUnit::Foot : chosen;
}

// Spreadsheet-style letters without a zero digit: 0 is A, 25 is Z and 26 is AA. For column 27, n =
// 28 gives B, then n = 27 / 26 = 1 gives A in front, making AB.
std::string columnName(std::size_t column) {
  std::string name;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
    name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return name;
}

// Uses the same plan as the drawing, so the count and the refusals agree with it.
Result<std::size_t, TemplateRefusal> fullSizeSheetCount(const QuantityStore& store, TextStyle style,
                                                        FullSizeUnit unit, PaperSize paper) {
  Result<Planned, TemplateRefusal> planned = plan(store, style, unit, paper);
  if (!planned) return fail(planned.error());
  return planned->tiling.printed.size();
}

Result<FullSizeTemplate, TemplateRefusal> fullSizeTemplate(const QuantityStore& store,
                                                           TextStyle style, FullSizeUnit unit,
                                                           PaperSize paper,
                                                           std::optional<Real48> ordinateStep) {
  Result<Planned, TemplateRefusal> planned = plan(store, style, unit, paper);
  if (!planned) return fail(planned.error());
  const TemplateArc& arc = planned->arc;
  const Tiling& tiling = planned->tiling;

  FullSizeTemplate out;
  out.unit = tiling.unit;
  out.paper = paper;
  out.columns = tiling.columns;
  out.rows = tiling.rows;
  out.width =
      static_cast<double>(static_cast<long double>(tiling.columns) * tiling.stepX + kSheetOverlap);
  out.height =
      static_cast<double>(static_cast<long double>(tiling.rows) * tiling.stepY + kSheetOverlap);
  drawOutline(out, arc);
  const long double step = arc.stepWithin(kArcTolerance);
  for (const std::size_t key : tiling.printed)
    out.sheets.push_back(drawSheet(arc, tiling, key, step));
  nameNeighbours(out, tiling);
  if (!ordinateStep) return out;
  const Result<TablePlan, TableFault> ordinates = planOrdinates(store, *ordinateStep);
  if (ordinates) addTicks(out, arc, tiling, *ordinates, style);
  return out;
}

}  // namespace tolvane
