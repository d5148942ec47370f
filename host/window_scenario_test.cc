// Scenarios of the add-in's windows driven through the command line's window steps: opened by
// the template's macros, acted on as a user would, printed as text trees. They run on the
// fixture add-in folder with the real libraries and a small dictionary.
// Each case lists lines that the output begins in this order, and texts it never holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

// One scenario is a script of steps, one per line, for the word host. Its in_order and never lists
// go to expect_printed, and left_out and status go to run_word_host with the script.
struct WindowScenario {
  const char* name;
  const char* script;
  std::vector<std::string> in_order;
  std::vector<std::string> never;
  std::vector<std::string> left_out = {};  // files of the fixture folder missing in this case
  int status = 0;                          // 1 for a scenario with a step that fails on purpose

  // gtest prints a parameter through PrintTo, so a failing case shows its scenario's name instead
  // of the struct's bytes.
  friend void PrintTo(const WindowScenario& scenario, std::ostream* out) { *out << scenario.name; }
};

// These are lines that several scenarios expect: the dictionary window's first dump line, its tab
// strip in each interface language, and the line printed for a window that is not loaded.
constexpr char kWindow[] = "form frmInformazioGehiago \"Trobisk ZA/NO Hiztegia\" visible normal";
// The "*" follows the selected tab. After "alt frmInformazioGehiago n", where n is the access key
// that "&" marks in "Ko&ntsultatu", ConsultTabTypedWordAndEnter expects the "*" on that tab
// instead.
constexpr char kBasqueTabs[] = "  tabs karpetak tabs=[\"E&saldia aztertu\"*,\"Ko&ntsultatu\"]";
constexpr char kSpanishTabs[] = "  tabs karpetak tabs=[\"Analizar fra&se\"*,\"Co&nsulta\"]";
constexpr char kNotLoaded[] = "form frmInformazioGehiago not loaded";

