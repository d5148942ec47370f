// The steps on the web windows: menu shortcuts, and what the page does in the browser of a
// window on the scripted engine of headless runs (a load that ends or fails, the status text
// of a hovered link, a request for a new window).
#include <cstdio>

#include "host/console_text.h"
#include "host/host_error.h"
#include "host/session.h"
#include "host/steps.h"
#include "host/window_names.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/scripted_browser.h"
#include "platform/forms/user_actions.h"
#include "platform/forms/web_browser.h"
#include "platform/text/text.h"

namespace host {
namespace {

using platform::forms::Form;
using platform::forms::ScriptedBrowserEngine;

const ArgumentRule kForm = {"WINDOW"};

// The scripted engine behind the browser of the window of argument 0. Throws StepFailure
// saying why there is none: no such window, no browser in it, or a browser on another engine.
ScriptedBrowserEngine& scripted_engine(Session& session, const StepArgs& args) {
  Form& form = find_window_or_fail(session.desktop(), args.text(0));
  const std::string name = printable(args.text(0));
  for (platform::forms::Control* control : form.controls()) {
    if (control->kind() != platform::forms::ControlKind::kWebBrowser) continue;
    auto& browser = static_cast<platform::forms::WebBrowser&>(*control);
    auto* engine = dynamic_cast<ScriptedBrowserEngine*>(&browser.engine());
    if (engine == nullptr) throw StepFailure("the browser of " + name + " is not scripted");
    return *engine;
  }
  throw StepFailure("no browser in " + name);
}

// Runs `act` on the scripted engine of argument 0; with `loading`, only while it loads a page.
// The events it raises run as one: a handler that closes the window leaves the engine alive
// until the step ends.
template <class Act>
void on_engine(Session& session, const StepArgs& args, bool loading, Act act) {
  ScriptedBrowserEngine& engine = scripted_engine(session, args);
  if (loading && !engine.busy()) {
    throw StepFailure("no page is loading in " + printable(args.text(0)));
  }
  platform::forms::EventScope scope(session.desktop());
  act(engine);
}

void shortcut(Session& session, const StepArgs& args) {
  Form& form = find_window_or_fail(session.desktop(), args.text(0));
  if (!platform::forms::User::press_shortcut(form, platform::from_utf8(args.text(1)))) {
    std::printf("nothing happens\n");
  }
}

void page_loads(Session& session, const StepArgs& args) {
  on_engine(session, args, true, [&](ScriptedBrowserEngine& engine) {
    engine.finish(platform::from_utf8(args.text(1)));
  });
}

void page_fails(Session& session, const StepArgs& args) {
  on_engine(session, args, true,
            [&](ScriptedBrowserEngine& engine) { engine.fail(args.number(1)); });
}

void hover(Session& session, const StepArgs& args) {
  on_engine(session, args, false, [&](ScriptedBrowserEngine& engine) {
    engine.events().status_text_change(platform::from_utf8(args.text(1)));
  });
}

void new_window_request(Session& session, const StepArgs& args) {
  on_engine(session, args, false, [](ScriptedBrowserEngine& engine) {
    if (!engine.events().new_window()) std::printf("the browser opens a window of its own\n");
  });
}

}  // namespace

std::vector<StepRow> web_steps() {
  return {
      {"shortcut",
       {kForm, {"KEYS"}},
       shortcut,
       "press a menu item's shortcut KEYS (\"Ctrl+N\") on WINDOW"},
      {"page-loads",
       {kForm, {"TITLE"}},
       page_loads,
       "the page loading in WINDOW's scripted browser ends with the title TITLE"},
      {"page-fails",
       {kForm, {"STATUS", ArgKind::kNumber}},
       page_fails,
       "the page loading in WINDOW's scripted browser fails with STATUS (404); the browser "
       "reports its address with spaces as %20"},
      {"hover",
       {kForm, {"TEXT"}},
       hover,
       "the scripted browser of WINDOW shows the status text TEXT, as for a link's address"},
      {"new-window-request",
       {kForm},
       new_window_request,
       "the page in WINDOW's scripted browser asks for a new window"},
  };
}

}  // namespace host
