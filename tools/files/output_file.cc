// Output files through a temporary file and a rename, and the same-file checks.
#include "tools/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "tools/command_line/tool_error.h"

namespace tools {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& path, int error) {
  throw ToolError(path + ": " + std::strerror(error));
}

struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// stat follows symbolic links, so a link and its target give one identity. The result is nullopt
// when the path cannot be stat'd, for example when it does not exist.
std::optional<FileIdentity> identity_of(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

std::string absolute_path(const std::string& path) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(path, error);
  // weakly_canonical resolves the part that exists and normalizes the rest. On error the path is
  // only made absolute and normalized lexically.
  return error ? fs::absolute(path).lexically_normal().string() : resolved.string();
}

bool same_file(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> identity_a = identity_of(a), identity_b = identity_of(b);
  // When either file exists the identities decide, and one existing with one missing compares
  // unequal. Only two missing files compare by path: "dir/new" and "dir//new" normalize alike.
  if (identity_a || identity_b) return identity_a == identity_b;
  return absolute_path(a) == absolute_path(b);
}

// The permissions that open(2) would give a new file: 0666 less the process's umask.
mode_t default_mode() {
  // umask can only be read by setting it, so it is set to 0 and at once put back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a umask of 022 this gives 0644.
  return 0666 & ~mask;
}

}  // namespace

void check_distinct_files(const std::vector<std::string>& inputs,
                          const std::vector<std::string>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (const std::string& input : inputs) {
      if (same_file(outputs[i], input)) throw ToolError(outputs[i] + ": is the input " + input);
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (same_file(outputs[i], outputs[j])) {
        throw ToolError(outputs[j] + " and " + outputs[i] + " are the same output file");
      }
    }
  }
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
  std::error_code error;
  // A link is resolved so that the rename replaces its target and keeps the link. If resolving
  // fails, the given path is used.
  if (fs::is_symlink(path, error)) {
    const fs::path target = fs::canonical(path, error);
    if (!error) path_ = target.string();
  }
  const fs::path folder = fs::path(path_).parent_path();
  // The temporary sits in the target's folder so the rename stays within one file system.
  // "out/a.txt" gives "out/.a.txt.XXXXXX", and a bare name gives "./.a.txt.XXXXXX".
  temporary_ = (folder.empty() ? fs::path(".") : folder) /
               ("." + fs::path(path_).filename().string() + ".XXXXXX");
  // mkstemp overwrites the XXXXXX in the string itself, which is why it gets the mutable data().
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) {
    const int reason = errno;
    // Cleared so the destructor does not try to remove a file that was never created.
    temporary_.clear();
    fail(path, reason);
  }
  struct stat status;
  // & 07777 keeps the permission and special bits of an existing target and drops the file-type
  // bits.
  const mode_t mode = ::stat(path_.c_str(), &status) == 0 ? status.st_mode & 07777 : default_mode();
  ::fchmod(fd_, mode);
  buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile() {
  // An OutputFile that was not finished still holds its descriptor, and one that was not committed
  // still has a temporary to remove.
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void OutputFile::write(std::string_view bytes) {
  // Buffered bytes go out first when the new ones would overflow the buffer. A chunk of
  // kBufferSize or more then goes straight out through the emptied buffer.
  if (buffer_.size() + bytes.size() > kBufferSize) flush();
  if (bytes.size() >= kBufferSize) {
    buffer_ = bytes;
    flush();
  } else {
    buffer_ += bytes;
  }
}

void OutputFile::flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    // write may take only part of the bytes, so the loop goes on from where it stopped and retries
    // after EINTR.
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail(path_, errno);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
}

void OutputFile::finish() {
  // After finish fd_ is -1, so commit can call finish again with no effect.
  if (fd_ < 0) return;
  flush();
  const int synced = ::fsync(fd_);
  // errno is saved after each call because close may change it.
  const int sync_error = errno;
  const int closed = ::close(fd_);
  const int close_error = errno;
  // fd_ is reset before any throw, so the destructor does not close it again but still removes the
  // temporary.
  fd_ = -1;
  if (synced != 0) fail(path_, sync_error);
  if (closed != 0) fail(path_, close_error);
}

void OutputFile::commit() {
  finish();
  // rename replaces the target in one step. If it fails, temporary_ stays set and the destructor
  // removes the file.
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) fail(path_, errno);
  temporary_.clear();
}

void write_output_file(const std::string& path, std::string_view bytes) {
  // If write or commit throws, the destructor removes the temporary and the target is left as it
  // was.
  OutputFile file(path);
  file.write(bytes);
  file.commit();
}

}  // namespace tools
