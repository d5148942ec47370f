// The scripting runtime's file-system object as the add-in uses it: copying a file, and reading
// a text file as ANSI (Windows-1252) characters. Paths may use "\" or "/" as separators and are
// UTF-16 texts (UTF-8 for the operating system). Failures are run-time errors with the
// platform's numbers:
//   53  File not found            the file to open or copy does not exist
//   58  File already exists       the copy may not overwrite and the destination exists
//   62  Input past end of file    a read at the end of a stream
//   70  Permission denied         the file may not be read or written, or is a folder
//   76  Path not found            the destination's folder does not exist
//   75  Path/File access error    any other failure to open or copy
//   57  Device I/O error          a read that fails after opening
#ifndef ZZ_PLATFORM_FILE_SYSTEM_OBJECT_H_
#define ZZ_PLATFORM_FILE_SYSTEM_OBJECT_H_

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/text/text.h"

namespace platform {

// A text file open for reading. Each byte of the file is one character, read in the system's
// ANSI code page, unchanged (no line-end translation; a zero byte is a character too).
class TextStream {
 public:
  // Returns the next `count` characters, fewer when the file ends first. Throws RuntimeError 62
  // when the stream is already at its end (and `count` > 0), 5 for a negative count, 57 when
  // reading fails, 52 after Close.
  Text Read(int32_t count);

  // Returns whether every character has been read (true after Close).
  bool AtEndOfStream() const;

  // Closes the file; the stream can no longer be read.
  void Close();

 private:
  friend class FileSystemObject;
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  explicit TextStream(std::FILE* file) : file_(file) {}

  std::unique_ptr<std::FILE, FileCloser> file_;
};

class FileSystemObject {
 public:
  // Copies the file `source` to the file `destination`, replacing an existing destination when
  // `overwrite` is true.
  void CopyFile(const Text& source, const Text& destination, bool overwrite = true) const;

  // Opens the existing file `path` for reading as ANSI text; a missing file is not created.
  TextStream OpenTextFile(const Text& path) const;
};

}  // namespace platform

#endif  // ZZ_PLATFORM_FILE_SYSTEM_OBJECT_H_
