#pragma once

// ByteSource and ByteSink over strings, for running the batch in memory.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"

namespace tolvane::cli {

// Hands out the text at most `chunk` bytes a read, so lines can be split
// across reads anywhere.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view text, std::size_t chunk = std::string_view::npos) noexcept
      : text_(text), chunk_(chunk) {}

  long read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min({size, chunk_, text_.size()});
    if (count == 0) return 0;
    std::memcpy(buffer, text_.data(), count);
    text_.remove_prefix(count);
    return static_cast<long>(count);
  }

 private:
  std::string_view text_;
  std::size_t chunk_;
};

class StringSink : public ByteSink {
 public:
  bool write(const char* data, std::size_t size) override {
    text.append(data, size);
    return true;
  }

  std::string text;
};

}  // namespace tolvane::cli
