/*
 * Range check on an angle that returns its refusal as a Decision.
 */
#include "solver/internal/angle_check.h"

namespace tolvane {

Decision AngVer(Real48 angle) noexcept {
  const Extended a = angle.value();
  // 0 is refused; exactly 360 passes.
  if (a <= 0.0L || a > 360.0L) return fail(Rejection::AngleOutOfRange);
  return {};
}

}  // namespace tolvane
