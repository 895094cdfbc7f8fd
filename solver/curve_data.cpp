#include "solver/curve_data.h"
#include "numeric/constants.h"

#include <cmath>

#include "numeric/real48_fit.h"
#include "solver/arc_shape.h"

namespace tolvane {

namespace {

// Below 1 radian the series is used. Its terms fall at least 20 times from one
// to the next, and ten of them take it below the last bit of extended
// precision; from 1 radian on the subtraction loses at most 3 bits of 64.
constexpr long double kSeriesBelow = 1;
constexpr int kSeriesTerms = 10;

}  // namespace

Extended thetaLessSine(Extended theta) noexcept {
  if (!(x87::fabs(theta) < kSeriesBelow)) return theta - x87::sin(theta);
  // theta^3/3! - theta^5/5! + ... as theta^3/6 (1 - t/(4*5) (1 - t/(6*7) (1 - ...))),
  // t = theta^2, nested so that each step divides by exact integers.
  const Extended square = theta * theta;
  Extended nested = 1;
  for (int k = kSeriesTerms - 1; k >= 0; --k) {
    const Extended divisor = static_cast<Extended>((2 * k + 4) * (2 * k + 5));
    nested = 1 - square * nested / divisor;
  }
  return theta * square / 6 * nested;
}

CurveData curveData(const QuantityStore& store, Extended degreeBase) noexcept {
  const ArcShape shape = arcShape(store);
  const Extended radius = shape.radius;
  const Extended theta = DegToRad.value() * shape.angle;
  CurveData data;
  if (shape.angle >= 0 && shape.angle < 180) {
    const Extended tangent = radius * x87::tan(theta / 2);
    data.tangent = fitReal48(tangent);
    data.external = fitReal48(tangent * x87::tan(theta / 4));
  }
  const Extended radiusSquared = radius * radius;
  data.segmentArea = fitReal48(radiusSquared * thetaLessSine(theta) / 2);
  data.sectorArea = fitReal48(radiusSquared * theta / 2);
  if (radius > 0) data.degreeOfArc = fitReal48(degreeBase / radius / DegToRad.value());
  const Extended halfBase = degreeBase / 2;
  if (radius >= halfBase) {
    data.degreeOfChord = fitReal48(2 * x87::asin(halfBase / radius) / DegToRad.value());
  }
  data.angle = fitReal48(shape.angle);
  return data;
}

}  // namespace tolvane
