// The registry file on disk and the setting that places it.
#include "platform/registry/registry_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::registry {
namespace {

// Function-local static built on first use. set_registry_file writes it, registry_file_path reads
// it, and the empty text means no setting.
std::string& registry_file_setting() {
  static std::string path;
  return path;
}

// Every error names the file first. Being noreturn lets load_registry_file end in a catch block
// with no return after it.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
  throw RegistryError("registry file '" + path + "': " + what);
}

}  // namespace

RegistryStore load_registry_file(const std::string& path) {
  std::error_code error;
  // The error_code form does not throw. A file that is simply absent gives false with no error and
  // reads as an empty store. A failure to check, such as an unreadable parent folder, is reported
  // instead.
  if (!std::filesystem::exists(path, error)) {
    if (error) fail(path, error.message());
    return RegistryStore();
  }
  // Rejects a folder or device here, before any attempt to read it.
  if (!std::filesystem::is_regular_file(path, error)) fail(path, "is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, "cannot be opened for reading");
  std::string bytes;
  try {
    // Reads the whole file as raw bytes. An exception here, such as running out of memory, is
    // rethrown as a RegistryError naming the file.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception& failure) {
    fail(path, std::string("cannot be read: ") + failure.what());
  }
  if (in.bad()) fail(path, "cannot be read");
  try {
    return parse_registry_text(bytes);
  } catch (const RegistryError& damaged) {
    fail(path, damaged.what());
  }
}

void save_registry_file(const RegistryStore& store, const std::string& path) {
  std::string text = format_registry_text(store);
  // The temporary lies beside the file, e.g. "/x/registry.txt.tmp1234" for process 1234. The
  // process id keeps two processes saving the same file from sharing one temporary.
  std::string temporary = path + ".tmp" + std::to_string(getpid());
  {
    // The inner scope closes the stream before the rename, so every byte is written out first.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) fail(path, "cannot write " + temporary + ": " + std::strerror(errno));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // A failed write removes the partial temporary; the old file has not been touched.
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      fail(path, "cannot write " + temporary);
    }
  }
  std::error_code error;
  // The rename puts the complete new text in the file's place in one step. If it fails, the
  // temporary is removed and the old file stays as it was.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    fail(path, "cannot be replaced: " + error.message());
  }
}

void set_registry_file(const std::string& path) { registry_file_setting() = path; }

std::string registry_file_path() {
  // The setting wins over the environment. set_registry_file("") empties it, so the variable is
  // used again.
  if (!registry_file_setting().empty()) return registry_file_setting();
  const char* variable = getenv(kRegistryFileVariable);
  // A variable that is set but empty counts as unset.
  if (variable != nullptr && variable[0] != '\0') return variable;
  throw RegistryError(std::string("no registry file: set ") + kRegistryFileVariable +
                      " to the registry file's path");
}

}  // namespace platform::registry
