#pragma once

// Feet-inches-fraction text, the way US lengths are typed and shown:
// "100-10 5/16" is 100 feet, 10 and 5/16 inches.

#include <string>
#include <string_view>

#include "numeric/precision.h"
#include "numeric/real48.h"

namespace tolvane {

// Reads feet-inches text into decimal feet. The text is cut at its first dash,
// first space and first slash (each searched in the whole text) into feet,
// inches, numerator and denominator; each piece is read as decimal text, with
// "." or the decimal mark as its point, and counts as 0 when it is not a
// number. The fraction counts only when numerator
// and denominator are both above 0. The pieces and the fraction are each
// stored as a Real48, and (inches + fraction) / 12 + feet, worked out in
// extended precision, is stored once more.
//   "100-10 5/16" -> 100.859375   "10 5/16" -> 0.859375   "-5" -> 5/12 (inches)
//   "100-5/16" -> 100 (no space: inches and fraction are lost)
//   "1-1,5" -> 1.125 with the mark ",", 1 with "."
// A piece, fraction or sum too large to store raises ArithmeticFault
// "Floating point overflow".
[[nodiscard]] Real48 readFeetInches(std::string_view text, char decimalMark = '.');

// What readFeetInches reads, and whether it used the whole text: every
// character lies in a piece it read as a number, or is the dash, or is the
// space or the slash of a fraction it counted. The forms that are used whole
// are F, F-I, F-I N/D, I N/D and N/D, each of F, I, N and D a decimal number
// and N and D above 0 (F may be left out before the dash, I after it):
//   "100-10 5/16", "12", "-5", "10 5/16", "5/16" -> whole
//   "2.5e-3" -> 0.25 (the dash cuts "2.5e" off as feet that are no number)
//   "1-2-3" -> 1    " 1-2" -> 1    "100-5/16" -> 100    "1/2/3" -> 0
// It raises the faults readFeetInches raises.
struct FeetInchesRead {
  Real48 length;
  bool wholeText;
};
[[nodiscard]] FeetInchesRead readFeetInchesText(std::string_view text, char decimalMark = '.');

// Whether any of the four pieces readFeetInches cuts from the text is a
// decimal number, read with the same mark: "abc" and "x-y" have none,
// "100-abc" and "5/0" have some.
[[nodiscard]] bool hasFeetInchesNumber(std::string_view text, char decimalMark = '.');

// Writes decimal feet to the nearest 1/32 inch, the fraction in lowest terms
// (32nds rounded half to even): 100.859375 -> "100-10 5/16", 5.999 -> "6-0",
// 1/256 -> "0-0 1/16". Whole feet are written in full at any size
// (1e12 -> "1000000000000-0"); a negative length is "-" and the text of its
// magnitude (-5.5 -> "-5-6"), unless that rounds to "0-0".
[[nodiscard]] std::string writeFeetInches(Real48 length);

// The same to 1/D inch, D the precision's fraction, halves of 1/D going to
// the even step; the decimals play no part. D = 32 is the text above.
//   "13-6 13/32" as read, D 16 -> "13-6 7/16"; D 64 -> "13-6 13/32"
//   "0-9 53/64" as read (9 53/64 inches exactly), D 64 -> "0-9 53/64",
//     D 32 -> "0-9 13/16" (26.5 32nds: the even 26), D 2 -> "0-10"
//   D 2: "0-0 1/4" -> "0-0" and "0-0 3/4" -> "0-1" (halves of a half inch)
[[nodiscard]] std::string writeFeetInches(Real48 length, Precision precision);

}  // namespace tolvane
