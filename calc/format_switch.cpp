/*
 * Rewrites the boxes in the other format: decimal comes straight from the store, while feet-inches
 * first rereads each length box as decimal.
 */
#include "calc/format_switch.h"

namespace tolvane {

void switchToDecimal(Calculator& calc, CalcHost& host) {
  calc.MetricFormat(host);
}

void switchToFeetInches(Calculator& calc, CalcHost& host) {
  for (Quantity q : kLengthOrder) {
    calc.readBox(host, q, false);
    host.setBoxText(q, calc.Convert2(calc.store()[q], host.precision()));
  }
}

}  // namespace tolvane
