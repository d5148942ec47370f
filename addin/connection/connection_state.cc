// The connection's module-level state.
#include "addin/connection/connection_state.h"

#include "addin/connection/addin_object.h"

namespace addin {

bool DeskargaMezuaErakutsita = false;
com::Ptr<AddIn> AddInObjektua;

}  // namespace addin
