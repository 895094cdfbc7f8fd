#include "cli/picture_size.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "cli/quoted_text.h"

namespace tolvane::cli {

namespace {

Reason sizeReason(std::string_view text, const std::string& what) {
  Reason reason{"the size "};
  appendQuoted(reason.text, text);
  reason.text += what;
  return reason;
}

// Digits only; a number past the largest side reads as one more than it, so
// that a long one never overflows.
bool readSide(std::string_view digits, int& side) {
  if (digits.empty()) return false;
  side = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    side = std::min(side * 10 + (c - '0'), kMostPictureSide + 1);
  }
  return true;
}

}  // namespace

Parsed<PictureSize> readPictureSize(std::string_view text) {
  const std::size_t by = text.find_first_of("xX");
  int width = 0, height = 0;
  if (by == std::string_view::npos || !readSide(text.substr(0, by), width) ||
      !readSide(text.substr(by + 1), height)) {
    return sizeReason(text, " is not WxH, whole pixels as in 800x500");
  }
  if (width < kLeastPictureSide || height < kLeastPictureSide || width > kMostPictureSide ||
      height > kMostPictureSide) {
    return sizeReason(text, " is outside " + std::to_string(kLeastPictureSide) + "x" +
                                std::to_string(kLeastPictureSide) + " to " +
                                std::to_string(kMostPictureSide) + "x" +
                                std::to_string(kMostPictureSide));
  }
  return PictureSize{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace tolvane::cli
