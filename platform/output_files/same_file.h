// Whether two paths name one file, for refusing an output that would overwrite an input.
#ifndef ZZ_PLATFORM_OUTPUT_FILES_SAME_FILE_H_
#define ZZ_PLATFORM_OUTPUT_FILES_SAME_FILE_H_

#include <string>

namespace platform {

// Returns whether `a` and `b` name the same file. Files that exist are compared by device and
// inode, so links and other spellings of one file are caught, and a path that names a
// descriptor ("-", "/dev/fd/N", see named_descriptor) is the file open there; two paths of
// which neither exists are compared by their absolute, normalised spelling.
bool same_file(const std::string& a, const std::string& b);

// Returns whether the file or the missing file `path` would lie, its links followed, in the
// folder `folder` (compared by device and inode).
bool lies_in_folder(const std::string& path, const std::string& folder);

}  // namespace platform

#endif  // ZZ_PLATFORM_OUTPUT_FILES_SAME_FILE_H_
