// Runs a program with its output streams sent to temporary files.
#include "tools/testing/run_command.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace tools::testing {
namespace {

// Reads from the start, because the child's writes left the shared file offset at the end; closing
// the file also deletes it.
std::string take_file(std::FILE* file) {
  std::string bytes;
  std::rewind(file);
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

}  // namespace

CommandResult run_command(const std::string& program, const std::vector<std::string>& args,
                          std::int64_t file_size_limit) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // Flushes every stdio buffer before the fork, so output the parent has buffered is not written a
  // second time by the child.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::fileno(out), STDOUT_FILENO);
    ::dup2(::fileno(err), STDERR_FILENO);
    // Limits the child's file size in bytes; writing past it raises SIGXFSZ, which by default
    // kills the child instead of letting it exit.
    if (file_size_limit > 0) {
      const rlimit limit{static_cast<rlim_t>(file_size_limit),
                         static_cast<rlim_t>(file_size_limit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  CommandResult result;
  int status = 0;
  // exit_status keeps its default when the fork or the wait fails or a signal ends the child; a
  // failed execv gives 127.
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
  }
  result.out = take_file(out);
  result.err = take_file(err);
  return result;
}

}  // namespace tools::testing
