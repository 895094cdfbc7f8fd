#pragma once

// Writes the picture that --svg asks for: the same drawing as the window's
// Layout saves (calc/layout_picture.h), to a file.

#include "calc/layout_report.h"
#include "cli/picture_size.h"
#include "solver/quantity_store.h"

namespace tolvane::cli {

// Creates or replaces the file with the SVG text of the solved arc at that
// size; 0 when it is written, else the errno of the failed open, write or
// close.
[[nodiscard]] int writeSvgFile(const char* path, const QuantityStore& arc, TextStyle style,
                               PictureSize size = {});

}  // namespace tolvane::cli
