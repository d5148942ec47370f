// Scenarios of the add-in's life in the word processor, run through the command line's script
// mode on a fixture add-in folder (the stand-in libraries answer every lookup with no entry;
// the folder of the popup scenarios has the real ones).
// Each case lists lines that the output holds in this order, and texts it never holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

// These texts serve both as line beginnings in in_order and as texts looked for anywhere in never.
constexpr char kTerminated[] = "error 0x80041002 (Global.AddIn): Add-In has terminated";
constexpr char kUnloaded[] = "Kanpoko arrazoiengatik 'Trobisk ZA/NO Hiztegia' aplikazioa";
constexpr char kLoading[] = "status \"Itxaron Trobisk ZA/NO Hiztegia memorian kargatu arte...\"";

// One case of the table: every case gives the first four fields, and only cases that change them
// give the add-in folder and the files left out.
struct Scenario {
  const char* name;
  const char* script;
  std::vector<std::string> in_order;
  std::vector<std::string> never;
  const char* addin_folder = ZZ_SCENARIO_ADDIN;
  std::vector<std::string> left_out = {};  // files of the add-in folder missing in this case

  // Lets gtest show a failing case by its name instead of the bytes of the struct.
  friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
};

// The case's name also names its run folder, and the run's status stays at HostRun's 0, so every
// scenario must end with exit status 0.
std::string run_host(const Scenario& scenario) {
  return run_word_host(ZZ_WORD_HOST,
                       {scenario.name, scenario.addin_folder, scenario.left_out, scenario.script});
}

const Scenario kScenarios[] = {
    {"ConnectionAfterStartupRunsTheWholeStart",
     "open \"etxe eta casa\"\nconnect TrbZUZU06.Connect\nglobal-addin\ncursor 1\nrefresh "
     "bar\nquit\n",
     {"> connect TrbZUZU06.Connect", kLoading, "status \"\"", "> global-addin", "AddIn 1.0",
      "> refresh bar", "popup \"Kontsulta ZA/N&O\" tag \"Kontsulta\" focus",
      "  button \"Ez du itzulpena aurkitu\" faceid 463 group", "> quit"},
     {"error", "failed"}},
    {"UnloadedMessageOncePerConnection",
     "start\nopen \"etxe eta casa\"\ndelete-bar \"Trobisk ZA/NO Hiztegia\"\ncursor 2\ncursor 3\n"
     "remove TrbZUZU06.Connect\nconnect TrbZUZU06.Connect\ndelete-bar \"Trobisk ZA/NO Hiztegia\"\n"
     "cursor 5\ncursor 6\nquit\n",
     {"> cursor 2", "[Trobisk ZA/NO Hiztegia] <OK>", kUnloaded,
      "Mesedez, jar zaitez harremanetan Durni enpresarekin (laguntza@durni.eus).", "> cursor 3",
      "> cursor 5", kUnloaded, "> cursor 6"},
     {"error", "failed"}},
    {"SelectionChangesWithTheBarPresentShowNothing",
     "open \"etxe eta casa\"\ncursor 2\nselect 0 4\n",
     {"> cursor 2", "> select 0 4", "> quit"},
     {kUnloaded, "error"}},
    {"DocumentPrintedByParagraphAndLanguage",
     "open \"Bai \\\"ez\\\" \\\\ ñ\\rcasa\"\nlanguage 9 16 1034\ndocument\nclose\ndocument\n",
     {"> document", "[1069]\"Bai \\\"ez\\\" \" [1034]\"\\\\ ñ\\r\"", "[1034]\"cas\" [1069]\"a\\r\"",
      "> close", "> document", "no document"},
     {"error"}},
    {"ClosingADocumentWithoutAPopupOrTemplateCopy",
     "connect-registered\nopen \"etxe\"\nclose\nstartup-complete\nopen \"casa\"\nclose\n"
     "global-addin\nquit\n",
     {"> close", "> startup-complete", "> close", "> global-addin", "AddIn 1.0"},
     {"error", "failed", "[Trobisk"}},
    {"GlobalAddInBeforeStartupAndAfterRemoval",
     "connect-registered\nglobal-addin\nstartup-complete\nglobal-addin\nremove TrbZUZU06.Connect\n"
     "global-addin\nquit\n",
     {"> global-addin", kTerminated, "> startup-complete", "AddIn 1.0", "> remove",
      "> global-addin", kTerminated, "> quit"},
     {"failed"}},
    {"RemovalWhileTheWordProcessorRunsOn",
     "start\nopen \"etxe eta casa\"\ncursor 1\nrefresh bar\nremove TrbZUZU06.Connect\nprint bar\n"
     "global-addin\nrefresh bar\ncursor 6\nquit\n",
     {"> refresh bar", "  button \"Ez du itzulpena aurkitu\" faceid 463 group",
      "> remove TrbZUZU06.Connect", "> print bar", "no bar popup", "> global-addin", kTerminated,
      "> refresh bar",
      "error 4198 (Microsoft Word): Unable to run the specified macro: "
      "Kontsulta_Eguneratu",
      "> cursor 6", "> quit"},
     {"failed", kUnloaded}},

    {"AFailingLoadStepStopsTheStart",
     "start\nglobal-addin\nopen \"etxe\"\nrefresh bar\nquit\n",
     {"> start", kLoading,
      "start-up complete of TrbZUZU06.Connect failed: error 53 (Scripting.FileSystemObject)",
      "> global-addin", kTerminated, "> refresh bar",
      "error 4198 (Microsoft Word): Unable to run the specified macro", "> quit"},
     {"status \"\"", "disconnection of"},
     ZZ_SCENARIO_ADDIN,
     {"ESKat03.txt"}},
    {"AFailingLoadStepInALateConnectionEndsItSilently",
     "connect TrbZUZU06.Connect\nglobal-addin\nquit\n",
     {"> connect TrbZUZU06.Connect", kLoading, "> global-addin", kTerminated, "> quit"},
     {"status \"\"", "failed"},
     ZZ_SCENARIO_ADDIN,
     {"ESKat03.txt"}},
    {"WithoutTheMasterTemplateTheStartFailsSilently",
     "start\nglobal-addin\nopen \"etxe\"\nrefresh bar\nquit\n",
     {"> start", kLoading, "status \"\"", "> global-addin", kTerminated, "> refresh bar",
      "error 4198 (Microsoft Word): Unable to run the specified macro", "> quit"},
     {"failed", "[Trobisk"},
     ZZ_SCENARIO_ADDIN,
     {"TrbZUZU0600.dot", "TrbZUZU0601.dot"}},
    {"ALoadMessageShowsBetweenTheStatusTexts",
     "start\nquit\n",
     {"> start", kLoading, "[Trobisk ZA/NO Hiztegia] <OK>",
      "***********ERROREA EUSKAL LEXIKOAN*************", "status \"\"", "> quit"},
     {"failed"},
     ZZ_LOOKUP_ADDIN,
     {"mrfbsq03.fst"}},
};

class ScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, PrintsWhatTheAddInShows) {
  const Scenario& scenario = GetParam();
  const std::string output = run_host(scenario);
  expect_printed(output, scenario.in_order, scenario.never);
}

// kScenarios[1] is UnloadedMessageOncePerConnection; its in_order proves two messages but not that
// there is no third, and this exact count adds that: one message for each of the script's two
// connections.
TEST(ScenarioTest, TheUnloadedMessageIsShownOncePerConnection) {
  Scenario counted = kScenarios[1];
  counted.name = "UnloadedMessageCounted";  // a folder of its own: tests run in parallel
  const std::string output = run_host(counted);
  EXPECT_EQ(count_of(output, kUnloaded), 2u) << output;
}

// The script is only quit, so no implicit start runs around it; the registry file is read back
// through run_folder, because run_word_host returns only the output.
TEST(ScenarioTest, RegistrationWritesTheAddInEntries) {
  const Scenario only_registration = {"Registration", "quit\n", {}, {}};
  run_host(only_registration);
  std::ifstream file(run_folder(only_registration.name) / "registry.txt");
  std::string registry((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const char* expected : {
           "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect]\n"
           "\"CommandLineSafe\" = number 0\n\"Description\" = text \"Trobisk ZA/NO Hiztegia\"\n"
           "\"FriendlyName\" = text \"Trobisk ZA/NO Hiztegia\"\n\"LoadBehavior\" = number 16\n",
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect]\n"
           "\"LoadBehavior\" = number 3\n",
           "[HKEY_CLASSES_ROOT\\TrbZUZU06.Connect\\CLSID]\n"
           "@ = text \"{93387509-12BC-4B30-A52C-D2E251E5583C}\"",
           "[HKEY_CLASSES_ROOT\\TrbZUZU06.Global\\CLSID]",
           "[HKEY_CLASSES_ROOT\\TrbZUZU06.TrbKatBatKlasea\\CLSID]",
           "[HKEY_CLASSES_ROOT\\TypeLib\\{AE48D46C-836F-46F3-BC9E-29B9002DCFFA}\\1.0]\n"
           "@ = text \"AddIn Project\"",
       }) {
    // Each entry is looked for as a substring, so other entries and their order in the file do not
    // matter; a missing one shows the whole file.
    EXPECT_NE(registry.find(expected), std::string::npos) << expected << "\n" << registry;
  }
  // Besides holding the expected entries, the file must not contain the name TrbZUZU06.AddIn
  // anywhere.
  EXPECT_EQ(registry.find("TrbZUZU06.AddIn"), std::string::npos) << registry;
}

INSTANTIATE_TEST_SUITE_P(AddInLife, ScenarioTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           // gtest takes the case's name as the test's name, so each name in
                           // kScenarios must be unique and made of letters, digits and
                           // underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace host
