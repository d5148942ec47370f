// The interactive mode.
#include "platform/forms_qt/interactive.h"

#include <QApplication>

#include "platform/forms/desktop.h"
#include "platform/forms_qt/qt_display.h"

namespace platform::forms_qt {

int run_with_windows(int& argc, char** argv, const std::function<int()>& steps) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the run ends
  QtDisplay display(forms::current_desktop());
  int status = steps();
  display.run_while_open();
  return status;
}

}  // namespace platform::forms_qt
