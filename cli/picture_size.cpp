#include "cli/picture_size.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace tolvane::cli {

namespace {

// Digits only, else nothing; a number past the largest side reads as one more
// than it, so that a long one never overflows.
std::optional<int> readSide(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int side = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    side = std::min(side * 10 + (c - '0'), kMostPictureSide + 1);
  }
  return side;
}

}  // namespace

Parsed<PictureSize> readPictureSize(std::string_view text) {
  const std::size_t by = text.find_first_of("xX");
  const std::optional<int> width =
      by == std::string_view::npos ? std::nullopt : readSide(text.substr(0, by));
  const std::optional<int> height = width ? readSide(text.substr(by + 1)) : std::nullopt;
  if (!width || !height) return fail(UsageError{UsageCode::SizeNotWxH, std::string(text)});
  if (*width < kLeastPictureSide || *height < kLeastPictureSide || *width > kMostPictureSide ||
      *height > kMostPictureSide) {
    return fail(UsageError{UsageCode::SizeOutOfRange, std::string(text)});
  }
  return PictureSize{static_cast<double>(*width), static_cast<double>(*height)};
}

}  // namespace tolvane::cli
