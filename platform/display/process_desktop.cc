// The process's one desktop pointer.
#include "platform/display/process_desktop.h"

namespace platform::display {
namespace {

// One pointer per loaded copy of this library, starting as nullptr; since every module shares the
// library, all see the same one.
forms::Desktop*& desktop_in_use() {
  static forms::Desktop* desktop = nullptr;
  return desktop;
}

}  // namespace

forms::Desktop* process_desktop() { return desktop_in_use(); }

forms::Desktop* set_process_desktop(forms::Desktop* desktop) {
  forms::Desktop* previous = desktop_in_use();
  desktop_in_use() = desktop;
  return previous;
}

}  // namespace platform::display
