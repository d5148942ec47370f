// Writing an output file whole or not at all, without ever replacing what is not a regular
// file. The output path's links are followed to their final target:
// - a regular file, or none (a missing file, or a link that points nowhere yet), is written to
//   a new temporary file in the target's folder, which is renamed over the target only when
//   complete; a link stays a link, and its target is what gets written;
// - a FIFO or a character device is opened and written in place, as a stream;
// - standard output, named "-" or "/dev/stdout", and an open descriptor named "/dev/fd/N" or
//   "/proc/self/fd/N" (also "/dev/stderr"), is written in place, as a stream, and left open;
// - anything else (a folder, a block device, a socket) is refused.
// A stream gets what was written before a failure; nothing is unlinked or renamed for it.
#ifndef ZZ_PLATFORM_OUTPUT_FILES_OUTPUT_FILE_H_
#define ZZ_PLATFORM_OUTPUT_FILES_OUTPUT_FILE_H_

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// An output that cannot be written. what() is "PATH: REASON", the path as the caller gave it
// (quoted for a message) and the system's reason.
class OutputFileError : public std::runtime_error {
 public:
  OutputFileError(const std::string& path, int error_number, const std::string& reason);
  const std::string& path() const { return path_; }
  // The errno of the failure, or 0 when the reason is not the system's.
  int error_number() const { return error_number_; }

 private:
  std::string path_;
  int error_number_;
};

// Returns the descriptor that `path` names as standard output or as an open descriptor ("-",
// "/dev/stdout", "/dev/stderr", "/dev/fd/N", "/proc/self/fd/N"), or nothing.
std::optional<int> named_descriptor(std::string_view path);

// An output file being written. Until commit() a regular target is untouched, and an
// OutputFile dropped without commit() removes its temporary file (a signal does too, in a
// process that called remove_temporary_files_on_signals). A new regular file gets the
// permissions that open(2) gives, an existing one keeps its own.
class OutputFile {
 public:
  // Opens the output: creates the temporary file, or opens the stream (opening a FIFO waits
  // for its reader). Throws OutputFileError naming `path`.
  explicit OutputFile(const std::string& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Returns whether the output is written in place as a stream.
  bool is_stream() const { return stream_; }

  // Appends `bytes`. Throws OutputFileError with the reason (a full disk, a file size limit).
  void write(std::string_view bytes);

  // Writes out what is buffered and closes the temporary file (a regular target is still
  // untouched) or the stream. Throws as write() does. commit() calls it when it was not called.
  void finish();

  // Renames the finished temporary file over the target; for a stream, only finishes it.
  // Throws as write() does, and when something that is not a regular file has taken the
  // target's place meanwhile (it stays).
  void commit();

 private:
  void open_stream(int mode);  // `mode`: the st_mode the file was found with
  void create_temporary();
  void flush();

  std::string path_;       // as given, for messages
  std::string target_;     // the final target of a regular output
  std::string temporary_;  // empty once renamed or removed
  int temporary_slot_ = -1;
  std::string buffer_;
  int fd_ = -1;
  bool owns_fd_ = true;
  bool stream_ = false;
};

// Writes `bytes` as the whole output `path` through an OutputFile.
void write_output_file(const std::string& path, std::string_view bytes);

}  // namespace platform

#endif  // ZZ_PLATFORM_OUTPUT_FILES_OUTPUT_FILE_H_
