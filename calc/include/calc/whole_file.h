#pragma once

// Every file Tolvane saves (tolvane-calc --svg, the Layout window's Save CSV
// and Save Picture) is written whole or not at all: a full disk or a lost
// connection leaves the old file as it was, byte for byte.
//
//   Result<void, SaveError> saved = writeWholeFile("arc.svg", svg);
//   if (!saved) say(std::strerror(saved.error().error));

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/result.h"

namespace tolvane {

// The step of writeWholeFile that failed.
enum class SaveStep {
  Resolve,  // following a symbolic link, or looking at the target
  Create,   // creating the temporary file, or opening a target written directly
  Write,
  Sync,     // flushing the bytes to the disk
  Replace,  // renaming the temporary file over the target
};

struct SaveError {
  SaveStep step;
  int error;  // the errno of that step
};

// The calls that put the bytes on the disk, so that a test can stand in a full
// disk for write(2) or a failing fsync(2). The sync flushes the new file
// before the rename and its folder after it.
struct FileCalls {
  ssize_t (*write)(int fd, const void* data, std::size_t size) = ::write;
  int (*sync)(int fd) = ::fsync;
};

// Writes `bytes` to a temporary file in the target's folder, flushes it to the
// disk and renames it over `path` only then; on any failure the temporary file
// is removed and the old file, if any, is left as it was. The new file keeps
// the old one's permission bits (a new one gets 0666 less the umask). A
// symbolic link is written through: the file it points to is replaced, and
// the link stays. A target that is not a regular file (a FIFO, /dev/stdout, a
// terminal) is written directly, as it cannot be replaced.
[[nodiscard]] Result<void, SaveError> writeWholeFile(const std::string& path,
                                                     std::string_view bytes,
                                                     const FileCalls& calls = {});

}  // namespace tolvane
