#pragma once

// Extended-precision operations that raise an ArithmeticFault instead of
// producing an infinity or a NaN, as the arithmetic unit does with its faults
// unmasked.

#include "numeric/arithmetic_fault.h"
#include "numeric/extended.h"

namespace tolvane {

// divide(1, 0) raises DivisionByZero; divide(0, 0) raises InvalidOperation.
[[nodiscard]] inline Extended divide(Extended numerator, Extended denominator) {
  if (denominator == 0) {
    throw ArithmeticFault(numerator == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
  }
  return numerator / denominator;
}

// squareRoot(-1) raises InvalidOperation.
[[nodiscard]] inline Extended squareRoot(Extended x) {
  if (x < 0) throw ArithmeticFault(FaultKind::InvalidOperation);
  return x87::sqrt(x);
}

}  // namespace tolvane
