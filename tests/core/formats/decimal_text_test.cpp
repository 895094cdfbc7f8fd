/*
 * Checks both directions between text and extended values: ReadDecimal, which turns a typed text
 * into a value and gives zero for what it cannot read, and FormatDecimal, which writes five
 * decimals right-aligned in ten columns. Both are tried on tables of chosen edge cases and then on
 * random input against a second opinion, strtold for reading and referenceFormat for writing.
 * Random runs use fixed seeds, so a failure repeats. MetricFormat, which writes five stored values
 * at once, is checked last.
 */
#include "formats/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace tolvane {
namespace {

// The values as the x87 holds the literals.
struct ReadCase {
  std::string text;
  Extended value;
};

TEST(ReadDecimal, ReadsWholeNumbersAndGivesZeroForAnythingElse) {
  // A dollar sign after the E starts a hexadecimal exponent, so 1E$10 is 10^16 and 1e$bcd is
  // 10^3021. Blanks may lead but not trail, and a tab is refused. Too large an exponent gives zero
  // and not infinity: 1e4932 still fits the extended format, 1e4933 does not.
  const ReadCase cases[] = {
      {"   12.50000", 12.5L},
      {"12.5", 12.5L},
      {"-3", -3.0L},
      {"+7", 7.0L},
      {"1e3", 1000.0L},
      {"1E-2", 0.01L},
      {"2.5e+1", 25.0L},
      {"1E$A", 1e10L},
      {"1e-$a", 1e-10L},
      {"1E$10", 1e16L},
      {"1e$f", 1e15L},
      {"1e-$e", 1e-14L},
      {"1e$bcd", 1e3021L},
      {"1E$BC", 1e188L},
      {"1E-$DEF", 1e-3567L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {"0.1", 0.1L},
      {"100.859375", 100.859375L},
      {"000000000000000000000000012.5", 12.5L},
      {"12345678901234567890123456789", 12345678901234567890123456789.0L},
      {"1.00000000000000000000000000001", 1.0L},
      {"0.000000000000000000000000000000001", 1e-33L},
      {"1e4932", 1e4932L},
      {"1e-4998", 0.0L},
      {".", 0.0L},
      {"-.", 0.0L},
      {"", 0.0L},
      {"   ", 0.0L},
      {"12.5 ", 0.0L},
      {"\t12.5", 0.0L},
      {"12,5", 0.0L},
      {"--5", 0.0L},
      {"5-", 0.0L},
      {"+", 0.0L},
      {"-", 0.0L},
      {"1.2.3", 0.0L},
      {"1e", 0.0L},
      {"1e+", 0.0L},
      {"1e$", 0.0L},
      {"1ex", 0.0L},
      {"1e$g", 0.0L},
      {"1e4999", 0.0L},
      {"1e00000000000000000000000000000000000005", 1e5L},
      {"1e5000000000000000000000", 0.0L},
      {"1e4933", 0.0L},
      {"inf", 0.0L},
      {"nan", 0.0L},
      {"0x10", 0.0L},
      {"100-10 5/16", 0.0L},
  };
  for (const ReadCase& c : cases) {
    // The comparison is exact, so an error in the last bit fails. It does not tell -0 from 0.
    EXPECT_EQ(ReadDecimal(c.text), c.value) << '"' << c.text << '"';
  }
}

// Texts on and beside a tie of 64 bits, the places where binary128's reading
// (113 bits) would round once more: the tie goes to the even value, and a
// text beyond it by far less than binary128 keeps goes away from it.
TEST(ReadDecimal, RoundsTiesOfSixtyFourBitsToEven) {
  // 1 + 2^-64, halfway between 1 and the next value, 1 + 2^-63.
  const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
  // 1 + 3 * 2^-64, halfway between 1 + 2^-63 and 1 + 2^-62.
  const std::string oddTie = "1.0000000000000000001626303258728256651011179201304912567138671875";
  // Appended to a tie's 64 decimals, this puts a 1 at the 125th decimal, far below the 2^-113 or
  // so that binary128 can resolve near 1.
  const std::string far = std::string(60, '0') + "1";
  // Replacing the last 5 by 49 puts the text just under the tie, so it rounds down. The exact
  // oddTie goes up to 1 + 2^-62, because the lower neighbour, 1 + 2^-63, has an odd last bit.
  const ReadCase cases[] = {
      {tie, 1.0L},
      {tie + far, 1.0L + 0x1p-63L},
      {tie.substr(0, tie.size() - 1) + "49" + far, 1.0L},
      {oddTie, 1.0L + 0x1p-62L},
      {oddTie.substr(0, oddTie.size() - 1) + "49" + far, 1.0L + 0x1p-63L},
      {"-" + tie + far, -1.0L - 0x1p-63L},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ReadDecimal(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadDecimal, TakesTheDecimalMarkAsWellAsThePoint) {
  EXPECT_EQ(ReadDecimal("12,5", ','), 12.5L);
  EXPECT_EQ(ReadDecimal("  12,50000", ','), 12.5L);
  EXPECT_EQ(ReadDecimal("12.5", ','), 12.5L);
  // Mark and point count as the same separator, and a number may have only one.
  EXPECT_EQ(ReadDecimal("1,2.3", ','), 0.0L);
  EXPECT_EQ(ReadDecimal("12,5", '.'), 0.0L);
}

TEST(ReadDecimal, RoundsLikeStrtoldOnRandomTexts) {
  std::mt19937_64 random(2021);
  std::uniform_int_distribution<int> digits(1, 30);
  std::uniform_int_distribution<int> exponent(-60, 60);
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    const int n = digits(random);
    // A position equal to n is never reached by the loop and leaves the text without a point;
    // position 0 gives a text such as .123. There is at least one digit in either case, so the
    // text is always a number.
    const int point = std::uniform_int_distribution<int>(0, n)(random);
    for (int d = 0; d < n; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) text += "e" + std::to_string(exponent(random));
    // Where long double is binary128, strtold's value rounded to 64 bits:
    // only a text within 2^-113 of a tie of 64 bits could round otherwise.
    ASSERT_EQ(ReadDecimal(text), Extended(std::strtold(text.c_str(), nullptr))) << text;
  }
}

struct FormatCase {
  long double value;
  const char* text;
};

TEST(FormatDecimal, WritesFiveDecimalsRightAlignedInTen) {
  // Halves go away from zero, as 0.015625 to 0.01563, and a value that rounds to zero has no minus
  // sign. The E form begins where the value rounded to 18 digits reaches 10^18, which
  // 999999999999999999.75 does and 999999999999999998 does not.
  const FormatCase cases[] = {
      {12.5L, "  12.50000"},
      {0.0L, "   0.00000"},
      {-0.0L, "   0.00000"},
      {-12.5L, " -12.50000"},
      {0.015625L, "   0.01563"},
      {-0.015625L, "  -0.01563"},
      {-0.000004L, "   0.00000"},
      {0.000005L, "   0.00001"},
      {0.0000049L, "   0.00000"},
      {123456.789L, "123456.78900"},
      {99999.999995L, "100000.00000"},
      {1234567890123.456789L, "1234567890123.45679"},
      {123456789012345.678L, "123456789012345.67800"},
      {0x1p60L, "1.15292150460684698E18"},
      {-0x1p60L, "-1.15292150460684698E18"},
      {1e18L, "      1E18"},
      {999999999999999999.75L, "      1E18"},
      {999999999999999998.0L, "999999999999999998.00000"},
      {1.5e30L, "    1.5E30"},
      {1.7014118346e38L, "1.7014118346E38"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatDecimal(c.value), c.text) << static_cast<double>(c.value);
  }
}

TEST(FormatDecimal, RoundsTwiceFirstToEighteenDigits) {
  // Just below 0.123455: its 18 digits are 0.123455000000000000, so the fifth
  // decimal then rounds up, where one rounding of the exact value would not.
  const long double justBelow = std::nextafter(0.123455L, 0.0L);
  // Makes sure that the neighbour really lies below the half, without which the next check would
  // prove nothing about a second rounding.
  ASSERT_LT(justBelow, 0.123455L);
  EXPECT_EQ(FormatDecimal(justBelow), "   0.12346");
  EXPECT_EQ(FormatDecimal(0.123445L), "   0.12345");
}

TEST(FormatDecimal, WritesTheDecimalMark) {
  EXPECT_EQ(FormatDecimal(12.5L, ','), "  12,50000");
  // The reader must be given the mark that the writer used, or the text comes back as zero.
  EXPECT_EQ(ReadDecimal(FormatDecimal(12.5L, ','), '.'), 0.0L);
  EXPECT_EQ(FormatDecimal(0x1p60L, ','), "1,15292150460684698E18");
}

// The two roundings done on the digits that glibc prints, as the reference.
std::string referenceFormat(long double value) {
  char printed[64];
  // One digit before the point and 17 after it make the first rounding, to 18 significant digits.
  // The sign is left out here and added at the end.
  std::snprintf(printed, sizeof printed, "%.17Le", std::fabs(value));
  std::string digits;
  const char* p = printed;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  const int exponent = std::atoi(p + 1);
  // The integer digits, then the decimals, of which five are kept and the
  // sixth decides.
  const int integerDigits = exponent + 1;
  const auto count = [](int n) { return static_cast<std::size_t>(n); };
  std::string integer = integerDigits > 0 ? digits.substr(0, count(integerDigits)) : "0";
  // A value below 0.1 needs zeros ahead of its digits: 0.00123 prints with exponent -3, so
  // integerDigits is -2 and two zeros go in front.
  std::string fraction = integerDigits >= 0
                             ? digits.substr(std::min<std::size_t>(count(integerDigits), 18))
                             : std::string(count(-integerDigits), '0') + digits;
  // Cutting after the sixth decimal loses nothing, since that digit alone tells whether the rest
  // is at least a half.
  fraction.resize(6, '0');
  const bool up = fraction[5] >= '5';
  // Integer and decimals are joined so that a carry can cross the point: 9.999995 gives 999999,
  // which becomes 1000000 and then 10.00000.
  std::string units = integer + fraction.substr(0, 5);
  if (up) {
    int i = static_cast<int>(units.size()) - 1;
    while (i >= 0 && units[count(i)] == '9') units[count(i--)] = '0';
    if (i < 0) {
      units.insert(units.begin(), '1');
    } else {
      ++units[count(i)];
    }
  }
  std::string text = units.substr(0, units.size() - 5);
  while (text.size() > 1 && text[0] == '0') text.erase(0, 1);
  text += "." + units.substr(units.size() - 5);
  // Tested after rounding, so that -0.000004 is written without a sign.
  const bool zero = units.find_first_not_of('0') == std::string::npos;
  if (std::signbit(value) && !zero) text.insert(0, "-");
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  return text;
}

TEST(FormatDecimal, AgreesWithTheTwoRoundingsOnGlibcDigits) {
  std::mt19937_64 random(1987);
  // The upper bound keeps the values below 10^18, because referenceFormat has no E form.
  std::uniform_real_distribution<long double> magnitude(-6, 17.9L);
  for (int i = 0; i < 200000; ++i) {
    Extended value = std::pow(10.0L, magnitude(random));
    if (random() % 2) value = -value;
    // Moves a quarter of the values to a multiple of 0.00001 plus half a step, where the second
    // rounding is decided.
    if (random() % 4 == 0) value = std::round(value * 1e5L) / 1e5L + 5e-6L;  // near a half
    ASSERT_EQ(FormatDecimal(value), referenceFormat(value)) << static_cast<double>(value);
  }
}

TEST(MetricFormat, WritesFiveTextsInParameterOrder) {
  // The texts must come back in the order of the arguments, each padded to ten columns.
  const auto texts =
      MetricFormat(Real48(90.0L), Real48(10.0L), Real48(0.0L), Real48(-1.5L), Real48(1e-39L));
  EXPECT_EQ(texts[0], "  90.00000");
  EXPECT_EQ(texts[1], "  10.00000");
  EXPECT_EQ(texts[2], "   0.00000");
  EXPECT_EQ(texts[3], "  -1.50000");
  EXPECT_EQ(texts[4], "   0.00000");
}

}  // namespace
}  // namespace tolvane
