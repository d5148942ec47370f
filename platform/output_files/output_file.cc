// Output files: regular targets through a temporary file and a rename, streams in place.
#include "platform/output_files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/output_files/link_target.h"
#include "platform/output_files/temporary_files.h"
#include "platform/text/message_text.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

[[noreturn]] void fail(const std::string& path, int error) {
  throw OutputFileError(path, error, std::strerror(error));
}

// Returns the name of a new temporary file beside `target`: ".NAME." and six random letters.
std::string temporary_name(const std::string& target) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::minstd_rand random(std::random_device{}());
  const std::filesystem::path path(target);
  std::string name = "." + path.filename().string() + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return (path.parent_path() / name).string();
}

}  // namespace

OutputFileError::OutputFileError(const std::string& path, int error_number,
                                 const std::string& reason)
    : std::runtime_error(printable(path, kPathCharacters) + ": " + reason),
      path_(path),
      error_number_(error_number) {}

std::optional<int> named_descriptor(std::string_view path) {
  if (path == "-" || path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(folder)) continue;
    const std::string_view number = path.substr(folder.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
    if (!number.empty() && error == std::errc() && end == number.data() + number.size() &&
        fd >= 0) {
      return fd;
    }
  }
  return std::nullopt;
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
  if (const std::optional<int> fd = named_descriptor(path)) {
    fd_ = *fd;
    owns_fd_ = false;
    stream_ = true;
    return;
  }
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) fail(path, EISDIR);
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
      open_stream(status.st_mode);
      return;
    }
    if (!S_ISREG(status.st_mode)) {
      throw OutputFileError(path, 0, "is not a regular file, a FIFO or a character device");
    }
  } else if (errno != ENOENT) {
    fail(path, errno);
  }
  int error = 0;
  target_ = final_link_target(path, &error);
  if (target_.empty()) fail(path, error);
  create_temporary();
  buffer_.reserve(kBufferSize);
}

void OutputFile::open_stream(int mode) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd_ < 0) fail(path_, errno);
  struct stat status;
  // The file must still be the kind it was when looked at: a regular file put in its place
  // would be written over in place instead of replaced whole.
  if (::fstat(fd_, &status) != 0 || (status.st_mode & S_IFMT) != (mode & S_IFMT)) {
    ::close(fd_);
    fd_ = -1;
    throw OutputFileError(path_, 0, "changed while it was opened");
  }
  stream_ = true;
}

void OutputFile::create_temporary() {
  struct stat status;
  const bool exists = ::stat(target_.c_str(), &status) == 0;
  // Made with open(2), not mkstemp, so that a new file gets the permissions of the umask.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = temporary_name(target_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
      const int reason = errno;
      temporary_.clear();
      fail(path_, reason);
    }
  }
  temporary_slot_ = register_temporary_file(temporary_);
  if (exists) ::fchmod(fd_, status.st_mode & 07777);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0 && owns_fd_) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  unregister_temporary_file(temporary_slot_);
}

void OutputFile::write(std::string_view bytes) {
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
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail(path_, errno);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
}

void OutputFile::finish() {
  if (fd_ < 0) return;
  flush();
  if (!owns_fd_) {
    fd_ = -1;
    return;
  }
  // A stream has nothing to make durable; a file is synced before it takes the target's place.
  const int synced = stream_ ? 0 : ::fsync(fd_);
  const int sync_error = errno;
  const int closed = ::close(fd_);
  const int close_error = errno;
  fd_ = -1;
  if (synced != 0) fail(path_, sync_error);
  if (closed != 0) fail(path_, close_error);
}

void OutputFile::commit() {
  finish();
  if (stream_) return;
  // Looked at again: what took the target's place while it was written is not replaced
  // unless it is a regular file.
  struct stat status;
  if (::lstat(target_.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    throw OutputFileError(path_, 0, "is no longer a regular file; it is left as it is");
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(path_, errno);
  temporary_.clear();
  unregister_temporary_file(temporary_slot_);
  temporary_slot_ = -1;
}

void write_output_file(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
