// Running the command line from a test.
#include "host/scenario_host.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>

#include <fstream>
#include <iterator>

namespace host {

// The folder depends only on `name`, so a test can reopen a run's files afterwards, and runs
// sharing a name would share one folder.
std::filesystem::path run_folder(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("run_" + name);
}

std::string run_word_host(const std::string& word_host, const HostRun& run) {
  const std::filesystem::path folder = run_folder(run.name);
  const std::filesystem::path addin = folder / "addin";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // With default options only the folder's own files are copied, not its subfolders; removing a
  // left-out name that the folder lacks does nothing.
  std::filesystem::copy(run.addin_folder, addin);
  for (const std::string& file : run.left_out) std::filesystem::remove(addin / file);
  std::ofstream(folder / "script.txt") << run.script;
  // 2>&1 sends standard error into the same pipe, so the returned text holds both streams.
  const std::string command = word_host + " --registry " + (folder / "registry.txt").string() +
                              " --register " + (addin / "libTrbZUZU06.so").string() + " --script " +
                              (folder / "script.txt").string() + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return output;
  }
  char buffer[4096];
  while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  const int status = pclose(pipe);
  // A run ended by a signal has no exit status, so -1 is compared instead, a value no normal exit
  // gives.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, run.status) << output;
  return output;
}

CommandRun run_command(const std::vector<std::string>& argv, const std::filesystem::path& scratch) {
  CommandRun run;
  const std::filesystem::path err_file = scratch / "stderr.txt";
  std::string command;
  for (const std::string& word : argv) {
    command += " '";
    // Each word is single-quoted, and each quote inside it becomes '\'' (close, escaped quote,
    // reopen), so the shell passes every byte as one argument: it's becomes 'it'\''s'.
    for (char c : word) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  // Standard error goes to a file so the two streams stay apart; the file is read only after
  // pclose, when the shell has finished writing it.
  command += " 2>'" + err_file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return run;
  }
  char buffer[4096];
  while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, read);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(err_file, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return run;
}

// Only text ended by a newline makes a line: "a\nb" gives just "a", and empty output gives no
// lines.
std::vector<std::string> lines_of(const std::string& output) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(output.substr(start, end - start));
  }
  return lines;
}

size_t count_of(const std::string& output, const std::string& text) {
  size_t count = 0;
  // The search restarts one past each match, so overlapping matches count: "aa" occurs twice in
  // "aaa".
  for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) {
    ++count;
  }
  return count;
}

std::optional<std::string> missing_in_order(const std::string& output,
                                            const std::vector<std::string>& in_order) {
  const std::vector<std::string> lines = lines_of(output);
  size_t next = 0;
  for (const std::string& expected : in_order) {
    while (next < lines.size() && lines[next].find(expected) != 0) ++next;
    if (next == lines.size()) return expected;
    ++next;
  }
  return std::nullopt;
}

void expect_printed(const std::string& output, const std::vector<std::string>& in_order,
                    const std::vector<std::string>& never) {
  const std::optional<std::string> missing = missing_in_order(output, in_order);
  EXPECT_FALSE(missing) << "missing, or out of order: " << missing.value_or("") << "\n" << output;
  for (const std::string& text : never) {
    EXPECT_EQ(count_of(output, text), 0u) << text << "\n" << output;
  }
}

}  // namespace host
