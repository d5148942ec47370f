// Scenarios of the web windows driven through the command line: the dictionary window's web
// button, the pages of the scripted browser (loads, failures, hovered links, requests for a
// new window), a second window addressed by number, menu shortcuts and the busy animation on
// the clock. They run on the fixture add-in folder with the real libraries and a small
// dictionary, with the online dictionary's base address set to a loopback address that no
// step reaches: the scripted browser loads nothing.
// Each case lists lines that the output begins with, in this order, and texts it never holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

struct WebScenario {
  const char* name;
  std::string script;
  std::vector<std::string> in_order;
  std::vector<std::string> never;
  int status = 0;  // 1 for a scenario with a step that fails on purpose

  friend void PrintTo(const WebScenario& scenario, std::ostream* out) { *out << scenario.name; }
};

const std::string kBase = "http://127.0.0.1:9";
// The web button on the Basque word "etxea": the page of its lemma, Basque to Spanish.
const std::string kEtxe = kBase + "/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=etxe";
constexpr char kOpenOnEtxe[] =
    "start\nopen \"etxea da\"\nopen-window dictionary\nclick frmInformazioGehiago cmdWeb\n";
constexpr char kWindow[] = "form frmWeb \"Trobisk ZA/NO Hiztegia\" visible normal 12885x8595";

const WebScenario kScenarios[] = {
    {"WebButtonLoadsTheLemmasPage",
     "dump frmWeb\npage-loads frmWeb Etxe\ndump frmWeb\npage-loads frmWeb Etxe\nquit\n",
     {"> dump frmWeb", kWindow, "    toolbar tbrWeb buttons=[\"Atzera\",\"Aurrera\",\"Etxera\"",
      "  combo cmbHelbidea text=\"" + kEtxe + "\" items=[]",
      "  image imgNabigatzen picture=nabigatzen19", "  browser brwWeb location=\"\" busy",
      "  statusbar stbEgoera panels=[\"\",\"\"]", "  progress prgNabigatzen value=0",
      "  state IrudiZenbakia=0 Lehenengoa=False", "> page-loads frmWeb Etxe", "> dump frmWeb",
      "form frmWeb \"Etxe\" visible normal",
      "    toolbar tbrWeb buttons=[\"Atzera\",\"Aurrera\",\"Etxera\",\"Hiztegia\",|,|,"
      "\"Gelditu\"(disabled),\"Freskatu\"",
      "  combo cmbHelbidea text=\"" + kEtxe + "\" items=[\"" + kEtxe + "\"]",
      "  browser brwWeb location=\"" + kEtxe + "\"", "> page-loads frmWeb Etxe",
      "no page is loading in frmWeb", "> quit"},
     {"error", "failure"},
     1},
    {"OnlyAnHttpLinkRedirectsTheNewWindow",
     "page-loads frmWeb Etxe\nhover frmWeb " + kBase +
         "/beste\nnew-window-request frmWeb\n"
         "dump frmWeb\nhover frmWeb https://127.0.0.1:9/beste\nnew-window-request frmWeb\nquit\n",
     {"> new-window-request frmWeb", "> dump frmWeb",
      "  combo cmbHelbidea text=\"" + kBase + "/beste\"",
      "  browser brwWeb location=\"" + kEtxe + "\" busy",
      "  statusbar stbEgoera panels=[\"" + kBase + "/beste\",\"\"]", "> hover frmWeb https:",
      "> new-window-request frmWeb", "the browser opens a window of its own", "> quit"},
     {"error", "failure"}},
    {"SecondWindowByNumberAndItsOneRetry",
     "page-loads frmWeb Etxe\nclick frmWeb mnuFitxategiaLeihoBerria\nwindows\nclock 3000\n"
     "dump frmWeb#2\ndump frmWeb#1\nclock 16000\ndump frmWeb#2\npage-fails frmWeb#2 404\n"
     "dump frmWeb#2\npage-fails frmWeb#2 404\npage-fails frmWeb#2 404\nclock 1000\n"
     "dump frmWeb#2\nquit\n",
     {"> windows", "frmInformazioGehiago", "frmWeb", "frmWeb", "> clock 3000", "> dump frmWeb#2",
      std::string(kWindow) + " pointer=11 focus=cmbHelbidea",
      "  combo cmbHelbidea text=\"" + kEtxe + "\" items=[]",
      "  image imgNabigatzen picture=nabigatzen3", "  browser brwWeb location=\"\" busy",
      "  state IrudiZenbakia=3 Lehenengoa=False", "> dump frmWeb#1",
      "form frmWeb \"Etxe\" visible normal 12885x8595 focus",
      "  image imgNabigatzen picture=nabigatzen19", "  state IrudiZenbakia=0 Lehenengoa=False",
      // 19 ticks in all: the 18 pictures in turn, then the first again; never the 19th.
      "> clock 16000", "> dump frmWeb#2", "  image imgNabigatzen picture=nabigatzen1",
      "  state IrudiZenbakia=1 Lehenengoa=False",
      // The failed page is retried once with "  1", which the browser reports as "%20%201".
      "> page-fails frmWeb#2 404", "> dump frmWeb#2",
      "  combo cmbHelbidea text=\"" + kEtxe + "  1\"", "  browser brwWeb location=\"\" busy",
      "> page-fails frmWeb#2 404", "> page-fails frmWeb#2 404", "no page is loading in frmWeb#2",
      // Idle: the default pointer, and the animation keeps its place.
      "> clock 1000", "> dump frmWeb#2", std::string(kWindow) + " focus=cmbHelbidea",
      "  image imgNabigatzen picture=nabigatzen1", "  state IrudiZenbakia=1 Lehenengoa=False",
      "> quit"},
     {"  1  1", "error", "failure"},
     1},
    {"ShortcutsAndUnknownNumbers",
     "click frmWeb mnuFitxategiaLeihoBerria\nshortcut frmWeb#2 Ctrl+N\nshortcut frmWeb F5\n"
     "shortcut frmWeb Ctrl+O\nwindows\ndump frmWeb#4\nhover frmWeb#4 x\nclick frmWeb#0 tbrWeb\n"
     "page-loads frmInformazioGehiago x\nquit\n",
     {"> shortcut frmWeb#2 Ctrl+N", "> shortcut frmWeb F5", "nothing happens",
      "> shortcut frmWeb Ctrl+O", "> windows", "frmInformazioGehiago", "frmWeb", "frmWeb", "frmWeb",
      "> dump frmWeb#4", "form frmWeb#4 not loaded", "> hover frmWeb#4 x", "no window frmWeb#4",
      "> click frmWeb#0 tbrWeb", "no window frmWeb#0", "> page-loads frmInformazioGehiago x",
      "no browser in frmInformazioGehiago", "> quit"},
     {"error", "failure"},
     1},
    {"AddressBoxChoiceAddsTheNextNavigationOnce",
     "page-loads frmWeb Etxe\nchoose frmWeb cmbHelbidea 0\ndump frmWeb\npage-loads frmWeb Etxe\n"
     "choose frmWeb tbrWeb 4\ndump frmWeb\nquit\n",
     {"> choose frmWeb cmbHelbidea 0", "> dump frmWeb",
      "  browser brwWeb location=\"" + kEtxe + "\" busy", "  state IrudiZenbakia=0 Lehenengoa=True",
      "> choose frmWeb tbrWeb 4", "> dump frmWeb",
      "  combo cmbHelbidea text=\"" + kBase + "/hiztegia\" items=[\"" + kEtxe + "\",\"" + kBase +
          "/hiztegia\"*]",
      "  state IrudiZenbakia=0 Lehenengoa=False", "> quit"},
     {"error", "failure"}},
};

