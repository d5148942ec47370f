// The interactive mode of the word processor's command line: once the script's steps have run,
// the windows they opened are shown on the window system and a person uses them until the
// last one is closed.
#ifndef ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_
#define ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_

#include <string>

#include "platform/forms/desktop.h"

namespace platform::forms_qt {

// Puts the Qt display in use on `desktop` (making the process's QApplication on the window
// system the environment names, when there is none yet), runs the event loop for as long as
// a form of the desktop is visible, then takes the display out of use. Returns false, with
// the reason in `problem` and nothing shown, when no window system can be reached.
bool use_windows_until_closed(forms::Desktop& desktop, std::string* problem);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_
