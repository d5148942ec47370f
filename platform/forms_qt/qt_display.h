// The Qt display: while it is in use, every loaded form of its desktop has a window
// (form_window.h), message boxes are dialogs, text is measured with the real fonts, the
// common open dialog is a file dialog, and the desktop's clock follows real time on the event
// loop, so the forms' timers tick while the person works.
#ifndef ZZ_PLATFORM_FORMS_QT_QT_DISPLAY_H_
#define ZZ_PLATFORM_FORMS_QT_QT_DISPLAY_H_

#include <QElapsedTimer>
#include <QTimer>
#include <map>

#include "platform/forms/desktop.h"
#include "platform/forms_qt/form_window.h"
#include "platform/forms_qt/message_box_dialog.h"
#include "platform/forms_qt/text_measurer.h"

namespace platform::forms_qt {

class QtDisplay : public forms::DesktopObserver {
 public:
  // Puts the display in use on `desktop`, with windows for the forms loaded already. Requires
  // a QApplication, and `desktop` to outlive the display.
  explicit QtDisplay(forms::Desktop& desktop);
  // Drops every window and gives the desktop back its headless services.
  ~QtDisplay() override;
  QtDisplay(const QtDisplay&) = delete;
  QtDisplay& operator=(const QtDisplay&) = delete;

  // The display in use in this process, or nullptr.
  static const QtDisplay* in_use();

  // The window of `form`, or nullptr when it is not loaded.
  FormWindow* window_of(const forms::Form& form) const;
  // Returns whether a form of the desktop is visible.
  bool has_open_window() const;
  // Runs the event loop for as long as a form of the desktop is visible.
  void run_while_open();

  void form_loaded(forms::Form& form) override;
  void form_unloading(forms::Form& form) override;

 private:
  void tick();

  forms::Desktop& desktop_;
  const forms::TextMeasurer* previous_measurer_;
  forms::OpenFileChooser previous_chooser_;
  QtTextMeasurer measurer_;
  DialogMessageBoxSink boxes_;
  MessageBoxSink* previous_sink_;
  std::map<const forms::Form*, FormWindow*> windows_;
  QTimer clock_timer_;
  QElapsedTimer elapsed_;
  int64_t clock_start_;  // the desktop's time when the display came into use
  const QtDisplay* previous_in_use_ = nullptr;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_QT_DISPLAY_H_
