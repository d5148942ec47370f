// The desktop: what every form of one process shares. The loaded forms (the platform's Forms
// collection), the window-handle table that "user32" addresses, the clock that drives timers,
// the text measurer, the screen, the services a form's controls meet (the open dialog's user,
// the browser engine) and the one observer a view attaches to see forms load and unload.
//
// One desktop serves the whole process: the host and the add-in are separate modules, so the
// host makes the desktop current in its own module and hands it to the add-in, which makes the
// same object current in its module (set_current_desktop). Until then each module has a
// headless desktop of its own, which is what tests use.
#ifndef ZZ_PLATFORM_FORMS_DESKTOP_H_
#define ZZ_PLATFORM_FORMS_DESKTOP_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/form_types.h"
#include "platform/forms/text_measure.h"

namespace platform::forms {

class BrowserEngine;
class BrowserEvents;
class Control;
class Form;

// Told when a form loads (its controls made from their design-time state) and unloads; a view
// attaches its FormObserver (form.h) to the form in form_loaded.
class DesktopObserver {
 public:
  virtual ~DesktopObserver() = default;
  virtual void form_loaded(Form& form) = 0;
  // Called before the form's controls are discarded.
  virtual void form_unloading(Form& form) = 0;
};

// What an open dialog asks of its user: the dialog's title and filter, and the file name it
// starts with. The answer is the chosen file's name, or nothing when the user cancels.
struct OpenFileRequest {
  Text title;
  Text filter;
  Text file_name;
};
using OpenFileChooser = std::function<std::optional<Text>(const OpenFileRequest& request)>;

// Makes the engine behind one web browser control; the engine reports to `events`.
using BrowserEngineFactory = std::function<std::unique_ptr<BrowserEngine>(BrowserEvents& events)>;

class Desktop {
 public:
  // A headless desktop: fixed-width text measurement, a clock at 0, an open dialog that the
  // user cancels, scripted browser engines (scripted_browser.h).
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // --- Screen ---
  int32_t TwipsPerPixelX() const { return kTwipsPerPixel; }
  int32_t TwipsPerPixelY() const { return kTwipsPerPixel; }
  // The screen's size in twips: 1024 × 768 pixels.
  Twips ScreenWidth() const { return 1024 * kTwipsPerPixel; }
  Twips ScreenHeight() const { return 768 * kTwipsPerPixel; }

  // --- Text measurement ---
  const TextMeasurer& measurer() const;
  // Makes `measurer` the desktop's measurer, or the fixed-width one when it is null; requires
  // it to outlive its use.
  void set_measurer(const TextMeasurer* measurer);

  // --- Forms and handles ---
  // The loaded forms, in the order they were loaded.
  const std::vector<Form*>& forms() const { return forms_; }
  // Returns the loaded form named `name`, or nullptr.
  Form* find_form(const Text& name) const;
  // Returns the loaded control whose window handle is `handle`, or nullptr.
  Control* find_control(WindowHandle handle) const;
  void set_observer(DesktopObserver* observer) { observer_ = observer; }

  // --- Clock ---
  // Milliseconds since the desktop was made, as the desktop's clock tells them.
  int64_t now() const { return now_; }
  // Moves the clock on by `milliseconds`, raising every timer tick that falls due on the way,
  // in the order of their times (timers due together in the order they were loaded).
  void advance_clock(int64_t milliseconds);

  // --- Services ---
  void set_open_file_chooser(OpenFileChooser chooser) { open_file_chooser_ = std::move(chooser); }
  const OpenFileChooser& open_file_chooser() const { return open_file_chooser_; }
  void set_browser_engine_factory(BrowserEngineFactory factory);
  const BrowserEngineFactory& browser_engine_factory() const { return browser_engine_factory_; }

 private:
  friend class Form;
  friend class EventScope;

  WindowHandle new_handle() { return ++last_handle_; }
  void form_loaded(Form& form);
  void form_unloading(Form& form);
  void form_unloaded(Form& form);
  void add_handle(WindowHandle handle, Control* control) { handles_[handle] = control; }
  void remove_handle(WindowHandle handle) { handles_.erase(handle); }
  // Keeps the controls of an unloaded form alive until the outermost event has returned.
  void retire(std::vector<std::unique_ptr<Control>> controls);

  FixedWidthMeasurer fixed_measurer_;
  const TextMeasurer* measurer_ = nullptr;
  std::vector<Form*> forms_;
  std::map<WindowHandle, Control*> handles_;
  WindowHandle last_handle_ = 0;
  DesktopObserver* observer_ = nullptr;
  int64_t now_ = 0;
  OpenFileChooser open_file_chooser_;
  BrowserEngineFactory browser_engine_factory_;
  int32_t event_depth_ = 0;
  std::vector<std::unique_ptr<Control>> retired_;
};

// Marks an event being raised; controls retired meanwhile are freed when the outermost scope
// ends.
class EventScope {
 public:
  explicit EventScope(Desktop& desktop) : desktop_(desktop) { ++desktop_.event_depth_; }
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

 private:
  Desktop& desktop_;
};

// Returns this module's current desktop.
Desktop& current_desktop();
// Makes `desktop` this module's current desktop, or the module's own headless one when it is
// null, and returns the one that was current. Forms take the current desktop when they are
// made; requires `desktop` to outlive them.
Desktop* set_current_desktop(Desktop* desktop);

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_DESKTOP_H_
