// Tests of the web browser control over the scripted engine, and of the form dump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/forms/form_dump.h"
#include "platform/forms/scripted_browser.h"
#include "platform/forms/tests/sample_form.h"
#include "platform/forms/user_actions.h"
#include "platform/forms/web_browser.h"

namespace platform::forms {
namespace {

using testing::ElementsAre;

// Every browser event handler appends one line to `log`, so tests compare the exact order of
// events.
class BrowserForm : public Form {
 public:
  BrowserForm() : Form(u"frmWeb") {}
  ControlRef<WebBrowser> browser{*this, u"browser"};
  std::vector<std::string> log;

  // The cast holds only when the desktop gave this browser a ScriptedBrowserEngine, as each test
  // here expects.
  ScriptedBrowserEngine& engine() { return static_cast<ScriptedBrowserEngine&>(browser->engine()); }

 private:
  void design() override {
    auto& web = add(browser, {0, 1500, 12885, 6000});
    // Only "about:blocked" is cancelled; every other address proceeds.
    web.on_before_navigate2 = [this](const Text& address, bool& cancel) {
      log.push_back("BeforeNavigate2 " + to_utf8(address));
      cancel = address == u"about:blocked";
    };
    web.on_document_complete = [this](const Text& address) {
      // The " busy" suffix would show a DocumentComplete raised while still busy; the expected
      // logs have none.
      log.push_back("DocumentComplete " + to_utf8(address) + (browser->Busy() ? " busy" : ""));
    };
    web.on_navigate_error = [this](const Text& address, int32_t status, bool&) {
      log.push_back("NavigateError " + to_utf8(address) + " " + std::to_string(status));
    };
    web.on_new_window2 = [this](bool& cancel) {
      log.push_back("NewWindow2");
      cancel = true;
    };
    web.on_title_change = [this](const Text& title) { log.push_back("Title " + to_utf8(title)); };
    web.on_status_text_change = [this](const Text& text) {
      log.push_back("Status " + to_utf8(text));
    };
    web.on_progress_change = [this](int32_t progress, int32_t maximum) {
      log.push_back("Progress " + std::to_string(progress) + "/" + std::to_string(maximum));
    };
    web.on_command_state_change = [this](int32_t command, bool enabled) {
      log.push_back("CommandState " + std::to_string(command) + (enabled ? " on" : " off"));
    };
    web.on_download_begin = [this] { log.push_back("DownloadBegin"); };
    web.on_download_complete = [this] { log.push_back("DownloadComplete"); };
  }
};

class BrowserTest : public testing::Test {
 protected:
  // The fixture installs its own desktop and the destructor puts the previous one back, so no test
  // leaks its desktop into the next.
  BrowserTest() : previous_(set_current_desktop(&desktop_)) {}
  ~BrowserTest() override { set_current_desktop(previous_); }

