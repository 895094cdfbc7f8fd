#pragma once

// The size --size asks the --svg picture in: WxH, whole pixels across and
// down, each from 100 to 10000; 800x500 when it is not given, as the window
// saves it.
//   "1200x750" -> 1200 x 750      "50x500" -> the size "50x500" is outside ...

#include <string_view>

#include "calc/layout_picture.h"
#include "cli/parsed.h"

namespace tolvane::cli {

struct PictureSize {
  double width = kSavedPictureWidth;
  double height = kSavedPictureHeight;
};

inline constexpr int kLeastPictureSide = 100;
inline constexpr int kMostPictureSide = 10000;

// Digits, an "x" (or "X") and digits, nothing else; then both sides in range.
[[nodiscard]] Parsed<PictureSize> readPictureSize(std::string_view text);

}  // namespace tolvane::cli
