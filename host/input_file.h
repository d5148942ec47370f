// Reading a whole input file of the command line (a script or a document).
#ifndef ZZ_HOST_INPUT_FILE_H_
#define ZZ_HOST_INPUT_FILE_H_

#include <string>

namespace host {

// Returns the bytes of the file `path`. Throws HostError "PATH: is a directory" (a usage
// error) when it names a folder, and "PATH: REASON" with the system's reason (an input error)
// when it cannot be opened or read.
std::string read_input_file(const std::string& path);

}  // namespace host

#endif  // ZZ_HOST_INPUT_FILE_H_
