/*
 * Runs a child program with its standard streams on pipes, so that a test can feed it and capture
 * what it prints. The constructor spawns the child and keeps the parent's pipe ends; write and
 * readLine then allow a dialogue, and finish sends the last input, collects the remaining output
 * and reaps the child. A descriptor of -1 means closed, which is how the loops know that a stream
 * has ended. Output read but not yet handed out waits in outText_, which readLine and finish
 * share.
 */
#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace tolvane::cli::testing {

namespace {

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // dup2 clears close-on-exec on the child's copies only. Without the flag the child would
    // inherit in.write too and never see end of file on its stdin.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    closeFd(read);
    closeFd(write);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
};

void makeNonBlocking(int fd) {
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
    throw std::runtime_error("fcntl O_NONBLOCK failed");
  }
}

// Polls, trying again when a signal interrupts; the count of ready descriptors.
int pollAll(pollfd* fds, nfds_t count, int timeoutMs) {
  for (;;) {
    const int ready = poll(fds, count, timeoutMs);
    if (ready >= 0) return ready;
    if (errno != EINTR) throw std::runtime_error("poll failed");
  }
}

// Reads at most once per call, after poll has reported the descriptor. A hang-up without data also
// sets revents; read then returns 0 and the descriptor becomes -1, which ends the callers' loops.
void drain(int& fd, std::string& text, short revents) {
  if (revents == 0) return;
  char buffer[4096];
  const ssize_t count = read(fd, buffer, sizeof buffer);
  if (count > 0) {
    text.append(buffer, static_cast<std::size_t>(count));
  } else {
    closeFd(fd);
  }
}

// Feeds `input` and drains both outputs together, so neither side can block
// the other on a full pipe.
void exchange(int& in, std::string_view input, int& out, std::string& outText, int& err,
              std::string& errText) {
  if (input.empty()) closeFd(in);
  while (in >= 0 || out >= 0 || err >= 0) {
    // poll skips negative descriptors and leaves their revents at 0, so closed streams can stay in
    // the array.
    pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
    pollAll(fds, 3, -1);
    if (fds[0].revents != 0) {
      // Poll promises room for one page; more could block until the child
      // reads, while it waits for us to read its output.
      const ssize_t count = ::write(in, input.data(), std::min<std::size_t>(input.size(), 4096));
      if (count > 0) input.remove_prefix(static_cast<std::size_t>(count));
      // Closing gives the child end of file: 10000 bytes go out as 4096, 4096 and 1808, then the
      // pipe closes.
      if (count < 0 || input.empty()) closeFd(in);
    }
    drain(out, outText, fds[1].revents);
    drain(err, errText, fds[2].revents);
  }
}

}  // namespace

CalcProcess::CalcProcess(const ProcessRun& run) {
  // A child that exits without reading all its input must not end the test.
  signal(SIGPIPE, SIG_IGN);

  Pipe in, out, err;
  if (run.nonBlocking) {
    // The flag belongs to the open pipe end, so it survives dup2 into the child, while the
    // parent's ends stay blocking.
    makeNonBlocking(in.read);
    makeNonBlocking(out.write);
    fcntl(out.write, F_SETPIPE_SZ, 1);  // rounded up to one page
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  if (run.stdoutFile.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  } else {
    // Without O_CREAT the file must already exist. Nothing in the child then holds out.write, so
    // out_ reports end of file at once.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.stdoutFile.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  // An ignored signal stays ignored across exec, so the child needs the default restored.
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  // A copy elsewhere, where the tests run as a user who may not read the build.
  const char* copy = std::getenv("TOLVANE_CALC_PATH");
  std::string program = copy != nullptr ? copy : TOLVANE_CALC_PATH;
  argv.push_back(program.data());
  // argv needs mutable pointers, so these copies must outlive the posix_spawn call.
  std::vector<std::string> args = run.args;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  char locale[] = "LC_ALL=C";
  std::vector<std::string> entries = run.environment;
  std::vector<char*> environment = {locale};
  for (std::string& entry : entries) environment.push_back(entry.data());
  environment.push_back(nullptr);

  const int spawned =
      posix_spawn(&child_, program.c_str(), &actions, &attributes, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
  // The ends left in the Pipe objects close on return. A child end kept open here would stop the
  // outputs from ever reaching end of file.
  std::swap(in_, in.write);
  std::swap(out_, out.read);
  std::swap(err_, err.read);
}

CalcProcess::~CalcProcess() {
  if (child_ > 0) finish();
}

void CalcProcess::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(in_, text.data(), text.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("write to the child failed");
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
}

// Returns one line with its newline and keeps the rest: "12\n3" yields "12\n" and leaves "3". At
// end of file, or after ten seconds without activity, it returns whatever has arrived, possibly
// nothing.
std::string CalcProcess::readLine() {
  std::size_t newline;
  while ((newline = outText_.find('\n')) == std::string::npos && out_ >= 0) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (pollAll(fds, 2, 10000) == 0) break;
    drain(out_, outText_, fds[0].revents);
    drain(err_, errText_, fds[1].revents);
  }
  const std::size_t end = newline == std::string::npos ? outText_.size() : newline + 1;
  std::string line = outText_.substr(0, end);
  outText_.erase(0, end);
  return line;
}

ProcessResult CalcProcess::finish(std::string_view input) {
  ProcessResult result{};
  exchange(in_, input, out_, outText_, err_, errText_);
  int status = 0;
  while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  // Tells the destructor that the child is already reaped.
  child_ = -1;
  // Follows the shell convention: death by signal 11 gives 139.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = std::move(outText_);
  result.err = std::move(errText_);
  return result;
}

ProcessResult runCalc(const ProcessRun& run) {
  return CalcProcess(run).finish(run.input);
}

}  // namespace tolvane::cli::testing
