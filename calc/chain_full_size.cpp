/*
 * Lays a solved chain of arcs out at full size over a grid of overlapping paper sheets and records
 * what falls on each. The chain is walked arc by arc with y upwards, turned until its chord is
 * level, measured, and moved to the middle of a grid that holds it with its margins. The arcs are
 * then broken into short segments, and each segment is cut by the sheets it meets; a sheet exists
 * once a piece lands on it. The sheet count and the template both come from the same plan, so they
 * agree and refuse alike.
 */
#include "calc/chain_full_size.h"

#include "formats/table_text.h"
#include "solver/chain_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace tolvane {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// As for one arc: a grid with more columns or rows than this takes at least
// that many sheets, and is refused without counting them.
constexpr long double kMostCounted = 20 * static_cast<long double>(kMostSheets);
// Points each arc is first sampled at, to find the chain's box.
constexpr int kBoxSamples = 1024;

struct Point {
  long double x;
  long double y;
};

struct Rect {
  long double left, top, right, bottom;
};

// The chain in template millimetres, y downwards: each arc's points within
// the tolerance, the chord's ends and the centres.
struct Laid {
  std::vector<std::vector<Point>> arcs;
  Point pc{}, pt{};
  std::vector<Point> centres;
};

// One arc walked from its start: the tangent's heading, its radius and angle
// in radians, turning left (sign 1) or right (-1), y upwards.
struct ArcWalk {
  Point start;
  long double heading;
  long double radius;
  long double angle;
  long double sign;

  // The centre stands a radius to the left of the heading for sign 1 and to the right for -1. From
  // (0, 0) with heading 0, radius 100 and sign 1 it is (0, 100), and at() a quarter turn on gives
  // (100, 100).
  [[nodiscard]] Point centre() const noexcept {
    return {start.x - sign * radius * std::sin(heading),
            start.y + sign * radius * std::cos(heading)};
  }
  [[nodiscard]] Point at(long double t) const noexcept {
    const Point c = centre();
    const long double h = heading + sign * t;
    return {c.x + sign * radius * std::sin(h), c.y - sign * radius * std::cos(h)};
  }
};

// Starts at the origin with heading 0 and a left turn, so the points have axes of their own until
// plan() levels them. Each arc takes over the point and heading the last one ended with, which
// keeps the joints tangent. Radius and angle lose their signs here; the side of the turn rests on
// `sign` alone.
std::vector<ArcWalk> walk(const ChainSolve& chain, long double scale) {
  std::vector<ArcWalk> walks;
  Point at{0, 0};
  long double heading = 0;
  long double sign = 1;
  for (std::size_t i = 0; i < chain.arcs.size(); ++i) {
    const ChainArc& arc = chain.arcs[i];
    // The side is relative to the arc before: links Other, Other after the first arc give signs 1,
    // -1, 1. The first arc's own link is not looked at.
    if (i > 0 && arc.link == ChainLink::Other) sign = -sign;
    const long double radius =
        std::fabs(static_cast<long double>(arc.store.Radius().value())) * scale;
    const long double angle =
        std::fabs(static_cast<long double>(arc.store.Angle().value())) * kPi / 180;
    ArcWalk w{at, heading, radius, angle, sign};
    at = w.at(angle);
    heading += sign * angle;
    walks.push_back(w);
  }
  return walks;
}

TemplateRefusal refusal(TemplateProblem problem, std::uint64_t sheets = 0, bool atLeast = false) {
  return {problem, sheets, atLeast};
}

// The points of arc w every `step` of its angle at most, its ends exactly.
std::vector<Point> pointsOf(const ArcWalk& w, std::size_t pieces) {
  std::vector<Point> points;
  points.reserve(pieces + 1);
  for (std::size_t i = 0; i <= pieces; ++i) {
    points.push_back(
        w.at(w.angle * static_cast<long double>(i) / static_cast<long double>(pieces)));
  }
  return points;
}

// The chain turned and moved: its chord level, the first arc above it, y
// downwards, the box's top left corner at (left, top).
struct Frame {
  // Turns by minus the chord's angle, so a chain ending at (30, 40) has cosine 0.6 and sine 0.8,
  // and its end goes to (50, 0). The defaults leave x as it is and only turn y downwards. plan()
  // uses it with dx and dy still 0 to measure the box, and sets them afterwards.
  long double cosine = 1, sine = 0, flip = 1, dx = 0, dy = 0;
  [[nodiscard]] Point operator()(Point p) const noexcept {
    const long double x = p.x * cosine + p.y * sine;
    const long double y = (-p.x * sine + p.y * cosine) * flip;
    return {x + dx, -y + dy};
  }
};

