#pragma once

#include <exception>

namespace tolvane {

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

// An arithmetic fault ends the operation in progress at the step where it happens;
// what was stored before stays stored. Its text is what the user is shown (the
// window adds the full stop).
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

}  // namespace tolvane
