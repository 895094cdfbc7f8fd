#pragma once

// Extended: the precision every formula works in, the x87's extended format:
// a 64-bit significand, each result rounded to the nearest, ties to even.
//
// Where long double is that format (x86), Extended is long double. Where it
// is IEEE binary128 (WebAssembly, 64-bit ARM), binary128 arithmetic would keep
// 49 more bits and round differently, so Extended is a long double that only
// ever holds values of 64 significant bits, and each +, -, *, / and square
// root gives exactly the x87's result. Any arithmetic value converts to it,
// rounded as the x87 rounds what it loads (integers of up to 64 bits and
// doubles exactly); it converts back to long double exactly.
//
// The functions in x87:: take and give Extended: sin(x) is the sine rounded
// to 64 bits (where long double is binary128, worked in double-double where
// that rounding is sure, else from binary128's sine, which is far more
// precise). sqrt is correctly rounded, as the x87's.

#include <cmath>
#include <type_traits>

namespace tolvane {

#if __LDBL_MANT_DIG__ == 64

using Extended = long double;

// A value already of 64 significant bits, taken as it is.
constexpr Extended asExtended(long double x) noexcept {
  return x;
}

namespace x87 {
inline long double sin(long double x) noexcept {
  return std::sin(x);
}
inline long double cos(long double x) noexcept {
  return std::cos(x);
}
inline long double tan(long double x) noexcept {
  return std::tan(x);
}
inline long double asin(long double x) noexcept {
  return std::asin(x);
}
inline long double atan(long double x) noexcept {
  return std::atan(x);
}
inline long double atan2(long double y, long double x) noexcept {
  return std::atan2(y, x);
}
inline long double sqrt(long double x) noexcept {
  return std::sqrt(x);
}
inline long double fabs(long double x) noexcept {
  return std::fabs(x);
}
inline long double floor(long double x) noexcept {
  return std::floor(x);
}
inline long double ceil(long double x) noexcept {
  return std::ceil(x);
}
inline bool isfinite(long double x) noexcept {
  return std::isfinite(x);
}
}  // namespace x87

#else

class Extended;

namespace extended_ops {
// The Extended nearest to x.
[[nodiscard]] long double nearest(long double x) noexcept;
// The exact results of the x87 operations on two Extended values.
[[nodiscard]] long double add(long double a, long double b) noexcept;
[[nodiscard]] long double multiply(long double a, long double b) noexcept;
[[nodiscard]] long double divide(long double a, long double b) noexcept;
[[nodiscard]] long double squareRoot(long double a) noexcept;
// sin and cos rounded to 64 bits: fast where that rounding is sure, else from
// binary128's own.
[[nodiscard]] long double sine(long double a) noexcept;
[[nodiscard]] long double cosine(long double a) noexcept;
}  // namespace extended_ops

class Extended {
  template <typename T>
  using IfArithmetic = std::enable_if_t<std::is_arithmetic_v<T>, int>;

 public:
  constexpr Extended() noexcept : value_(0) {}
  // A double, a float or an integer of up to 64 bits is exact in binary128
  // and has no more than 64 significant bits: only a long double is rounded.
  template <typename T, IfArithmetic<T> = 0>
  Extended(T x) noexcept
      : value_(std::is_same_v<T, long double> || sizeof(T) > 8
                   ? extended_ops::nearest(static_cast<long double>(x))
                   : static_cast<long double>(x)) {}

  constexpr operator long double() const noexcept { return value_; }

  // A value already of 64 bits, taken as it is.
  static constexpr Extended exact(long double x) noexcept { return Extended(x, 0); }

  constexpr Extended operator-() const noexcept { return exact(-value_); }
  constexpr Extended operator+() const noexcept { return *this; }