struct Grid {
  long double stepX, stepY;
  std::size_t columns, rows;
};

// Neighbours lie one step apart but are a whole paper size wide, so each shares a strip of
// kSheetOverlap with the next. What falls in that strip belongs to both.
Rect sheetRect(const Grid& grid, PaperSize paper, std::size_t column, std::size_t row) {
  const long double left = static_cast<long double>(column) * grid.stepX;
  const long double top = static_cast<long double>(row) * grid.stepY;
  return {left, top, left + paper.width, top + paper.height};
}

// The part of the segment inside the rectangle (Liang and Barsky), if any.
std::optional<std::pair<Point, Point>> clipped(Point a, Point b, const Rect& r) {
  // t0 and t1 bound the part still inside, as fractions from a to b. For (0, 0) to (10, 0) and a
  // left edge at 4, p is -10 and q is -4, so t0 becomes 0.4 and the piece starts at x = 4.
  long double t0 = 0, t1 = 1;
  const long double dx = b.x - a.x, dy = b.y - a.y;
  const long double p[] = {-dx, dx, -dy, dy};
  const long double q[] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: the segment is either wholly beyond it or not limited by it, and
    // dividing by p would be meaningless.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  // The ends as they are where the segment does not cross an edge, so that
  // the next segment's piece goes on from this one's end.
  const Point from = t0 == 0 ? a : Point{a.x + t0 * dx, a.y + t0 * dy};
  const Point to = t1 == 1 ? b : Point{a.x + t1 * dx, a.y + t1 * dy};
  return std::make_pair(from, to);
}

// An interpolated end can land a rounding error outside the sheet; the clamp puts it back on the
// edge before it is measured from the sheet's corner.
PagePoint onPage(Point p, const Rect& sheet) {
  return {static_cast<double>(std::clamp(p.x, sheet.left, sheet.right) - sheet.left),
          static_cast<double>(std::clamp(p.y, sheet.top, sheet.bottom) - sheet.top)};
}

