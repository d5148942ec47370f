// Reads symbolic links one at a time, so that a link to a missing file yields that file.
#include "platform/output_files/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

std::string final_link_target(const std::string& path, int* error) {
  constexpr int kMaxLinks = 40;  // as the system's own limit
  std::filesystem::path current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return current.string();
    }
    std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 256) + 1,
                       '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) return current.string();
    target.resize(static_cast<std::size_t>(length));
    current = current.parent_path() / target;  // an absolute target replaces the folder
  }
  *error = ELOOP;
  return {};
}

}  // namespace platform
