#pragma once

// The library's long double sine and cosine, bounded without asking it.
// Beyond pi/4 glibc reduces every argument by its multi-precision reduction,
// some six times the cost of a sine below pi/4, which itself costs three
// double sines. Reduced here by pi/2 in three parts instead, the double sine
// or cosine of the remainder agrees with the library's value to about 52 bits,
// and the bound is four times as wide. A caller that stores what it makes of
// the value as a Real48 (40 bits) works it out at both ends of the bound:
// where they store alike, so does the library's value, which is then never
// asked for.
//
// Where Extended is not the x87 type, for a cosine below pi/4 or a sine below
// 2^-30, or where the reduction cannot vouch for its remainder (beyond 2^20,
// or within 2^-8 of a multiple of pi/2), the bound is the library's value
// itself.

#include "numeric/extended.h"
#include "numeric/real48_fit.h"

namespace tolvane {

// The library's value lies in [low, high]; low == high is that value.
struct TrigBound {
  Extended low;
  Extended high;
};

[[nodiscard]] TrigBound librarySineBound(Extended x) noexcept;
[[nodiscard]] TrigBound libraryCosineBound(Extended x) noexcept;

// What store(v) gives for the library's value v within the bound, as far as
// Real48 tells: store must rise or fall with v, and what it gives is stored as
// a Real48 (or found not to fit). It is worked out at both ends; where both
// fit and store the same value, every value between stores it too and
// the low end's is returned. Otherwise store(exact()), exact() the library's
// own value.
template <typename Store, typename Exact>
[[nodiscard]] Extended storedAlike(TrigBound bound, Store store, Exact exact) {
  const Extended low = store(bound.low);
  if (bound.low == bound.high) return low;
  const Extended high = store(bound.high);
  if (fitsReal48(low) && fitsReal48(high) && real48Value(low) == real48Value(high)) {
    return low;
  }
  return store(exact());
}

}  // namespace tolvane
