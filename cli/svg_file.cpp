/*
 * Saves a layout picture as SVG and tells whether a file name leads to standard output.
 */
#include "cli/svg_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "calc/layout_picture.h"

namespace tolvane::cli {

bool isStandardOutput(const char* file) {
  if (std::strcmp(file, "-") == 0) return true;
  struct stat out {};
  struct stat named {};
  // Device and inode together identify a file, so a link to the redirected output matches. A file
  // that does not exist yet gives false.
  return ::fstat(STDOUT_FILENO, &out) == 0 && ::stat(file, &named) == 0 &&
         out.st_dev == named.st_dev && out.st_ino == named.st_ino;
}

Result<void, SaveError> writeSvgFile(const char* path, const QuantityStore& arc, TextStyle style,
                                     PictureSize size) {
  return writeWholeFile(path, layoutSvg(arc, style, size.width, size.height));
}

}  // namespace tolvane::cli
