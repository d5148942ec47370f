// Test support for the scenario tests: running the word processor's command line on a script
// with an add-in folder of its own, and reading what it printed.
#ifndef ZZ_HOST_SCENARIO_HOST_H_
#define ZZ_HOST_SCENARIO_HOST_H_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What one run of the command line needs.
struct HostRun {
  std::string name;                   // names the run's folder; unique among the tests
  std::string addin_folder;           // the add-in folder the run gets a copy of
  std::vector<std::string> left_out;  // files of that folder missing in the copy
  std::string script;
  int status = 0;  // the exit status the run ends with
};

// Returns the folder of the run named `name` under the test's temporary folder: its script,
// its registry file and its copy of the add-in folder.
std::filesystem::path run_folder(const std::string& name);

// Makes the run's folder afresh with its own copy of the add-in folder (the add-in writes its
// template copy into its folder at every connection, which runs in parallel must not share),
// runs the command line `word_host` on the script with a registry file in that folder in which
// the copy's add-in library is registered, and returns what it printed, standard error
// included. A run that does not end with the run's status is a test failure.
std::string run_word_host(const std::string& word_host, const HostRun& run);

// What one run of a program printed, and its exit status.
struct CommandRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the program `argv[0]` with the arguments `argv[1...]` (any bytes) and returns what it
// printed; `scratch` is a folder for the error stream's copy.
CommandRun run_command(const std::vector<std::string>& argv, const std::filesystem::path& scratch);

// Returns the lines of `output`.
std::vector<std::string> lines_of(const std::string& output);

// Returns how often `text` occurs in `output`.
size_t count_of(const std::string& output, const std::string& text);

// Returns the first of `in_order` that no line of `output` begins with after the lines that
// the ones before it matched, or nothing when each is found in this order.
std::optional<std::string> missing_in_order(const std::string& output,
                                            const std::vector<std::string>& in_order);

// Fails the test, showing `output`, unless lines of `output` begin with each of `in_order` in
// this order and none of `never` occurs in it.
void expect_printed(const std::string& output, const std::vector<std::string>& in_order,
                    const std::vector<std::string>& never);

}  // namespace host

#endif  // ZZ_HOST_SCENARIO_HOST_H_
