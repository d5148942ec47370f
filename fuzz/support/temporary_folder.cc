/*
 * Keeps one folder per process in a function-local static Folder: its constructor makes the folder
 * on the first call and its destructor removes it, with everything inside, when the process exits.
 * write_file writes the targets' files into it.
 */
#include "fuzz/support/temporary_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzing {
namespace {

struct Folder {
  explicit Folder(std::string_view target) {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, so the base falls back to /tmp.
    path = std::filesystem::path(base != nullptr && base[0] != 0 ? base : "/tmp") /
           (std::string(target) + "." + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of a destructor that runs at
    // exit.
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& temporary_folder(std::string_view target) {
  // Only the first call's target names the folder; later calls, whatever target they pass, get
  // that same path.
  static const Folder folder(target);
  return folder.path;
}

bool write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

}  // namespace fuzzing
