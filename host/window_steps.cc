// The steps on the add-ins' windows: opening them through the template's macros, acting on
// their controls as a user would, and printing a window as a text tree.
#include <QBuffer>
#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "host/console_text.h"
#include "host/run_files.h"
#include "host/session.h"
#include "host/steps.h"
#include "host/window_names.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/form_dump.h"
#include "platform/forms/menu.h"
#include "platform/forms/user_actions.h"
#include "platform/forms/web_browser.h"
#include "platform/forms_qt/application.h"
#include "platform/forms_qt/engine_view.h"
#include "platform/forms_qt/interactive.h"
#include "platform/forms_qt/screenshot.h"
#include "platform/output_files/output_file.h"
#include "platform/text/text.h"

namespace host {
namespace {

using platform::forms::Control;
using platform::forms::Form;
using platform::forms::User;

// A window's name, or NAME#N for the N-th loaded window of that name (window_names.h).
const ArgumentRule kForm = {"WINDOW"};
const ArgumentRule kControl = {"CONTROL"};

// The loaded window named by argument 0. Throws StepFailure when there is none.
Form& window(Session& session, const StepArgs& args) {
  return find_window_or_fail(session.desktop(), args.text(0));
}

// The control of `form` named by argument 1. Throws StepFailure when there is none.
Control& control(Form& form, const StepArgs& args) {
  Control* found = form.control(platform::from_utf8(args.text(1)));
  if (found == nullptr) {
    throw StepFailure("no control " + printable(args.text(1)) + " in " + printable(args.text(0)));
  }
  return *found;
}

// Says so when an action did not reach the window: the control is hidden, disabled or takes no
// such action, or the window is not shown.
void tell(bool reached) {
  if (!reached) std::printf("nothing happens\n");
}

// Runs `act` on the window of argument 0.
template <class Act>
void on_window(Session& session, const StepArgs& args, Act act) {
  tell(act(window(session, args)));
}

// Runs `act` on the control of arguments 0 and 1.
template <class Act>
void on_control(Session& session, const StepArgs& args, Act act) {
  tell(act(control(window(session, args), args)));
}

void open_window(Session& session, const StepArgs& args) {
  session.word().Run(args.text(0) == "dictionary" ? u"Informazio_Gehiago_Erakutsi"
                                                  : u"About_Leihoa_Erakutsi");
}

void click(Session& session, const StepArgs& args) {
  on_control(session, args, [](Control& found) {
    if (found.kind() == platform::forms::ControlKind::kMenu) {
      return User::click_menu(static_cast<platform::forms::Menu&>(found));
    }
    return User::click(found);
  });
}

void double_click(Session& session, const StepArgs& args) {
  on_control(session, args,
             [&](Control& found) { return User::double_click(found, args.number_or(2, 0)); });
}

void choose(Session& session, const StepArgs& args) {
  on_control(session, args, [&](Control& found) { return User::choose(found, args.number(2)); });
}

void type_into(Session& session, const StepArgs& args) {
  on_control(session, args,
             [&](Control& found) { return User::type(found, platform::from_utf8(args.text(2))); });
}

void select_text(Session& session, const StepArgs& args) {
  on_control(session, args, [&](Control& found) {
    return User::select_text(found, args.number(2), args.number(3));
  });
}

void focus(Session& session, const StepArgs& args) {
  on_control(session, args, [](Control& found) { return User::focus(found); });
}

void key(Session& session, const StepArgs& args) {
  on_window(session, args, [&](Form& form) {
    const std::string& which = args.text(1);
    if (which == "enter") return User::press_enter(form);
    if (which == "escape") return User::press_escape(form);
    return User::press_tab(form, which == "shift-tab");
  });
}

void alt(Session& session, const StepArgs& args) {
  const platform::Text letter = platform::from_utf8(args.text(1));
  on_window(session, args, [&](Form& form) { return User::press_access_key(form, letter[0]); });
}

void repaint(Session& session, const StepArgs& args) {
  on_window(session, args, [](Form& form) { return User::uncover(form); });
}

void minimize(Session& session, const StepArgs& args) {
  on_window(session, args, [](Form& form) { return User::minimize(form); });
}

void restore(Session& session, const StepArgs& args) {
  on_window(session, args, [](Form& form) { return User::restore(form); });
}

void close_window(Session& session, const StepArgs& args) {
  on_window(session, args, [](Form& form) { return User::close(form); });
}

void dump(Session& session, const StepArgs& args) {
  Form* form = find_window(session.desktop(), args.text(0));
  if (form == nullptr) {
    std::printf("form %s not loaded\n", printable(args.text(0)).c_str());
    return;
  }
  std::printf("%s", platform::forms::form_dump(*form).c_str());
}

void windows(Session& session, const StepArgs&) {
  for (const Form* form : session.desktop().forms()) {
    std::printf("%s%s\n", platform::to_utf8(form->Name()).c_str(),
                form->Visible() ? "" : " hidden");
  }
}

// Writes the picture whole or not at all (platform/output_files), and never over a file of
// the run: a script that names one by mistake must not lose it.
void screenshot(Session& session, const StepArgs& args) {
  const std::string& path = args.text(1);
  if (const std::optional<std::string> run_file = run_file_at(session, path)) {
    throw ScriptError(printable(path) + " is " + *run_file +
                      ", which a screenshot may not replace");
  }
  Form* form = find_window(session.desktop(), args.text(0));
  if (form == nullptr) {
    throw StepFailure("no screenshot: no form " + printable(args.text(0)) + " is loaded");
  }
  if (!platform::forms_qt::ensure_application(true)) {
    throw StepFailure("no screenshot: no window system to draw on");
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  platform::forms_qt::grab_form(*form).save(&buffer, "PNG");
  try {
    platform::write_output_file(path, std::string_view(png.constData(), png.size()));
  } catch (const platform::OutputFileError& error) {
    throw StepFailure(std::string("no screenshot: cannot write ") + error.what());
  }
}

void interact(Session& session, const StepArgs&) {
  std::string problem;
  if (!platform::forms_qt::use_windows_until_closed(session.desktop(), &problem)) {
    throw HostError(problem, kUsageStatus);
  }
}

void clock(Session& session, const StepArgs& args) {
  session.desktop().advance_clock(args.number(0));
}

// The web browser control of `form`, or nullptr.
platform::forms::WebBrowser* browser_in(Form& form) {
  for (Control* each : form.controls()) {
    if (each->kind() == platform::forms::ControlKind::kWebBrowser) {
      return static_cast<platform::forms::WebBrowser*>(each);
    }
  }
  return nullptr;
}

// Runs the event loop until the browser of the window of argument 0 is no longer busy, at most
// argument 1 milliseconds, then prints the window's caption, the text of its first combo box (a
// web window's address box) and whether the browser is busy. Only an engine that loads real
// pages is waited for; the scripted engine of headless runs changes only when it is told to.
void wait_page(Session& session, const StepArgs& args) {
  Form* form = &window(session, args);
  // The window may close while the loop runs, so each look starts from the loaded forms.
  auto loaded_browser = [&]() -> platform::forms::WebBrowser* {
    const std::vector<Form*>& forms = session.desktop().forms();
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) return nullptr;
    return browser_in(*form);
  };
  platform::forms::WebBrowser* browser = loaded_browser();
  if (browser != nullptr && browser->Busy() &&
      dynamic_cast<platform::forms_qt::EngineView*>(&browser->engine()) != nullptr) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      platform::forms::WebBrowser* now = loaded_browser();
      if (now == nullptr || !now->Busy()) loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(args.number(1), &loop, &QEventLoop::quit);
    loop.exec();
    browser = loaded_browser();
  }
  if (browser == nullptr) throw StepFailure("no browser in " + printable(args.text(0)));
  auto quoted = [](const platform::Text& text) {
    std::string out = "\"";
    for (char c : platform::to_utf8(text)) {
      out += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    }
    return printable(out + "\"");
  };
  platform::Text address;
  for (Control* each : form->controls()) {
    if (each->kind() == platform::forms::ControlKind::kComboBox) {
      address = static_cast<platform::forms::ComboBox*>(each)->Text();
      break;
    }
  }
  std::printf("page %s caption %s address %s %s\n", printable(args.text(0)).c_str(),
              quoted(form->Caption()).c_str(), quoted(address).c_str(),
              browser->Busy() ? "busy" : "idle");
}

}  // namespace

