#pragma once

// What a pair case or the angle check decided about the values in the store:
// go on (a case has then stored its results), or stop with the message to show
// for unusable input.

namespace tolvane {

class [[nodiscard]] Decision {
 public:
  static constexpr Decision accepted() noexcept { return Decision(nullptr); }
  static constexpr Decision rejected(const char* message) noexcept { return Decision(message); }

  constexpr bool isAccepted() const noexcept { return message_ == nullptr; }
  // The message to show, "Invalid Angle, try again." and the like; nullptr
  // when accepted.
  constexpr const char* message() const noexcept { return message_; }

 private:
  constexpr explicit Decision(const char* message) noexcept : message_(message) {}

  const char* message_;
};

}  // namespace tolvane
