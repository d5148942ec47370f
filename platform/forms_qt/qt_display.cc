// The Qt display.
#include "platform/forms_qt/qt_display.h"

#include <QEventLoop>

#include "platform/errors/runtime_error.h"
#include "platform/forms/form.h"
#include "platform/forms_qt/open_file_dialog.h"
#include "platform/forms_qt/qt_text.h"

namespace platform::forms_qt {
namespace {

// The clock moves on this often; the forms' timers count whole seconds, so a tick a little
// late is never seen.
constexpr int kClockStepMs = 50;

// A function-local static holds the display in use, one pointer per process; each display keeps
// the one before it and puts it back when destroyed, so nested displays unwind in reverse order.
const QtDisplay*& display_in_use() {
  static const QtDisplay* display = nullptr;
  return display;
}

}  // namespace

const QtDisplay* QtDisplay::in_use() { return display_in_use(); }

// The desktop's measurer, file chooser and the message-box sink are saved so the destructor can
// put them back; clock_start_ is the desktop's time when the display starts.
QtDisplay::QtDisplay(forms::Desktop& desktop)
    : desktop_(desktop),
      previous_measurer_(&desktop.measurer()),
      previous_chooser_(desktop.open_file_chooser()),
      previous_sink_(set_message_box_sink(&boxes_)),
      clock_start_(desktop.now()) {
  desktop_.set_measurer(&measurer_);
  desktop_.set_open_file_chooser(choose_file_to_open);
  desktop_.set_observer(this);
  // Forms loaded before the display get their windows here; later ones come through form_loaded,
  // with the display as observer.
  for (forms::Form* form : desktop_.forms()) form_loaded(*form);
  previous_in_use_ = display_in_use();
  display_in_use() = this;
  elapsed_.start();
  QObject::connect(&clock_timer_, &QTimer::timeout, [this] { tick(); });
  clock_timer_.start(kClockStepMs);
}

QtDisplay::~QtDisplay() {
  display_in_use() = previous_in_use_;
  clock_timer_.stop();
  desktop_.set_observer(nullptr);
  // The observer is cleared first, so no unload notice from the desktop reaches this display while
  // its windows are detached and deleted.
  for (auto& [form, window] : windows_) {
    window->detach();
    delete window;
  }
  desktop_.set_open_file_chooser(previous_chooser_);
  desktop_.set_measurer(previous_measurer_);
  set_message_box_sink(previous_sink_);
}

FormWindow* QtDisplay::window_of(const forms::Form& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second;
}

bool QtDisplay::has_open_window() const {
  for (forms::Form* form : desktop_.forms()) {
    if (form->Visible()) return true;
  }
  return false;
}

// The loop is entered only while a form is visible; the watch timer checks every 100 ms and quits
// once none is, and with none visible at the start this returns at once.
void QtDisplay::run_while_open() {
  QEventLoop loop;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!has_open_window()) loop.quit();
  });
  watch.start(100);
  if (has_open_window()) loop.exec();
}

void QtDisplay::form_loaded(forms::Form& form) {
  // A second load of the same form keeps its one window.
  if (windows_.count(&form) != 0) return;
  windows_[&form] = new FormWindow(form);
}

void QtDisplay::form_unloading(forms::Form& form) {
  auto found = windows_.find(&form);
  if (found == windows_.end()) return;
  FormWindow* window = found->second;
  windows_.erase(found);
  window->detach();
  // The unload may run inside one of this window's own events; it goes once that returns.
  window->deleteLater();
}

void QtDisplay::tick() {
  // E.g. clock_start_ 1000 with 250 elapsed gives 1250: if the desktop already reads 1250 or more
  // nothing happens, otherwise its clock advances by the gap.
  int64_t due = clock_start_ + elapsed_.elapsed();
  if (due <= desktop_.now()) return;
  try {
    desktop_.advance_clock(due - desktop_.now());
  } catch (const RuntimeError& error) {
    show_message_box({u"Run-time error '" + from_qstring(QString::number(error.number())) +
                          u"':\n\n" + error.description(),
                      Text()});
  }
}

}  // namespace platform::forms_qt
