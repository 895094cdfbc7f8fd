/*
 * Turns grid coordinates into directions: the azimuth and length of the lines pc to pi and pi to
 * pt, the deflection between them, and, the other way, pi from pc. directionsOf drives the helpers
 * and hands both azimuths to deflectionBetween, which can also check a turn its caller supplies.
 * The working stays in extended precision. Unusable input comes back as a refusal or an empty
 * optional.
 */
#include "solver/route_directions.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/real48_fit.h"

namespace tolvane {

namespace {

// The azimuth from one point toward another, in degrees, -180 up to 180.
Extended azimuthToward(const GridPoint& from, const GridPoint& to) noexcept {
  const Extended north = to.north.value() - from.north.value();
  const Extended east = to.east.value() - from.east.value();
  // East is the first argument, so 0 is north and angles grow clockwise: 1 east and 0 north gives
  // 90.
  return x87::atan2(east, north) / DegToRad.value();
}

Extended distance(const GridPoint& from, const GridPoint& to) noexcept {
  const Extended north = to.north.value() - from.north.value();
  const Extended east = to.east.value() - from.east.value();
  return x87::sqrt(north * north + east * east);
}

bool samePoint(const GridPoint& a, const GridPoint& b) noexcept {
  return a.north.value() == b.north.value() && a.east.value() == b.east.value();
}

}  // namespace

Result<Deflection, DirectionRefusal> deflectionBetween(Extended back, Extended ahead,
                                                       std::optional<Turn> turn) noexcept {
  // fmod is exact, so a turn across north keeps every bit of the difference.
  Extended d = asExtended(std::fmod(static_cast<long double>(ahead - back), 360.0L));
  // fmod leaves d between -360 and 360; these steps bring it above -180 and up to 180. From 350 to
  // 20, -330 becomes 30, a right turn.
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  // A d of 0 counts as Left and 180 as Right, but both are refused below.
  const Turn made = d > 0 ? Turn::Right : Turn::Left;
  // The stored angle decides: a deflection that rounds to 0 or to 180 is one.
  const Real48 angle(x87::fabs(d));
  if (angle.value() == 0) return fail(DirectionRefusal{DirectionProblem::SameBearings});
  if (!(angle.value() < 180)) return fail(DirectionRefusal{DirectionProblem::OppositeBearings});
  if (turn && *turn != made) return fail(DirectionRefusal{DirectionProblem::TurnDisagrees, made});
  return Deflection{angle, made};
}

bool tangentsAgree(Extended back, Extended ahead) noexcept {
  // The relative share takes over once the mean passes 1,000,000: at 5,000,000 the lengths may
  // differ by 0.005.
  const Extended mean = (back + ahead) / 2;
  const Extended least = 0.001L;
  const Extended share = mean * 1e-9L;
  return x87::fabs(back - ahead) <= (share > least ? share : least);
}

Result<PointDirections, DirectionRefusal> directionsOf(const TangentPoints& points) {
  // Refused before any azimuth is taken, as a line of no length has no direction.
  if (samePoint(points.pc, points.pi)) return fail(DirectionRefusal{DirectionProblem::PcAtPi});
  if (samePoint(points.pt, points.pi)) return fail(DirectionRefusal{DirectionProblem::PtAtPi});
  const Extended back = azimuthToward(points.pc, points.pi);
  const Extended ahead = azimuthToward(points.pi, points.pt);
  const Extended backTangent = distance(points.pc, points.pi);
  const Extended aheadTangent = distance(points.pi, points.pt);
  const Result<Deflection, DirectionRefusal> deflection = deflectionBetween(back, ahead);
  if (!deflection) {
    // No turn was passed, so TurnDisagrees cannot arise and the problem is one of the other two.
    const bool same = deflection.error().problem == DirectionProblem::SameBearings;
    return fail(
        DirectionRefusal{same ? DirectionProblem::PointsInLine : DirectionProblem::PtDoublesBack});
  }
  if (!tangentsAgree(backTangent, aheadTangent)) {
    DirectionRefusal refusal{DirectionProblem::TangentsDisagree};
    refusal.backTangent = backTangent;
    refusal.aheadTangent = aheadTangent;
    return fail(refusal);
  }
  // The azimuth is stored from 0 upward, so a back of -90 becomes 270.
  return PointDirections{Real48(back < 0 ? back + 360 : back), *deflection, backTangent,
                         aheadTangent, Real48((backTangent + aheadTangent) / 2)};
}

std::optional<GridPoint> piFromPc(const GridPoint& pc, Real48 azimuth, Real48 tangent) noexcept {
  const Extended a = DegToRad.value() * azimuth.value();
  const std::optional<Real48> north = fitReal48(pc.north.value() + tangent.value() * x87::cos(a));
  const std::optional<Real48> east = fitReal48(pc.east.value() + tangent.value() * x87::sin(a));
  if (!north || !east) return std::nullopt;
  return GridPoint{*north, *east};
}

}  // namespace tolvane
