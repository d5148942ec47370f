// Reads input files through the POSIX calls, so that every failure has its errno.
#include "tools/files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/text/message_text.h"
#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

// [[noreturn]] lets callers use fail without a return after it.
[[noreturn]] void fail(const std::string& path, const std::string& reason) {
  throw ToolError(platform::printable(path, platform::kPathCharacters) + ": " + reason);
}

}  // namespace

std::string read_input_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // errno is read right after the failed open, before any other call can change it.
  if (fd < 0) fail(path, std::strerror(errno));
  std::string bytes;
  struct stat status;
  // A failed fstat is recorded in error, which skips the read loop. The descriptor is still closed
  // before the error is reported.
  int error = ::fstat(fd, &status) != 0 ? errno : 0;
  // open with O_RDONLY can succeed on a directory, so it is named here. The descriptor is closed
  // first because fail throws.
  if (error == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    fail(path, "is a directory");
  }
  // The file is read in 64 KiB chunks until read returns 0, so its size never has to be known in
  // advance.
  char buffer[1 << 16];
  while (error == 0) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  ::close(fd);
  if (error != 0) fail(path, std::strerror(error));
  return bytes;
}

}  // namespace tools
