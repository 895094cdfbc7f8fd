// Two bearings' texts, the back one and then the ahead one, split at the
// first newline (a byte after a second says which turn is given, and the rest
// is a radius): each read as readBearing reads it, and where both read, the
// deflection between them. A deflection is an angle above 0 and below 180
// that turns the back bearing onto the ahead one; a refusal is equal or
// opposite bearings, or the other turn than the one given. The curve it gives
// with the radius solves, refuses or faults without crashing, and a solved one
// keeps the deflection's angle.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calc/directed_curve.h"
#include "formats/angle_text.h"
#include "fuzz_input.h"

namespace {

using tolvane::Bearing;
using tolvane::BearingProblem;
using tolvane::Deflection;
using tolvane::DirectionProblem;
using tolvane::DirectionRefusal;
using tolvane::Turn;
using tolvane::fuzz::fail;
using tolvane::fuzz::show;

// How far the ahead bearing lies clockwise of the back one, in (-180, 180].
long double clockwise(long double back, long double ahead) {
  long double d = std::fmod(ahead - back, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

std::string_view line(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view first = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string backText(line(rest).substr(0, tolvane::kBoxTextLimit));
  const std::string aheadText(line(rest).substr(0, tolvane::kBoxTextLimit));
  std::optional<Turn> turn;
  if (!rest.empty()) {
    if (rest[0] == 'l') turn = Turn::Left;
    if (rest[0] == 'r') turn = Turn::Right;
    rest.remove_prefix(1);
  }
  const std::string radius(rest.substr(0, tolvane::kBoxTextLimit));
  const std::string what = "\"" + backText + "\" to \"" + aheadText + "\"";

  for (char mark : {'.', ','}) {
    const tolvane::Result<Bearing, BearingProblem> back = tolvane::readBearing(backText, mark);
    const tolvane::Result<Bearing, BearingProblem> ahead = tolvane::readBearing(aheadText, mark);
    if (!back || !ahead) continue;
    const long double b = back->azimuth.value();
    const long double a = ahead->azimuth.value();
    const long double d = clockwise(b, a);
    const tolvane::Result<Deflection, DirectionRefusal> deflection =
        tolvane::deflectionBetween(b, a, turn);
    if (!deflection) {
      const DirectionProblem problem = deflection.error().problem;
      // A stored angle rounds by half a unit in its 40th bit at most.
      const bool same = std::fabs(d) <= 0x1p-129L;
      const bool opposite = std::fabs(std::fabs(d) - 180) <= 180 * 0x1p-40L;
      if ((problem == DirectionProblem::SameBearings && !same) ||
          (problem == DirectionProblem::OppositeBearings && !opposite) ||
          (problem == DirectionProblem::TurnDisagrees &&
           (!turn || (*turn == Turn::Right) == (d > 0)))) {
        fail(what + " is refused, deflection " + show(d));
      }
      continue;
    }
    const long double angle = deflection->angle.value();
    if (!(angle > 0 && angle < 180) || (deflection->turn == Turn::Right) != (d > 0) ||
        std::fabs(angle - std::fabs(d)) > std::fabs(d) * 0x1p-39L) {
      fail(what + " deflects by " + show(angle) + ", not " + show(d));
    }
    if (turn && *turn != deflection->turn) fail(what + " takes the other turn than the one given");

    const tolvane::CurveDirections directions{back->azimuth, ahead->azimuth, turn, {}};
    const tolvane::DirectedCurve curve = tolvane::solveDirectedCurve(
        directions, tolvane::KnownEntry{tolvane::Known::Radius, radius}, {false, mark, {}});
    if (curve.refusal) fail(what + " is refused by the solve, not by the deflection");
    if (curve.solve.status == tolvane::CurveStatus::Solved &&
        curve.solve.store[tolvane::Quantity::Angle].value() != angle) {
      fail(what + " solves with another angle than its deflection");
    }
    (void)tolvane::directionLines(curve, {false, mark, {}});
  }
  return 0;
}
