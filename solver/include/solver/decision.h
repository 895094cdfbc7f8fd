#pragma once

// What a pair case or the angle check decided about the values in the store:
// go on (a case has then stored its results), or stop with the message to show
// for unusable input.
//
//   if (!(radius > 0)) return fail("Enter the Radius.");
//   ...
//   return {};  // solved

#include "numeric/result.h"

namespace tolvane {

// Why a case turned its values down. The message is the window's own text, and
// every front shows it word for word: the command line prints it as it is.
struct Rejection {
  constexpr explicit Rejection(const char* text) noexcept : message(text) {}

  // "Invalid Angle, try again." and the like.
  const char* message;
};

using Decision = Result<void, Rejection>;

}  // namespace tolvane
