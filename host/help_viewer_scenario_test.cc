// The help button of the dictionary window in a run that shows nothing: the help viewer it
// starts holds none of the host's output, so `word_host ... | tail -1` returns at the end of
// the run, and no viewer is left behind once the run is over (on Qt's offscreen platform our
// viewer loads its page and ends).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The processes whose program is `program`.
std::vector<pid_t> processes_of(const fs::path& program) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;
    if (fs::read_symlink(entry.path() / "exe", unreadable) == program) {
      found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
  }
  return found;
}

// Sets an environment variable for as long as it lives.
class Setting {
 public:
  Setting(const char* name, const std::string& value) : name_(name) {
    setenv(name, value.c_str(), 1);
  }
  ~Setting() { unsetenv(name_); }

 private:
  const char* name_;
};

TEST(HelpViewerScenario, TheHelpButtonInARunThatShowsNothingLeavesNoViewerBehind) {
  const fs::path folder = run_folder("help_viewer");
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(ZZ_LOOKUP_ADDIN, folder / "addin");
  const fs::path viewer = folder / "addin" / "zz_help_viewer";
  fs::copy_file(ZZ_HELP_VIEWER_PROGRAM, viewer);
  // The setting names a script that marks the start, then becomes our viewer.
  const fs::path marker = folder / "viewer_started.txt";
  const fs::path starter = folder / "start_viewer.sh";
  std::ofstream(starter) << "#!/bin/sh\necho \"$@\" > '" << marker.string() << "'\nexec '"
                         << viewer.string() << "' \"$@\"\n";
  fs::permissions(starter, fs::perms::owner_all);
  std::ofstream(folder / "script.txt") << "start\nopen \"etxea da\"\nopen-window dictionary\n"
                                          "click frmInformazioGehiago cmdLaguntza\nquit\n";
  const Setting platform("QT_QPA_PLATFORM", "offscreen");
  const Setting setting("ZZ_HELP_VIEWER", starter.string());

  // The command as a person types it: the pipe ends when every writer of it has gone.
  const CommandRun run = run_command(
      {"/bin/sh", "-c",
       "\"$0\" --registry \"$1\" --register \"$2\" --script \"$3\" | tee \"$4\" | tail -1",
       ZZ_WORD_HOST, (folder / "registry.txt").string(),
       (folder / "addin" / "libTrbZUZU06.so").string(), (folder / "script.txt").string(),
       (folder / "out.txt").string()},
      folder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "> quit\n") << run.err;
  std::ifstream printed(folder / "out.txt");
  const std::string out{std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>()};
  EXPECT_EQ(out.find("<OK>"), std::string::npos) << out;  // no message box: the viewer started
  std::ifstream started(marker);
  std::string page;
  std::getline(started, page);
  EXPECT_EQ(page, (folder / "addin" / "Trobisk_eusk.hlp").string());

  // The viewer ends by itself; one still running after a bounded wait is a failure, and is
  // ended here so that the test leaves nothing behind.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::vector<pid_t> left = processes_of(viewer);
  while (!left.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    left = processes_of(viewer);
  }
  EXPECT_TRUE(left.empty()) << left.size() << " viewer processes left behind";
  for (pid_t pid : left) kill(pid, SIGKILL);
}

}  // namespace
}  // namespace host
