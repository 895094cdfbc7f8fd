#include "numeric/extended.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvane {
namespace {

// Each operation's exact result lies beside a tie of 64 bits, nearer than
// binary128 can tell: rounded first to its 113 bits, it would land on the tie
// and then go to the even side. Extended gives the x87's result everywhere.
struct OperationCase {
  const char* name;
  Extended (*run)();
  long double x87;
};

TEST(Extended, RoundsEachOperationOnceAsTheX87) {
  const OperationCase cases[] = {
      {"sum just above a tie", [] { return Extended(1.0L) + Extended(0x1.0000000000000002p-64L); },
       1.0L + 0x1p-63L},
      {"sum just below a tie",
       [] { return Extended(1.0L + 0x1p-63L) + Extended(0x1.FFFFFFFFFFFFFFFEp-65L); },
       1.0L + 0x1p-63L},
      {"difference just below a tie",
       [] { return Extended(1.0L + 0x1p-63L) - Extended(-0x1.FFFFFFFFFFFFFFFEp-65L); },
       1.0L + 0x1p-63L},
      {"product just below a tie",
       [] { return Extended(0xFFFFFFFFFFFFFFFFp-63L) * Extended(0x8000000000004000p-63L); },
       0x8000000000003FFFp-62L},
      {"quotient just above a tie",
       [] { return Extended(1.0L) / Extended(0xFFFFFFFFFFFFFFFFp-64L); }, 1.0L + 0x1p-63L},
      {"square root just below a tie", [] { return x87::sqrt(Extended(1.0L + 0x3p-63L)); },
       1.0L + 0x1p-63L},
      {"an exact tie to even", [] { return Extended(1.0L) + Extended(0x1p-64L); }, 1.0L},
  };
  for (const OperationCase& c : cases) {
    EXPECT_EQ(c.run(), c.x87) << c.name;
  }
}

TEST(Extended, LoadsLongDoublesToTheNearestSixtyFourBits) {
  EXPECT_EQ(Extended(0.1L), 0xC.CCCCCCCCCCCCCCDp-7L);
  EXPECT_EQ(Extended(-2.0L / 3), -0xA.AAAAAAAAAAAAAABp-4L);
  if (std::numeric_limits<long double>::digits == 64) {
    GTEST_SKIP() << "long double is the x87 format: nothing wider to load";
  }
  EXPECT_EQ(Extended(1.0L + 0x1p-64L + 0x1p-100L), 1.0L + 0x1p-63L);
  EXPECT_EQ(Extended(1.0L + 0x3p-64L), 1.0L + 0x1p-62L);
  EXPECT_EQ(Extended(1.0L + 0x1p-64L), 1.0L);
}

}  // namespace
}  // namespace tolvane
