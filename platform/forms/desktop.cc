// The desktop: loaded forms, window handles, the clock and its timers, the shared services.
#include "platform/forms/desktop.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/scripted_browser.h"
#include "platform/forms/timer.h"

namespace platform::forms {

// The default chooser answers every request with an empty optional, which ShowOpen treats as a
// cancel.
Desktop::Desktop()
    : open_file_chooser_([](const OpenFileRequest&) { return std::optional<Text>(); }),
      browser_engine_factory_([](BrowserEvents& events) -> std::unique_ptr<BrowserEngine> {
        return std::make_unique<ScriptedBrowserEngine>(events);
      }) {}

Desktop::~Desktop() = default;

const TextMeasurer& Desktop::measurer() const {
  // With no measurer set, the fixed-width one answers.
  return measurer_ != nullptr ? *measurer_ : fixed_measurer_;
}

void Desktop::set_measurer(const TextMeasurer* measurer) { measurer_ = measurer; }

Form* Desktop::find_form(const Text& name) const {
  for (Form* form : forms_) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

Control* Desktop::find_control(WindowHandle handle) const {
  auto found = handles_.find(handle);
  return found != handles_.end() ? found->second : nullptr;
}

void Desktop::advance_clock(int64_t milliseconds) {
  // A negative duration counts as 0, so the clock never goes back.
  const int64_t end = now_ + std::max<int64_t>(milliseconds, 0);
  for (;;) {
    // Timers are looked up afresh after every tick: a handler may stop, start or unload any.
    Timer* due = nullptr;
    // Starting one past `end` admits only ticks at or before `end`; a negative next_tick is
    // skipped.
    int64_t due_time = end + 1;
    for (Form* form : forms_) {
      for (Control* control : form->controls()) {
        if (control->kind() != ControlKind::kTimer) continue;
        auto* timer = static_cast<Timer*>(control);
        int64_t next = timer->next_tick();
        // The strict `<` keeps the first timer found among equal times: forms in load order, then
        // controls in design order.
        if (next >= 0 && next < due_time) {
          due = timer;
          due_time = next;
        }
      }
    }
    if (due == nullptr) break;
    // The clock stands at the tick's time while its handler runs: from 0, advance_clock(250) with
    // one timer due at 60 and another at 100 gives now() of 60, then 100, then 250 at the end.
    now_ = due_time;
    due->tick();
  }
  now_ = end;
}

void Desktop::set_browser_engine_factory(BrowserEngineFactory factory) {
  browser_engine_factory_ = std::move(factory);
}

void Desktop::form_loaded(Form& form) {
  // A form that is unloaded and loaded again goes to the end of forms_, since form_unloaded
  // removed it.
  forms_.push_back(&form);
  if (observer_ != nullptr) observer_->form_loaded(form);
}

void Desktop::form_unloading(Form& form) {
  if (observer_ != nullptr) observer_->form_unloading(form);
}

void Desktop::form_unloaded(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

void Desktop::retire(std::vector<std::unique_ptr<Control>> controls) {
  // Outside any event the controls are destroyed when `controls` goes out of scope; inside one
  // they wait in retired_, so a handler that unloads its own form still returns through a live
  // object.
  if (event_depth_ == 0) return;  // freed here, as `controls` goes
  for (auto& control : controls) retired_.push_back(std::move(control));
}

EventScope::~EventScope() {
  // Every scope lowers the depth, but only the outermost one frees the retired controls.
  if (--desktop_.event_depth_ == 0 && !desktop_.retired_.empty()) {
    // Moved out first: a control's destructor must not see a half-cleared list.
    auto retired = std::move(desktop_.retired_);
    // The clear leaves retired_ certainly empty after the move; the local `retired` destroys the
    // controls at the end of the block.
    desktop_.retired_.clear();
  }
}

namespace {

// A function-local static, null until set_current_desktop sets it; each module has its own.
Desktop*& current() {
  static Desktop* desktop = nullptr;
  return desktop;
}

Desktop& own_desktop() {
  static Desktop desktop;
  return desktop;
}

}  // namespace

Desktop& current_desktop() { return current() != nullptr ? *current() : own_desktop(); }

Desktop* set_current_desktop(Desktop* desktop) {
  // Taken through current_desktop, so the returned pointer is never null: the module's own desktop
  // when none was set.
  Desktop* previous = &current_desktop();
  current() = desktop;
  return previous;
}

}  // namespace platform::forms
