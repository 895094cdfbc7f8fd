#include "numeric/internal/extended_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "numeric/extended_bits.h"

#if TOLVANE_HAS_QUADMATH
#include <quadmath.h>
#endif

namespace tolvane {
namespace {

// The slow exact road each fast one must agree with: binary128's sine rounded
// to 64 bits, as Extended takes it where long double is binary128; on the x87
// the same from libquadmath (the x87's own sinl is not correctly rounded: its
// last bit differs from the exact sine's for about one argument in a hundred).
#if __LDBL_MANT_DIG__ == 64
constexpr bool kHasReference = TOLVANE_HAS_QUADMATH != 0;
#if TOLVANE_HAS_QUADMATH
// A binary128 value rounded to 64 significant bits, ties to even.
ExtendedBits nearestBits(__float128 x) {
  std::uint64_t words[2];
  std::memcpy(words, &x, sizeof words);
  const auto signAndExponent = static_cast<std::uint16_t>(words[1] >> 48);
  std::uint64_t significand = (std::uint64_t{1} << 63) |
                              ((words[1] & ((std::uint64_t{1} << 48) - 1)) << 15) |
                              (words[0] >> 49);
  const std::uint64_t dropped = words[0] & ((std::uint64_t{1} << 49) - 1);
  const std::uint64_t half = std::uint64_t{1} << 48;
  ExtendedBits bits{significand, signAndExponent};
  if (dropped > half || (dropped == half && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++bits.signAndExponent;
    }
    bits.significand = significand;
  }
  return bits;
}
ExtendedBits referenceSine(ExtendedBits x) {
  return nearestBits(sinq(static_cast<__float128>(fromExtendedBits(x))));
}
ExtendedBits referenceCosine(ExtendedBits x) {
  return nearestBits(cosq(static_cast<__float128>(fromExtendedBits(x))));
}
#else
ExtendedBits referenceSine(ExtendedBits x) {
  return x;
}
ExtendedBits referenceCosine(ExtendedBits x) {
  return x;
}
#endif
#else
constexpr bool kHasReference = true;
ExtendedBits referenceSine(ExtendedBits x) {
  return extendedBits(std::sin(fromExtendedBits(x)));
}
ExtendedBits referenceCosine(ExtendedBits x) {
  return extendedBits(std::cos(fromExtendedBits(x)));
}
#endif

bool same(ExtendedBits a, ExtendedBits b) {
  return a.significand == b.significand && a.signAndExponent == b.signAndExponent;
}

// splitmix64: the same arguments on every platform.
struct Random {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
};

ExtendedBits bitsOf(bool negative, int exponent, std::uint64_t significand) {
  return {
      significand | (std::uint64_t{1} << 63),
      static_cast<std::uint16_t>((negative ? kExtendedSignBit : 0) | (exponent + kExtendedBias))};
}

// Arguments of every size the fast road takes, and those beside multiples of
// pi/2, where the reduction cancels: a half and a full turn of an angle.
struct ArgumentKind {
  const char* name;
  ExtendedBits (*make)(Random&);
  bool nearlyAllFast;  // else many residues are too small for the reduction
};

const ArgumentKind kArguments[] = {
    {"any of 2^-40 to 2^21",
     [](Random& r) {
       const std::uint64_t bits = r.next();
       return bitsOf((bits & 1) != 0, static_cast<int>(bits % 61) - 40, r.next());
     },
     true},
    {"an angle of up to a full turn",
     [](Random& r) { return bitsOf(false, static_cast<int>(r.next() % 3), r.next()); }, true},
    {"within 2^-16 of a multiple of pi/2 up to 8 pi",
     [](Random& r) {
       const int k = 1 + static_cast<int>(r.next() % 16);
       const long double near = k * 1.57079632679489661923132169163975144L;
       const ExtendedBits at = extendedBits(near);
       // Up to 2^46 units of the last place either way, of every size.
       const std::uint64_t offset = r.next() >> (18 + r.next() % 46);
       const std::uint64_t significand =
           (r.next() & 1) != 0 ? at.significand + offset : at.significand - offset;
       return ExtendedBits{significand | (std::uint64_t{1} << 63), at.signAndExponent};
     },
     false},
};

TEST(ExtendedKernel, SineAndCosineAreTheSlowRoadsDigitsOrNothing) {
  constexpr int kCount = 100000;
  if (!kHasReference) GTEST_SKIP() << "no binary128 sine to compare with";
  for (const ArgumentKind& kind : kArguments) {
    Random random{0x5EED};
    int refused = 0;
    int differing = 0;
    for (int i = 0; i < kCount; ++i) {
      const ExtendedBits x = kind.make(random);
      for (const bool cosine : {false, true}) {
        const std::optional<ExtendedBits> fast =
            cosine ? extended_kernel::cosine(x) : extended_kernel::sine(x);
        if (!fast) {
          ++refused;
          continue;
        }
        if (!same(*fast, cosine ? referenceCosine(x) : referenceSine(x))) {
          if (++differing <= 5) {
            ADD_FAILURE() << kind.name << ": " << (cosine ? "cos" : "sin") << " of "
                          << static_cast<double>(fromExtendedBits(x)) << " (significand "
                          << std::hex << x.significand << std::dec << ")";
          }
        }
      }
    }
    EXPECT_EQ(differing, 0) << kind.name;
    // Nearly every argument takes the fast road: a tie's neighbourhood is 2^-27
    // of the values, and the reduction refuses only a residue below some 2^-30.
    if (kind.nearlyAllFast) {
      EXPECT_LE(refused, kCount / 1000) << kind.name;
    }
  }
}

TEST(ExtendedKernel, OutsideItsRangeItRefusesAndAtZeroItIsExact) {
  EXPECT_FALSE(extended_kernel::sine(bitsOf(false, 21, 0)));
  EXPECT_FALSE(extended_kernel::cosine(bitsOf(true, 40, 0)));
  EXPECT_FALSE(extended_kernel::sine(bitsOf(false, -501, 0)));
  const ExtendedBits zero{0, 0};
  EXPECT_TRUE(same(*extended_kernel::sine(zero), zero));
  EXPECT_TRUE(same(*extended_kernel::cosine(zero), extendedBits(1.0L)));
}

// hi + lo rounded to 64 bits, the fraction past them in units of 2^-64 of the
// last place: nothing at and within 2^36 of a tie (2^63).
struct SumCase {
  const char* name;
  double hi;
  double lo;
  std::optional<long double> rounded;
};

TEST(ExtendedKernel, RoundsADoubleDoubleToNearestEvenAndRefusesBesideATie) {
  const SumCase cases[] = {
      {"exact", 1.5, 0x1p-60, 1.5L + 0x1p-60L},
      {"below a tie", 1.0, 0x1p-64 - 0x1p-90, 1.0L},
      {"above a tie", 1.0, 0x1p-64 + 0x1p-90, 1.0L + 0x1p-63L},
      {"a tie", 1.0, 0x1p-64, std::nullopt},
      {"just above a tie", 1.0, 0x1p-64 + 0x1p-100, std::nullopt},
      {"just below a tie", 1.0, 0x1p-64 - 0x1p-100, std::nullopt},
      {"lo below zero lowers the leading bit", 1.0, -(0x1p-64 + 0x1p-80), 1.0L - 0x1p-64L},
      {"negative", -3.0, -0x1p-62 - 0x1p-80, -3.0L - 0x1p-62L},
      {"zero", 0.0, 0.0, std::nullopt},
  };
  for (const SumCase& c : cases) {
    const std::optional<ExtendedBits> rounded = extended_kernel::roundedSum(c.hi, c.lo);
    ASSERT_EQ(rounded.has_value(), c.rounded.has_value()) << c.name;
    if (rounded) {
      EXPECT_TRUE(same(*rounded, extendedBits(*c.rounded))) << c.name;
    }
  }
}

// The sum of two normal values of every distance apart, against the x87's own
// addition; where long double is binary128 only the sums it holds exactly (at
// most 48 places apart), rounded once from there. Ties and their neighbours
// are Extended's own test's cases.
TEST(ExtendedKernel, SumsAsTheX87Adds) {
  constexpr bool kX87 = __LDBL_MANT_DIG__ == 64;
  Random random{0xADD};
  int compared = 0;
  for (int i = 0; i < 400000; ++i) {
    const std::uint64_t pick = random.next();
    const int distance = static_cast<int>(pick % (kX87 ? 140 : 49));
    const int exponent = static_cast<int>((pick >> 8) % 200) - 100;
    // Significands with long runs of ones or zeros as well, where carries and
    // borrows run furthest.
    std::uint64_t first = random.next();
    std::uint64_t second = random.next();
    if ((pick >> 20) % 4 == 0) second = ~first << ((pick >> 24) % 64);
    if ((pick >> 30) % 8 == 0) second = first;
    const ExtendedBits a = bitsOf((pick >> 40) & 1, exponent, first);
    const ExtendedBits b = bitsOf((pick >> 41) & 1, exponent - distance, second);
    const std::optional<ExtendedBits> fast = extended_kernel::sum(a, b);
    ASSERT_TRUE(fast.has_value());
    const ExtendedBits x87 = extendedBits(fromExtendedBits(a) + fromExtendedBits(b));
    ASSERT_TRUE(same(*fast, x87)) << std::hex << a.significand << " " << a.signAndExponent << " + "
                                  << b.significand << " " << b.signAndExponent;
    ++compared;
  }
  EXPECT_EQ(compared, 400000);
  // Nothing for a zero or an infinity: the caller's road.
  EXPECT_FALSE(extended_kernel::sum(ExtendedBits{0, 0}, extendedBits(1.0L)));
  EXPECT_FALSE(extended_kernel::sum(extendedBits(1.0L), extendedBits(HUGE_VALL)));
}

TEST(ExtendedKernel, MultipliesIntoTwoWordsAsOneWideProductWould) {
  using u128 = unsigned __int128;
  Random random{0x3A1};
  const std::uint64_t ones = ~std::uint64_t{0};
  const std::uint64_t edges[][2] = {
      {ones, ones}, {0, ones}, {std::uint64_t{1} << 63, 2}, {0xFFFFFFFF, 0xFFFFFFFF00000001}};
  for (const auto& edge : edges) {
    const u128 product = static_cast<u128>(edge[0]) * edge[1];
    const extended_kernel::Product p = extended_kernel::productWide(edge[0], edge[1]);
    EXPECT_EQ(p.high, static_cast<std::uint64_t>(product >> 64));
    EXPECT_EQ(p.low, static_cast<std::uint64_t>(product));
  }
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = random.next();
    const std::uint64_t b = random.next();
    const u128 product = static_cast<u128>(a) * b;
    const extended_kernel::Product p = extended_kernel::productWide(a, b);
    ASSERT_EQ(p.high, static_cast<std::uint64_t>(product >> 64)) << std::hex << a << " " << b;
    ASSERT_EQ(p.low, static_cast<std::uint64_t>(product)) << std::hex << a << " " << b;
  }
}

TEST(ExtendedKernel, DividesAWideNumberAsOneDivisionWould) {
  using u128 = unsigned __int128;
  const auto check = [](std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    const u128 numerator = (static_cast<u128>(high) << 64) | low;
    const extended_kernel::Quotient q = extended_kernel::divideWide(high, low, divisor);
    EXPECT_EQ(q.quotient, static_cast<std::uint64_t>(numerator / divisor))
        << std::hex << high << " " << low << " / " << divisor;
    EXPECT_EQ(q.remainder, static_cast<std::uint64_t>(numerator % divisor))
        << std::hex << high << " " << low << " / " << divisor;
  };
  // The edges: the largest quotient, the smallest divisor, a divisor of all
  // ones, estimates that need both corrections.
  check(0x7FFFFFFFFFFFFFFF, ~std::uint64_t{0}, std::uint64_t{1} << 63);
  check(0, 0, std::uint64_t{1} << 63);
  check(~std::uint64_t{0} - 1, ~std::uint64_t{0}, ~std::uint64_t{0});
  check(0x8000000000000000, 0, 0x8000000000000001);
  check(0x80000000FFFFFFFF, 0, 0x80000001FFFFFFFF);
  Random random{0xD1F};
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t divisor = random.next() | (std::uint64_t{1} << 63);
    std::uint64_t high = random.next();
    if (high >= divisor) high -= divisor;
    check(high, (i % 3 == 0) ? 0 : random.next(), divisor);
  }
}

}  // namespace
}  // namespace tolvane
