// The help viewer and the detached start of a program.
#include "addin/windows/help_viewer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "addin/core/module_state.h"
#include "platform/path/native_path.h"

namespace addin {
namespace {

// Writes the whole `value`, retrying on interruption; a pipe of the child, so nothing else.
void write_errno(int fd, int value) {
  const char* bytes = reinterpret_cast<const char*>(&value);
  size_t left = sizeof value;
  while (left > 0) {
    const ssize_t written = write(fd, bytes, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    left -= static_cast<size_t>(written);
  }
}

}  // namespace

std::string help_viewer_path() {
  const char* setting = std::getenv(kHelpViewerVariable);
  if (setting != nullptr && *setting != '\0') return setting;
  return platform::native_path(platform::to_utf8(AddInKarpeta)) + "/" + kDefaultHelpViewer;
}

int start_program(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return EINVAL;
  // Everything the children use is made before the fork: they only call async-signal-safe
  // functions.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;

  // The first child starts the program in a second child and ends at once, so the program is
  // no child of ours and nobody need wait for it. The program's exec closes the report pipe;
  // a failing exec writes its errno there first.
  const pid_t child = fork();
  if (child < 0) {
    const int failure = errno;
    close(report[0]);
    close(report[1]);
    return failure;
  }
  if (child == 0) {
    close(report[0]);
    const pid_t program = fork();
    if (program == 0) {
      // A session of its own, and nothing of ours open: the program never holds the host's
      // terminal or output (a pipe the host writes into stays the host's alone).
      setsid();
      const int nothing = open("/dev/null", O_RDWR);
      if (nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        if (nothing > STDERR_FILENO) close(nothing);
      }
      execv(argv[0], argv.data());
      write_errno(report[1], errno);
      _exit(127);
    }
    if (program < 0) write_errno(report[1], errno);
    _exit(0);
  }
  close(report[1]);
  int failure = 0;
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return got == static_cast<ssize_t>(sizeof failure) ? failure : 0;
}

}  // namespace addin