PagePoint onTemplate(Point p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

struct Planned {
  Laid laid;
  Grid grid;
  FullSizeUnit unit;
  // The map's order is row by row, left to right, and the template lists its sheets in that order.
  std::map<std::size_t, Sheet> sheets;  // the printed ones, by row * columns + column
};

// The sheets the segment passes through, with its piece on each; a piece
// goes on from the last one of the same polyline where it starts at its end.
void addSegment(Planned& planned, PaperSize paper, Point a, Point b, bool chord, bool& fresh) {
  const Grid& grid = planned.grid;
  // Sheet i covers i * step to i * step + size. With a step of 200 and a size of 210, a segment
  // from x = 205 to 207 gives first 0 and last 1: it lies in the overlap and is drawn on both
  // sheets. The limits at 0 and count - 1 keep the later casts in range, and first above last
  // means no sheet.
  const auto span = [](long double low, long double high, long double step, long double size,
                       std::size_t count) {
    const long double first = std::max(0.0L, std::ceil((low - size) / step));
    const long double last = std::min(static_cast<long double>(count) - 1, std::floor(high / step));
    return std::make_pair(first, last);
  };
  const auto [c0, c1] =
      span(std::min(a.x, b.x), std::max(a.x, b.x), grid.stepX, paper.width, grid.columns);
  const auto [r0, r1] =
      span(std::min(a.y, b.y), std::max(a.y, b.y), grid.stepY, paper.height, grid.rows);
  for (long double r = r0; r <= r1; ++r) {
    for (long double c = c0; c <= c1; ++c) {
      const auto column = static_cast<std::size_t>(c);
      const auto row = static_cast<std::size_t>(r);
      const Rect rect = sheetRect(grid, paper, column, row);
      const auto piece = clipped(a, b, rect);
      if (!piece) continue;
      Sheet& sheet = planned.sheets[row * grid.columns + column];
      const PagePoint from = onPage(piece->first, rect);
      const PagePoint to = onPage(piece->second, rect);
      if (chord) {
        sheet.chord.push_back({from, to});
        continue;
      }
      // The exact comparison works because clipped() hands uncut ends back unchanged, so two
      // segments that share a point give the same page point. A curve that leaves the sheet and
      // comes back elsewhere starts a new polyline. `fresh` marks an arc's first segment, which
      // keeps it apart from the arc before even though they meet at the joint.
      const bool goesOn = !fresh && !sheet.arc.empty() && !sheet.arc.back().points.empty() &&
                          sheet.arc.back().points.back().x == from.x &&
                          sheet.arc.back().points.back().y == from.y;
      if (!goesOn) sheet.arc.push_back({{from}});
      sheet.arc.back().points.push_back(to);
    }
  }
  fresh = false;
}

Result<Planned, TemplateRefusal> plan(const ChainSolve& chain, TextStyle style, FullSizeUnit chosen,
                                      PaperSize paper) {
  // Paper wider and higher than twice the overlap leaves a grid step larger than the overlap,
  // which the divisions by stepX and stepY below rely on.
  if (!(std::isfinite(paper.width) && std::isfinite(paper.height) &&
        paper.width > 2 * kSheetOverlap && paper.height > 2 * kSheetOverlap)) {
    return fail(refusal(TemplateProblem::PaperTooSmall));
  }
  const FullSizeUnit unit = templateUnit(style, chosen);
  const std::vector<ArcWalk> walks = walk(chain, millimetresPer(unit));
  long double length = 0;
  for (const ArcWalk& w : walks) length += w.radius * w.angle;
  if (walks.empty() || !std::isfinite(length) || !(length > 0)) {
    return fail(refusal(TemplateProblem::NothingToDraw));
  }
  // Level the chord, the first arc bulging above it.
  const Point end = walks.back().at(walks.back().angle);
  Frame frame;
  const long double chord = std::hypot(end.x, end.y);
  // A chain that ends where it began has no chord to level: the frame keeps its defaults, and no
  // chord is drawn further down.
  if (chord > 0) {
    frame.cosine = end.x / chord;
    frame.sine = end.y / chord;
  }
  // The first arc's middle above it: a haunch's centre may lie on the chord.
  const Point middle = walks.front().at(walks.front().angle / 2);
  // The height of the middle after turning, y upwards. A left quarter turn of radius 100 ends at
  // (100, 100) with its middle at (70.7, 29.3), which gives about -29.3: the arc hangs below its
  // chord, so the picture is mirrored.
  if (-middle.x * frame.sine + middle.y * frame.cosine < 0) frame.flip = -1;
  // The box of every arc, sampled finely enough for its margin.
  long double left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
  for (const ArcWalk& w : walks) {
    for (const Point p : pointsOf(w, kBoxSamples)) {
      const Point q = frame(p);
      left = any ? std::min(left, q.x) : q.x;
      right = any ? std::max(right, q.x) : q.x;
      top = any ? std::min(top, q.y) : q.y;
      bottom = any ? std::max(bottom, q.y) : q.y;
      any = true;
    }
  }
  if (!std::isfinite(right - left) || !std::isfinite(bottom - top)) {
    return fail(refusal(TemplateProblem::TooManySheets, UINT64_MAX, true));
  }
  Grid grid{paper.width - kSheetOverlap, paper.height - kSheetOverlap, 0, 0};
  // n sheets cover n steps plus one overlap, hence the overlap taken off before dividing. With a
  // step of 200 and an overlap of 10, a box of 400 with its margins gives 390 / 200, rounded up to
  // 2 columns, which cover 410.
  const long double columns =
      std::max(1.0L, std::ceil((right - left + 2 * kTemplateMargin - kSheetOverlap) / grid.stepX));
  const long double rows =
      std::max(1.0L, std::ceil((bottom - top + 2 * kTemplateMargin - kSheetOverlap) / grid.stepY));
  const long double least = std::max(columns, rows);
  // Checked while still floating point, since converting a value too large for the integer type is
  // undefined. 1.8e19 lies just below 2^64, so smaller counts can be reported as they are.
  if (!std::isfinite(least) || least > kMostCounted) {
    const std::uint64_t sheets =
        std::isfinite(least) && least < 1.8e19L ? static_cast<std::uint64_t>(least) : UINT64_MAX;
    return fail(refusal(TemplateProblem::TooManySheets, sheets, true));
  }
  grid.columns = static_cast<std::size_t>(columns);
  grid.rows = static_cast<std::size_t>(rows);
  const long double width = columns * grid.stepX + kSheetOverlap;
  const long double height = rows * grid.stepY + kSheetOverlap;
  // Equal room on both sides: for a width of 410 and a box from -30 to 270, dx is 55 + 30 = 85 and
  // the box moves to 55 to 355. From here on the frame gives final template positions.
  frame.dx = (width - (right - left)) / 2 - left;
  frame.dy = (height - (bottom - top)) / 2 - top;

  Planned planned{{}, grid, unit, {}};
  for (const ArcWalk& w : walks) {
    // The largest step of angle whose chord strays at most the tolerance.
    const long double cosine = 1 - kArcTolerance / w.radius;
    // An arc strays from its chord by radius * (1 - cos(step / 2)), solved here for step. A
    // tolerance of a hundredth of the radius gives about 0.283 radians, so a quarter turn takes 6
    // pieces. At a radius of half the tolerance or less even a full turn stays within it.
    const long double step = cosine <= -1 ? 2 * kPi : 2 * std::acos(cosine);
    // For a very large radius the step can round to 0 and the quotient become infinite; the upper
    // limit keeps the cast defined and the number of points bounded.
    const auto pieces =
        static_cast<std::size_t>(std::max(1.0L, std::min(std::ceil(w.angle / step), 1e7L)));
    std::vector<Point> points = pointsOf(w, pieces);
    for (Point& p : points) p = frame(p);
    planned.laid.arcs.push_back(std::move(points));
    planned.laid.centres.push_back(frame(w.centre()));
  }
  planned.laid.pc = frame({0, 0});
  planned.laid.pt = frame(end);
  for (const std::vector<Point>& points : planned.laid.arcs) {
    bool fresh = true;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      addSegment(planned, paper, points[i], points[i + 1], false, fresh);
    }
    // Counted after each arc, so an oversized chain stops before its remaining arcs are cut up.
    if (planned.sheets.size() > kMostSheets) {
      return fail(refusal(TemplateProblem::TooManySheets, planned.sheets.size()));
    }
  }
  bool fresh = true;
  // The chord comes after the arcs and can add sheets that no arc touches, which is why the count
  // is checked once more.
  if (chord > 0) addSegment(planned, paper, planned.laid.pc, planned.laid.pt, true, fresh);
  if (planned.sheets.size() > kMostSheets) {
    return fail(refusal(TemplateProblem::TooManySheets, planned.sheets.size()));
  }
  return planned;
}

