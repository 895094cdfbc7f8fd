#pragma once

// Re-showing the values when the user switches between decimal and
// feet-inches text.

#include "calc/calc_host.h"
#include "calc/calculator.h"

namespace tolvane {

// Decimal chosen: the five boxes show the stored quantities as decimal text.
// No box is read, so feet-inches text typed since the last Calc is dropped.
void switchToDecimal(Calculator& calc, CalcHost& host);

// Feet-inches chosen: for the lengths in kLengthOrder (arc, chord, radius, versine),
// the box is read as decimal text into its quantity and then shows that value
// as feet-inches text. The angle is left alone. A typed value too large to
// store raises the overflow at that length: the lengths before it are already
// converted, it and the ones after it keep their values and texts.
void switchToFeetInches(Calculator& calc, CalcHost& host);

}  // namespace tolvane
