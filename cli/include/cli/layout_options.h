#pragma once

// The options that lay out the solved arc, beyond its five quantities:
//   --more            the seven rows of curve data (with --batch, seven fields)
//   --ordinates STEP  the table of ordinates from the chord, every STEP
//   --stakeout STEP   the table of stations along the arc, every STEP
//   --csv             the table alone, as CSV
//   --svg FILE        the drawing of the arc, written to FILE as SVG
// Each table of calc/layout_table.h is such an option, named after it, but for
// the tables on a road, asked for with the road's options (--interval LENGTH,
// route_options.h); and
//   --size WxH        the drawing's size in pixels (picture_size.h)
// One table at most, only for one solve; --csv needs a table and stands without
// --more. STEP is a length, read as the window's Step box reads its text. One
// picture, only for one solve, with any of the others; one size, only with the
// picture.

#include <string>
#include <string_view>

#include "calc/layout_table.h"
#include "calc/table_step.h"
#include "cli/parsed.h"
#include "cli/picture_size.h"
#include "numeric/real48.h"

namespace tolvane::cli {

struct LayoutOptions {
  bool curveData = false;
  const TableDescription* table = nullptr;  // none asked for
  std::string_view stepText{};              // as given; points into the arguments
  // Read from stepText by checkLayoutOptions; a table on a road's interval by
  // checkRouteOptions.
  Real48 step{};
  bool csv = false;
  const char* svgFile = nullptr;  // as given; points into the arguments
  std::string_view sizeText{};    // as given; points into the arguments
  PictureSize pictureSize{};      // read from sizeText by checkLayoutOptions
};

// Whether `option` is one of the options above.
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
// and precision are known, and reads STEP (readStep, in the style: its
// decimal mark or ".", feet-inches text with feetInches, and no finer than the
// precision shows). Whether it gives too many rows is known only from the
// solved arc.
Parsed<LayoutOptions> checkLayoutOptions(LayoutOptions options, bool batch, TextStyle style);

// The reason for a STEP that is no step, worded for the command line:
//   "the step is 300 characters long; a box holds at most 255"
//   "the step \"abc\" is not a number"
//   "the step \"1e39\" is too large to store"
//   "the step \"1e-39\" is too small to store"
//   "the step \"10-6\" is feet-inches text, which needs --feet"
//   "the step must be above 0"
//   "the step must be at least 0.00001, the finest step the table shows"
[[nodiscard]] std::string stepReason(const StepFault& fault, std::string_view text,
                                     TextStyle style);

// "--ordinates or --stakeout": every table's option, for the reasons that
// name them all; with `onRoad`, where the curve is placed, the tables on a
// road too: "--ordinates, --stakeout or --interval".
[[nodiscard]] std::string tableOptions(bool onRoad = false);

}  // namespace tolvane::cli