  Desktop desktop_;
  Desktop* previous_;
};

TEST_F(BrowserTest, ANavigationReportsItsEventsInTheBrowsersOrder) {
  BrowserForm form;
  form.browser->Navigate(u"http://example.test/hiztegia");
  EXPECT_TRUE(form.browser->Busy());
  form.engine().finish(u"Hiztegia");
  EXPECT_EQ(form.browser->LocationURL(), u"http://example.test/hiztegia");
  // The cancelled navigation logs BeforeNavigate2 and nothing after it.
  form.browser->Navigate(u"about:blocked");  // cancelled: not busy, nothing pending
  EXPECT_FALSE(form.browser->Busy());
  // The two spaces reappear as "%20%20" in the NavigateError line.
  form.browser->Navigate(u"http://example.test/x  1");
  form.engine().fail(404);
  EXPECT_THAT(
      form.log,
      ElementsAre("BeforeNavigate2 http://example.test/hiztegia", "DownloadBegin", "Title Hiztegia",
                  "DocumentComplete http://example.test/hiztegia", "DownloadComplete",
                  "BeforeNavigate2 about:blocked", "BeforeNavigate2 http://example.test/x  1",
                  "NavigateError http://example.test/x%20%201 404"));
}

TEST_F(BrowserTest, TheEngineRecordsCommandsAndTestsRaiseTheOtherEvents) {
  BrowserForm form;
  form.browser->GoBack();
  // The recorded line carries these two constants as their numbers, "exec 6 1".
  form.browser->ExecWB(kCommandPrint, kExecPromptUser);
  form.browser->Refresh();
  EXPECT_THAT(form.engine().calls(), ElementsAre(u"back", u"exec 6 1", u"refresh"));
  BrowserEvents& events = form.engine().events();
  // The form's handler cancels the new window and logs it; new_window answers true here.
  EXPECT_TRUE(events.new_window());
  events.status_text_change(u"http://example.test/a");
  events.progress_change(50, 200);
  events.command_state_change(kCommandStateBack, true);
  EXPECT_THAT(form.log, ElementsAre("NewWindow2", "Status http://example.test/a", "Progress 50/200",
                                    "CommandState 2 on"));
}

// The factory runs once per browser, so two forms make two engines, each with its own call record.
TEST_F(BrowserTest, EachBrowserHasAnEngineFromTheDesktopsFactory) {
  int made = 0;
  desktop_.set_browser_engine_factory([&](BrowserEvents& events) {
    ++made;
    return std::make_unique<ScriptedBrowserEngine>(events);
  });
  BrowserForm one;
  BrowserForm two;
  one.browser->Navigate(u"a");
  two.browser->Navigate(u"b");
  EXPECT_EQ(made, 2);
  EXPECT_THAT(one.engine().calls(), ElementsAre(u"navigate a"));
}

// Unloaded, the dump is a single line. Indentation shows containment, with tab strip children
// grouped under "[tab n]". "*" marks the selected tab or item. The runs list shows only the
// formatted run 0+5 of the 13 characters. SetSelStart(0) puts the selection back to 0+0 after
// formatting.
TEST_F(BrowserTest, TheDumpShowsTheTreeWithTextsItemsFlagsAndRuns) {
  SampleForm form;
  EXPECT_EQ(form_dump(form), "form frmSample not loaded\n");
  form.Show();
  form.sentence->SetText(u"Etxe \"zuria\".");
  form.sentence->SetSelStart(0);
  form.sentence->SetSelLength(5);
  form.sentence->SetSelColor(0xFF0000);
  form.sentence->SetSelBold(true);
  form.sentence->SetSelStart(0);
  form.lemmas->AddItem(u"etxe");
  form.lemmas->AddItem(u"etxea");
  form.lemmas->SetListIndex(0);
  form.lines->SetEnabled(false);
  form.next_word->SetVisible(false);
  EXPECT_EQ(form_dump(form),
            "form frmSample \"Sample\" visible normal 7395x6300 focus=tabs\n"
            "  tabs tabs tabs=[\"E&saldia\"*,\"Ko&ntsultatu\"] focus\n"
            "    [tab 0]\n"
            "      rich sentence text=\"Etxe \\\"zuria\\\".\" sel=0+0 runs=[0+5 #FF0000 bold]\n"
            "      button next_word \"\" hidden tooltip=\"Hurrengo hitzera\"\n"
            "    [tab 1]\n"
            "      label word_label \"&Hitza:\"\n"
            "      text word text=\"\"\n"
            "      frame direction \"\"\n"
            "        option basque \"\" selected\n"
            "        option spanish \"\"\n"
            "      button translate \"It&zuli\" default\n"
            "  label lemma_label \"&Lema:\"\n"
            "  combo lemmas text=\"etxe\" items=[\"etxe\"*,\"etxea\"]\n"
            "  list lines items=[] disabled\n"
            "  button close \"&Ados\" cancel\n"
            "  option loose \"\"\n");
}

}  // namespace
}  // namespace platform::forms
