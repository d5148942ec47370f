// The web window of word_host on the real browser engine (--web-engine, under Qt's offscreen
// platform) against a loopback dictionary site: the dictionary window's web button on a word
// looked up in the fixture dictionary loads the lemma's page, and wait-page prints the window's
// caption and address box once it is loaded, and the run ends cleanly every time, thirty runs
// in a row. Without --web-engine the scripted engine stays, loads nothing, and wait-page waits
// for nothing. As root, without the sandbox turned off, --web-engine and --gui end before the
// first step, naming the setting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "host/scenario_host.h"
#include "platform/forms_qt_web/testing/dictionary_site.h"
#include "platform/forms_qt_web/testing/loopback_server.h"

namespace host {
namespace {

using platform::forms_qt_web::LoopbackServer;

constexpr char kScript[] =
    "start\nopen \"etxea da\"\nopen-window dictionary\nclick frmInformazioGehiago cmdWeb\n"
    "wait-page frmWeb 30000\nquit\n";

// Unsets an environment variable for as long as it lives.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~Unset() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

class WebEngineScenario : public testing::Test {
 protected:
  WebEngineScenario() { setenv("ZZ_ONLINE_DICTIONARY", server_.base().c_str(), 1); }
  ~WebEngineScenario() override { unsetenv("ZZ_ONLINE_DICTIONARY"); }

  // Runs word_host with `option` (none when empty) on the script, on a copy of the fixture
  // add-in folder of its own.
  CommandRun run(const std::string& name, const std::string& option) const {
    const std::filesystem::path folder = run_folder(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(ZZ_LOOKUP_ADDIN, folder / "addin");
    std::ofstream(folder / "script.txt") << kScript;
    std::vector<std::string> argv = {ZZ_WORD_HOST};
    if (!option.empty()) argv.push_back(option);
    for (const std::string& word :
         {std::string("--registry"), (folder / "registry.txt").string(), std::string("--register"),
          (folder / "addin" / "libTrbZUZU06.so").string(), std::string("--script"),
          (folder / "script.txt").string()}) {
      argv.push_back(word);
    }
    return run_command(argv, folder);
  }

  std::string page() const {
    return server_.base() + "/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=etxe";
  }

  LoopbackServer server_{platform::forms_qt_web::dictionary_site};
};

TEST_F(WebEngineScenario, TheWebButtonLoadsTheLemmasPageOnTheRealEngine) {
  const CommandRun run = this->run("real_engine", "--web-engine");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(
      missing_in_order(
          run.out, {"> click frmInformazioGehiago cmdWeb", "> wait-page frmWeb 30000",
                    "page frmWeb caption \"eusk etxe\" address \"" + page() + "\" idle", "> quit"}),
      std::nullopt)
      << run.out;
  EXPECT_EQ(server_.count(page().substr(server_.base().size())), 1);
}

// The application, the engine's pages, views and profile end in their order after the last
// step, every time: a run that ends otherwise (a crash at exit) is caught within thirty.
TEST_F(WebEngineScenario, TheRealEngineEndsCleanlyThirtyRunsInARow) {
  constexpr int kRuns = 30;
  for (int i = 0; i < kRuns; ++i) {
    // A site of each run's own: a loopback server serves for a bounded time only.
    LoopbackServer site{platform::forms_qt_web::dictionary_site};
    setenv("ZZ_ONLINE_DICTIONARY", site.base().c_str(), 1);
    const std::string name = "stress_" + std::to_string(i);
    const CommandRun run = this->run(name, "--web-engine");
    ASSERT_EQ(run.status, 0) << "run " << i << "\n" << run.out << run.err;
    ASSERT_FALSE(lines_of(run.out).empty()) << "run " << i << "\n" << run.err;
    ASSERT_EQ(lines_of(run.out).back(), "> quit") << "run " << i << "\n" << run.out;
    EXPECT_EQ(site.count("/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=etxe"), 1);
    std::filesystem::remove_all(run_folder(name));
  }
}

// Run as root, the engine would end the run at the first page; the command line says why and
// which setting turns the sandbox off, before any step.
TEST_F(WebEngineScenario, AsRootWithoutTheSandboxSettingTheRunEndsBeforeItsFirstStep) {
  if (geteuid() != 0) GTEST_SKIP() << "runs as root only";
  const Unset setting("QTWEBENGINE_DISABLE_SANDBOX");
  // The engine's own flag turns the sandbox off too, so the tests' flags go for this run.
  const Unset flags("QTWEBENGINE_CHROMIUM_FLAGS");
  for (const std::string option : {"--web-engine", "--gui"}) {
    const CommandRun run = this->run("root" + option, option);
    EXPECT_EQ(run.status, 2) << option;
    EXPECT_EQ(run.out, "") << option;
    EXPECT_NE(run.err.find("word_host: " + option + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("as root"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("QTWEBENGINE_DISABLE_SANDBOX=1"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(WebEngineScenario, HeadlessTheScriptedEngineLoadsNothingAndIsNotWaitedFor) {
  const CommandRun run = this->run("scripted_engine", "");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(missing_in_order(run.out, {"> wait-page frmWeb 30000",
                                       "page frmWeb caption \"Trobisk ZA/NO Hiztegia\" address \"" +
                                           page() + "\" busy",
                                       "> quit"}),
            std::nullopt)
      << run.out;
  EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
}  // namespace host
