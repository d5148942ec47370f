// The file-system object on the C library and std::filesystem, with their failures mapped to
// the platform's run-time errors.
#include "platform/files/file_system_object.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/errors/runtime_error.h"
#include "platform/path/native_path.h"

namespace platform {
namespace {

constexpr char16_t kSource[] = u"Scripting.FileSystemObject";

// Every failure carries kSource as its source; the cause stays empty unless a caller gives one.
[[noreturn]] void raise(int32_t number, const char16_t* description, const Text& cause = {}) {
  throw RuntimeError(number, kSource, description, cause);
}

// Returns the cause of a failure on `path`: the path as the system writes it and its reason.
Text cause_of(const Text& path, const std::string& reason) {
  // The cause is the path in native_path's form, then ": ", then the system's reason text.
  return from_utf8(native_path(to_utf8(path))) + u": " + from_utf8(reason);
}

[[noreturn]] void raise_file_not_found(const Text& cause) { raise(53, u"File not found", cause); }
[[noreturn]] void raise_permission_denied(const Text& cause) {
  raise(70, u"Permission denied", cause);
}

std::filesystem::path os_path(const Text& path) {
  return std::filesystem::path(native_path(to_utf8(path)));
}

// These codes all become error 70; a folder in the way and a busy file count as denied permission
// too.
bool is_permission_error(std::errc code) {
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
         code == std::errc::read_only_file_system || code == std::errc::is_a_directory ||
         code == std::errc::text_file_busy;
}

}  // namespace

Text TextStream::Read(int32_t count) {
  // A closed stream gives 52 before the count is checked, so Read(-1) after Close gives 52, not 5.
  if (!file_) raise(52, u"Bad file name or number");
  if (count < 0) raise(5, u"Invalid procedure call or argument");
  // A zero count returns "" before the end test, so Read(0) at the end of the file gives no error
  // 62.
  if (count == 0) return Text();
  if (AtEndOfStream()) raise(62, u"Input past end of file");
  // Read in pieces, so that a large count costs memory only for the bytes the file has.
  std::string bytes;
  char piece[4096];
  // The count is at least 1 here; for example, a count of 100 with 3 bytes left reads 3, then asks
  // for 97, gets 0 and stops.
  size_t wanted = static_cast<size_t>(count);
  while (bytes.size() < wanted) {
    size_t got = std::fread(piece, 1, std::min(sizeof piece, wanted - bytes.size()), file_.get());
    bytes.append(piece, got);
    if (got == 0) break;
  }
  // A short read is the normal end of the file; only ferror tells a real failure apart from it.
  if (std::ferror(file_.get())) raise(57, u"Device I/O error");
  return from_ansi(bytes);
}

bool TextStream::AtEndOfStream() const {
  if (!file_) return true;
  // Peeks at one byte and pushes it back, so the read position is unchanged.
  int c = std::getc(file_.get());
  if (c == EOF) return true;
  std::ungetc(c, file_.get());
  return false;
}

void TextStream::Close() { file_.reset(); }

void FileSystemObject::CopyFile(const Text& source, const Text& destination, bool overwrite) const {
  std::filesystem::path from = os_path(source);
  std::filesystem::path to = os_path(destination);
  std::error_code error;
  // The error_code overloads keep std::filesystem from throwing; a source that exists but is not a
  // regular file, such as a folder, gives 70, and a missing one gives 53.
  if (!std::filesystem::is_regular_file(from, error)) {
    if (std::filesystem::exists(from, error))
      raise_permission_denied(cause_of(source, "not a file"));
    raise_file_not_found(cause_of(source, std::strerror(ENOENT)));
  }
  // A folder as destination is refused with 70 before any copying.
  if (std::filesystem::is_directory(to, error)) {
    raise_permission_denied(cause_of(destination, std::strerror(EISDIR)));
  }
  auto options = overwrite ? std::filesystem::copy_options::overwrite_existing
                           : std::filesystem::copy_options::none;
  if (std::filesystem::copy_file(from, to, options, error)) return;
  std::errc code = static_cast<std::errc>(error.value());
  const Text cause = cause_of(destination, error.message());
  // file_exists without overwrite is 58; with overwrite it can only come from copying a file onto
  // itself, which falls to 70 below.
  if (code == std::errc::file_exists && !overwrite) raise(58, u"File already exists", cause);
  // The destination's folder is missing.
  if (code == std::errc::no_such_file_or_directory) raise(76, u"Path not found", cause);
  if (is_permission_error(code) || code == std::errc::file_exists) raise_permission_denied(cause);
  raise(75, u"Path/File access error", cause);
}

TextStream FileSystemObject::OpenTextFile(const Text& path) const {
  // The converted name is kept so that an empty path can be told apart from other failures.
  std::string name = os_path(path).string();
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    const int number = errno;
    const Text cause = cause_of(path, std::strerror(number));
    std::errc code = static_cast<std::errc>(number);
    // An empty name gives 53 whatever errno says.
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory ||
        name.empty()) {
      raise_file_not_found(cause);
    }
    if (is_permission_error(code)) raise_permission_denied(cause);
    raise(75, u"Path/File access error", cause);
  }
  // The stream owns the file before the folder check, so the file is closed when that check
  // throws.
  TextStream stream(file);
  struct stat status;
  // fopen can succeed on a folder, so fstat decides; a failing fstat is reported as 70 too.
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
    raise_permission_denied(cause_of(path, std::strerror(EISDIR)));
  }
  return stream;
}

}  // namespace platform
