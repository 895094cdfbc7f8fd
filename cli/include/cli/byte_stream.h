#pragma once

// Where the batch reads its lines from and writes its results to: standard
// input and output in the program, strings in the tests and benchmarks.

#include <cstddef>

namespace tolvane::cli {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes into `buffer`: the count read, 0 at the end of
  // the input, or -1 when reading failed.
  virtual long read(char* buffer, std::size_t size) = 0;
  // False when a read now would have to wait for more input (a pipe or a
  // terminal with nothing written yet); in memory there is never a wait.
  virtual bool ready() { return true; }
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all `size` bytes; false when writing failed.
  virtual bool write(const char* data, std::size_t size) = 0;
};

}  // namespace tolvane::cli
