#include "solver/angle_check.h"

namespace tolvane {

Decision AngVer(Real48 angle) noexcept {
  const long double a = angle.value();
  if (a <= 0.0L || a > 360.0L) return fail("Invalid Angle, try again.");
  return {};
}

}  // namespace tolvane