std::string lengthText(std::optional<Real48> value, TextStyle style) {
  return std::string(withoutLeadingBlanks(
      lengthOrDash(value, style.feetInches, style.decimalMark, style.precision)));
}

// The ordinates' rows as ticks across the chord, on each printed sheet the
// tick falls on; the chord runs from the PC at the left.
void addTicks(FullSizeTemplate& out, const Planned& planned, const ChainSolve& chain, Real48 step,
              TextStyle style) {
  const Result<std::vector<OrdinateRow>, TableFault> rows = chainOrdinates(chain.arcs, step);
  // Without ordinates the template is still made, just with no ticks.
  if (!rows) return;
  const long double scale = millimetresPer(planned.unit);
  const Point pc = planned.laid.pc;
  for (const OrdinateRow& row : *rows) {
    const long double offset = static_cast<long double>(row.offset.value());
    // A row without an ordinate gives a tick of no length on the chord, while its label still gets
    // the missing value.
    const long double ordinate = row.ordinate ? static_cast<long double>(row.ordinate->value()) : 0;
    const Point onChord{pc.x + offset * scale, pc.y};
    const Point onArc{onChord.x, pc.y - ordinate * scale};
    for (Sheet& sheet : out.sheets) {
      const Rect rect = sheetRect(planned.grid, out.paper, sheet.column, sheet.row);
      if (onChord.x < rect.left || onChord.x > rect.right || onChord.y < rect.top ||
          onChord.y > rect.bottom) {
        continue;
      }
      // Only the foot on the chord decides whether a sheet gets the tick. The end at the arc is
      // not clamped and can lie beyond the paper's edge.
      StationTick tick{
          onPage(onChord, rect),
          {static_cast<double>(onArc.x - rect.left), static_cast<double>(onArc.y - rect.top)},
          lengthText(row.offset, style),
          lengthText(row.ordinate, style),
          {},
          std::nullopt};
      placeTickLabels(tick, out.paper);
      sheet.ticks.push_back(std::move(tick));
    }
  }
}

}  // namespace

