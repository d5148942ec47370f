// Runs a built tool for the tools' tests and collects what it printed and its exit status.
#ifndef ZZ_TOOLS_TESTING_RUN_COMMAND_H_
#define ZZ_TOOLS_TESTING_RUN_COMMAND_H_

#include <cstdint>
#include <string>
#include <vector>

namespace tools::testing {

struct CommandResult {
  int exit_status = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `program` with `args` and waits for it. A `file_size_limit` above 0 limits the size of
// the files it writes, as `ulimit -f` does.
CommandResult run_command(const std::string& program, const std::vector<std::string>& args,
                          std::int64_t file_size_limit = 0);

}  // namespace tools::testing

#endif  // ZZ_TOOLS_TESTING_RUN_COMMAND_H_
