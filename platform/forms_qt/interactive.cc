// The interactive mode.
#include "platform/forms_qt/interactive.h"

#include "platform/forms_qt/application.h"
#include "platform/forms_qt/qt_display.h"

namespace platform::forms_qt {

bool use_windows_until_closed(forms::Desktop& desktop, std::string* problem) {
  // Without an application no window can be made, so the reason is returned and the desktop is
  // left untouched.
  if (!ensure_application(false)) {
    *problem = "no window system to show the windows on (set DISPLAY, or QT_QPA_PLATFORM)";
    return false;
  }
  QtDisplay display(desktop);
  // The display's destructor, at return, takes it out of use.
  display.run_while_open();
  return true;
}

}  // namespace platform::forms_qt
