// Writing a tool's output files whole or not at all, and refusing outputs that would overwrite
// an input or each other.
#ifndef ZZ_TOOLS_FILES_OUTPUT_FILE_H_
#define ZZ_TOOLS_FILES_OUTPUT_FILE_H_

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Throws ToolError when an output is the same file as an input ("OUT: is the input IN") or as
// another output ("A and B are the same output file"). Files that exist are compared by
// device and inode, so links and other spellings of one file are caught; an output that does
// not exist yet is compared with the other outputs by its absolute path.
void check_distinct_files(const std::vector<std::string>& inputs,
                          const std::vector<std::string>& outputs);

// An output file being written. The bytes go to a new temporary file in the target's folder,
// which takes the target's place at commit(); until then the target is untouched, and an
// OutputFile dropped without commit() removes its temporary. The file created gets the
// target's permissions when the target exists (the process's defaults otherwise); a target
// that is a symbolic link is replaced where the link points.
class OutputFile {
 public:
  // Creates the temporary file. Throws ToolError naming `path` and the OS reason.
  explicit OutputFile(const std::string& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Appends `bytes`. Throws ToolError naming the target and the OS reason (a full disk, a file
  // size limit).
  void write(std::string_view bytes);

  // Writes out what is buffered and closes the temporary file; the target is still untouched.
  // Throws ToolError as write() does. Called by commit() when it was not called before.
  void finish();

  // Renames the finished temporary file over the target. Throws ToolError as write() does.
  void commit();

 private:
  void flush();

  std::string path_;       // the target, links resolved
  std::string temporary_;  // empty once committed or removed
  std::string buffer_;
  int fd_ = -1;
};

// Writes `bytes` as the whole file `path` through an OutputFile.
void write_output_file(const std::string& path, std::string_view bytes);

}  // namespace tools

#endif  // ZZ_TOOLS_FILES_OUTPUT_FILE_H_
