// Input files read with the C library, so that a failure carries the system's reason.
#include "host/input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/console_text.h"
#include "host/host_error.h"

namespace host {
namespace {

// Throws a data-status HostError whose text is the printable path, a colon and the system's text
// for `error`; a file that does not exist, for example, reads "PATH: " and then the strerror text
// for ENOENT.
[[noreturn]] void fail(const std::string& path, int error) {
  throw HostError(printable(path) + ": " + std::strerror(error), kDataStatus);
}

// Closes the file on every way out of read_input_file, the throws included.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string read_input_file(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) fail(path, errno);
  struct stat status;
  // A failed fstat is not treated as an error here. Only a successful one that reports a folder
  // gives the usage error, and this happens before any read is tried.
  if (fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
    throw HostError(printable(path) + ": is a directory", kUsageStatus);
  }
  std::string bytes;
  char buffer[4096];
  while (size_t read = std::fread(buffer, 1, sizeof buffer, file.get())) bytes.append(buffer, read);
  // fread returns 0 both at the end of the file and on a failure, which ends the loop. ferror
  // tells the two apart, and the errno left by the failing read becomes the reason.
  if (std::ferror(file.get())) fail(path, errno);
  return bytes;
}

}  // namespace host
