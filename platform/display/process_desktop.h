// The desktop of the whole process (platform/forms/desktop.h): the loaded forms, the window
// handles that "user32" addresses and the observer through which the display in use sees the
// forms. The host and every add-in are separate modules; this library is shared by all of
// them, so the one pointer kept here is the same in each, and a form made in the add-in is on
// the desktop that the host's display watches. The handshake of join_desktop.h fills it.
#ifndef ZZ_PLATFORM_DISPLAY_PROCESS_DESKTOP_H_
#define ZZ_PLATFORM_DISPLAY_PROCESS_DESKTOP_H_

#include "platform/export/library_export.h"

namespace platform::forms {
class Desktop;
}

namespace platform::display {

// Returns the process's desktop, or nullptr while none has been made current.
ZZ_EXPORT forms::Desktop* process_desktop();

// Makes `desktop` the process's desktop (nullptr: none) and returns the one it replaces.
// Requires `desktop` to outlive its time as the process's desktop.
ZZ_EXPORT forms::Desktop* set_process_desktop(forms::Desktop* desktop);

}  // namespace platform::display

#endif  // ZZ_PLATFORM_DISPLAY_PROCESS_DESKTOP_H_
