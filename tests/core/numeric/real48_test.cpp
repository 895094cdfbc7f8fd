/*
 * Checks how a long double is narrowed to Real48's six bytes and widened back: the rounding to 40
 * significant bits, the limits of the range and the byte layout. Fixed cases with worked results
 * pin the boundaries, and two seeded random sweeps cover the ground between. The stored value is
 * also the yardstick for real48Value, which must agree with it wherever fitsReal48 accepts the
 * argument.
 */
#include "numeric/real48.h"
#include "numeric/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "numeric/arithmetic_fault.h"
#include "numeric/real48_fit.h"

namespace tolvane {
namespace {

// All 40 significand bits set at exponent 126: the last place is worth 2^87, so 0x1p86 above this
// is the half that decides between kMax and overflow.
constexpr long double kMax = (2.0L - 0x1p-39L) * 0x1p126L;
constexpr long double kMin = 0x1p-128L;

struct RoundingCase {
  const char* name;
  long double input;
  long double stored;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
  *os << c.name;
}

class Real48Rounding : public ::testing::TestWithParam<RoundingCase> {};

// The table holds no negative inputs; each is negated here, so halves must move away from zero on
// both sides.
TEST_P(Real48Rounding, StoresTheNearestValueWithHalvesAwayFromZero) {
  const RoundingCase& c = GetParam();
  EXPECT_EQ(Real48(c.input).value(), c.stored);
  EXPECT_EQ(Real48(-c.input).value(), -c.stored);
  // Worked out in registers, the same value.
  EXPECT_EQ(real48Value(c.input), c.stored);
  EXPECT_EQ(real48Value(-c.input), -c.stored);
}

// Below kMin the 40-bit spacing is kMin * 2^-40, so kMin*(1 - 2^-41) is a half and rounds up into
// range, while kMin*(1 - 2^-40) needs no rounding and becomes zero: the range is judged after
// rounding. The names become test names, so they keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Real48Rounding,
    ::testing::Values(RoundingCase{"one", 1.0L, 1.0L}, RoundingCase{"zero", 0.0L, 0.0L},
                      RoundingCase{"exactHalfGoesUp", 1.0L + 0x1p-40L, 1.0L + 0x1p-39L},
                      RoundingCase{"oddExactHalfGoesUp", 1.0L + 3 * 0x1p-40L, 1.0L + 2 * 0x1p-39L},
                      RoundingCase{"belowHalfGoesDown", 1.0L + 0x1p-40L - 0x1p-63L, 1.0L},
                      RoundingCase{"aboveHalfGoesUp", 1.0L + 0x1p-40L + 0x1p-63L, 1.0L + 0x1p-39L},
                      RoundingCase{"carryRaisesExponent", 2.0L - 0x1p-41L, 2.0L},
                      RoundingCase{"smallestPositive", kMin, kMin},
                      RoundingCase{"roundsUpToSmallest", kMin*(1.0L - 0x1p-41L), kMin},
                      RoundingCase{"belowSmallestIsZero", kMin*(1.0L - 0x1p-40L), 0.0L},
                      RoundingCase{"halfSmallestIsZero", kMin / 2, 0.0L},
                      RoundingCase{"extendedDenormalIsZero",
                                   std::numeric_limits<long double>::denorm_min(), 0.0L},
                      RoundingCase{"largest", kMax, kMax},
                      RoundingCase{"justBelowHalfAboveLargest", kMax + 0x1p86L - 0x1p63L, kMax},
                      RoundingCase{"tenth", 0.1L, 0x1.999999999ap-4L}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Real48, ValuesBeyondTheRangeOverflow) {
  // The first value is an exact half that carries to 2^127, just past the range; NaN reports the
  // same overflow.
  for (long double x : {kMax + 0x1p86L, 0x1p127L, 1e39L, std::numeric_limits<long double>::max(),
                        std::numeric_limits<long double>::infinity(),
                        std::numeric_limits<long double>::quiet_NaN()}) {
    try {
      Real48 stored(x);
      ADD_FAILURE() << "stored " << static_cast<double>(x);
    } catch (const ArithmeticFault& fault) {
      EXPECT_EQ(fault.kind(), FaultKind::Overflow);
      EXPECT_STREQ(fault.what(), "Floating point overflow");
      EXPECT_EQ(faultReport(fault), "Floating point overflow.");
    }
    EXPECT_THROW(Real48{-x}, ArithmeticFault);
  }
}

TEST(Real48, BytesFollowTheSixByteLayout) {
  EXPECT_EQ(Real48(1.0L).bytes(), (Real48::Bytes{0x81, 0, 0, 0, 0, 0}));
  // The first byte is the exponent plus 129. The sign takes the top bit of the last byte, where
  // the implied leading one would stand: 0x80 + 0x40 = 0xC0.
  EXPECT_EQ(Real48(-1.5L).bytes(), (Real48::Bytes{0x81, 0, 0, 0, 0, 0xC0}));
  EXPECT_EQ(Real48(kMin).bytes(), (Real48::Bytes{0x01, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Real48(kMax).bytes(), (Real48::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(Real48(-0.0L).bytes(), (Real48::Bytes{0, 0, 0, 0, 0, 0}));
}

// The six stored bytes, and the value they stand for worked out apart from
// Real48: pi/180 to 40 bits is 0x8EFA351295 * 2^-45, 0.087 of a unit above it.
TEST(Real48, DegToRadIsPiOver180RoundedToFortyBits) {
  EXPECT_EQ(DegToRad.bytes(), (Real48::Bytes{0x7B, 0x95, 0x12, 0x35, 0xFA, 0x0E}));
  EXPECT_EQ(DegToRad.value(), 0x8EFA351295p-45L);
  const long double piOver180 = 3.14159265358979323846264338327950288L / 180;
  EXPECT_EQ(Real48(piOver180), DegToRad);
  // The decimal is the stored value, about 2.5e-15 above pi/180, so this tolerance would reject
  // the unrounded quotient.
  EXPECT_NEAR(static_cast<double>(DegToRad.value()), 0.0174532925199457622, 1e-18);
}

TEST(Real48, ZeroExponentByteIsZeroWhateverTheOtherBytes) {
  const Real48 r = Real48::fromBytes({0, 0x12, 0x34, 0x56, 0x78, 0x9A});
  EXPECT_TRUE(r.isZero());
  EXPECT_EQ(r.value(), 0.0L);
  EXPECT_EQ(r, Real48());
}

TEST(Real48, EveryPatternWidensExactlyAndStoresBackUnchanged) {
  std::mt19937_64 random(48);
  for (int i = 0; i < 200000; ++i) {
    Real48::Bytes bytes;
    const std::uint64_t bits = random();
    for (std::size_t b = 0; b < 6; ++b) bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    // These patterns all mean zero, which stores back as six zero bytes.
    if (bytes[0] == 0) continue;
    const Real48 r = Real48::fromBytes(bytes);
    ASSERT_EQ(Real48(r.value()).bytes(), bytes);
    ASSERT_TRUE(x87::isfinite(r.value()));
  }
}

// real48Value against the stored value over the range: 64-bit values, ties of
// 41 bits (the last one set) and their neighbours, either sign.
TEST(Real48, ValueInRegistersIsTheStoredValue) {
  std::mt19937_64 random(40);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t bits = random() | (std::uint64_t{1} << 63);
    long double x = std::ldexp(static_cast<long double>(bits), -63);
    const int kind = i % 4;
    // The shift leaves 41 bits; with the last one set, the value lies midway between two 40-bit
    // neighbours.
    if (kind > 0) x = std::ldexp(static_cast<long double>(bits >> 23 | 1), -40);  // a tie
    if (kind == 2) x = std::nextafter(x, 0.0L);
    if (kind == 3) x = std::nextafter(x, 4.0L);
    x = std::ldexp(x, static_cast<int>(random() % 256) - 129);
    if (i % 2 == 1) x = -x;
    // At exponent 126 a value can round past kMax, where Real48 would throw.
    if (!fitsReal48(x)) continue;
    ASSERT_EQ(real48Value(x), Real48(x).value()) << std::hexfloat << x;
  }
}

}  // namespace
}  // namespace tolvane
