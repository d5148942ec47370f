// The desktop handshake between modules.
#include "platform/display/join_desktop.h"

#include "platform/display/process_desktop.h"

namespace platform::display {

forms::Desktop& join_process_desktop() {
  forms::Desktop* shared = process_desktop();
  // The first module to join publishes its own current desktop; a later one adopts the published
  // desktop unless it is already current, so joining again changes nothing.
  if (shared == nullptr) {
    shared = &forms::current_desktop();
    set_process_desktop(shared);
  } else if (&forms::current_desktop() != shared) {
    forms::set_current_desktop(shared);
  }
  return *shared;
}

}  // namespace platform::display
