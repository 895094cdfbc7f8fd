#include "calc/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tolvane {

namespace {

// The kernel gives up on a chain of links this long (ELOOP); so do we.
constexpr int kLinkHops = 40;
constexpr int kNameAttempts = 100;

Failure<SaveError> failed(SaveStep step, int error) {
  return fail(SaveError{step, error});
}

// The folder part of a path with its slash, "" for a name alone.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// What is to be replaced: the file a path names once its links are followed.
struct Target {
  std::string path;
  bool exists = false;
  bool regular = true;
  mode_t mode = 0666;  // an old file's permission bits
};

// A path that names nothing, or a link (of links) to nothing: the name where
// the new file is to be made.
Result<std::string, SaveError> newFileName(std::string path) {
  for (int hop = 0; hop < kLinkHops; ++hop) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    std::string points(static_cast<std::size_t>(link.st_size) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), points.data(), points.size());
    if (length < 0) return failed(SaveStep::Resolve, errno);
    points.resize(static_cast<std::size_t>(length));
    path = !points.empty() && points[0] == '/' ? points : folderOf(path) + points;
  }
  return failed(SaveStep::Resolve, ELOOP);
}

Result<Target, SaveError> lookAt(const std::string& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) {
    if (errno != ENOENT) return failed(SaveStep::Resolve, errno);
    Result<std::string, SaveError> name = newFileName(path);
    if (!name) return fail(name.error());
    return Target{std::move(name).value()};
  }
  if (!S_ISREG(file.st_mode)) return Target{path, true, false};
  // Replacing a file we may not write would get round its permissions.
  if (::access(path.c_str(), W_OK) != 0) return failed(SaveStep::Create, errno);
  // Only the read, write and run bits: a set-user-ID bit must not pass to a
  // file that now belongs to whoever saved it.
  Target target{path, true, true, static_cast<mode_t>(file.st_mode & 0777)};
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) return failed(SaveStep::Resolve, errno);
  target.path = real.get();
  return target;
}

Result<void, SaveError> writeAll(int fd, std::string_view bytes, const FileCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t count = calls.write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failed(SaveStep::Write, errno);
    // A regular file that takes nothing has no room left.
    if (count == 0) return failed(SaveStep::Write, ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return {};
}

// A FIFO, a terminal or /dev/stdout: whoever reads it gets the bytes as
// they come, and there is nothing to rename over.
Result<void, SaveError> writeDirectly(const std::string& path, std::string_view bytes,
                                      const FileCalls& calls) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return failed(SaveStep::Create, errno);
  Result<void, SaveError> written = writeAll(fd, bytes, calls);
  if (::close(fd) != 0 && written) return failed(SaveStep::Write, errno);
  return written;
}

// Eight letters and digits that differ between calls and between processes.
std::string uniqueSuffix() {
  static std::uint64_t calls = 0;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t bits =
      static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
      (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++calls * 0x9E3779B97F4A7C15u);
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz012345";
  std::string suffix(8, 'a');
  for (char& c : suffix) {
    c = kLetters[bits & 31];
    bits = (bits >> 5) | (bits << 59);
  }
  return suffix;
}

// The temporary file beside the target, made only here (O_EXCL). The kernel
// takes the umask off a new file's 0666 itself, so the process-wide umask is
// never changed to read it, as mkstemp's fixed 0600 would need.
Result<int, SaveError> createTemporary(const Target& target, std::string& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = folderOf(target.path) + ".tolvane-" + uniqueSuffix();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target.mode);
    if (fd >= 0) {
      // The umask may have taken bits the old file had; where they cannot be
      // set again the file keeps those a new file gets.
      if (target.exists) ::fchmod(fd, target.mode);
      return fd;
    }
    if (errno != EEXIST || attempt + 1 == kNameAttempts) return failed(SaveStep::Create, errno);
  }
}

// So that the rename itself survives a power cut; a folder that cannot be
// flushed changes nothing about the file.
void syncFolder(const std::string& path, const FileCalls& calls) {
  const std::string folder = folderOf(path);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  calls.sync(fd);
  ::close(fd);
}

Result<void, SaveError> replace(const Target& target, std::string_view bytes,
                                const FileCalls& calls) {
  std::string temporary;
  const Result<int, SaveError> created = createTemporary(target, temporary);
  if (!created) return fail(created.error());
  const int fd = *created;
  Result<void, SaveError> done = writeAll(fd, bytes, calls);
  if (done && calls.sync(fd) != 0) done = failed(SaveStep::Sync, errno);
  // Some file systems (NFS) report a failed write only at the close.
  if (::close(fd) != 0 && done) done = failed(SaveStep::Write, errno);
  if (done && ::rename(temporary.c_str(), target.path.c_str()) != 0) {
    done = failed(SaveStep::Replace, errno);
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return done;
  }
  syncFolder(target.path, calls);
  return done;
}

}  // namespace

Result<void, SaveError> writeWholeFile(const std::string& path, std::string_view bytes,
                                       const FileCalls& calls) {
  const Result<Target, SaveError> target = lookAt(path);
  if (!target) return fail(target.error());
  if (!target->regular) return writeDirectly(target->path, bytes, calls);
  return replace(*target, bytes, calls);
}

}  // namespace tolvane
