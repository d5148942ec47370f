// Module-level state of the connection, alive while the add-in library is loaded.
#ifndef ZZ_ADDIN_CONNECTION_CONNECTION_STATE_H_
#define ZZ_ADDIN_CONNECTION_CONNECTION_STATE_H_

#include <memory>

#include "platform/com/ptr.h"

namespace addin {

class AddIn;

// Whether the unloaded-add-in message has been shown in this connection.
extern bool DeskargaMezuaErakutsita;
// The one template-facing AddIn object, or nothing.
extern platform::com::Ptr<AddIn> AddInObjektua;

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_CONNECTION_STATE_H_
