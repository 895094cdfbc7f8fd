#pragma once

// Stores for the solver's tests: five values as given, or two known values and
// what their pair case worked out from them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "solver/pair_cases.h"
#include "solver/quantity_store.h"

namespace tolvane::test {

// A known quantity and its value as decimal text ("1e-30"). strtold reads it to
// the nearest long double, as the Calc reads a box, before it is stored.
struct Known {
  Quantity quantity;
  const char* text;
};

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

// The store after the pair case of the two knowns, from the start state: the
// store a Calc with these two texts leaves.
inline QuantityStore solvedStore(const Known& first, const Known& second) {
  QuantityStore store;
  for (const PairCase& c : kPairCases) {
    if ((c.first != first.quantity || c.second != second.quantity) &&
        (c.first != second.quantity || c.second != first.quantity)) {
      continue;
    }
    store[first.quantity] = Real48(std::strtold(first.text, nullptr));
    store[second.quantity] = Real48(std::strtold(second.text, nullptr));
    EXPECT_TRUE(c.solve(store)) << first.text << ", " << second.text << " rejected";
    return store;
  }
  ADD_FAILURE() << "no pair case for " << quantityName(first.quantity) << " and "
                << quantityName(second.quantity);
  return store;
}

}  // namespace tolvane::test
