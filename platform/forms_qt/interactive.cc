// The interactive mode.
#include "platform/forms_qt/interactive.h"

namespace platform::forms_qt {

InteractiveWindows::InteractiveWindows(int& argc, char** argv) : application_(argc, argv) {
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the run ends
}

InteractiveWindows::~InteractiveWindows() { display_.reset(); }

void InteractiveWindows::show(forms::Desktop& desktop) {
  display_.reset();
  display_ = std::make_unique<QtDisplay>(desktop);
}

void InteractiveWindows::run_while_open() {
  if (display_ != nullptr) display_->run_while_open();
}

}  // namespace platform::forms_qt
