// The curve through three points on any three texts (the input's lines): a
// text that is no point is named, points that fit no arc are refused only
// when two are the same or they lie on a line, and a solved arc passes
// through all three, turns the way they do, solves the same backwards with
// the other turn, and places its points and stations without a fault.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "calc/through_solve.h"
#include "fuzz_input.h"
#include "numeric/arithmetic_fault.h"
#include "numeric/real48_fit.h"

namespace {

using tolvane::CurveStatus;
using tolvane::GridPoint;
using tolvane::Real48;
using tolvane::ThroughPoints;
using tolvane::ThroughSolve;
using tolvane::Turn;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

constexpr std::size_t kMostInput = 3 * 256;

long double distance(long double north, long double east, const GridPoint& p) {
  return std::hypot(north - p.north.value(), east - p.east.value());
}

// Within `within` relative to the larger of `scale` and `got`.
bool close(long double got, long double want, long double scale, long double within) {
  return std::fabs(got - want) <= within * std::fmax(std::fabs(scale), std::fabs(want));
}

void checkSolved(const ThroughPoints& points, const ThroughSolve& solve) {
  const auto& arc = *solve.arc;
  long double far = arc.radius;
  for (const GridPoint* p : {&points.first, &points.second, &points.third}) {
    far = std::fmax(far, std::fmax(std::fabs(p->north.value()), std::fabs(p->east.value())));
  }
  for (const GridPoint* p : {&points.first, &points.second, &points.third}) {
    const long double r = distance(arc.centreNorth, arc.centreEast, *p);
    if (!close(r, arc.radius, far, 1e-12L)) {
      fail("a point lies " + show(r) + " from the centre, radius " + show(arc.radius));
    }
  }
  if (!(arc.angle > 0 && arc.angle <= 360) || !(arc.radius > 0)) {
    fail("angle " + show(arc.angle) + " radius " + show(arc.radius));
  }
  // Backwards: the same circle and arc, turning the other way.
  const ThroughSolve back = tolvane::solveThrough({points.third, points.second, points.first});
  if (back.status != CurveStatus::Solved) fail("solves forwards but not backwards");
  if (back.arc->turn == arc.turn) fail("turns the same way backwards");
  if (!close(back.arc->radius, arc.radius, arc.radius, 1e-15L) ||
      !close(back.arc->angle, arc.angle, 360, 1e-15L)) {
    fail("backwards radius " + show(back.arc->radius) + " angle " + show(back.arc->angle) +
         " for " + show(arc.radius) + ", " + show(arc.angle));
  }
  // Its points and a table of at most some hundred rows never fault.
  const auto placed = tolvane::throughPoints(solve);
  if (!placed) return;
  const auto stations = tolvane::placeStations(solve.store, tolvane::throughTangent(solve),
                                               tolvane::StationGiven::Pc, Real48());
  if (!stations) return;
  const long double step = solve.store.Arc().value() / 97;
  if (!(step > 0) || !tolvane::fitsReal48(step)) return;
  (void)tolvane::stationRows(solve.store, *stations, Real48(step), 5, *placed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), std::min(size, kMostInput));
  std::array<std::string_view, 3> texts{};
  std::string_view rest = input;
  for (std::string_view& text : texts) {
    const std::size_t end = rest.find('\n');
    text = rest.substr(0, std::min(end, tolvane::kBoxTextLimit));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  const auto read = tolvane::readThroughPoints(texts, '.');
  if (!read) {
    if (read.error().index >= 3) fail("names text " + std::to_string(read.error().index));
    return 0;
  }
  const ThroughPoints& points = *read;
  const ThroughSolve solve = tolvane::solveThrough(points);
  const auto same = [](const GridPoint& a, const GridPoint& b) {
    return a.north == b.north && a.east == b.east;
  };
  const bool anySame = same(points.first, points.second) || same(points.second, points.third) ||
                       same(points.first, points.third);
  switch (solve.status) {
    case CurveStatus::Solved:
      if (anySame) fail("solved with two points the same");
      checkSolved(points, solve);
      break;
    case CurveStatus::Rejected:
      if ((*solve.rejection == tolvane::ThroughProblem::SamePoint) != anySame) {
        fail("same-point refusal does not match the points");
      }
      break;
    case CurveStatus::Fault:
      if (std::string(solve.fault) !=
          tolvane::ArithmeticFault(tolvane::FaultKind::Overflow).what()) {
        fail(std::string("fault ") + solve.fault);
      }
      break;
  }
  return 0;
}
