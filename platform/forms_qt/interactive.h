// The interactive mode of the word processor's command line: the script's steps run with
// the Qt display in use, then the event loop runs while a window of a form is open, so that a
// person can use the windows the steps opened.
#ifndef ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_
#define ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_

#include <functional>

namespace platform::forms_qt {

// Makes the QApplication from `argc` and `argv` (which Qt may shorten by its own options),
// puts the Qt display in use on the process's desktop (join_desktop.h), runs `steps`, then the event loop while
// a form is visible, and returns what `steps` returned. Requires no QApplication yet.
int run_with_windows(int& argc, char** argv, const std::function<int()>& steps);

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_INTERACTIVE_H_
