#pragma once

// How finely values are written when the user chooses: the decimals of a
// decimal text and the fraction of an inch of a feet-inches text. The main
// window's boxes always show five decimals and 1/32 inch, and so does every
// writer given Precision{}; the command line's --decimals and --fraction, and
// the Layout window's choices, make the others.
//
// The digits a stored value holds. A Real48 has a 40-bit significand: storing
// moves a value by at most 2^-40 (9.1e-13) of itself. One unit of the 12th
// significant digit is always more than 10^-12 of the value, one unit of the
// 13th at most 10^-12, so the 12th digit is the last the store holds (off by
// at most one unit) and the 13th is noise. Typed texts show the same: every
// text of 11 significant digits reads back from the store as typed, about 96
// in 100 of 12 digits do, one in five of 13. So a text of chosen decimals
// shows at most kHeldDigits significant digits, rounded from the exact stored
// value, and writes zeros for the places beyond them:
//   0.063460604 with 9 decimals   -> "0.063460604"
//   1 with 12 decimals            -> "1.000000000000"   (13 places, 12 held)
//   the radius of arc 1 and angle 45, 1.27323954473516..., stored as
//   1.27323954473468..., with 12 decimals -> "1.273239544730" (its 13th
//   digit would be a 4 where the radius has a 5)
//   123456.789 with 12 decimals   -> "123456.789000000000"
//   1e20, stored as 99999999999948619776, with any decimals -> "9.99999999999E19"
//                                  (the window, 18 digits: "9.99999999999486198E19")

#include <array>
#include <optional>

#include "numeric/real48.h"
#include "numeric/result.h"

namespace tolvane {

inline constexpr int kHeldDigits = 12;
// The main window's decimals, and what a text without chosen decimals has.
inline constexpr int kWindowDecimals = 5;
inline constexpr int kMaxDecimals = 12;
// The main window's fraction of an inch, 1/32, and the ones on offer.
inline constexpr int kWindowFraction = 32;
inline constexpr std::array<int, 6> kInchFractions = {2, 4, 8, 16, 32, 64};

struct Precision {
  // The decimals chosen, 0 to kMaxDecimals. Nothing: the window's decimal
  // texts, five decimals and up to 18 significant digits in the E form.
  std::optional<int> decimals{};
  // Feet-inches texts are written to 1/fraction inch, one of kInchFractions.
  int fraction = kWindowFraction;

  // The decimals a decimal text shows: the chosen ones, or the window's five.
  constexpr int shownDecimals() const noexcept { return decimals.value_or(kWindowDecimals); }
  // The significant digits a decimal text shows at most: kHeldDigits once
  // decimals are chosen, the window's 18 otherwise.
  constexpr int shownDigits() const noexcept { return decimals ? kHeldDigits : 18; }

  friend constexpr bool operator==(const Precision& a, const Precision& b) noexcept {
    return a.decimals == b.decimals && a.fraction == b.fraction;
  }
  friend constexpr bool operator!=(const Precision& a, const Precision& b) noexcept {
    return !(a == b);
  }
};

enum class PrecisionError {
  DecimalsOutOfRange,  // not 0 to kMaxDecimals
  FractionNotOffered,  // not one of kInchFractions
};

// `precision` with the decimals, or the fraction, chosen; the rest kept.
//   withDecimals({}, 3) -> {3, 32}   withDecimals({}, 13) -> DecimalsOutOfRange
//   withFraction({}, 16) -> {nothing, 16}   withFraction({}, 5) -> FractionNotOffered
[[nodiscard]] Result<Precision, PrecisionError> withDecimals(Precision precision,
                                                             int decimals) noexcept;
[[nodiscard]] Result<Precision, PrecisionError> withFraction(Precision precision,
                                                             int fraction) noexcept;

// The precision a front's two choices make, as a Decimals box and a Fraction
// choice hold them: decimals outside 0 to kMaxDecimals (the box's "Standard",
// -1) leave the standard texts, and a fraction not on offer leaves 1/32.
//   chosenPrecision(-1, 16) -> {nothing, 16}   chosenPrecision(3, 5) -> {3, 32}
[[nodiscard]] Precision chosenPrecision(int decimals, int fraction) noexcept;

// The power of ten of the first significant digit, floor(log10(magnitude)),
// exactly (no rounding of a logarithm), for 2^-64 <= magnitude < 2^128; below
// and above that range it may be one too small.
//   decimalExponent(999.999L) -> 2   decimalExponent(1000) -> 3
//   decimalExponent(0.0001L) -> -4 (the extended 0.0001 is just above 10^-4)
//   decimalExponent(0.001L) -> -4 (the extended 0.001 is just below 10^-3)
[[nodiscard]] int decimalExponent(long double magnitude) noexcept;

// The smallest step a layout table takes: one unit of the last place its
// texts show, as that length's own text is stored, so that no two rows can
// show stations a whole step apart as the same text.
//   decimals 3 -> 0.001 (as "0.001" is stored)   no decimals chosen -> 0.00001
//   feet-inches, fraction 16 -> 1/16 inch, 1/192 foot (as "0-0 1/16" is stored)
// `largest` is the largest station of the table: a decimal text shows at most
// shownDigits() significant digits, so stations from 10^(digits - decimals)
// on show fewer decimals than chosen, and the unit grows with them:
//   decimals 12, largest 1000 -> 1e-8    decimals 3, largest 1e10 -> 0.1
//   no decimals chosen, largest 1e15 -> 0.01
[[nodiscard]] Real48 smallestStep(Precision precision, bool feetInches, Real48 largest = {});

}  // namespace tolvane
