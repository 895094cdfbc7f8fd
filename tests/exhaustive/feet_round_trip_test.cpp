// Every text the feet-inches writer produces from 0 to 32767 feet reads back
// to its length and writes again to the same text: F-I and F-I N/D with I from
// 0 to 11 and N/D each of the 31 reduced 32nds, about 12.6 million texts.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/feet_inches.h"

namespace tolvane {
namespace {

constexpr int kFeetCount = 32768;
constexpr int kSlices = 8;  // run as separate tests so ctest -j spreads them
constexpr int kReportLimit = 10;

struct Fraction {
  std::string text;  // " N/D", or empty for a whole number of inches
  long double value;
};

// The whole inch first, then 1/32 up to 31/32 in lowest terms.
std::array<Fraction, 32> fractionsOfAnInch() {
  std::array<Fraction, 32> fractions{};
  for (int thirtySeconds = 1; thirtySeconds < 32; ++thirtySeconds) {
    int numerator = thirtySeconds;
    int denominator = 32;
    while (numerator % 2 == 0) {
      numerator /= 2;
      denominator /= 2;
    }
    fractions[static_cast<std::size_t>(thirtySeconds)] = {
        " " + std::to_string(numerator) + "/" + std::to_string(denominator),
        static_cast<long double>(numerator) / denominator};
  }
  return fractions;
}

class FeetRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(FeetRoundTrip, EveryWrittenTextReadsBackAndWritesAgain) {
  const std::array<Fraction, 32> fractions = fractionsOfAnInch();
  const int firstFeet = GetParam() * (kFeetCount / kSlices);
  const int endFeet = firstFeet + kFeetCount / kSlices;

  char text[32];
  int failures = 0;
  for (int feet = firstFeet; feet < endFeet; ++feet) {
    const int feetLength = std::snprintf(text, sizeof text, "%d-", feet);
    for (int inches = 0; inches < 12; ++inches) {
      char* const inchesEnd = text + feetLength + (inches < 10 ? 1 : 2);
      if (inches >= 10) text[feetLength] = '1';
      inchesEnd[-1] = static_cast<char>('0' + inches % 10);
      for (const Fraction& fraction : fractions) {
        fraction.text.copy(inchesEnd, fraction.text.size());
        const std::string_view written(
            text, static_cast<std::size_t>(inchesEnd - text) + fraction.text.size());
        const Real48 expected((inches + fraction.value) / 12 + feet);
        const Real48 read = readFeetInches(written);
        const std::string again = writeFeetInches(read);
        if (read != expected || again != written) {
          if (++failures <= kReportLimit) {
            ADD_FAILURE() << '"' << written << "\" reads as " << static_cast<double>(read.value())
                          << " and writes as \"" << again << '"';
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(FeetSlices, FeetRoundTrip, ::testing::Range(0, kSlices),
                         [](const auto& row) {
                           const int first = row.param * (kFeetCount / kSlices);
                           return "feet" + std::to_string(first) + "to" +
                                  std::to_string(first + kFeetCount / kSlices - 1);
                         });

}  // namespace
}  // namespace tolvane
