#pragma once

#include "numeric/real48.h"
#include "solver/decision.h"

namespace tolvane {

// Rejects an angle that is not above 0 or is above 360
// (Rejection::AngleOutOfRange, "Invalid Angle, try again."); 360 itself is
// accepted. A case stops at a rejection.
Decision AngVer(Real48 angle) noexcept;

}  // namespace tolvane
