// Module-level state of the connection, alive while the add-in library is loaded, and the
// support e-mail address setting.
#ifndef ZZ_ADDIN_CONNECTION_CONNECTION_STATE_H_
#define ZZ_ADDIN_CONNECTION_CONNECTION_STATE_H_

#include <memory>

#include "platform/word/application.h"
#include "platform/com/ptr.h"
#include "platform/text/text.h"

namespace addin {

class AddIn;

// The word processor's application; replaced at every connection.
extern std::shared_ptr<platform::word::Application> WordAplikazioa;
// Whether the unloaded-add-in message has been shown in this connection.
extern bool DeskargaMezuaErakutsita;
// The one template-facing AddIn object, or nothing.
extern platform::com::Ptr<AddIn> AddInObjektua;

// Returns WordAplikazioa; raises 91 (no object) before the first connection.
platform::word::Application& word_application();

// The environment variable that sets the software company's support e-mail address.
inline constexpr char kSupportEmailVariable[] = "ZZ_SUPPORT_EMAIL";
// Returns the support e-mail address: the setting, or the company's usual address.
platform::Text support_email_address();

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_CONNECTION_STATE_H_
