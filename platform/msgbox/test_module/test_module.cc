// A module that the message-box test loads at run time, as the host loads an add-in: it
// shows a box from its own side.
#include "platform/export/library_export.h"
#include "platform/msgbox/message_box.h"

extern "C" ZZ_EXPORT void zz_module_show_box() {
  platform::show_message_box({u"from the module", u"Trobisk"});
}
