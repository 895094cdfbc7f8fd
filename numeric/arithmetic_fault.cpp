/*
 * Maps an arithmetic fault's kind to a fixed message.
 */
#include "numeric/arithmetic_fault.h"

namespace tolvane {

const char* ArithmeticFault::what() const noexcept {
  switch (kind_) {
    case FaultKind::DivisionByZero:
      return "Floating point division by zero";
    case FaultKind::InvalidOperation:
      return "Invalid floating point operation";
    case FaultKind::Overflow:
      // Overflow shares the final return with any value that matches no case.
      break;
  }
  return "Floating point overflow";
}

}  // namespace tolvane
