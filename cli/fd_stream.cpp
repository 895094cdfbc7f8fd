#include "cli/fd_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tolvane::cli {

namespace {

// A descriptor opened non-blocking (by whoever passed it to us) answers EAGAIN
// instead of waiting; wait for it here, as a blocking one would. False with
// errno set when even the wait fails.
bool waitFor(int fd, short events) {
#ifdef __EMSCRIPTEN__
  // Node.js's files have no poll here: try the read or write again.
  (void)fd;
  (void)events;
  return true;
#endif
  pollfd descriptor{fd, events, 0};
  for (;;) {
    if (::poll(&descriptor, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

long FdSource::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(fd_, buffer, size);
    if (count >= 0) return static_cast<long>(count);
    if (errno == EINTR || (wouldBlock(errno) && waitFor(fd_, POLLIN))) continue;
    error_ = errno;
    return -1;
  }
}

bool FdSource::ready() {
#ifdef __EMSCRIPTEN__
  // Nothing to ask (see waitFor): the answers so far go out before each read.
  return false;
#endif
  pollfd descriptor{fd_, POLLIN, 0};
  // Data, the end of the input and an error all make poll answer at once. A
  // failed poll counts as nothing ready: that only flushes the output early.
  return ::poll(&descriptor, 1, 0) > 0;
}

bool FdSink::write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(fd_, data, size);
    if (count < 0) {
      if (errno == EINTR || (wouldBlock(errno) && waitFor(fd_, POLLOUT))) continue;
      error_ = errno;
      return false;
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace tolvane::cli
