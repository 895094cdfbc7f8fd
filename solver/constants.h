#pragma once

namespace tolvane {

// The extended-precision values nearest to pi and 2 pi.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;

}  // namespace tolvane
