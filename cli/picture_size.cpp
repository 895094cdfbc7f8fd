#include "cli/picture_size.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tolvane::cli {

namespace {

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
    return fail(UsageError{UsageCode::SizeNotWxH, std::string(text)});
  }
  if (width < kLeastPictureSide || height < kLeastPictureSide || width > kMostPictureSide ||
      height > kMostPictureSide) {
    return fail(UsageError{UsageCode::SizeOutOfRange, std::string(text)});
  }
  return PictureSize{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace tolvane::cli
