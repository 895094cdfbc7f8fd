#pragma once

// ByteSource and ByteSink over file descriptors, with plain read(2) and
// write(2): no stdio or iostream buffering in between. A descriptor that is
// non-blocking is waited for with poll(2), as if it blocked.

#include <string_view>

#include "cli/byte_stream.h"

namespace tolvane::cli {

class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) noexcept : fd_(fd) {}
  long read(char* buffer, std::size_t size) override;
  bool ready() override;
  // The errno of the failed read, 0 while none failed.
  int error() const noexcept { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) noexcept : fd_(fd) {}
  bool write(const char* data, std::size_t size) override;
  bool write(std::string_view text) { return write(text.data(), text.size()); }
  // The errno of the failed write, 0 while none failed.
  int error() const noexcept { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace tolvane::cli
