// The interactive mode of the word processor's command line: the Qt display on the desktop of
// the add-ins' windows while the script's steps run, then the event loop while a window is
// open, so that a person can use the windows the steps opened.
#ifndef ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_
#define ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_

#include <QApplication>
#include <memory>

#include "platform/forms/desktop.h"
#include "platform/forms_qt/qt_display.h"

namespace platform::forms_qt {

class InteractiveWindows {
 public:
  // Makes the QApplication from `argc` and `argv` (Qt takes its own options out of them).
  // Requires no QApplication yet.
  InteractiveWindows(int& argc, char** argv);
  ~InteractiveWindows();

  // Puts the Qt display in use on `desktop` (replacing the display of an earlier call): its
  // forms get windows, boxes become dialogs. Requires `desktop` to outlive this object.
  void show(forms::Desktop& desktop);
  // The display in use, or nullptr before show().
  const QtDisplay* display() const { return display_.get(); }
  // Runs the event loop for as long as a form of the desktop is visible.
  void run_while_open();

 private:
  QApplication application_;
  std::unique_ptr<QtDisplay> display_;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_
