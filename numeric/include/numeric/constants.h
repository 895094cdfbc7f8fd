#pragma once

// The constants every formula shares.

#include "numeric/real48.h"

namespace tolvane {

// The extended-precision values nearest to pi and 2 pi.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;

// Pi/180 rounded to Real48 (0.0174532925199457622...), the one degrees-to-radians
// factor: every formula uses this rounded factor, never an exact pi/180.
inline constexpr Real48 DegToRad = Real48::fromBytes({0x7B, 0x95, 0x12, 0x35, 0xFA, 0x0E});

}  // namespace tolvane