std::vector<StepRow> window_steps() {
  return {
      {"open-window",
       {{"WHICH", ArgKind::kChoice, false, "dictionary|about"}},
       open_window,
       "run the template's macro that opens the dictionary window or the About window"},
      {"windows",
       {},
       windows,
       "print the loaded windows; a WINDOW of a step may be NAME#N, the N-th loaded of that name"},
      {"dump",
       {kForm},
       dump,
       "print WINDOW as a tree: each control's kind, name, text, items, flags, tooltip, picture "
       "(and a web window's IrudiZenbakia and Lehenengoa)"},
      {"click", {kForm, kControl}, click, "click a control (or a menu item) of WINDOW"},
      {"double-click",
       {kForm, kControl, {"WHERE", ArgKind::kNumber, true}},
       double_click,
       "double-click a list's item WHERE, or a rich text box at character WHERE (default 0)"},
      {"choose",
       {kForm, kControl, {"INDEX", ArgKind::kNumber}},
       choose,
       "choose item INDEX of a list, combo box or tab strip (from 0) or toolbar (from 1)"},
      {"type-into",
       {kForm, kControl, {"TEXT"}},
       type_into,
       "type TEXT into a text box or combo box, key by key"},
      {"select-text",
       {kForm, kControl, {"START", ArgKind::kNumber}, {"LENGTH", ArgKind::kNumber}},
       select_text,
       "select LENGTH characters from START of a text box with the mouse"},
      {"focus", {kForm, kControl}, focus, "move the focus to a control"},
      {"key",
       {kForm, {"KEY", ArgKind::kChoice, false, "enter|escape|tab|shift-tab"}},
       key,
       "press a key on WINDOW"},
      {"alt",
       {kForm, {"LETTER", ArgKind::kLetter}},
       alt,
       "press Alt and LETTER on WINDOW (an access key)"},
      {"repaint", {kForm}, repaint, "uncover WINDOW after another window covered it"},
      {"minimize", {kForm}, minimize, "minimize WINDOW"},
      {"restore", {kForm}, restore, "restore WINDOW from minimized"},
      {"close-window", {kForm}, close_window, "close WINDOW with its close box"},
      {"clock", {{"MS", ArgKind::kCount}}, clock, "let MS milliseconds pass for the timers"},
      {"wait-page",
       {kForm, {"MS", ArgKind::kCount}},
       wait_page,
       "wait at most MS milliseconds for WINDOW's page to load, then print its caption, address "
       "box and whether it is busy"},
      {"screenshot", {kForm, {"PATH"}}, screenshot, "write WINDOW as a PNG picture to PATH"},
      {"interact",
       {},
       interact,
       "show the windows to a person until the last is closed (word_host --gui)"},
  };
}

}  // namespace host
