// A module that the shared-state test loads at run time, as the host loads an add-in: it
// reaches the message boxes and the process's desktop from its own side.
#include "platform/display/process_desktop.h"
#include "platform/export/library_export.h"
#include "platform/msgbox/message_box.h"

extern "C" ZZ_EXPORT void zz_module_show_box() {
  platform::show_message_box({u"from the module", u"Trobisk"});
}

extern "C" ZZ_EXPORT platform::forms::Desktop* zz_module_desktop() {
  return platform::display::process_desktop();
}
