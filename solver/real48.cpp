/*
 * Defines the overflow throw out of line, as an ArithmeticFault.
 */
#include "solver/real48.h"

#include "solver/arithmetic_fault.h"

namespace tolvane {

void real48_bits::throwOverflow() {
  throw ArithmeticFault(FaultKind::Overflow);
}

}  // namespace tolvane
