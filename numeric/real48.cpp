/*
 * Raises Real48 overflow as an ArithmeticFault exception, so throwOverflow never returns.
 */
#include "numeric/real48.h"

#include "numeric/arithmetic_fault.h"

namespace tolvane {

void real48_bits::throwOverflow() {
  throw ArithmeticFault(FaultKind::Overflow);
}

}  // namespace tolvane
