/*
 * Decimal is left to the calculator; for feet-inches each of four length boxes is read before its
 * stored value is rewritten.
 */
#include "formats/format_switch.h"

namespace tolvane {

void switchToDecimal(Calculator& calc, CalcHost& host) {
  calc.MetricFormat(host);
}

void switchToFeetInches(Calculator& calc, CalcHost& host) {
  for (Quantity q : {Quantity::Arc, Quantity::Chord, Quantity::Radius, Quantity::Versine}) {
    calc.readBox(host, q, false);
    host.setBoxText(q, calc.Convert2(calc.store[q]));
  }
}

}  // namespace tolvane
