#pragma once

// Extended-precision operations that raise an ArithmeticFault instead of
// producing an infinity or a NaN, as the arithmetic unit does with its faults
// unmasked.

#include <cmath>

#include "numeric/arithmetic_fault.h"

namespace tolvane {

// divide(1, 0) raises DivisionByZero; divide(0, 0) raises InvalidOperation.
[[nodiscard]] inline long double divide(long double numerator, long double denominator) {
  if (denominator == 0.0L) {
    throw ArithmeticFault(numerator == 0.0L ? FaultKind::InvalidOperation
                                            : FaultKind::DivisionByZero);
  }
  return numerator / denominator;
}

// squareRoot(-1) raises InvalidOperation.
[[nodiscard]] inline long double squareRoot(long double x) {
  if (x < 0.0L) throw ArithmeticFault(FaultKind::InvalidOperation);
  return std::sqrt(x);
}

}  // namespace tolvane
