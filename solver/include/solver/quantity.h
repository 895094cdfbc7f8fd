#pragma once

// The five quantities of an arc, and a value held for each of them.

#include <array>
#include <cstddef>

namespace tolvane {

// In the order their rows stand in the window. Whatever holds one value per
// quantity (the store, the boxes of a host or of the window) holds them in
// this order, indexed by the quantity.
enum class Quantity { Angle, Arc, Radius, Chord, Versine };

inline constexpr std::size_t kQuantityCount = 5;

inline constexpr Quantity kAllQuantities[kQuantityCount] = {
    Quantity::Angle, Quantity::Arc, Quantity::Radius, Quantity::Chord, Quantity::Versine};

constexpr std::size_t indexOf(Quantity q) noexcept {
  return static_cast<std::size_t>(q);
}

// "Angle", "Arc", "Radius", "Chord", "Versine".
[[nodiscard]] const char* quantityName(Quantity q) noexcept;

// One T for each quantity, each value-initialised (0, an empty text, a null
// pointer) until set.
template <typename T>
class PerQuantity {
 public:
  constexpr T& operator[](Quantity q) noexcept { return values_[indexOf(q)]; }
  constexpr const T& operator[](Quantity q) const noexcept { return values_[indexOf(q)]; }

  friend bool operator==(const PerQuantity& a, const PerQuantity& b) {
    return a.values_ == b.values_;
  }
  friend bool operator!=(const PerQuantity& a, const PerQuantity& b) { return !(a == b); }

 private:
  std::array<T, kQuantityCount> values_{};
};

}  // namespace tolvane
