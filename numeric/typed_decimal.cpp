#include "numeric/typed_decimal.h"

#include <cmath>

namespace tolvane {

namespace {

constexpr int kMostDigits = 12;
// 10^27 = 5^27 2^27, and 5^27 < 2^63: every power up to it is exact.
constexpr int kMostExactPower = 27;

Extended powerOfTen(int n) noexcept {
  Extended power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

}  // namespace

Extended typedDecimal(Real48 stored) noexcept {
  const Extended value = stored.value();
  if (!(value != 0) || !x87::isfinite(value)) return value;
  const Extended magnitude = x87::fabs(value);
  // The exponent of the leading digit: 10^lead <= magnitude < 10^(lead + 1).
  int lead = 0;
  while (lead < 19 && !(magnitude < powerOfTen(lead + 1))) ++lead;
  while (lead > -16 && magnitude < 1 / powerOfTen(-lead)) --lead;
  if (lead >= 19 || lead <= -16) return value;
  for (int digits = 1; digits <= kMostDigits; ++digits) {
    // The value as a whole count of its `digits`-th significant place.
    const int places = digits - 1 - lead;
    if (places > kMostExactPower || places < -kMostExactPower) return value;
    const Extended scale = powerOfTen(places < 0 ? -places : places);
    const Extended scaled = places < 0 ? magnitude / scale : magnitude * scale;
    const Extended count = x87::floor(scaled + Extended(0.5L));
    // count and scale are whole numbers of at most 64 bits: one rounding.
    Extended decimal = places < 0 ? count * scale : count / scale;
    if (value < 0) decimal = -decimal;
    if (Real48(decimal).bytes() == stored.bytes()) return decimal;
  }
  return value;
}

}  // namespace tolvane
