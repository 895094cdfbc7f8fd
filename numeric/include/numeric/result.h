#pragma once

// A value, or what was wrong: the one shape "a value or why not" takes in every
// layer. What was wrong is a code with its values (an enum, or a small struct
// holding the enum and the numbers it names); the front that shows it words it,
// so the window, the command line and the web page can each say it their way.
// An arithmetic fault is not a result: it stays the exception of
// arithmetic_fault.h, which ends the operation where it happens.
//
//   Result<Real48, StepError> step = readStep("abc", ...);  // fail(StepError::NotANumber)
//   if (!step) return wordStep(step.error());
//   use(*step);
//
//   Result<void, SaveError> saved = ...;                      // Result<void, E>{} is success

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tolvane {

// What fail() returns: converts to any Result whose error can be made from it.
template <typename E>
struct Failure {
  E error;
};

template <typename E>
[[nodiscard]] constexpr Failure<std::decay_t<E>> fail(E&& error) {
  return Failure<std::decay_t<E>>{std::forward<E>(error)};
}

template <typename T, typename E>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<T, E>, "a value and its error need different types");

 public:
  constexpr Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <typename F, typename = std::enable_if_t<std::is_constructible_v<E, F>>>
  constexpr Result(Failure<F> failure)
      : state_(std::in_place_index<1>, E(std::move(failure.error))) {}

  constexpr bool ok() const noexcept { return state_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return ok(); }

  // The value; only when ok().
  constexpr const T& value() const& { return std::get<0>(state_); }
  constexpr T& value() & { return std::get<0>(state_); }
  constexpr T&& value() && { return std::get<0>(std::move(state_)); }
  constexpr const T& operator*() const& { return value(); }
  constexpr T& operator*() & { return value(); }
  constexpr T&& operator*() && { return std::move(*this).value(); }
  constexpr const T* operator->() const { return &value(); }
  constexpr T* operator->() { return &value(); }

  // What was wrong; only when !ok().
  constexpr const E& error() const& { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// Success with nothing to hand back, or what was wrong.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  constexpr Result() noexcept = default;
  template <typename F, typename = std::enable_if_t<std::is_constructible_v<E, F>>>
  constexpr Result(Failure<F> failure) : error_(E(std::move(failure.error))) {}

  constexpr bool ok() const noexcept { return !error_.has_value(); }
  constexpr explicit operator bool() const noexcept { return ok(); }

  // What was wrong; only when !ok().
  constexpr const E& error() const& { return *error_; }

 private:
  std::optional<E> error_;
};

}  // namespace tolvane
