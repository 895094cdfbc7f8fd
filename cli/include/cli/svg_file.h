#pragma once

// Writes the picture that --svg asks for: the same drawing as the window's
// Layout saves (calc/layout_picture.h), to a file or to standard output.

#include "calc/layout_report.h"
#include "calc/whole_file.h"
#include "cli/picture_size.h"
#include "numeric/result.h"
#include "solver/quantity_store.h"

namespace tolvane::cli {

// Whether FILE means standard output: "-", or the very file standard output
// goes to (its redirection's target, /dev/stdout), which a file of its own
// would overwrite under the rows printed there.
[[nodiscard]] bool isStandardOutput(const char* file);

// Creates or replaces the file with the SVG text of the solved arc, whole or
// not at all (calc/whole_file.h).
[[nodiscard]] Result<void, SaveError> writeSvgFile(const char* path, const QuantityStore& arc,
                                                   TextStyle style, PictureSize size = {});

}  // namespace tolvane::cli