  friend Extended operator+(Extended a, Extended b) noexcept {
    return exact(extended_ops::add(a.value_, b.value_));
  }
  friend Extended operator-(Extended a, Extended b) noexcept {
    return exact(extended_ops::add(a.value_, -b.value_));
  }
  friend Extended operator*(Extended a, Extended b) noexcept {
    return exact(extended_ops::multiply(a.value_, b.value_));
  }
  friend Extended operator/(Extended a, Extended b) noexcept {
    return exact(extended_ops::divide(a.value_, b.value_));
  }
  friend constexpr bool operator==(Extended a, Extended b) noexcept { return a.value_ == b.value_; }
  friend constexpr bool operator!=(Extended a, Extended b) noexcept { return a.value_ != b.value_; }
  friend constexpr bool operator<(Extended a, Extended b) noexcept { return a.value_ < b.value_; }
  friend constexpr bool operator<=(Extended a, Extended b) noexcept { return a.value_ <= b.value_; }
  friend constexpr bool operator>(Extended a, Extended b) noexcept { return a.value_ > b.value_; }
  friend constexpr bool operator>=(Extended a, Extended b) noexcept { return a.value_ >= b.value_; }

  // With another arithmetic type on either side, that one is made Extended
  // first, as the x87 loads it: these exact matches win over the built-in
  // long double operators.
#define TOLVANE_EXTENDED_MIXED(op, result)              \
  template <typename T, IfArithmetic<T> = 0>            \
  friend result operator op(Extended a, T b) noexcept { \
    return a op Extended(b);                            \
  }                                                     \
  template <typename T, IfArithmetic<T> = 0>            \
  friend result operator op(T a, Extended b) noexcept { \
    return Extended(a) op b;                            \
  }
  TOLVANE_EXTENDED_MIXED(+, Extended)
  TOLVANE_EXTENDED_MIXED(-, Extended)
  TOLVANE_EXTENDED_MIXED(*, Extended)
  TOLVANE_EXTENDED_MIXED(/, Extended)
  TOLVANE_EXTENDED_MIXED(==, bool)
  TOLVANE_EXTENDED_MIXED(!=, bool)
  TOLVANE_EXTENDED_MIXED(<, bool)
  TOLVANE_EXTENDED_MIXED(<=, bool)
  TOLVANE_EXTENDED_MIXED(>, bool)
  TOLVANE_EXTENDED_MIXED(>=, bool)
#undef TOLVANE_EXTENDED_MIXED

  Extended& operator+=(Extended b) noexcept {
    return *this = *this + b;
  }
  Extended& operator-=(Extended b) noexcept {
    return *this = *this - b;
  }
  Extended& operator*=(Extended b) noexcept {
    return *this = *this * b;
  }
  Extended& operator/=(Extended b) noexcept {
    return *this = *this / b;
  }

 private:
  constexpr Extended(long double x, int) noexcept : value_(x) {}

  long double value_;
};

// A value already of 64 significant bits, taken as it is.
constexpr Extended asExtended(long double x) noexcept {
  return Extended::exact(x);
}

namespace x87 {
inline Extended sin(Extended x) noexcept {
  return asExtended(extended_ops::sine(x));
}
inline Extended cos(Extended x) noexcept {
  return asExtended(extended_ops::cosine(x));
}
inline Extended tan(Extended x) noexcept {
  return std::tan(static_cast<long double>(x));
}
inline Extended asin(Extended x) noexcept {
  return std::asin(static_cast<long double>(x));
}
inline Extended atan(Extended x) noexcept {
  return std::atan(static_cast<long double>(x));
}
inline Extended atan2(Extended y, Extended x) noexcept {
  return std::atan2(static_cast<long double>(y), static_cast<long double>(x));
}
inline Extended sqrt(Extended x) noexcept {
  return asExtended(extended_ops::squareRoot(x));
}
// Exact on any value of 64 bits.
inline Extended fabs(Extended x) noexcept {
  return asExtended(std::fabs(static_cast<long double>(x)));
}
inline Extended floor(Extended x) noexcept {
  return asExtended(std::floor(static_cast<long double>(x)));
}
inline Extended ceil(Extended x) noexcept {
  return asExtended(std::ceil(static_cast<long double>(x)));
}
inline bool isfinite(Extended x) noexcept {
  return std::isfinite(static_cast<long double>(x));
}
}  // namespace x87

#endif

}  // namespace tolvane
