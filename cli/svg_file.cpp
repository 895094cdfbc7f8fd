#include "cli/svg_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "calc/layout_picture.h"
#include "cli/fd_stream.h"

namespace tolvane::cli {

int writeSvgFile(const char* path, const QuantityStore& arc, TextStyle style, PictureSize size) {
  const std::string svg = layoutSvg(arc, style, size.width, size.height);
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  FdSink file(fd);
  const bool written = file.write(svg);
  const int error = written ? 0 : file.error();
  if (::close(fd) != 0 && error == 0) return errno;
  return error;
}

}  // namespace tolvane::cli
