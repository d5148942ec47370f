// The file-system object on the C library and std::filesystem, with their failures mapped to
// the platform's run-time errors.
#include "platform/files/file_system_object.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/path/native_path.h"
#include "platform/errors/runtime_error.h"

namespace platform {
namespace {

constexpr char16_t kSource[] = u"Scripting.FileSystemObject";

[[noreturn]] void raise(int32_t number, const char16_t* description) {
  throw RuntimeError(number, kSource, description);
}

[[noreturn]] void raise_file_not_found() { raise(53, u"File not found"); }
[[noreturn]] void raise_permission_denied() { raise(70, u"Permission denied"); }

std::filesystem::path os_path(const Text& path) {
  return std::filesystem::path(native_path(to_utf8(path)));
}

bool is_permission_error(std::errc code) {
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
         code == std::errc::read_only_file_system || code == std::errc::is_a_directory ||
         code == std::errc::text_file_busy;
}

}  // namespace

Text TextStream::Read(int32_t count) {
  if (!file_) raise(52, u"Bad file name or number");
  if (count < 0) raise(5, u"Invalid procedure call or argument");
  if (count == 0) return Text();
  if (AtEndOfStream()) raise(62, u"Input past end of file");
  // Read in pieces, so that a large count costs memory only for the bytes the file has.
  std::string bytes;
  char piece[4096];
  size_t wanted = static_cast<size_t>(count);
  while (bytes.size() < wanted) {
    size_t got = std::fread(piece, 1, std::min(sizeof piece, wanted - bytes.size()), file_.get());
    bytes.append(piece, got);
    if (got == 0) break;
  }
  if (std::ferror(file_.get())) raise(57, u"Device I/O error");
  return from_ansi(bytes);
}

bool TextStream::AtEndOfStream() const {
  if (!file_) return true;
  int c = std::getc(file_.get());
  if (c == EOF) return true;
  std::ungetc(c, file_.get());
  return false;
}

void TextStream::Close() { file_.reset(); }

void FileSystemObject::CopyFile(const Text& source, const Text& destination,
                                bool overwrite) const {
  std::filesystem::path from = os_path(source);
  std::filesystem::path to = os_path(destination);
  std::error_code error;
  if (!std::filesystem::is_regular_file(from, error)) {
    if (std::filesystem::exists(from, error)) raise_permission_denied();
    raise_file_not_found();
  }
  if (std::filesystem::is_directory(to, error)) raise_permission_denied();
  auto options = overwrite ? std::filesystem::copy_options::overwrite_existing
                           : std::filesystem::copy_options::none;
  if (std::filesystem::copy_file(from, to, options, error)) return;
  std::errc code = static_cast<std::errc>(error.value());
  if (code == std::errc::file_exists && !overwrite) raise(58, u"File already exists");
  if (code == std::errc::no_such_file_or_directory) raise(76, u"Path not found");
  if (is_permission_error(code) || code == std::errc::file_exists) raise_permission_denied();
  raise(75, u"Path/File access error");
}

TextStream FileSystemObject::OpenTextFile(const Text& path) const {
  std::string name = os_path(path).string();
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    std::errc code = static_cast<std::errc>(errno);
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory ||
        name.empty()) {
      raise_file_not_found();
    }
    if (is_permission_error(code)) raise_permission_denied();
    raise(75, u"Path/File access error");
  }
  TextStream stream(file);
  struct stat status;
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) raise_permission_denied();
  return stream;
}

}  // namespace platform
