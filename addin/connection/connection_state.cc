// The connection's module-level state.
#include "addin/connection/connection_state.h"

#include "addin/connection/addin_object.h"

namespace addin {

bool DeskargaMezuaErakutsita = false;
platform::com::Ptr<AddIn> AddInObjektua;

}  // namespace addin
