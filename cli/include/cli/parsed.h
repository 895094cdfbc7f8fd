#pragma once

// What a parser of the command line gives back: the value it read, or the
// reason it could not, one line for a usage error.
//   Parsed<int> count = Reason{"expected a count"};  if (!count) ... count.reason()

#include <optional>
#include <string>
#include <utility>

namespace tolvane::cli {

struct Reason {
  std::string text;
};

template <typename T>
class [[nodiscard]] Parsed {
 public:
  // Both convert, so a parser returns either its value or Reason{...}.
  Parsed(T value) : value_(std::move(value)) {}
  Parsed(Reason reason) : reason_(std::move(reason.text)) {}

  explicit operator bool() const noexcept { return value_.has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // "" when there is a value.
  const std::string& reason() const noexcept { return reason_; }

 private:
  std::optional<T> value_;
  std::string reason_;
};

}  // namespace tolvane::cli
