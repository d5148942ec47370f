// The command-line convention of every tool in tools/:
// - options are "--name" or "--name VALUE" (also "--name=VALUE") and may stand anywhere among
//   the operands; "--" ends the options, so an operand may begin with "--";
// - "--help" prints the usage on the standard output and exits 0;
// - a usage error prints "TOOL: MESSAGE" and the synopsis on the standard error, exit 2;
// - an I/O or data error prints "TOOL: MESSAGE" (naming the file and the reason), exit 1;
// - warnings go to the standard error as "TOOL: warning: MESSAGE".
#ifndef ZZ_TOOLS_COMMAND_LINE_COMMAND_LINE_H_
#define ZZ_TOOLS_COMMAND_LINE_COMMAND_LINE_H_

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line/tool_error.h"

namespace tools {

struct OptionRule {
  std::string_view name;  // without the leading "--"
  bool takes_value = false;
};

// The options and operands of one run.
class CommandLine {
 public:
  // Parses `args` (without the program name). Throws UsageError naming an unknown option, an
  // option given twice, a value missing, or a value given to an option that takes none.
  CommandLine(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

  bool help() const { return help_; }
  bool has(std::string_view name) const { return options_.count(std::string(name)) > 0; }
  // Returns the value of `name`, or nothing when it was not given.
  std::optional<std::string> value(std::string_view name) const;
  const std::vector<std::string>& operands() const { return operands_; }

  // Throws UsageError unless there are between `least` and `most` operands.
  void expect_operands(std::size_t least, std::size_t most) const;

 private:
  bool help_ = false;
  std::map<std::string, std::string> options_;
  std::vector<std::string> operands_;
};

struct ToolSpec {
  std::string_view name;
  std::string_view synopsis;     // "usage: ..." lines, each ended by a line feed
  std::string_view description;  // printed after the synopsis by --help
  std::vector<OptionRule> options;
};

// Prints "TOOL: warning: MESSAGE" on the standard error.
void warn(std::string_view tool, std::string_view message);

// Runs `body` on the parsed command line under the convention above and returns the exit
// status: 0 when it returns, 2 for a UsageError, 1 for any other exception (a ToolError,
// a writer's data error, an output that cannot be written, lack of memory). A file size limit
// makes writes fail (with the OS reason) instead of ending the process; SIGINT, SIGTERM and
// SIGHUP remove the temporary files of the outputs being written, then end the process as the
// signal does.
int run_tool(int argc, char** argv, const ToolSpec& rule,
             const std::function<void(const CommandLine&)>& body);

}  // namespace tools

#endif  // ZZ_TOOLS_COMMAND_LINE_COMMAND_LINE_H_
