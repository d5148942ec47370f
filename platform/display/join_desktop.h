// The handshake that gives every module of the process one desktop of the forms. The form
// layer keeps a current desktop per module (platform/forms/desktop.h); a module joins at its
// first entry, the host when it starts a display or takes a screenshot and an add-in when the
// host first asks it for a class. The first module to join publishes its current desktop in
// the shared library (process_desktop.h); every later one makes that desktop its own current
// one. So a form that the add-in loads is on the desktop the host's display watches.
#ifndef ZZ_PLATFORM_DISPLAY_JOIN_DESKTOP_H_
#define ZZ_PLATFORM_DISPLAY_JOIN_DESKTOP_H_

#include "platform/forms/desktop.h"

namespace platform::display {

// Joins this module to the process's desktop as described above and returns that desktop.
forms::Desktop& join_process_desktop();

}  // namespace platform::display

#endif  // ZZ_PLATFORM_DISPLAY_JOIN_DESKTOP_H_
