#pragma once

// The typical contents of the boxes that the text benchmarks rotate through:
// what a user types or the program shows, in decimal and in feet-inches form.

#include <cstddef>

namespace tolvane::bench {

constexpr std::size_t kBoxCount = 4;

constexpr const char* kDecimalTexts[kBoxCount] = {"   12.34568", "1e3", "100.859375", "-0.5"};
constexpr long double kDecimalValues[kBoxCount] = {12.34568L, 1e3L, 100.859375L, -0.5L};

// The same lengths in feet, as the feet-inches writer shows them (-0.5 has
// no text that reads back, so its magnitude stands in for it).
constexpr const char* kFeetTexts[kBoxCount] = {"12-4 1/8", "1000-0", "100-10 5/16", "0-6"};

}  // namespace tolvane::bench
