// The template copy through the platform's whole-or-nothing output files.
#include "addin/connection/template_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/errors/runtime_error.h"
#include "platform/output_files/output_file.h"
#include "platform/path/native_path.h"

namespace addin {
namespace {

// Every error raised in this file names the connection handler as its source.
constexpr char16_t kSource[] = u"Connect.AddinInstance_OnConnection";

// Wraps the number, a fixed description and the UTF-8 cause (path and system reason) converted to
// UTF-16.
[[noreturn]] void raise(int32_t number, const char16_t* description, const std::string& cause) {
  throw platform::RuntimeError(number, kSource, description, platform::from_utf8(cause));
}

// Returns the bytes of the file `path`; raises as copy_template says.
std::string read_master(const std::string& path) {
  // O_CLOEXEC keeps the descriptor from being inherited by a program the process starts with exec.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // For example, a missing master gives 53 with the cause "<folder>/missing.dot: No such file or
  // directory".
  if (fd < 0) raise(53, u"File not found", path + ": " + std::strerror(errno));
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    // The file is read in 64 KiB chunks until read returns 0; an EINTR interruption simply reads
    // again.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      // errno is saved before close, which may overwrite it.
      const int error = errno;
      ::close(fd);
      raise(75, u"Path/File access error", path + ": " + std::strerror(error));
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

void copy_template(const platform::Text& folder, std::u16string_view master,
                   std::u16string_view copy) {
  const auto path_of = [&](std::u16string_view name) {
    // Names are joined with "\" and native_path converts the result, so the causes show "/" as the
    // separator.
    return platform::native_path(platform::to_utf8(folder + u"\\" + platform::Text(name)));
  };
  // The master is read whole before anything is written, so a failed read leaves the copy
  // untouched.
  const std::string bytes = read_master(path_of(master));
  try {
    platform::write_output_file(path_of(copy), bytes);
  } catch (const platform::OutputFileError& error) {
    // An OutputFileError from writing becomes 75, with its message as the cause.
    raise(75, u"Path/File access error", error.what());
  }
}

}  // namespace addin
