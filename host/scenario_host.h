// Test support for the scenario tests: running the word processor's command line on a script
// with an add-in folder of its own, and reading what it printed.
#ifndef ZZ_HOST_SCENARIO_HOST_H_
#define ZZ_HOST_SCENARIO_HOST_H_

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// Runs the command line `word_host` on `script` in the empty folder `folder` (made afresh),
// with a registry file of its own there in which the add-in library of `addin_folder` is
// registered, and returns what it printed, standard error included. A run that does not end
// with status 0 is a test failure.
std::string run_word_host(const std::string& word_host, const std::filesystem::path& folder,
                          const std::string& addin_folder, const std::string& script);

// Returns a copy of `addin_folder` under the test's temporary folder, named after `name`,
// without the files `left_out`. Each run gets its own copy because the add-in writes its
// template copy into its folder at every connection, which runs in parallel must not share.
std::string private_addin_folder(const std::string& addin_folder,
                                 const std::vector<std::string>& left_out, const std::string& name);

// Returns the lines of `output`.
std::vector<std::string> lines_of(const std::string& output);

// Returns how often `text` occurs in `output`.
size_t count_of(const std::string& output, const std::string& text);

}  // namespace host

#endif  // ZZ_HOST_SCENARIO_HOST_H_