// In SwitchTheInterfaceLanguageAndBack, the click turns the captions into Spanish, and "alt ...
// d", the access key of "Cambiar i&dioma", turns them back to Basque.
// WithoutTheDictionaryOnlyTheMessageShows leaves ZUZU_03.TXT out of the folder.
// UnknownWindowsAndControlsAreSaid expects status 1 because both of its clicks name something that
// does not exist. In EscapeClosesAndDisconnectionUnloads, frmBuruz is loaded before "remove
// TrbZUZU06.Connect" and is no longer loaded after it.
const WindowScenario kScenarios[] = {
    {"SwitchTheInterfaceLanguageAndBack",
     "start\nopen \"etxea da\"\nopen-window dictionary\ndump frmInformazioGehiago\n"
     "click frmInformazioGehiago cmdHizkuntzaAldatu\ndump frmInformazioGehiago\n"
     "alt frmInformazioGehiago d\ndump frmInformazioGehiago\nquit\n",
     {"> open-window dictionary", "> dump frmInformazioGehiago", kWindow, kBasqueTabs,
      "  button cmdHizkuntzaAldatu \"Hizkuntza al&datu\"",
      "> click frmInformazioGehiago cmdHizkuntzaAldatu", "> dump", kWindow, kSpanishTabs,
      "  button cmdHizkuntzaAldatu \"Cambiar i&dioma\" focus", "> alt frmInformazioGehiago d",
      "> dump", kWindow, kBasqueTabs, "> quit"},
     {"nothing happens", "error"}},
    {"WithoutADocumentOnlyTheMessageShows",
     "start\nopen-window dictionary\nwindows\ndump frmInformazioGehiago\nquit\n",
     {"> open-window dictionary", "[Trobisk ZA/NO Hiztegia] <OK>",
      "Ireki ezazu dokumentu bat bertako esaldia aztertzeko.", "> windows",
      "> dump frmInformazioGehiago", kNotLoaded},
     {"visible"}},
    {"WithoutTheDictionaryOnlyTheMessageShows",
     "start\nopen etxe\nopen-window dictionary\ndump frmInformazioGehiago\nquit\n",
     {"> open-window dictionary", "Trobisk hiztegia ez dago kargatua!", "> dump", kNotLoaded},
     {"visible"},
     {"ZUZU_03.TXT"}},
    {"MinimizedWindowIsRestoredByTheNextOpening",
     "start\nopen etxe\nopen-window dictionary\nminimize frmInformazioGehiago\n"
     "dump frmInformazioGehiago\nopen-window dictionary\ndump frmInformazioGehiago\nquit\n",
     {"> minimize frmInformazioGehiago", "> dump",
      "form frmInformazioGehiago \"Trobisk ZA/NO Hiztegia\" visible minimized",
      "> open-window dictionary", "> dump", kWindow},
     {"nothing happens"}},
    {"ConsultTabTypedWordAndEnter",
     "start\nopen etxe\nopen-window dictionary\nalt frmInformazioGehiago n\n"
     "click frmInformazioGehiago cmdItzuli\ntype-into frmInformazioGehiago txtHitza \" etxe \"\n"
     "key frmInformazioGehiago enter\ndump frmInformazioGehiago\nquit\n",
     {"> alt frmInformazioGehiago n", "> click frmInformazioGehiago cmdItzuli", "nothing happens",
      "> type-into", "> key frmInformazioGehiago enter", "> dump",
      "form frmInformazioGehiago \"Trobisk ZA/NO Hiztegia\" visible normal 7395x6300 "
      "focus=cmdGarbitu",
      "  tabs karpetak tabs=[\"E&saldia aztertu\",\"Ko&ntsultatu\"*]", "    [tab 1]",
      "      text txtHitza text=\" etxe \"", "      button cmdItzuli \"It&zuli\" default disabled",
      "      button cmdGarbitu \"&Garbitu\" focus", "  combo cmbLema text=\"\" items=[] disabled"},
     {"error"}},
    {"UnknownWindowsAndControlsAreSaid",
     "start\nopen etxe\nclick frmNone cmdAdos\nopen-window dictionary\n"
     "click frmInformazioGehiago cmdNone\nquit\n",
     {"> click frmNone cmdAdos", "no window frmNone", "> click frmInformazioGehiago cmdNone",
      "no control cmdNone in frmInformazioGehiago"},
     {},
     {},
     1},
    {"EscapeClosesAndDisconnectionUnloads",
     "start\nopen etxe\nopen-window dictionary\nkey frmInformazioGehiago escape\n"
     "dump frmInformazioGehiago\nopen-window dictionary\nopen-window about\nwindows\n"
     "remove TrbZUZU06.Connect\nwindows\ndump frmBuruz\nquit\n",
     {"> key frmInformazioGehiago escape", "> dump", kNotLoaded, "> windows",
      "frmInformazioGehiago", "frmBuruz", "> remove TrbZUZU06.Connect", "> windows",
      "> dump frmBuruz", "form frmBuruz not loaded", "> quit"},
     {"nothing happens"}},
    {"AboutWindowClosesWithItsButton",
     "start\nopen-window about\ndump frmBuruz\nclick frmBuruz cmdItxi\ndump frmBuruz\nquit\n",
     {"> dump frmBuruz", "form frmBuruz \"Trobisk ZA/NO Hiztegiari buruz\" visible",
      "  button cmdItxi \"&Itxi\"", "> click frmBuruz cmdItxi", "> dump frmBuruz",
      "form frmBuruz not loaded"},
     {"nothing happens"}},
};

class WindowScenarioTest : public testing::TestWithParam<WindowScenario> {};

TEST_P(WindowScenarioTest, PrintsTheWindows) {
  const WindowScenario& scenario = GetParam();
  // Each run is named "window_" plus the scenario's name, uses the lookup add-in, and leaves out
  // the fixture files that the scenario lists.
  const std::string output =
      run_word_host(ZZ_WORD_HOST, {std::string("window_") + scenario.name, ZZ_LOOKUP_ADDIN,
                                   scenario.left_out, scenario.script, scenario.status});
  expect_printed(output, scenario.in_order, scenario.never);
}

// The generator names each instance after its scenario. gtest accepts this because the names are
// unique and hold only letters, so a failure reads
// Windows/WindowScenarioTest.PrintsTheWindows/NAME.
INSTANTIATE_TEST_SUITE_P(Windows, WindowScenarioTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<WindowScenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace host
