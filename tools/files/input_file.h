// Reading a tool's input file whole, with the operating system's reason when it cannot be.
#ifndef ZZ_TOOLS_FILES_INPUT_FILE_H_
#define ZZ_TOOLS_FILES_INPUT_FILE_H_

#include <string>

namespace tools {

// Returns the bytes of the file at `path`. Throws ToolError "PATH: REASON" when it cannot be
// read: the OS reason ("No such file or directory", "Permission denied"), "is a directory"
// for a folder.
std::string read_input_file(const std::string& path);

}  // namespace tools

#endif  // ZZ_TOOLS_FILES_INPUT_FILE_H_
