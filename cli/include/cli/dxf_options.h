#pragma once

// The options that write DXF files (calc/dxf_file.h):
//   --dxf FILE            the curve, in its coordinates or its own frame
//   --dxf-template FILE   the full-size template's outline at 1:1
//   --unit UNIT           what one length is: mm, cm, m, in or ft for the
//                         template (mm unless given; feet with --feet), m, ft
//                         or usft for the curve's files, --dxf, --landxml and
//                         --points (as its stations imply unless given); a
//                         file given a unit it does not take refuses it,
//                         naming the units it takes
// FILE "-" is standard output, as --svg's, where the file takes the rows'
// place. Each once, only for one solve.

#include <optional>
#include <string>
#include <string_view>

#include "calc/dxf_file.h"
#include "calc/exchange_curve.h"
#include "cli/parsed.h"

namespace tolvane::cli {

struct DxfOptions {
  const char* curveFile = nullptr;     // as given; points into the arguments
  const char* templateFile = nullptr;  // as given; points into the arguments
  const char* unitText = nullptr;      // as given; points into the arguments
  // Read from unitText by checkDxfOptions.
  DxfUnit templateUnit = DxfUnit::Millimetre;
  std::optional<LengthUnit> curveUnit{};

  [[nodiscard]] bool any() const noexcept {
    return curveFile != nullptr || templateFile != nullptr;
  }
};

// Whether `option` is one of the options above (each takes an argument).
[[nodiscard]] bool isDxfOption(std::string_view option) noexcept;

// `options` with one more option taken in, `argument` the argument after it
// (nullptr when there is none): a FILE or UNIT missing or empty, or given
// twice, is a usage error.
Parsed<DxfOptions> withDxfOption(DxfOptions options, std::string_view option, const char* argument);

// Checks the options together once every argument is read: none with
// --batch, --unit only with a file that takes it, and read for each file.
// `curveFile` names another file of the curve that takes the curve's unit
// (--landxml, --points), nullptr for none.
Parsed<DxfOptions> checkDxfOptions(DxfOptions options, bool batch, const char* curveFile = nullptr);

// "mm, cm, m, in, ft or usft": every unit --unit takes.
[[nodiscard]] std::string unitChoices();

// "m, ft or usft": the units a file takes, --dxf's or --dxf-template's.
[[nodiscard]] std::string unitChoicesOf(std::string_view option);

// A DXF file the arc cannot give, worded for the command line:
//   "there is no arc to draw: it has neither chord nor versine"
[[nodiscard]] std::string dxfRefusalReason(DxfRefusal refusal);

}  // namespace tolvane::cli
