// The two failures of a command-line tool in tools/: a usage error (exit status 2) and an I/O
// or data error (exit status 1), each carrying the message that the tool prints.
#ifndef ZZ_TOOLS_COMMAND_LINE_TOOL_ERROR_H_
#define ZZ_TOOLS_COMMAND_LINE_TOOL_ERROR_H_

#include <stdexcept>

namespace tools {

// A bad option, option value or operand count; the message names it.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be read or written, or data that cannot be used; the message names the
// file and the reason.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tools

#endif  // ZZ_TOOLS_COMMAND_LINE_TOOL_ERROR_H_
