// The interactive mode.
#include "platform/forms_qt/interactive.h"

#include <QApplication>

#include "platform/display/join_desktop.h"
#include "platform/forms_qt/qt_display.h"

namespace platform::forms_qt {

int run_with_windows(int& argc, char** argv, const std::function<int()>& steps) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the run ends
  QtDisplay display(display::join_process_desktop());
  int status = steps();
  display.run_while_open();
  return status;
}

}  // namespace platform::forms_qt
