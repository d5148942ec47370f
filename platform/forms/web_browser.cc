// The web browser control: its members go to the engine, the engine's reports become events.
#include "platform/forms/web_browser.h"

#include "platform/forms/form.h"

namespace platform::forms {

WebBrowser::WebBrowser(Form& form, Text name)
    : Control(ControlKind::kWebBrowser, form, std::move(name)),
      engine_(form.desktop().browser_engine_factory()(*this)) {}

WebBrowser::~WebBrowser() = default;

// Each member forwards to the engine unchanged; events such as BeforeNavigate2 during Navigate
// come back through the engine's reports.
void WebBrowser::Navigate(const Text& address) { engine_->navigate(address); }
void WebBrowser::GoBack() { engine_->go_back(); }
void WebBrowser::GoForward() { engine_->go_forward(); }
void WebBrowser::Stop() { engine_->stop(); }
void WebBrowser::Refresh() { engine_->refresh(); }
void WebBrowser::ExecWB(int32_t command, int32_t option) { engine_->exec(command, option); }
bool WebBrowser::Busy() const { return engine_->busy(); }
Text WebBrowser::LocationURL() const { return engine_->location(); }

bool WebBrowser::before_navigate(const Text& address) {
  bool cancel = false;
  // The handler may set `cancel`. Only a navigation that goes ahead is reported as a Busy change,
  // and the flag is returned to the engine.
  raise(on_before_navigate2, address, cancel);
  if (!cancel) changed(Change::kBusy);
  return cancel;
}

void WebBrowser::document_complete(const Text& address) {
  // Busy is reported changed before DocumentComplete is raised, so the change is out before any
  // handler runs.
  changed(Change::kBusy);
  raise(on_document_complete, address);
}

void WebBrowser::navigate_error(const Text& address, int32_t status) {
  bool cancel = false;
  raise(on_navigate_error, address, status, cancel);
}

bool WebBrowser::new_window() {
  // As with BeforeNavigate2, a handler setting `cancel` to true is returned to the engine so the
  // new window is refused.
  bool cancel = false;
  raise(on_new_window2, cancel);
  return cancel;
}

void WebBrowser::title_change(const Text& title) { raise(on_title_change, title); }
void WebBrowser::status_text_change(const Text& text) { raise(on_status_text_change, text); }

void WebBrowser::progress_change(int32_t progress, int32_t maximum) {
  raise(on_progress_change, progress, maximum);
}

void WebBrowser::command_state_change(int32_t command, bool enabled) {
  raise(on_command_state_change, command, enabled);
}

void WebBrowser::download_begin() { raise(on_download_begin); }
void WebBrowser::download_complete() { raise(on_download_complete); }

}  // namespace platform::forms
