#include "formats/feet_inches.h"

#include <cstdint>

#include "formats/decimal_text.h"
#include "numeric/extended_bits.h"

namespace tolvane {

namespace {

using u128 = unsigned __int128;

// Characters first..last, counted from 1; empty when last < first.
std::string_view piece(std::string_view s, long first, long last) {
  const long size = static_cast<long>(s.size());
  if (last > size) last = size;
  if (first < 1 || last < first) return {};
  return s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// Position counted from 1, or 0 when absent.
long position(std::string_view s, char c) {
  const std::size_t at = s.find(c);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

long double readPiece(std::string_view text, char decimalMark) {
  return Real48(ReadDecimal(text, decimalMark)).value();
}

// x >= 0 and below 2^128, cut into its whole part and the rest, from the bits
// of the extended value: exact, and free of the rounding-mode switches that
// trunc and integer conversions of long double cost on x87.
struct WholeAndRest {
  u128 whole;
  long double rest;
};

WholeAndRest splitWhole(long double x) {
  const ExtendedBits bits = extendedBits(x);
  const std::uint64_t significand = bits.significand;
  const int exponent = bits.exponent();
  if (significand == 0 || exponent < 0) return {0, x};
  if (exponent >= 63) return {static_cast<u128>(significand) << (exponent - 63), 0.0L};
  const std::uint64_t whole = significand >> (63 - exponent);
  return {whole, x - static_cast<long double>(whole)};
}

// The nearest integer to 0 <= x < 2^63, an exact half going to the even one.
std::uint64_t roundHalfToEven(long double x) {
  const WholeAndRest split = splitWhole(x);
  const auto whole = static_cast<std::uint64_t>(split.whole);
  const bool up = split.rest > 0.5L || (split.rest == 0.5L && (whole & 1) != 0);
  return whole + (up ? 1 : 0);
}

// Writes the digits of n so that they end just before end; returns their start.
char* digitsBefore(char* end, u128 n) {
  for (; n > UINT64_MAX; n /= 10) *--end = static_cast<char>('0' + static_cast<int>(n % 10));
  auto small = static_cast<std::uint64_t>(n);
  do {
    *--end = static_cast<char>('0' + static_cast<int>(small % 10));
    small /= 10;
  } while (small != 0);
  return end;
}

}  // namespace

namespace {

// The four pieces of a feet-inches text, each to be read as decimal text.
struct FeetInchesPieces {
  std::string_view feet, inches, numerator, denominator;
};

FeetInchesPieces cutPieces(std::string_view s) {
  const long length = static_cast<long>(s.size());
  const long dash = position(s, '-');
  const long space = position(s, ' ');
  const long slash = position(s, '/');
  return {dash == 0 ? s : piece(s, 1, dash - 1),
          dash > 0 && space == 0 ? piece(s, dash + 1, length) : piece(s, dash + 1, space - 1),
          piece(s, space + 1, slash - 1), piece(s, slash + 1, length)};
}

}  // namespace

Real48 readFeetInches(std::string_view s, char decimalMark) {
  const FeetInchesPieces pieces = cutPieces(s);
  const Extended feet = readPiece(pieces.feet, decimalMark);
  const Extended inches = readPiece(pieces.inches, decimalMark);
  const Extended numerator = readPiece(pieces.numerator, decimalMark);
  const Extended denominator = readPiece(pieces.denominator, decimalMark);
  Extended fraction = 0;
  if (denominator > 0 && numerator > 0) fraction = Real48(numerator / denominator).value();
  return Real48((inches + fraction) / 12 + feet);
}

namespace {

// Characters [begin, end) of a text that the reading used.
struct Span {
  std::size_t begin;
  std::size_t end;
};

Span spanOf(std::string_view text, std::string_view piece) {
  const auto begin = static_cast<std::size_t>(piece.data() - text.data());
  return {begin, begin + piece.size()};
}

// Whether the spans together cover [0, size) without a gap: each pass takes
// the spans that start within the part covered so far.
bool covers(const Span* spans, std::size_t count, std::size_t size) {
  std::size_t reached = 0;
  for (bool grew = true; grew && reached < size;) {
    grew = false;
    for (std::size_t i = 0; i < count; ++i) {
      if (spans[i].begin <= reached && spans[i].end > reached) {
        reached = spans[i].end;
        grew = true;
      }
    }
  }
  return reached >= size;
}

}  // namespace

FeetInchesRead readFeetInchesText(std::string_view s, char decimalMark) {
  const Real48 length = readFeetInches(s, decimalMark);
  // Read without a fault, so no piece is too large to store.
  const FeetInchesPieces pieces = cutPieces(s);
  Span used[4];
  std::size_t count = 0;
  for (std::string_view number : {pieces.feet, pieces.inches}) {
    if (!number.empty() && parseDecimal(number, decimalMark)) used[count++] = spanOf(s, number);
  }
  const long dash = position(s, '-');
  if (dash > 0)
    used[count++] = {static_cast<std::size_t>(dash - 1), static_cast<std::size_t>(dash)};
  // As readFeetInches counts the fraction; its space and slash count with it.
  if (readPiece(pieces.numerator, decimalMark) > 0 &&
      readPiece(pieces.denominator, decimalMark) > 0) {
    const long space = position(s, ' ');
    used[count++] = {static_cast<std::size_t>(space > 0 ? space - 1 : 0),
                     spanOf(s, pieces.denominator).end};
  }
  return {length, covers(used, count, s.size())};
}

bool hasFeetInchesNumber(std::string_view s, char decimalMark) {
  const FeetInchesPieces pieces = cutPieces(s);
  for (std::string_view text : {pieces.feet, pieces.inches, pieces.numerator, pieces.denominator}) {
    if (parseDecimal(text, decimalMark)) return true;
  }
  return false;
}

namespace {

// The writer for any fraction of an inch 1/denominator, a power of two;
// inlined into each caller so that the window's 1/32 keeps its constant.
[[gnu::always_inline]] inline std::string writeToFraction(Real48 length, int denominator) {
  const long double x = length.value();
  const bool negative = x < 0;
  // Every stored magnitude is below 2^127, so the whole feet fit.
  const WholeAndRest feetSplit = splitWhole(negative ? -x : x);
  const Real48 inches(feetSplit.rest * 12);
  const WholeAndRest inchesSplit = splitWhole(inches.value());

  u128 feet = feetSplit.whole;
  auto wholeInches = static_cast<int>(inchesSplit.whole);
  auto numerator = static_cast<int>(roundHalfToEven(inchesSplit.rest * denominator));
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  // A fraction rounded up to a whole inch carries, and twelve inches make
  // the next foot ("-0").
  if (numerator != 0 && numerator == denominator) {
    numerator = 0;
    if (++wholeInches == 12) {
      wholeInches = 0;
      ++feet;
    }
  }

  // At most a sign, 39 digits of feet and "-11 31/32".
  char text[64];
  char* const end = text + sizeof text;
  char* start = end;
  if (numerator != 0) {
    start = digitsBefore(start, static_cast<u128>(denominator));
    *--start = '/';
    start = digitsBefore(start, static_cast<u128>(numerator));
    *--start = ' ';
  }
  start = digitsBefore(start, static_cast<u128>(wholeInches));
  *--start = '-';
  start = digitsBefore(start, feet);
  // A length that rounds to nothing has no sign, as in decimal text.
  if (negative && (feet != 0 || wholeInches != 0 || numerator != 0)) *--start = '-';
  return std::string(start, end);
}

}  // namespace

std::string writeFeetInches(Real48 length) {
  return writeToFraction(length, kWindowFraction);
}

std::string writeFeetInches(Real48 length, Precision precision) {
  // The window's 1/32 keeps the copy compiled for its constant.
  if (precision.fraction == kWindowFraction) return writeToFraction(length, kWindowFraction);
  return writeToFraction(length, precision.fraction);
}

}  // namespace tolvane