class WebScenarioTest : public testing::TestWithParam<WebScenario> {
 protected:
  // The command line inherits the setting.
  static void SetUpTestSuite() { setenv("ZZ_ONLINE_DICTIONARY", kBase.c_str(), 1); }
};

TEST_P(WebScenarioTest, PrintsTheWebWindows) {
  const WebScenario& scenario = GetParam();
  const std::string output =
      run_word_host(ZZ_WORD_HOST, {std::string("web_") + scenario.name,
                                   ZZ_LOOKUP_ADDIN,
                                   {},
                                   std::string(kOpenOnEtxe) + scenario.script,
                                   scenario.status});
  expect_printed(output, scenario.in_order, scenario.never);
}

// A base address that is no site's address: the web button shows the box that names the setting
// and its value (read without a trailing "/") and makes no web window, so nothing is loaded.
TEST(WebAddressSettingTest, TheWebButtonRefusesAnUnusableBaseAddress) {
  const struct {
    const char* setting;
    const char* shown;
  } cases[] = {
      {"javascript:location.href='http://127.0.0.1:9/x'//",
       "javascript:location.href='http://127.0.0.1:9/x'"},
      {"file:///etc/passwd#", "file:///etc/passwd#"},
      {"http://[::1", "http://[::1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    setenv("ZZ_ONLINE_DICTIONARY", c.setting, 1);
    const std::string output = run_word_host(
        ZZ_WORD_HOST,
        {"web_refused_setting", ZZ_LOOKUP_ADDIN, {}, std::string(kOpenOnEtxe) + "windows\nquit\n"});
    const std::string refusal =
        "Sareko hiztegiaren helbidearen ezarpena (ZZ_ONLINE_DICTIONARY ingurune-aldagaia) ez da "
        "baliozkoa: \"" +
        std::string(c.shown) + "\".";
    expect_printed(
        output,
        {"> click frmInformazioGehiago cmdWeb", "[Trobisk ZA/NO Hiztegia] <OK>", refusal,
         "http:// edo https:// helbide bat", "> windows", "frmInformazioGehiago", "> quit"},
        {"frmWeb", "failed"});
  }
  unsetenv("ZZ_ONLINE_DICTIONARY");
}

INSTANTIATE_TEST_SUITE_P(WebWindows, WebScenarioTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<WebScenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace host
