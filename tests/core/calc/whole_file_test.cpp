#include "calc/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void makeFile(const std::string& path, const std::string& text, mode_t mode) {
  // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before chmod. The mode is set separately because the umask would filter the bits
  // given at creation.
  std::ofstream(path, std::ios::binary) << text;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

mode_t modeOf(const std::string& path) {
  struct stat file {};
  // lstat describes a link itself rather than its target, which the S_ISLNK checks depend on.
  EXPECT_EQ(::lstat(path.c_str(), &file), 0) << path;
  return file.st_mode;
}

ino_t inodeOf(const std::string& path) {
  struct stat file {};
  EXPECT_EQ(::stat(path.c_str(), &file), 0) << path;
  return file.st_ino;
}

// A folder of its own for each test, emptied and removed after it.
class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the name has to be a writable array.
    char name[] = "/tmp/tolvane-whole-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    // Unmounting comes first: rmdir fails on a mount point, and names() would list the mounted
    // files instead of the folder's own.
    if (mounted_) ::umount(folder_.c_str());
    for (const std::string& name : names()) ::unlink(path(name).c_str());
    ::rmdir(folder_.c_str());
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  // What the folder holds, sorted: a temporary file left behind shows here.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") found.push_back(name);
      }
      ::closedir(dir);
    }
    // readdir promises no order, and the tests compare with fixed lists.
    std::sort(found.begin(), found.end());
    return found;
  }

  std::string folder_;
  bool mounted_ = false;
};

TEST_F(WholeFile, ANewFileGetsTheUsualPermissions) {
  // With this umask the usual 0666 becomes 0640. The umask belongs to the whole process, so it is
  // put back before any assertion can leave the test early.
  const mode_t old = ::umask(027);
  const Result<void, SaveError> saved = writeWholeFile(path("arc.svg"), "<svg/>");
  ::umask(old);
  ASSERT_TRUE(saved);
  EXPECT_EQ(fileText(path("arc.svg")), "<svg/>");
  EXPECT_EQ(modeOf(path("arc.svg")) & 07777, 0640u);
  EXPECT_EQ(names(), std::vector<std::string>{"arc.svg"});
}

// A new file in place of the old, with the old one's bits even where the
// umask would take some.
TEST_F(WholeFile, ReplacesAFileAndKeepsItsPermissions) {
  // The old text is the longer one so that a tail left from it would show. Under umask 077 a plain
  // creation could give at most 0600, so finding 0604 shows the old bits were carried over.
  makeFile(path("arc.csv"), "old text, longer than the new\n", 0604);
  const mode_t old = ::umask(077);
  const Result<void, SaveError> saved = writeWholeFile(path("arc.csv"), "new\n");
  ::umask(old);
  ASSERT_TRUE(saved);
  EXPECT_EQ(fileText(path("arc.csv")), "new\n");
  EXPECT_EQ(modeOf(path("arc.csv")) & 07777, 0604u);
  EXPECT_EQ(names(), std::vector<std::string>{"arc.csv"});
}

// A set-user-ID or set-group-ID bit would pass to a file that now belongs to
// whoever saved it: the new file keeps only the read, write and run bits.
TEST_F(WholeFile, ReplacesAProgramWithoutItsSetIdBits) {
  makeFile(path("tool"), "old", 06755);
  ASSERT_EQ(modeOf(path("tool")) & 07777, 06755u);
  ASSERT_TRUE(writeWholeFile(path("tool"), "new"));
  EXPECT_EQ(fileText(path("tool")), "new");
  EXPECT_EQ(modeOf(path("tool")) & 07777, 0755u);
}

TEST_F(WholeFile, WritesThroughALinkThatStaysALink) {
  makeFile(path("drawing.svg"), "old", 0644);
  // The target is relative to the link's folder, not to the working directory.
  ASSERT_EQ(::symlink("drawing.svg", path("arc.svg").c_str()), 0);
  // A link to a file not made yet makes that file.
  ASSERT_EQ(::symlink("new.svg", path("dangling.svg").c_str()), 0);
  ASSERT_TRUE(writeWholeFile(path("arc.svg"), "through"));
  ASSERT_TRUE(writeWholeFile(path("dangling.svg"), "made"));
  EXPECT_TRUE(S_ISLNK(modeOf(path("arc.svg"))));
  EXPECT_TRUE(S_ISLNK(modeOf(path("dangling.svg"))));
  EXPECT_EQ(fileText(path("drawing.svg")), "through");
  EXPECT_EQ(fileText(path("new.svg")), "made");
  EXPECT_EQ(names(),
            (std::vector<std::string>{"arc.svg", "dangling.svg", "drawing.svg", "new.svg"}));
}

// A FIFO cannot be replaced: its reader gets the bytes and it stays a FIFO.
TEST_F(WholeFile, WritesAFifoDirectly) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  // The read end is opened first and without blocking; a blocking open would wait for a writer
  // that this same thread has yet to start.
  const int reader = ::open(path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(writeWholeFile(path("pipe"), "to the reader"));
  char text[32] = {};
  EXPECT_EQ(::read(reader, text, sizeof text), 13);
  ::close(reader);
  EXPECT_EQ(std::string(text), "to the reader");
  EXPECT_TRUE(S_ISFIFO(modeOf(path("pipe"))));
}

TEST_F(WholeFile, SaysWhatFailedAndWhy) {
  const Result<void, SaveError> noFolder = writeWholeFile(path("none/arc.svg"), "x");
  ASSERT_FALSE(noFolder);
  EXPECT_EQ(noFolder.error().step, SaveStep::Create);
  EXPECT_EQ(noFolder.error().error, ENOENT);
  // A link to itself can never be resolved, hence ELOOP.
  ASSERT_EQ(::symlink("loop", path("loop").c_str()), 0);
  const Result<void, SaveError> loop = writeWholeFile(path("loop"), "x");
  ASSERT_FALSE(loop);
  EXPECT_EQ(loop.error().step, SaveStep::Resolve);
  EXPECT_EQ(loop.error().error, ELOOP);
}

