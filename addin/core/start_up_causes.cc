// The cause lines of the add-in's start-up failures.
#include "addin/core/start_up_causes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/path/native_path.h"

namespace addin {

using platform::Text;

// Flushing standard output before writing to the error stream keeps this line in order with the
// boxes already printed there.
void report_cause(const Text& cause) {
  std::fflush(stdout);
  std::fprintf(stderr, "TrbZUZU06: %s\n", platform::to_utf8(cause).c_str());
}

Text system_path(const Text& path) {
  return platform::from_utf8(platform::native_path(platform::to_utf8(path)));
}

std::optional<Text> file_problem(const Text& path) {
  const std::string name = platform::native_path(platform::to_utf8(path));
  // The file is opened only to test whether it can be read; O_NONBLOCK keeps a FIFO or a device
  // from blocking the open.
  const int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int reason = file < 0 ? errno : 0;
  struct stat status;
  // A folder opens read-only without error, so fstat is what marks it as EISDIR.
  if (file >= 0 && fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) reason = EISDIR;
  if (file >= 0) close(file);
  if (reason == 0) return std::nullopt;
  return platform::from_utf8(name) + u": " + platform::from_utf8(std::strerror(reason));
}

void report_load_failure(const std::vector<Text>& paths, const Text& what) {
  Text files;
  for (const Text& path : paths) {
    // The first unreadable file ends the report, and the files after it are not checked.
    if (std::optional<Text> problem = file_problem(path)) {
      report_cause(*problem);
      return;
    }
    // This is reached only for readable files, which are gathered as "a, b" ahead of `what`.
    files += (files.empty() ? u"" : u", ") + system_path(path);
  }
  report_cause(files + u": " + what);
}

}  // namespace addin