// Makes the whole plan, cutting included, because the number of printed sheets is known only once
// the segments have been laid on the grid.
Result<std::size_t, TemplateRefusal> chainFullSizeSheetCount(const ChainSolve& chain,
                                                             TextStyle style, FullSizeUnit unit,
                                                             PaperSize paper) {
  Result<Planned, TemplateRefusal> planned = plan(chain, style, unit, paper);
  if (!planned) return fail(planned.error());
  return planned->sheets.size();
}

Result<FullSizeTemplate, TemplateRefusal> chainFullSizeTemplate(
    const ChainSolve& chain, TextStyle style, FullSizeUnit unit, PaperSize paper,
    std::optional<Real48> ordinateStep) {
  Result<Planned, TemplateRefusal> planned = plan(chain, style, unit, paper);
  if (!planned) return fail(planned.error());
  const Grid& grid = planned->grid;
  FullSizeTemplate out;
  out.unit = planned->unit;
  out.paper = paper;
  out.columns = grid.columns;
  out.rows = grid.rows;
  out.width =
      static_cast<double>(static_cast<long double>(grid.columns) * grid.stepX + kSheetOverlap);
  out.height =
      static_cast<double>(static_cast<long double>(grid.rows) * grid.stepY + kSheetOverlap);
  // The assembly map's outline: each arc at 64 points.
  for (const std::vector<Point>& points : planned->laid.arcs) {
    const std::size_t last = points.size() - 1;
    for (std::size_t k = 0; k <= 64; ++k) {
      // Whole-number division picks 65 indices from 0 to last; an arc with fewer points repeats
      // some. With last = 10, k = 0 to 6 all give point 0.
      const std::size_t i = last * k / 64;
      // A later arc's first point is the joint that the arc before has already added.
      if (!out.outline.empty() && k == 0) continue;
      out.outline.push_back(onTemplate(points[i]));
    }
  }
  out.chord = {onTemplate(planned->laid.pc), onTemplate(planned->laid.pt)};
  if (!planned->laid.centres.empty()) out.centre = onTemplate(planned->laid.centres.front());
  for (auto& [key, sheet] : planned->sheets) {
    // Undoes row * columns + column: with 3 columns, key 5 is column 2, row 1, and the name shows
    // the row as 2.
    sheet.column = key % grid.columns;
    sheet.row = key / grid.columns;
    sheet.name = columnName(sheet.column) + std::to_string(sheet.row + 1);
    const Rect rect = sheetRect(grid, paper, sheet.column, sheet.row);
    sheet.offset = onTemplate({rect.left, rect.top});
    for (const Point c : planned->laid.centres) {
      if (c.x < rect.left || c.x > rect.right || c.y < rect.top || c.y > rect.bottom) continue;
      if (!sheet.centre) {
        sheet.centre = onPage(c, rect);
      } else {
        sheet.moreCentres.push_back(onPage(c, rect));
      }
    }
    // Moving the sheet out leaves its key in the map, and nameAt needs no more than the keys.
    out.sheets.push_back(std::move(sheet));
  }
  // Each sheet's printed neighbours, by name.
  const auto nameAt = [&](std::size_t column, std::size_t row) -> std::string {
    // Needed because keys run on from row to row: one column past the right edge would otherwise
    // find the first sheet of the next row.
    if (column >= grid.columns || row >= grid.rows) return {};
    const auto found = planned->sheets.find(row * grid.columns + column);
    return found == planned->sheets.end() ? std::string()
                                          : columnName(column) + std::to_string(row + 1);
  };
  // Ticks find their sheets by column and row, so this has to follow the loop that fills those in.
  if (ordinateStep) addTicks(out, *planned, chain, *ordinateStep, style);
  for (Sheet& sheet : out.sheets) {
    sheet.left = sheet.column > 0 ? nameAt(sheet.column - 1, sheet.row) : std::string();
    sheet.right = nameAt(sheet.column + 1, sheet.row);
    sheet.above = sheet.row > 0 ? nameAt(sheet.column, sheet.row - 1) : std::string();
    sheet.below = nameAt(sheet.column, sheet.row + 1);
  }
  return out;
}

}  // namespace tolvane