// Replacing it would get round its permissions, as writing it would not.
TEST_F(WholeFile, LeavesAFileItMayNotWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  makeFile(path("kept.csv"), "kept", 0444);
  const Result<void, SaveError> saved = writeWholeFile(path("kept.csv"), "new");
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().error, EACCES);
  EXPECT_EQ(fileText(path("kept.csv")), "kept");
}

// Stand-ins for a disk that is full after 4096 bytes and for one that cannot
// flush.
ssize_t fullAfter4096(int fd, const void* data, std::size_t size) {
  // The file offset serves as the count of bytes written so far. Given 10000 bytes at offset 0,
  // the first call writes 4096 and returns that short count; the next finds the offset at 4096 and
  // fails with ENOSPC.
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at >= 4096) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, data, std::min(size, static_cast<std::size_t>(4096 - at)));
}

int syncFails(int) {
  errno = EIO;
  return -1;
}

// One row: the calls to save with, write before sync, and the step and errno the save should
// report.
struct FailingDisk {
  const char* name;
  FileCalls calls;
  SaveError expected;
};

void PrintTo(const FailingDisk& c, std::ostream* os) {
  *os << c.name;
}

class WholeFileOnAFailingDisk : public WholeFile,
                                public ::testing::WithParamInterface<FailingDisk> {};

TEST_P(WholeFileOnAFailingDisk, LeavesTheOldFileAndNoTemporaryFile) {
  const FailingDisk& c = GetParam();
  makeFile(path("old.svg"), "the old picture", 0644);
  const Result<void, SaveError> saved =
      writeWholeFile(path("old.svg"), std::string(10000, 'n'), c.calls);
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().step, c.expected.step);
  EXPECT_EQ(saved.error().error, c.expected.error);
  EXPECT_EQ(fileText(path("old.svg")), "the old picture");
  EXPECT_EQ(names(), std::vector<std::string>{"old.svg"});
}

INSTANTIATE_TEST_SUITE_P(
    StandIns, WholeFileOnAFailingDisk,
    ::testing::Values(
        FailingDisk{"fullAfter4096", {fullAfter4096, ::fsync}, {SaveStep::Write, ENOSPC}},
        FailingDisk{"syncFails", {::write, syncFails}, {SaveStep::Sync, EIO}}),
    [](const ::testing::TestParamInfo<FailingDisk>& row) { return std::string(row.param.name); });

// A write(2) that a signal interrupts before it writes a byte, once.
int interruptions = 0;
ssize_t interruptedOnce(int fd, const void* data, std::size_t size) {
  if (interruptions++ == 0) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, data, size);
}

TEST_F(WholeFile, WritesAgainWhenASignalInterruptsAWrite) {
  makeFile(path("old.svg"), "the old picture", 0644);
  interruptions = 0;
  const std::string picture(10000, 'n');
  ASSERT_TRUE(writeWholeFile(path("old.svg"), picture, {interruptedOnce, ::fsync}));
  EXPECT_GE(interruptions, 2);
  EXPECT_EQ(fileText(path("old.svg")), picture);
  EXPECT_EQ(names(), std::vector<std::string>{"old.svg"});
}

// A stand-in fsync(2) that notes what it flushed: a folder or a file, its
// inode, and what the target held then.
struct Flush {
  bool folder;
  ino_t inode;
  std::string target;
  bool operator==(const Flush& other) const {
    return folder == other.folder && inode == other.inode && target == other.target;
  }
};
void PrintTo(const Flush& flush, std::ostream* os) {
  *os << (flush.folder ? "folder " : "file ") << flush.inode << " with the target \""
      << flush.target << '"';
}

std::vector<Flush> flushes;
std::string flushedTarget;

int noteFlush(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return -1;
  flushes.push_back({S_ISDIR(file.st_mode), file.st_ino, fileText(flushedTarget)});
  return ::fsync(fd);
}

// The new file is flushed before the rename and its folder after it, so that
// after a power cut the name holds the old file or the whole new one.
TEST_F(WholeFile, FlushesTheFileThenTheFolderThatHoldsTheNewName) {
  makeFile(path("arc.csv"), "old", 0644);
  flushes.clear();
  flushedTarget = path("arc.csv");
  ASSERT_TRUE(writeWholeFile(path("arc.csv"), "new", {::write, noteFlush}));
  EXPECT_EQ(flushes, (std::vector<Flush>{{false, inodeOf(path("arc.csv")), "old"},
                                         {true, inodeOf(folder_), "new"}}));
}

// A real full disk: a tmpfs too small for the new file, which only root can
// mount.
TEST_F(WholeFile, LeavesTheOldFileOnAFullDisk) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(errno);
  }
  // Set only once the mount has succeeded, so TearDown unmounts even when a later assertion fails.
  mounted_ = true;
  // The 64k mount holds 65536 bytes: the old 40000 fit, but not another 40000 beside them.
  makeFile(path("old.svg"), std::string(40000, 'o'), 0644);
  const Result<void, SaveError> saved = writeWholeFile(path("old.svg"), std::string(40000, 'n'));
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().error, ENOSPC);
  EXPECT_EQ(fileText(path("old.svg")), std::string(40000, 'o'));
  EXPECT_EQ(names(), std::vector<std::string>{"old.svg"});
}

}  // namespace
}  // namespace tolvane
