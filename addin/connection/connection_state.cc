// The connection's module-level state.
#include "addin/connection/connection_state.h"

#include <cstdlib>

#include "addin/connection/addin_object.h"
#include "addin/core/addin_errors.h"

namespace addin {

std::shared_ptr<platform::word::Application> WordAplikazioa;
bool DeskargaMezuaErakutsita = false;
platform::com::Ptr<AddIn> AddInObjektua;

platform::word::Application& word_application() {
  if (!WordAplikazioa) raise(kObjectNotSet);
  return *WordAplikazioa;
}

platform::Text support_email_address() {
  const char* setting = std::getenv(kSupportEmailVariable);
  if (setting != nullptr && *setting != '\0') return platform::from_utf8(setting);
  return u"laguntza@durni.eus";
}

}  // namespace addin
