// Tests of the help viewer's setting and of the detached start of a program.
#include "addin/windows/help_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "addin/core/module_state.h"

namespace addin {
namespace {

namespace fs = std::filesystem;

fs::path temp_path(const std::string& name) { return fs::temp_directory_path() / name; }

// Returns the file's text once the started program has written its last line, waiting at most
// 10 s.
std::string wait_for(const fs::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    if (!text.str().empty() && text.str().back() == '\n') return text.str();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "(nothing written)";
}

TEST(StartProgramTest, StartsTheProgramWithItsArgumentsAsTheyAreAndNothingOfOurs) {
  const fs::path out = temp_path("recorded_arguments.txt");
  fs::remove(out);
  // A path with spaces and shell characters reaches the program as one argument. The program
  // leads a session of its own and holds none of our standard streams.
  const std::string help_file = "/tmp/a folder/$HOME; Trobisk 'gazt'.hlp";
  EXPECT_EQ(start_program({ZZ_RECORD_ARGUMENTS, out.string(), help_file}), 0);
  EXPECT_EQ(wait_for(out), help_file + "\nown session; /dev/null /dev/null /dev/null\n");
}

TEST(StartProgramTest, ReportsAProgramThatCannotRun) {
  EXPECT_EQ(start_program({temp_path("no_such_viewer").string(), "help.hlp"}), ENOENT);
  const fs::path not_executable = temp_path("not_executable_viewer");
  std::ofstream(not_executable) << "text\n";
  fs::permissions(not_executable, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(start_program({not_executable.string(), "help.hlp"}), EACCES);
  EXPECT_EQ(start_program({}), EINVAL);
  // The search path is not used.
  EXPECT_EQ(start_program({"true"}), ENOENT);
}

TEST(HelpViewerPathTest, TheSettingOrOurViewerInTheAddInFolder) {
  const platform::Text folder = AddInKarpeta;
  AddInKarpeta = u"/opt/trobisk\\TrbZUZU06";
  unsetenv(kHelpViewerVariable);
  EXPECT_EQ(help_viewer_path(), "/opt/trobisk/TrbZUZU06/zz_help_viewer");
  setenv(kHelpViewerVariable, "/usr/bin/viewer", 1);
  EXPECT_EQ(help_viewer_path(), "/usr/bin/viewer");
  unsetenv(kHelpViewerVariable);
  AddInKarpeta = folder;
}

}  // namespace
}  // namespace addin
