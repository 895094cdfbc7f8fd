#pragma once

// The options that lay out the solved arc, beyond its five quantities:
//   --more            the seven rows of curve data (with --batch, seven fields)
//   --ordinates STEP  the table of ordinates from the chord, every STEP
//   --stakeout STEP   the table of stations along the arc, every STEP
//   --csv             the table alone, as CSV
//   --svg FILE        the drawing of the arc, written to FILE as SVG
//   --size WxH        the drawing's size in pixels (picture_size.h)
// One table at most, only for one solve; --csv needs a table and stands
// without --more. STEP is a length, read as a length box reads its text.
// One picture, only for one solve, with any of the others; one size, only
// with the picture.

#include <string_view>

#include "cli/parsed.h"
#include "cli/picture_size.h"
#include "numeric/real48.h"

namespace tolvane::cli {

enum class LayoutTable { None, Ordinates, Stakeout };

struct LayoutOptions {
  bool curveData = false;
  LayoutTable table = LayoutTable::None;
  std::string_view stepText{};  // as given; points into the arguments
  Real48 step{};                // read from stepText by checkLayoutOptions
  bool csv = false;
  const char* svgFile = nullptr;  // as given; points into the arguments
  std::string_view sizeText{};    // as given; points into the arguments
  PictureSize pictureSize{};      // read from sizeText by checkLayoutOptions
};

// Whether `option` is one of the six above.
[[nodiscard]] bool isLayoutOption(std::string_view option) noexcept;
// Whether it takes the next argument: the STEP of a table, the FILE of --svg,
// the WxH of --size.
[[nodiscard]] bool takesArgument(std::string_view option) noexcept;

// `options` with one more option taken in; `argument` is the argument after
// it for those that take one, nullptr when there is none. A second table (the
// same one again too) is a usage error, whatever its STEP, and so is a second
// --svg or an empty FILE.
Parsed<LayoutOptions> withLayoutOption(LayoutOptions options, std::string_view option,
                                       const char* argument);

// Checks the options together, once every argument is read and so the format
// is known, and reads STEP: decimal text with `decimalMark` or ".", or with
// `feetInches` feet-inches text. It must be a number, at most 255 characters,
// storable and above 0. Whether it gives too many rows is known only from the
// solved arc.
Parsed<LayoutOptions> checkLayoutOptions(LayoutOptions options, bool batch, bool feetInches,
                                         char decimalMark);

}  // namespace tolvane::cli
