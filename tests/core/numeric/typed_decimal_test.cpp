// The decimal a stored length was typed as: the shortest that stores as it.

#include "numeric/typed_decimal.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct TypedRow {
  const char* name;
  long double typed;     // the text's value, as the extended reading has it
  long double expected;  // what typedDecimal gives back for its store
};

// Expected values are the typed texts themselves (their extended readings),
// except where the store holds no decimal of 12 digits or fewer.
const TypedRow kTypedRows[] = {
    {"aTenth", 0.1L, 0.1L},
    {"aStation", 5084.98L, 5084.98L},
    {"negative", -0.37L, -0.37L},
    {"whole", 100.0L, 100.0L},
    {"elevenDigits", 12345.678901L, 12345.678901L},
    {"small", 2.5e-9L, 2.5e-9L},
    {"large", 1.5e17L, 1.5e17L},
    {"zero", 0.0L, 0.0L},
};

TEST(TypedDecimal, GivesBackTheShortDecimalThatWasStored) {
  for (const TypedRow& row : kTypedRows) {
    SCOPED_TRACE(row.name);
    const Real48 stored(row.typed);
    EXPECT_EQ(typedDecimal(stored), row.expected);
    // The store itself differs from the text wherever the text is no binary
    // fraction: 0.1 is stored as 0.1000000000000227...
    if (row.typed == 0.1L) {
      EXPECT_NE(stored.value(), 0.1L);
    }
  }
}

TEST(TypedDecimal, IsADecimalThatStoresAsTheSameValueOrTheStoreItself) {
  // 19/12 (a step of 1-7 in feet-inches) has no short decimal: whichever of
  // 12 digits comes back stores as it, within half its last place.
  const Real48 nineteenTwelfths(19.0L / 12);
  EXPECT_EQ(Real48(typedDecimal(nineteenTwelfths)).bytes(), nineteenTwelfths.bytes());
  // Beyond what extended precision divides by exactly: the store.
  const Real48 tiny(1e-20L);
  EXPECT_EQ(typedDecimal(tiny), tiny.value());
  const Real48 huge(1e30L);
  EXPECT_EQ(typedDecimal(huge), huge.value());
}

}  // namespace
}  // namespace tolvane
