#pragma once

#include "solver/calc_host.h"
#include "solver/real48.h"

namespace tolvane {

// Reports an angle that is not above 0 or is above 360 with "Invalid Angle, try
// again."; 360 itself is accepted. Returns whether the angle was accepted, so a
// case can stop after the report.
bool AngVer(Real48 angle, MessageSink& messages);

}  // namespace tolvane
