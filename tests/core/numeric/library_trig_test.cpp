#include "numeric/library_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/real48.h"

namespace tolvane {
namespace {

// splitmix64: the same arguments on every run.
struct Arguments {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1) to 64 bits.
  long double unit() { return std::ldexp(static_cast<long double>(next()), -64); }
};

constexpr long double kHalfPi = 1.57079632679489661923132169163975144L;

// The families of arguments, each where the bound could fail in its own way.
struct Family {
  const char* name;
  long double (*make)(Arguments&);
  // Whether the bound should mostly be worked out here (for all but a
  // sliver of the arguments) rather than be the library's value: for both
  // functions, or below pi/4 for the sine only.
  enum Bounded { Neither, SineOnly, Both } bounded;
};

const Family kFamilies[] = {
    // Where a tangent's or an external's half angle lies.
    {"between pi/4 and pi/2", [](Arguments& a) { return 0.7853981634L + 0.7853981633L * a.unit(); },
     Family::Both},
    // The trial angles of the versine and chord iterations.
    {"up to 100", [](Arguments& a) { return 0.8L + 99 * a.unit(); }, Family::Both},
    {"up to 2^20, spread over the binades",
     [](Arguments& a) { return std::ldexp(1 + a.unit(), static_cast<int>(a.next() % 20)); },
     Family::Both},
    {"negative", [](Arguments& a) { return -(0.8L + 1000 * a.unit()); }, Family::Both},
    // The hard ones: the long doubles nearest a multiple of pi/2 and a few
    // units from it, and some millionths from one, where the remainder is
    // all but 0 and the library's own reduction decides; and a little
    // farther, where the reduction here answers.
    {"next to a multiple of pi/2",
     [](Arguments& a) {
       long double x = static_cast<long double>(1 + a.next() % 600000) * kHalfPi;
       for (int step = static_cast<int>(a.next() % 9) - 4; step != 0; step += step < 0 ? 1 : -1) {
         x = std::nextafter(x, step < 0 ? 0.0L : 2 * x);
       }
       return x;
     },
     Family::Neither},
    {"millionths from a multiple of pi/2",
     [](Arguments& a) {
       return static_cast<long double>(1 + a.next() % 600000) * kHalfPi + (a.unit() - 0.5L) * 1e-6L;
     },
     Family::Neither},
    {"a hundredth to a tenth from a multiple of pi/2",
     [](Arguments& a) {
       const long double offset = 0.01L + 0.09L * a.unit();
       return static_cast<long double>(1 + a.next() % 600000) * kHalfPi +
              (a.next() % 2 == 0 ? offset : -offset);
     },
     Family::Both},
    {"beyond 2^20",
     [](Arguments& a) { return std::ldexp(1 + a.unit(), 20 + static_cast<int>(a.next() % 40)); },
     Family::Neither},
    {"within pi/4, not within 2^-30 of 0",
     [](Arguments& a) { return (a.unit() < 0.5L ? -1 : 1) * (0x1p-29L + 0.785398163L * a.unit()); },
     Family::SineOnly},
    {"tiny",
     [](Arguments& a) {
       return std::ldexp(a.unit() - 0.5L, -31 - static_cast<int>(a.next() % 9000));
     },
     Family::Neither},
};

constexpr int kPerFamily = 20000;
const bool kX87 = std::numeric_limits<long double>::digits == 64;

struct Function {
  const char* name;
  TrigBound (*bound)(Extended);
  Extended (*library)(Extended);
  bool sine;
};

const Function kFunctions[] = {
    {"sine", librarySineBound, [](Extended x) { return x87::sin(x); }, true},
    {"cosine", libraryCosineBound, [](Extended x) { return x87::cos(x); }, false},
};

TEST(LibraryTrig, BoundsHoldTheLibrarysOwnValue) {
  for (const Function& f : kFunctions) {
    Arguments arguments{1};
    for (const Family& family : kFamilies) {
      int worked = 0;
      for (int i = 0; i < kPerFamily; ++i) {
        const Extended x = family.make(arguments);
        const Extended library = f.library(x);
        const TrigBound bound = f.bound(x);
        if (bound.low == bound.high) {
          // Given as the library's value: the very bits.
          ASSERT_EQ(bound.low, library) << f.name << ", " << family.name << ", x = " << x;
          continue;
        }
        ++worked;
        ASSERT_LE(bound.low, library) << f.name << ", " << family.name << ", x = " << x;
        ASSERT_GE(bound.high, library) << f.name << ", " << family.name << ", x = " << x;
        // Narrow, or no Real48 could be told from it.
        ASSERT_LE(bound.high - bound.low, std::fabs(library) * 0x1p-48L) << f.name << ", x = " << x;
      }
      // Where long double is not the x87 format the library is always asked.
      const bool bounded =
          family.bounded == Family::Both || (family.bounded == Family::SineOnly && f.sine);
      if (bounded && kX87) {
        EXPECT_GT(worked, kPerFamily * 99 / 100) << f.name << ", " << family.name;
      } else {
        EXPECT_EQ(worked, 0) << f.name << ", " << family.name;
      }
    }
  }
}

// The trial versine and chord of the arc iterations, stored at once: what
// storedAlike gives stores the bytes that the library's value would, over
// radii that put the angle anywhere, next to multiples of pi/2 among them.
TEST(LibraryTrig, StoredAlikeStoresWhatTheLibrarysValueStores) {
  struct Store {
    const char* name;
    Extended (*store)(Extended radius, Extended value);
    bool cosine;
  };
  const Store stores[] = {
      {"trial versine", [](Extended r, Extended c) { return r - c * r; }, true},
      {"trial chord", [](Extended r, Extended s) { return s * (r * 2); }, false},
  };
  Arguments arguments{7};
  for (const Store& s : stores) {
    int fromBound = 0;
    for (const Family& family : kFamilies) {
      for (int i = 0; i < kPerFamily / 4; ++i) {
        const Extended angle = family.make(arguments);
        const Extended radius =
            std::ldexp(1 + arguments.unit(), static_cast<int>(arguments.next() % 80) - 40);
        const auto store = [&s, radius](Extended value) { return s.store(radius, value); };
        const auto library = [&s, angle] { return s.cosine ? x87::cos(angle) : x87::sin(angle); };
        const TrigBound bound = s.cosine ? libraryCosineBound(angle) : librarySineBound(angle);
        const Extended alike = storedAlike(bound, store, library);
        const Extended exact = store(library());
        ASSERT_EQ(fitsReal48(alike), fitsReal48(exact)) << s.name << ", angle " << angle;
        if (!fitsReal48(exact)) continue;
        ASSERT_EQ(Real48(alike).bytes(), Real48(exact).bytes())
            << s.name << ", " << family.name << ", angle " << angle << ", radius " << radius;
        if (alike != exact) ++fromBound;
      }
    }
    // The bound's end, not the library's value, answered most of them.
    if (kX87) {
      EXPECT_GT(fromBound, kPerFamily / 4) << s.name;
    }
  }
}

}  // namespace
}  // namespace tolvane
