/*
 * Gives each fault kind a fixed message, and ends any exception's text with a full stop for
 * reports.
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
      break;
  }
  // Overflow breaks to here, so a value outside the enumerators also gets text.
  return "Floating point overflow";
}

std::string faultReport(std::string_view faultText) {
  std::string report(faultText);
  report += '.';
  return report;
}

std::string faultReport(const std::exception& fault) {
  return faultReport(fault.what());
}

}  // namespace tolvane
