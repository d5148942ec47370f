// The web window of word_host on the real browser engine (--web-engine, under Qt's offscreen
// platform) against a loopback dictionary site: the dictionary window's web button on a word
// looked up in the fixture dictionary loads the lemma's page, and wait-page prints the window's
// caption and address box once it is loaded. Without --web-engine the scripted engine stays,
// loads nothing, and wait-page waits for nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

class WebEngineScenario : public testing::Test {
 protected:
  WebEngineScenario() { setenv("ZZ_ONLINE_DICTIONARY", server_.base().c_str(), 1); }
  ~WebEngineScenario() override { unsetenv("ZZ_ONLINE_DICTIONARY"); }

  // Runs word_host with `option` (none when empty) on the script, on a copy of the fixture
  // add-in folder of its own.
  CommandRun run(const std::string& name, const std::string& option) {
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
