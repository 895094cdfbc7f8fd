#pragma once

// Stores for the curve-data and layout-table tests, and how near a stored
// value is to an exact one.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calc_driver.h"
#include "solver/quantity_store.h"

namespace tolvane::test {

// The five values, each exact in a Real48, in the order Angle, Arc, Radius,
// Chord, Versine.
struct StoreValues {
  long double angle, arc, radius, chord, versine;
};

inline QuantityStore storeOf(const StoreValues& v) {
  QuantityStore store;
  store.Angle() = Real48(v.angle);
  store.Arc() = Real48(v.arc);
  store.Radius() = Real48(v.radius);
  store.Chord() = Real48(v.chord);
  store.Versine() = Real48(v.versine);
  return store;
}

// The store after Calc with the two known texts, from the start state.
inline QuantityStore solvedStore(const Known& first, const Known& second) {
  Calculator calc;
  MemoryHost host;
  solve(calc, host, first, second);
  EXPECT_TRUE(host.messages().empty()) << host.messages().front();
  return calc.store();
}

// The distance of `stored` from `exact` in units of the last place of a
// Real48 at `exact`: at most 0.5 for a correctly rounded value.
inline long double lastPlacesApart(Real48 stored, long double exact) {
  int exponent = 0;
  std::frexp(exact, &exponent);  // 2^(exponent-1) <= |exact| < 2^exponent
  return std::fabs(stored.value() - exact) / std::ldexp(1.0L, exponent - 40);
}

// Correctly rounded to a Real48, give or take the extended precision the
// formulas are worked out in; an exact value below the smallest Real48
// stores as 0, and nothing stays nothing.
inline void expectStoredNear(std::optional<Real48> stored, std::optional<long double> exact,
                             const char* what) {
  ASSERT_EQ(stored.has_value(), exact.has_value()) << what;
  if (!exact) return;
  if (std::fabs(*exact) < 0x1p-129L) {
    EXPECT_EQ(stored->value(), 0) << what;
    return;
  }
  EXPECT_LE(lastPlacesApart(*stored, *exact), 0.501L)
      << what << ": " << static_cast<double>(stored->value()) << " against "
      << static_cast<double>(*exact);
}

}  // namespace tolvane::test
