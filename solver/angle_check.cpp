#include "solver/angle_check.h"

namespace tolvane {

bool AngVer(Real48 angle, MessageSink& messages) {
  const long double a = angle.value();
  if (a <= 0.0L || a > 360.0L) {
    messages.showMessage("Invalid Angle, try again.");
    return false;
  }
  return true;
}

}  // namespace tolvane
