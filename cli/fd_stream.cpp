#include "cli/fd_stream.h"

#include <unistd.h>

#include <cerrno>

namespace tolvane::cli {

long FdSource::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(fd_, buffer, size);
    if (count >= 0) return static_cast<long>(count);
    if (errno != EINTR) {
      error_ = errno;
      return -1;
    }
  }
}

bool FdSink::write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(fd_, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace tolvane::cli
