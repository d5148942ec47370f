// Refusing a tool's outputs that would overwrite one of its inputs or each other.
#ifndef ZZ_TOOLS_FILES_DISTINCT_FILES_H_
#define ZZ_TOOLS_FILES_DISTINCT_FILES_H_

#include <string>
#include <vector>

namespace tools {

// Throws ToolError when an output is the same file as an input ("OUT: is the input IN") or as
// another output ("A and B are the same output file"), as platform::same_file compares them:
// links, other spellings and descriptors ("-" for standard output) of one file are caught.
void check_distinct_files(const std::vector<std::string>& inputs,
                          const std::vector<std::string>& outputs);

}  // namespace tools

#endif  // ZZ_TOOLS_FILES_DISTINCT_FILES_H_
