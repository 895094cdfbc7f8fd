#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tolvane {

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

// An arithmetic fault ends the operation in progress at the step where it happens;
// what was stored before stays stored. Its text is what the user is shown, in
// the report every front gives (faultReport).
class ArithmeticFault : public std::exception {
 public:
  explicit ArithmeticFault(FaultKind kind) noexcept : kind_(kind) {}
  FaultKind kind() const noexcept { return kind_; }
  // "Floating point division by zero", "Invalid floating point operation" or
  // "Floating point overflow".
  const char* what() const noexcept override;

 private:
  FaultKind kind_;
};

// The report of a fault that ended an operation, as the window, the page and
// tolvane-calc show it: the fault's text with a full stop,
//   "Floating point overflow" -> "Floating point overflow."
[[nodiscard]] std::string faultReport(std::string_view faultText);
[[nodiscard]] std::string faultReport(const std::exception& fault);

}  // namespace tolvane
