#pragma once

// What every fuzz target shares: the input seen as the text of an edit box,
// and the way a broken property is reported (a message and an abort, which
// libFuzzer keeps as a crash and a replay turns into a failed test).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/calculator.h"

namespace tolvane::fuzz {

// The first kBoxTextLimit bytes, as much as a box holds.
inline std::string_view boxText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), std::min(size, kBoxTextLimit)};
}

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

// A value with every digit the extended format has, for the messages.
inline std::string show(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

}  // namespace tolvane::fuzz
